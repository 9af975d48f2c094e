// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/listfile.h"

#include "core/codepage.h"
#include "core/numbers.h"
#include "core/record.h"

#include <cerrno>
#include <cstring>

namespace quorlyn {
namespace {

// What the reader makes of a text: code page 1252 to UTF-8, and the few characters a record
// cannot carry (a quote inside a bare item, a line break inside a quoted one) replaced the same
// way the writer would, so that reading what was written gives the same list again. A plain
// text (nearly every one) is its bytes as they are; any other is converted into `scratch`.
std::string_view textIn(std::string_view bytes, std::string& scratch) {
    if (isPlainText(bytes)) return bytes;
    scratch = carriableText(cp1252ToUtf8(bytes));
    return scratch;
}

std::string textOf(std::string_view bytes) {
    std::string scratch;
    return std::string(textIn(bytes, scratch));
}

StoredValue valueOf(const RawItem& item) {
    if (item.quoted) return StoredValue::ofText(textOf(item.bytes));
    std::string_view s = item.bytes;
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    if (s.empty()) return StoredValue::empty();
    if (const auto n = parseNumber(s)) {
        // Kept to the 15 digits it will be written with, so a rewrite reads back the same.
        // Next to the largest double those digits round past it: the value stays as read.
        const auto rounded = parseNumber(formatDouble(*n));
        return StoredValue::real(rounded ? *rounded : *n);
    }
    // A bare item that spells no number is kept as the text it is, not lost.
    return StoredValue::ofText(textOf(item.bytes));
}

// Reads items one after another; after the first one missing, every read fails.
struct Reader {
    explicit Reader(std::string_view bytes) : in(bytes) {}

    InputRecord in;
    bool failed = false;
    RawItem item;
    std::string scratch; // a converted text, until the next one

    bool next() { return !failed && !(failed = !in.next(item)); }
    bool text(std::string& out) {
        if (!next()) return false;
        out.assign(textIn(item.bytes, scratch));
        return true;
    }
    bool value(StoredValue& out) {
        if (!next()) return false;
        out = valueOf(item);
        return true;
    }
    // The aliases and fields of a slot; on a failure those read before it are kept.
    bool slotTexts(NameSlot& slot) {
        for (int j = 1; j <= kAliasCount; ++j) {
            if (!next()) return false;
            slot.setAlias(j, textIn(item.bytes, scratch));
        }
        for (int k = 1; k <= kFieldCount; ++k) {
            if (!next()) return false;
            slot.setField(k, textIn(item.bytes, scratch));
        }
        return true;
    }
};

// The encoded list is written through a pointer into room made for it beforehand: a full list
// is 11,010 records, and growing a string three times a record costs more than the bytes.
struct Writer {
    char* p;

