// SPDX-License-Identifier: GPL-3.0-or-later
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
        // Empty, and like every other item a view into the bytes: the reader relies on its
        // items lying in order inside them.
        return RawItem{false, in_.substr(in_.size())};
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

namespace {

// Whether the bytes are plain inside a quoted item: no high bit, no CR, no LF (and no quote,
// which the caller has seen to already).
bool plainBytes(const char* b, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        const auto c = static_cast<unsigned char>(b[i]);
        if (c >= 0x80 || c == '\r' || c == '\n') return false;
    }
    return true;
}

// Where the plain quoted item that opens at `open` closes: the position of its closing quote,
// or npos when the item is not plain or has no closing quote.
[[gnu::always_inline]] inline std::size_t plainClose(const char* b, std::size_t n,
                                                     std::size_t open) {
    std::size_t i = open + 1;
#ifdef __SSE2__
    // Sixteen bytes at a time: where the first quote is, and whether a byte before it is a
    // control character or has its high bit set (one signed compare finds both). Controls
    // other than CR and LF are plain, and rare: for those the bytes are looked at one by one.
    bool controls = false;
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        const unsigned quotes =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('"'))));
        const unsigned low =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(v, _mm_set1_epi8(0x20))));
        if ((quotes | low) == 0) continue;
        const unsigned before = quotes != 0 ? (quotes & (0u - quotes)) - 1 : 0xFFFFu;
        controls = controls || (low & before) != 0;
        if (quotes == 0) continue;
        const std::size_t close = i + static_cast<std::size_t>(__builtin_ctz(quotes));
        return !controls || plainBytes(b, open + 1, close) ? close : std::string_view::npos;
    }
    if (controls && !plainBytes(b, open + 1, i)) return std::string_view::npos;
#endif
    for (; i < n; ++i) {
        const auto c = static_cast<unsigned char>(b[i]);
        if (c == '"') return i;
        if (c >= 0x80 || c == '\r' || c == '\n') return std::string_view::npos;
    }
    return std::string_view::npos;
}

} // namespace

std::size_t InputRecord::nextPlainRecords(std::string_view* out, std::size_t max) {
    const char* const b = in_.data();
    const std::size_t n = in_.size();
    std::size_t pos = pos_;
    std::size_t got = 0;
    while (got < max && pos < n && b[pos] == '"') {
        const std::size_t close = plainClose(b, n, pos);
        if (close == std::string_view::npos || close + 2 >= n || b[close + 1] != '\r' ||
            b[close + 2] != '\n')
            break;
        out[got++] = std::string_view(b + pos + 1, close - pos - 1);
        pos = close + 3;
    }
    if (got > 0) {
        pos_ = pos;
        afterComma_ = false;
    }
    return got;
}

bool InputRecord::nextPlainRecord(std::string_view& text) {
    return nextPlainRecords(&text, 1) == 1;
}

} // namespace quorlyn
