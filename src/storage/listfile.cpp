#include "storage/listfile.h"

#include "storage/codepage.h"
#include "storage/numbers.h"
#include "storage/record.h"

namespace quorlyn {
namespace {

// What the reader makes of a text: code page 1252 to UTF-8, and the few characters a record
// cannot carry (a quote inside a bare item, a line break inside a quoted one) replaced the same
// way the writer would, so that reading what was written gives the same list again.
std::string textOf(const RawItem& item) { return carriableText(cp1252ToUtf8(item.bytes)); }

StoredValue valueOf(const RawItem& item) {
    if (item.quoted) return StoredValue::ofText(textOf(item));
    std::string_view s = item.bytes;
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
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

    bool text(std::string& out) {
        if (failed) return false;
        const auto item = in.next();
        if (!item) return !(failed = true);
        out = textOf(*item);
        return true;
    }
    bool value(StoredValue& out) {
        if (failed) return false;
        const auto item = in.next();
        if (!item) return !(failed = true);
        out = valueOf(*item);
        return true;
    }
};

std::string quotedText(const std::string& utf8) {
    return quotedItem(utf8ToCp1252(carriableText(utf8)));
}

} // namespace

LoadResult decodeList(std::string_view bytes) {
    LoadResult r;
    Reader rd{InputRecord(bytes)};
    for (int n = 1; n <= kSlotCount; ++n) {
        NameSlot& slot = r.data.slot(n);
        if (!rd.text(slot.name)) return r;
        for (int j = 1; j <= kAliasCount; ++j)
            if (!rd.text(slot.alias(j))) return r;
        for (int k = 1; k <= kFieldCount; ++k)
            if (!rd.text(slot.field(k))) return r;
    }
    for (int i = 1; i <= kFieldCount; ++i) {
        FieldLayout& l = r.data.layout(i);
        if (!rd.value(l.labelWidth) || !rd.value(l.textboxWidth) || !rd.text(l.fieldName))
            return r;
    }
    ListColors& c = r.data.colors;
    if (!rd.value(c.LabelBackColor) || !rd.value(c.LabelTextColor) || !rd.value(c.BackColor) ||
        !rd.value(c.TextboxBackColor) || !rd.value(c.TextboxTextColor))
        return r;
    r.outcome = LoadOutcome::Complete;
    return r;
}

std::string encodeList(const ListData& list) {
    std::string out;
    out.reserve(64 * 1024);
    for (int n = 1; n <= kSlotCount; ++n) {
        const NameSlot& slot = list.slot(n);
        WriteRecord(out, {quotedText(slot.name)});
        for (int j = 1; j <= kAliasCount; ++j) WriteRecord(out, {quotedText(slot.alias(j))});
        for (int k = 1; k <= kFieldCount; ++k) WriteRecord(out, {quotedText(slot.field(k))});
    }
    for (int i = 1; i <= kFieldCount; ++i) {
        const FieldLayout& l = list.layout(i);
        WriteRecord(out, {encodeValueItem(l.labelWidth), encodeValueItem(l.textboxWidth),
                          quotedText(l.fieldName)});
    }
    const ListColors& c = list.colors;
    WriteRecord(out, {encodeValueItem(c.LabelBackColor), encodeValueItem(c.LabelTextColor),
                      encodeValueItem(c.BackColor), encodeValueItem(c.TextboxBackColor),
                      encodeValueItem(c.TextboxTextColor)});
    return out;
}

LoadResult loadList(const FileContext& ctx, std::string_view path) {
    ReadResult file = readFile(ctx, path, kMaxListFileBytes);
    if (!file.ok) {
        LoadResult r;
        r.reason = file.reason;
        return r;
    }
    return decodeList(file.bytes);
}

WriteResult saveList(const FileContext& ctx, std::string_view path, const ListData& list) {
    return replaceFile(ctx, path, encodeList(list));
}

} // namespace quorlyn