    void put(std::string_view bytes) {
        std::memcpy(p, bytes.data(), bytes.size());
        p += bytes.size();
    }
    void put(char c) { *p++ = c; }
    // A quoted text item in the code page, then the end of its record.
    void textRecord(std::string_view utf8) {
        put('"');
        if (isPlainText(utf8))
            put(utf8);
        else
            put(utf8ToCp1252(carriableText(utf8)));
        put("\"\r\n");
    }
};

// Room enough for any list: a text never takes more bytes in the code page than in UTF-8, and
// a value item is a number of at most 24 characters or a quoted text.
std::size_t encodedBound(const ListData& list) {
    std::size_t n = 0;
    const auto text = [&n](std::string_view s) { n += s.size() + 4; };
    const auto value = [&n](const StoredValue& v) { n += (v.isText() ? v.text.size() : 0) + 32; };
    for (int i = 1; i <= kSlotCount; ++i) {
        const NameSlot& slot = list.slot(i);
        text(slot.name);
        for (int j = 1; j <= kAliasCount; ++j)
            text(slot.alias(j));
        for (int k = 1; k <= kFieldCount; ++k)
            text(slot.field(k));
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

// The line, counted from 1, on which the byte at OFFSET stands; CR LF, LF and CR each end one.
int lineAt(std::string_view bytes, std::size_t offset) {
    int line = 1;
    for (std::size_t i = 0; i < offset && i < bytes.size(); ++i)
        if (bytes[i] == '\n' ||
            (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n')))
            ++line;
    return line;
}

} // namespace

LoadResult decodeList(std::string_view bytes) {
    LoadResult r;
    Reader rd(bytes);
    for (int n = 1; n <= kSlotCount; ++n) {
        NameSlot& slot = r.data.slot(n);
        if (!rd.text(slot.name) || !rd.slotTexts(slot)) return r;
    }
    // A record starts at its first item; its line is counted only for a record at fault.
    const auto lineOf = [bytes](const char* start) {
        return lineAt(bytes, static_cast<std::size_t>(start - bytes.data()));
    };
    for (int i = 1; i <= kFieldCount; ++i) {
        FieldLayout& l = r.data.layout(i);
        if (!rd.value(l.labelWidth)) return r;
        const char* start = rd.item.bytes.data();
        if (!rd.value(l.textboxWidth) || !rd.text(l.fieldName)) return r;
        if (!widthOf(l.labelWidth) || !widthOf(l.textboxWidth))
            r.unusableLines[i - 1] = lineOf(start);
    }
    ListColors& c = r.data.colors;
    if (!rd.value(c.LabelBackColor)) return r;
    const char* colorsStart = rd.item.bytes.data();
    if (!rd.value(c.LabelTextColor) || !rd.value(c.BackColor) || !rd.value(c.TextboxBackColor) ||
        !rd.value(c.TextboxTextColor))
        return r;
    for (const StoredValue* v : {&c.LabelBackColor, &c.LabelTextColor, &c.BackColor,
                                 &c.TextboxBackColor, &c.TextboxTextColor}) {
        if (!colorOf(*v)) {
            r.unusableLines[kFieldCount] = lineOf(colorsStart);
            break;
        }
    }
    r.failure = LoadFailure::None;
    r.fault = {};
    return r;
}

std::string encodeList(const ListData& list) {
    std::string out(encodedBound(list), '\0');
    Writer w{out.data()};
    for (int n = 1; n <= kSlotCount; ++n) {
        const NameSlot& slot = list.slot(n);
        w.textRecord(slot.name);
        for (int j = 1; j <= kAliasCount; ++j)
            w.textRecord(slot.alias(j));
        for (int k = 1; k <= kFieldCount; ++k)
            w.textRecord(slot.field(k));
    }
    for (int i = 1; i <= kFieldCount; ++i) {
        const FieldLayout& l = list.layout(i);
        w.put(encodeValueItem(l.labelWidth));
        w.put(',');
        w.put(encodeValueItem(l.textboxWidth));
        w.put(',');
        w.textRecord(l.fieldName);
    }
    const ListColors& c = list.colors;
    w.put(encodeValueItem(c.LabelBackColor));
    for (const StoredValue* v :
         {&c.LabelTextColor, &c.BackColor, &c.TextboxBackColor, &c.TextboxTextColor}) {
        w.put(',');
        w.put(encodeValueItem(*v));
    }
    w.put("\r\n");
    out.resize(static_cast<std::size_t>(w.p - out.data()));
    return out;
}

LoadResult loadList(const FileContext& ctx, std::string_view path) {
    return loadResultOf(readSavedFile(ctx, path, kMaxListFileBytes));
}

LoadResult loadResultOf(const ReadResult& file) {
    if (!file.ok) {
        LoadResult r;
        r.failure =
            file.fault == Fault::system(ENOENT) ? LoadFailure::Missing : LoadFailure::Unreadable;
        r.fault = file.fault;
        return r;
    }
    LoadResult r = decodeList(file.bytes);
    r.fileMode = file.mode;
    return r;
}

WriteResult saveList(const FileContext& ctx, std::string_view path, const ListData& list) {
    return replaceFile(ctx, path, encodeList(list));
}

} // namespace quorlyn
