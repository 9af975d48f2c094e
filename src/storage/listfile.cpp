// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/listfile.h"

#include "storage/codepage.h"
#include "storage/numbers.h"
#include "storage/record.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <deque>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace quorlyn {
namespace {

// What the reader makes of a text: code page 1252 to UTF-8, and the few characters a record
// cannot carry (a quote inside a bare item, a line break inside a quoted one) replaced the same
// way the writer would, so that reading what was written gives the same list again.
void assignText(std::string& out, std::string_view bytes) {
    if (isPlainText(bytes))
        out.assign(bytes);
    else
        out = carriableText(cp1252ToUtf8(bytes));
}
std::string textOf(const RawItem& item) {
    std::string s;
    assignText(s, item.bytes);
    return s;
}

StoredValue valueOf(const RawItem& item) {
    if (item.quoted) return StoredValue::ofText(textOf(item));
    std::string_view s = item.bytes;
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    if (s.empty()) return StoredValue::empty();
    if (const auto n = parseNumber(s)) {
        // Kept to the 15 digits it will be written with, so a rewrite reads back the same.
        return StoredValue::real(*parseNumber(formatDouble(*n)));
    }
    // A bare item that spells no number is kept as the text it is, not lost.
    return StoredValue::ofText(textOf(item));
}

struct Reader {
    InputRecord in;
    bool failed = false;
    // The texts that had to be converted, for the views of the slot being read; a deque, so
    // that a view stays valid while more are added.
    std::deque<std::string> converted;

    bool text(std::string& out) {
        std::string_view view;
        bool plain = true;
        if (!textView(view, plain)) return false;
        out.assign(view);
        return true;
    }
    // A text as a view: into the file's bytes when it is plain, nearly always, or into
    // `converted`, and then `plain` becomes false.
    bool textView(std::string_view& out, bool& plain) {
        if (failed) return false;
        if (in.nextPlainRecord(out)) return true;
        const auto item = in.next();
        if (!item) return !(failed = true);
        if (isPlainText(item->bytes)) {
            out = item->bytes;
        } else {
            assignText(converted.emplace_back(), item->bytes);
            out = converted.back();
            plain = false;
        }
        return true;
    }
    bool value(StoredValue& out) {
        if (failed) return false;
        const auto item = in.next();
        if (!item) return !(failed = true);
        out = valueOf(*item);
        return true;
    }
    // The aliases and fields of a slot; on a failure those read before it are kept.
    bool slotTexts(NameSlot& slot) {
        std::array<std::string_view, NameSlot::kTextCount> views;
        std::size_t n = failed ? 0 : in.nextPlainRecords(views.data(), views.size());
        bool plain = true;
        while (n < views.size() && textView(views[n], plain))
            ++n;
        if (converted.empty() && n > 0) {
            // All of them views into the file, in order: copied as one piece.
            const std::string_view region(
                views[0].data(), static_cast<std::size_t>(views[n - 1].data() +
                                                          views[n - 1].size() - views[0].data()));
            slot.assignTexts(region, {views.data(), n}, plain);
        } else {
            slot.assignTexts({views.data(), n}, plain);
        }
        converted.clear();
        return n == views.size();
    }
};

// The records go straight into one buffer through a local pointer: a full list is 11,010
// records, and a string or a call per item would cost more than the bytes themselves.
char* put(char* p, std::string_view bytes) {
    std::memcpy(p, bytes.data(), bytes.size());
    return p + bytes.size();
}

char* endRecord(char* p) {
    *p++ = '\r';
    *p++ = '\n';
    return p;
}

// Converts a text that is not plain over the copy putText made of it (its conversion is never
// longer); kept out of line, as it is rare.
[[gnu::noinline]] char* putConverted(char* p, std::string_view utf8) {
    return put(p, utf8ToCp1252(carriableText(utf8)));
}

// A quoted text in the code page. A plain text (nearly all of them) is copied as it is and
// checked on the way, sixteen or eight bytes at a time; any other is converted over the copy.
[[gnu::always_inline]] inline char* putText(char* p, std::string_view utf8) {
    *p++ = '"';
    const char* src = utf8.data();
    const std::size_t n = utf8.size();
    std::size_t i = 0;
    bool special = false;
#ifdef __SSE2__
    __m128i acc = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), v);
        // A byte of 0x80 and up has its high bit set already; the three compares set it too.
        acc = _mm_or_si128(acc, _mm_or_si128(v, _mm_cmpeq_epi8(v, _mm_set1_epi8('"'))));
        acc = _mm_or_si128(acc, _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')),
                                             _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))));
    }
    special = _mm_movemask_epi8(acc) != 0;
