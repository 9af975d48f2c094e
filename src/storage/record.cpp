#include "storage/record.h"

#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace quorlyn {

void WriteRecord(std::string& out, std::initializer_list<std::string_view> items) {
    bool first = true;
    for (auto item : items) {
        if (!first) out += ',';
        out.append(item);
        first = false;
    }
    out += "\r\n";
}

std::string quotedItem(std::string_view bytes) {
    std::string s;
    s.reserve(bytes.size() + 2);
    s += '"';
    s.append(bytes);
    s += '"';
    return s;
}

void InputRecord::skipSeparator() {
    afterComma_ = false;
    if (pos_ >= in_.size()) return;
    const char c = in_[pos_];
    if (c == ',') {
        ++pos_;
        afterComma_ = true;
    } else if (c == '\r') {
        ++pos_;
        if (pos_ < in_.size() && in_[pos_] == '\n') ++pos_;
    } else if (c == '\n') {
        ++pos_;
    }
}

std::optional<RawItem> InputRecord::next() {
    if (pos_ >= in_.size()) {
        if (!afterComma_) return std::nullopt;
        afterComma_ = false;
        return RawItem{};
    }
    while (pos_ < in_.size() && in_[pos_] == ' ')
        ++pos_;
    RawItem item;
    if (pos_ < in_.size() && in_[pos_] == '"') {
        const std::size_t close = in_.find('"', pos_ + 1);
        if (close == std::string_view::npos) return std::nullopt;
        item.quoted = true;
        item.bytes = in_.substr(pos_ + 1, close - pos_ - 1);
        pos_ = close + 1;
        while (pos_ < in_.size() && in_[pos_] != ',' && in_[pos_] != '\r' && in_[pos_] != '\n')
            ++pos_;
    } else {
        const std::size_t start = pos_;
        while (pos_ < in_.size() && in_[pos_] != ',' && in_[pos_] != '\r' && in_[pos_] != '\n')
            ++pos_;
        item.bytes = in_.substr(start, pos_ - start);
    }
    skipSeparator();
    return item;
}

} // namespace quorlyn

namespace quorlyn {

bool InputRecord::nextPlainRecord(std::string_view& text) {
    const char* const b = in_.data();
    const std::size_t n = in_.size();
    if (pos_ >= n || b[pos_] != '"') return false;
    const std::size_t start = pos_ + 1;
    std::size_t i = start;
    std::size_t close = n;
#ifdef __SSE2__
    // Sixteen bytes at a time: where the closing quote is, and whether anything before it has
    // its high bit set or is a line break.
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        const unsigned quotes =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('"'))));
        const unsigned special = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_or_si128(v, _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')),
                                         _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))))));
        if (quotes != 0) {
            const unsigned before = (quotes & (0u - quotes)) - 1; // the bytes before the first
            if ((special & before) != 0) return false;
            close = i + static_cast<std::size_t>(__builtin_ctz(quotes));
            break;
        }
        if (special != 0) return false;
    }
#endif
    for (; close == n && i < n; ++i) {
        const auto c = static_cast<unsigned char>(b[i]);
        if (c == '"')
            close = i;
        else if (c >= 0x80 || c == '\r' || c == '\n')
            return false;
    }
    if (close + 2 >= n || b[close + 1] != '\r' || b[close + 2] != '\n') return false;
    text = in_.substr(start, close - start);
    pos_ = close + 3;
    afterComma_ = false;
    return true;
}

} // namespace quorlyn