#endif
    std::uint64_t words = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, src + i, 8);
        words |= specialBytes(w);
        std::memcpy(p + i, &w, 8);
    }
    special = special || words != 0;
    for (; i < n; ++i) {
        const auto b = static_cast<unsigned char>(src[i]);
        special = special || b >= 0x80 || b == '"' || b == '\r' || b == '\n';
        p[i] = static_cast<char>(b);
    }
    p = special ? putConverted(p, utf8) : p + n;
    *p++ = '"';
    return p;
}

char* putValue(char* p, const StoredValue& v) {
    return put(p, encodeValueItem(v));
}

// Copies a text without a call: sixteen bytes at a time, the last sixteen (or eight, or
// four) overlapping the ones before, never reading or writing outside the text.
[[gnu::always_inline]] inline char* putInline(char* p, std::string_view t) {
    const char* s = t.data();
    const std::size_t n = t.size();
#ifdef __SSE2__
    if (n >= 16) {
        for (std::size_t i = 0; i + 16 < n; i += 16)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + n - 16),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + n - 16)));
        return p + n;
    }
#else
    if (n >= 16) return put(p, t);
#endif
    if (n >= 8) {
        std::uint64_t a, b;
        std::memcpy(&a, s, 8);
        std::memcpy(&b, s + n - 8, 8);
        std::memcpy(p, &a, 8);
        std::memcpy(p + n - 8, &b, 8);
    } else if (n >= 4) {
        std::uint32_t a, b;
        std::memcpy(&a, s, 4);
        std::memcpy(&b, s + n - 4, 4);
        std::memcpy(p, &a, 4);
        std::memcpy(p + n - 4, &b, 4);
    } else {
        for (std::size_t i = 0; i < n; ++i)
            p[i] = s[i];
    }
    return p + n;
}

// The 109 texts of a slot, one record each. When they are known to be plain (nearly always)
// none needs looking at: each is copied as it is.
char* putSlotTexts(char* p, const NameSlot& slot) {
    if (slot.knownPlain()) {
        slot.forEachText([&p](std::string_view t) {
            *p++ = '"';
            p = putInline(p, t);
            std::memcpy(p, "\"\r\n", 3);
            p += 3;
        });
    } else {
        slot.forEachText([&p](std::string_view t) { p = endRecord(putText(p, t)); });
    }
    return p;
}

// Room enough for any list: a text never takes more bytes in the code page than in UTF-8, and
// a value item is a number of at most 24 characters or a quoted text.
std::size_t encodedBound(const ListData& list) {
    std::size_t n = 0;
    const auto text = [&n](std::string_view s) { n += s.size() + 4; };
    const auto value = [&n](const StoredValue& v) { n += (v.isText() ? v.text.size() : 0) + 32; };
    for (int i = 1; i <= kSlotCount; ++i) {
        const NameSlot& slot = list.slot(i);
        text(slot.name);
        // The buffer holds every text at least once.
        n += slot.textBytes() + 4 * NameSlot::kTextCount;
    }
    for (int i = 1; i <= kFieldCount; ++i) {
        value(list.layout(i).labelWidth);
        value(list.layout(i).textboxWidth);
        text(list.layout(i).fieldName);
    }
    const ListColors& c = list.colors;
    for (const StoredValue* v : {&c.LabelBackColor, &c.LabelTextColor, &c.BackColor,
                                 &c.TextboxBackColor, &c.TextboxTextColor})
        value(*v);
    return n;
}

} // namespace

LoadResult decodeList(std::string_view bytes) {
    LoadResult r;
    Reader rd{InputRecord(bytes), false, {}};
    for (int n = 1; n <= kSlotCount; ++n) {
        NameSlot& slot = r.data.slot(n);
        if (!rd.text(slot.name) || !rd.slotTexts(slot)) return r;
    }
    for (int i = 1; i <= kFieldCount; ++i) {
        FieldLayout& l = r.data.layout(i);
        if (!rd.value(l.labelWidth) || !rd.value(l.textboxWidth) || !rd.text(l.fieldName)) return r;
    }
    ListColors& c = r.data.colors;
    if (!rd.value(c.LabelBackColor) || !rd.value(c.LabelTextColor) || !rd.value(c.BackColor) ||
        !rd.value(c.TextboxBackColor) || !rd.value(c.TextboxTextColor))
        return r;
    r.outcome = LoadOutcome::Complete;
    r.failure = LoadFailure::None;
    return r;
}

namespace {

// Encodes the list at the start of `out`, which grows when it is too small for it (and never
// shrinks); gives the number of bytes written.
std::size_t encodeInto(std::string& out, const ListData& list) {
    const std::size_t bound = encodedBound(list);
    if (out.size() < bound) out.resize(bound);
    char* p = out.data();
    for (int n = 1; n <= kSlotCount; ++n) {
        const NameSlot& slot = list.slot(n);
        p = putSlotTexts(endRecord(putText(p, slot.name)), slot);
    }
    for (int i = 1; i <= kFieldCount; ++i) {
        const FieldLayout& l = list.layout(i);
        p = putValue(p, l.labelWidth);
        *p++ = ',';
        p = putValue(p, l.textboxWidth);
        *p++ = ',';
        p = endRecord(putText(p, l.fieldName));
    }
    const ListColors& c = list.colors;
    p = putValue(p, c.LabelBackColor);
    for (const StoredValue* v :
         {&c.LabelTextColor, &c.BackColor, &c.TextboxBackColor, &c.TextboxTextColor}) {
        *p++ = ',';
        p = putValue(p, *v);
    }
    p = endRecord(p);
    return static_cast<std::size_t>(p - out.data());
}

} // namespace

std::string encodeList(const ListData& list) {
    std::string out;
    out.resize(encodeInto(out, list));
    return out;
}

// Nearly every command reads the whole list and writes it back. The two buffers for its bytes
// are kept from call to call on each thread, so that a command does not make room for a few
// hundred kilobytes twice and leave the allocator to find it again; a buffer grown by some
// huge file is given back.
namespace {
constexpr std::size_t kKeptBuffer = std::size_t{8} << 20;

void giveBackIfHuge(std::string& buffer) {
    if (buffer.capacity() > kKeptBuffer) std::string().swap(buffer);
}
} // namespace

LoadResult loadList(const FileContext& ctx, std::string_view path) {
    thread_local std::string buffer;
    const ReadResult file = readFileInto(ctx, readablePath(ctx, path), kMaxListFileBytes, buffer);
    if (!file.ok) {
        giveBackIfHuge(buffer);
        LoadResult r;
        r.failure = file.error == ENOENT ? LoadFailure::Missing : LoadFailure::Unreadable;
        r.reason = file.reason;
        return r;
    }
    LoadResult r = decodeList(buffer);
    giveBackIfHuge(buffer);
    return r;
}

WriteResult saveList(const FileContext& ctx, std::string_view path, const ListData& list) {
    thread_local std::string buffer;
    const std::size_t size = encodeInto(buffer, list);
    const WriteResult written = replaceFile(ctx, path, std::string_view(buffer.data(), size));
    giveBackIfHuge(buffer);
    return written;
}

} // namespace quorlyn
