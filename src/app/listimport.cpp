// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/listimport.h"

#include "app/about.h"
#include "app/translate.h"
#include "app/vcard.h"
#include "core/codepage.h"
#include "core/listfile.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace quorlyn {
namespace {

using Captions = std::array<std::string, kFieldCount>;

// 64 MiB, passed to readFile for the imported file only; the list itself is loaded through
// loadList without it.
constexpr std::size_t kMaxImportBytes = 64u << 20;

std::string upper(std::string_view s) {
    std::string u(s);
    // toupper takes an int that must fit an unsigned char, so a plain char of 0x80 or more,
    // negative where char is signed, has to be cast first.
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

std::string lower(std::string_view s) {
    std::string u(s);
    for (char& c : u) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return u;
}

// The lead byte sets the length and the bytes after it must look like 10xxxxxx. In C3 A9 the lead
// gives 0xC3 >> 5 == 6, so two bytes, and A9 passes. In "Caf" followed by a lone E9 the lead asks
// for three bytes where one is left, so the text is refused; parseCsv takes that as its cue to
// read code page 1252.
bool validUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // 0xC0 and 0xC1 could only start an overlong form of an ASCII character, hence the 0xC2
        // floor. The length test comes before the inner loop so that s[i + k] stays inside the
        // view.
        if (n == 0 || (n > 1 && c < 0xC2) || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

std::string_view withoutBom(std::string_view s) {
    if (s.starts_with("\xEF\xBB\xBF")) s.remove_prefix(3);
    return s;
}

// Plain e-mail, phone and note values to the fields of their kind, in field order; what does
// not fit is dropped.
void placeByKind(ImportEntry& e, const Captions& captions,
                 const std::array<std::vector<std::string>, 4>& byKind) {
    // For each kind, the index of the first value not yet placed. Three phone values and two empty
    // phone fields leave next at 2 and the third value unused.
    std::array<std::size_t, 4> next{};
    for (int k = 0; k < kFieldCount; ++k) {
        const auto kind = static_cast<std::size_t>(fieldKindOf(captions[k]));
        // Kind 0 marks a caption that is no e-mail, phone or note. A field that already has a
        // value keeps it, and the waiting value moves on to the next empty field of its kind.
        if (kind == 0 || next[kind] >= byKind[kind].size() || !e.fields[k].empty()) continue;
        e.fields[k] = byKind[kind][next[kind]++];
    }
}

// ---- vCard ----

struct Line {
    std::string text;
    // The line of the file where this content line starts, from 1; folded and soft-broken lines
    // joined to it do not change it, so a fault points at the property's first line.
    int number = 0;
};

// The content lines, unfolded (a line that starts with a space or a tab goes on the one
// before), and a quoted-printable value's soft line breaks (a line ending in "=") joined.
std::vector<Line> contentLines(std::string_view s) {
    std::vector<Line> out;
    int number = 0;
    bool softBreak = false;
    while (!s.empty()) {
        auto end = s.find('\n');
        std::string_view l = s.substr(0, end);
        // The npos case needs its own branch: npos + 1 wraps to 0, which would hand back the same
        // text and never end the loop.
        s = end == std::string_view::npos ? std::string_view() : s.substr(end + 1);
        ++number;
        if (l.ends_with('\r')) l.remove_suffix(1);
        // Tested before the folding rule, because a space that opens the rest of a
        // quoted-printable value belongs to the value. "one=" followed by " two" gives "one two",
        // whereas unfolding would drop the space.
        if (softBreak && !out.empty()) {
            out.back().text.pop_back(); // the "="
            out.back().text.append(l);
        } else if ((l.starts_with(' ') || l.starts_with('\t')) && !out.empty()) {
            out.back().text.append(l.substr(1));
        } else if (l.empty()) {
            continue;
        } else {
            out.push_back({std::string(l), number});
        }
        // out cannot be empty here: the two joining branches require an earlier line, the last
        // branch adds one, and a skipped blank line has already gone back to the top of the loop.
        const std::string& t = out.back().text;
        const auto colon = t.find(':');
        // The encoding must be named before the first colon, since a trailing "=" also occurs as
        // base64 padding and there must not swallow the next line. It is worked out again after
        // each join, so a value may run over several soft breaks.
        softBreak = t.ends_with('=') && colon != std::string::npos &&
                    upper(std::string_view(t).substr(0, colon)).find("QUOTED-PRINTABLE") !=
                        std::string::npos;
    }
    return out;
}

// A parameter value with its quotes taken off and its caret escapes read.
std::string paramText(std::string_view v) {
    // The size test keeps a lone quote, which is both front and back, from being cut twice.
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i] == '^' && i + 1 < v.size()) {
            const char n = v[i + 1];
            // "^^" gives a caret, "^'" a double quote and "^n" a line end. A caret before another
            // character, or at the very end, stays as it is.
            if (n == '^' || n == '\'' || n == 'n') {
                out += n == '^' ? '^' : n == '\'' ? '"' : '\n';
                ++i;
                continue;
            }
        }
        out += v[i];
    }
    return out;
}

struct Property {
    std::string name; // upper case, without a group
    std::vector<std::pair<std::string, std::string>> params; // upper-case name, value
    std::string value;
    // The first parameter of that name wins. A missing one gives the same empty string as one
    // without a value, so callers cannot tell the two apart.
    std::string param(std::string_view n) const {
        for (const auto& [k, v] : params)
            if (k == n) return v;
        return {};
    }
    // Matches both spellings of an encoding: "NOTE;QUOTED-PRINTABLE:" is stored as a key with an
    // empty value, "NOTE;ENCODING=quoted-printable:" as a key and a value. The text asked for must
    // be in upper case.
    bool hasBare(std::string_view v) const {
        for (const auto& [k, val] : params)
            if (k == v || (k == "ENCODING" && upper(val) == v)) return true;
        return false;
    }
};

// Takes one unfolded line: item1.tel;type="a:b":123 becomes the name TEL, the parameter TYPE with
// value a:b, and the value 123. The value is left raw here; valueText and textParts decode it
// later, in that order.
std::optional<Property> propertyOf(const std::string& t) {
    // The value starts after the first colon outside a quoted parameter.
    bool quoted = false;
    std::size_t colon = std::string::npos;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '"') quoted = !quoted;
        else if (t[i] == ':' && !quoted) {
            colon = i;
            break;
        }
    }
    if (colon == std::string::npos) return std::nullopt;
    Property p;
    p.value = t.substr(colon + 1);
    std::vector<std::string> parts;
    std::string cur;
    quoted = false;
    for (std::size_t i = 0; i < colon; ++i) {
        // The quote only switches the state and is still copied into the part, so that paramText
        // can see it and take it off.
        if (t[i] == '"') quoted = !quoted;
        if (t[i] == ';' && !quoted) {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += t[i];
        }
    }
    // The last part has no semicolon after it. Adding it here also ensures that parts[0], the
    // name, exists even when the colon is the line's first character.
    parts.push_back(cur);
    std::string name = upper(parts[0]);
    if (const auto dot = name.rfind('.'); dot != std::string::npos) name = name.substr(dot + 1);
    p.name = name;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const auto eq = parts[i].find('=');
        // A parameter without "=" keeps its text as the key, which is where hasBare looks for it.
        if (eq == std::string::npos) p.params.emplace_back(upper(parts[i]), "");
        else p.params.emplace_back(upper(parts[i].substr(0, eq)), paramText(parts[i].substr(eq + 1)));
    }
    return p;
}

// Gives -1 for anything but a hex digit, which quotedPrintable uses to tell an escape from a plain
// "=".
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string quotedPrintable(std::string_view v) {
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        // An escape needs two hex digits after the "=". "=C3=A9" becomes the two bytes C3 A9,
        // while "=XY" falls through to the last branch and is kept as written.
        if (v[i] == '=' && i + 2 < v.size() + 0 && hexValue(v[i + 1]) >= 0 && hexValue(v[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(v[i + 1]) * 16 + hexValue(v[i + 2]));
            i += 2;
        } else if (v[i] == '=' && i + 1 == v.size()) {
            // a soft line break at the very end
        } else {
            out += v[i];
        }
    }
    return out;
}

// The value's bytes as UTF-8, or nothing when its charset cannot be read.
std::optional<std::string> valueText(const Property& p) {
    // Quoted-printable is undone first because the charset describes the decoded bytes, not the
    // ASCII text that carries them.
    std::string bytes = p.hasBare("QUOTED-PRINTABLE") ? quotedPrintable(p.value) : p.value;
    const std::string charset = upper(p.param("CHARSET"));
    // No charset is read as UTF-8, and US-ASCII shares the branch because it is a subset. Bytes
    // that fail the check give nothing, which parseVcards turns into BadCharset.
    if (charset.empty() || charset == "UTF-8" || charset == "UTF8" || charset == "US-ASCII") {
        if (!validUtf8(bytes)) return std::nullopt;
        return bytes;
    }
    if (charset == "ISO-8859-1" || charset == "WINDOWS-1252" || charset == "CP1252" ||
        charset == "LATIN1")
        return cp1252ToUtf8(bytes);
    return std::nullopt;
}

// The value split at each SEP not escaped, each part's escapes read.
std::vector<std::string> textParts(std::string_view v, char sep) {
    // Starting with one empty part keeps parts.back() valid and means an empty value yields one
    // empty part, so front() may be called on the result.
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i] == '\\' && i + 1 < v.size()) {
            // The escaped character is consumed here and never reaches the separator test:
            // "a\,b,c" split at the comma gives "a,b" and "c". A backslash at the very end has
            // nothing to escape and is kept.
            const char n = v[++i];
            parts.back() += (n == 'n' || n == 'N') ? '\n' : n;
        } else if (v[i] == sep) {
            parts.emplace_back();
        } else {
            parts.back() += v[i];
        }
    }
    return parts;
}

// Splitting at NUL leaves unescaped commas and semicolons in the text; front() is then everything
// up to the first NUL, if the value holds one.
std::string textValue(std::string_view v) { return textParts(v, '\0').front(); }

} // namespace

// One pass with a single open card: BEGIN resets the per-card state, the properties fill it, and
// END settles the name and the fields and stores the entry. The first fault stops the pass and the
// cards read before it are dropped, so a file is taken whole or not at all.
ImportFile parseVcards(std::string_view bytes, const Captions& listCaptions) {
    ImportFile f;
    const std::vector<Line> lines = contentLines(withoutBom(bytes));
    std::optional<ImportEntry> card;
    int cardLine = 0;
    std::string fn, n;
    std::array<std::vector<std::string>, 4> byKind;
    std::optional<Captions> cardCaptions;
    // Clears the entries so that a caller never gets half a file along with a fault.
    const auto bad = [&](ImportFault why, int line) {
        f.fault = why;
        f.badLine = line;
        f.entries.clear();
        return f;
    };
    for (const Line& l : lines) {
        const std::optional<Property> p = propertyOf(l.text);
        if (!p) return bad(card ? ImportFault::CardNotEnded : ImportFault::NotVcardOrCsv, l.number);
        if (p->name == "BEGIN" && upper(p->value) == "VCARD") {
            // A BEGIN inside an open card is blamed on the card left open, so the line given is
            // that card's own BEGIN.
            if (card) return bad(ImportFault::CardNotEnded, cardLine);
            card.emplace();
            cardLine = l.number;
            fn.clear();
            n.clear();
            byKind = {};
            cardCaptions.reset();
            continue;
        }
        // Stray text before any stored card means the file is probably no vCard at all; after one
        // it counts as a card fault. END is covered too, so the END branch below can rely on an
        // open card.
        if (!card) return bad(f.entries.empty() ? ImportFault::NotVcardOrCsv : ImportFault::CardNotEnded, l.number);
        if (p->name == "END") {
            // Decided only at END because FN and N may come in either order; FN wins when both
            // have text.
            card->name = !fn.empty() ? fn : n;
            const Captions& caps = cardCaptions ? *cardCaptions : listCaptions;
            // Has to wait for END as well: the card's captions may follow its e-mail and phone
            // lines, and fields set by number must be in place first so that plain values go round
            // them.
            placeByKind(*card, caps, byKind);
            // The first card that names captions sets them for the file; later cards use their own
            // only to place their own values.
            if (cardCaptions && !f.captions) f.captions = cardCaptions;
            // A card with neither FN nor N text is dropped without a fault.
            if (!card->name.empty()) f.entries.push_back(std::move(*card));
            card.reset();
            continue;
        }
        // Runs before the property's name is looked at, so an unreadable charset rejects the file
        // even in a property that is otherwise ignored.
        const std::optional<std::string> v = valueText(*p);
        if (!v) return bad(ImportFault::BadCharset, l.number);
        if (p->name == "FN") {
            if (fn.empty()) fn = textValue(*v);
        } else if (p->name == "N") {
            // Family; given; additional; prefixes; suffixes, said in the order people say them.
            const std::vector<std::string> c = textParts(*v, ';');
            std::string joined;
            // Indexes into the N parts: "Doe;Jane;Q.;Dr.;Jr." is joined as "Dr. Jane Q. Doe Jr.".
            // A value with fewer parts is fine, since missing and empty ones are skipped without
            // leaving a double space.
            for (std::size_t i : {3u, 1u, 2u, 0u, 4u})
                if (i < c.size() && !c[i].empty()) joined += (joined.empty() ? "" : " ") + c[i];
            if (n.empty()) n = joined;
        } else if (p->name == "NICKNAME") {
            for (std::string& a : textParts(*v, ','))
                if (!a.empty()) card->aliases.push_back(std::move(a));
        } else if (p->name == "EMAIL") {
            byKind[static_cast<int>(FieldKind::Email)].push_back(textValue(*v));
        } else if (p->name == "TEL") {
            byKind[static_cast<int>(FieldKind::Phone)].push_back(textValue(*v));
        } else if (p->name == "NOTE") {
            byKind[static_cast<int>(FieldKind::Note)].push_back(textValue(*v));
        } else if (p->name == "X-QUORLYN-FIELD") {
            const std::string k = p->param("X-FIELD");
            // One digit from 1 to 9 maps to fields[0] to fields[8], so "3" fills fields[2]. The
            // range is written out here and has to stay within kFieldCount.
            if (k.size() == 1 && k[0] >= '1' && k[0] <= '9')
                card->fields[k[0] - '1'] = textValue(*v);
        } else if (p->name == "X-QUORLYN-CAPTIONS") {
            const std::vector<std::string> c = textParts(*v, ';');
            // A list of another length is ignored rather than padded; the copy below indexes all
            // kFieldCount parts.
            if (c.size() == kFieldCount) {
                cardCaptions.emplace();
                for (int k = 0; k < kFieldCount; ++k) (*cardCaptions)[k] = c[k];
            }
        }
    }
    // The text ended inside a card. The card's BEGIN is reported, as the last line would not show
    // which card is open.
    if (card) return bad(ImportFault::CardNotEnded, cardLine);
    if (lines.empty()) return bad(ImportFault::NotVcardOrCsv, 1);
    return f;
}

// ---- CSV ----

namespace {

struct Row {
    std::vector<std::string> cells;
    int line = 0;
};

// RFC 4180 rows, a quoted cell may hold separators, doubled quotes and line ends; nothing
// when a quote is not closed (badLine is then its row's line).
std::optional<std::vector<Row>> csvRows(std::string_view s, char sep, int& badLine) {
    // Each turn of the outer loop reads one row and each turn of the middle loop one cell. Text
    // between a closing quote and the next separator is added to the cell, so "a"b reads as ab.
    std::vector<Row> rows;
    int line = 1;
    std::size_t i = 0;
    while (i < s.size()) {
        Row r;
        r.line = line;
        std::string cell;
        bool rowEnded = false;
        while (!rowEnded) {
            // A quote opens a quoted cell only as the cell's first character; further in, it is
            // ordinary text.
            if (i < s.size() && s[i] == '"') {
                ++i;
                for (;;) {
                    if (i >= s.size()) {
                        badLine = r.line;
                        return std::nullopt;
                    }
                    if (s[i] == '"') {
                        if (i + 1 < s.size() && s[i + 1] == '"') {
                            cell += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    // Line ends inside quotes are counted too, so that later rows keep their true
                    // line numbers in the file.
                    if (s[i] == '\n') ++line;
                    cell += s[i++];
                }
            }
            while (i < s.size() && s[i] != sep && s[i] != '\n' && s[i] != '\r') cell += s[i++];
            r.cells.push_back(std::move(cell));
            // The string was just moved from and its content is unspecified, so it is cleared
            // before the next cell.
            cell.clear();
            if (i >= s.size()) {
                rowEnded = true;
            } else if (s[i] == sep) {
                // The row goes on after a separator even at the end of the data, so "a," gives two
                // cells, the second one empty.
                ++i;
            } else {
                // CR LF, LF alone and CR alone each end the row and count as one line.
                if (s[i] == '\r') ++i;
                if (i < s.size() && s[i] == '\n') ++i;
                ++line;
                rowEnded = true;
            }
        }
        // A blank line reads as one empty cell and is left out. A row such as "," has two cells
        // and stays.
        if (!(r.cells.size() == 1 && r.cells[0].empty())) rows.push_back(std::move(r));
    }
    return rows;
}

// The header's separator: the one of comma and semicolon found more often outside quotes in
// the first line.
char separatorOf(std::string_view s) {
    // A tie, including a header with a single column, goes to the comma. The choice then holds for
    // every row of the table.
    int commas = 0, semis = 0;
    bool quoted = false;
    for (char c : s) {
        if (c == '"') quoted = !quoted;
        else if (!quoted && c == '\n') break;
        else if (!quoted && c == ',') ++commas;
        else if (!quoted && c == ';') ++semis;
    }
    return semis > commas ? ';' : ',';
}

std::string headerKey(std::string_view h) {
    std::string k;
    // Case, spaces and punctuation are dropped, so "First Name" and "first-name" both give
    // "firstname". Bytes from 0x80 up are kept so that accented letters in UTF-8 survive.
    for (char c : lower(h))
        if (std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80) k += c;
    return k;
}

enum class Column { Ignored, Name, Given, Family, Alias, Field, Email, Phone, Note };

} // namespace

ImportFile parseCsv(std::string_view bytes, const Captions& listCaptions) {
    ImportFile f;
    std::string text(withoutBom(bytes));
    if (!validUtf8(text)) text = cp1252ToUtf8(text);
    int badLine = 0;
    const std::optional<std::vector<Row>> rows = csvRows(text, separatorOf(text), badLine);
    if (!rows) {
        f.fault = ImportFault::QuoteNotEnded;
        f.badLine = badLine;
        return f;
    }
    if (rows->empty()) {
        f.fault = ImportFault::NotVcardOrCsv;
        f.badLine = 1;
        return f;
    }
    const std::vector<std::string>& header = rows->front().cells;
    // Parallel to the header cells. The number is the field's index from 0 and has a meaning only
    // for Column::Field.
    std::vector<std::pair<Column, int>> columns(header.size(), {Column::Ignored, 0});
    // The export's own table: Name, the nine captions, Alias 1 and on.
    const bool ours = header.size() >= 1 + kFieldCount && header[0] == "Name" &&
                      (header.size() == 1 + kFieldCount || header[1 + kFieldCount] == "Alias 1");
    bool haveName = false;
    if (ours) {
        f.captions.emplace();
        columns[0] = {Column::Name, 0};
        for (int k = 0; k < kFieldCount; ++k) {
            columns[1 + k] = {Column::Field, k};
            (*f.captions)[k] = header[1 + k];
        }
        for (std::size_t c = 1 + kFieldCount; c < header.size(); ++c) columns[c] = {Column::Alias, 0};
        haveName = true;
    } else {
        for (std::size_t c = 0; c < header.size(); ++c) {
            const std::string key = headerKey(header[c]);
            Column col = Column::Ignored;
            int field = 0;
            // The common headers first (a "Nickname" column holds aliases even where a
            // caption says Nickname), then the list's own captions, then what a header says.
            {
                if (key == "name" || key == "fullname" || key == "displayname" ||
                    key == "formattedname")
                    col = Column::Name;
                else if (key == "givenname" || key == "firstname" || key == "vorname" ||
                         key == "prenom" || key == "pr\xc3\xa9nom" || key == "nombre")
                    col = Column::Given;
                else if (key == "familyname" || key == "lastname" || key == "surname" ||
                         key == "nachname" || key == "nomdefamille" || key == "apellido" ||
                         key == "apellidos")
                    col = Column::Family;
                else if (key.starts_with("nickname") || key.starts_with("alias") ||
                         key.starts_with("spitzname") || key.starts_with("surnom") ||
                         key.starts_with("apodo"))
                    col = Column::Alias;
                else
                    for (int k = 0; k < kFieldCount; ++k)
                        if (!listCaptions[k].empty() && headerKey(listCaptions[k]) == key) {
                            col = Column::Field;
                            field = k;
                            break;
                        }
                // Last resort: the header's own wording tells the kind. Such a column has no fixed
                // field; placeByKind later finds one through the list's captions.
                if (col == Column::Ignored) {
                    const FieldKind kind = fieldKindOf(header[c]);
                    col = kind == FieldKind::Email ? Column::Email
                          : kind == FieldKind::Phone ? Column::Phone
                          : kind == FieldKind::Note  ? Column::Note
                                                     : Column::Ignored;
                }
            }
            if (col == Column::Name || col == Column::Given || col == Column::Family) haveName = true;
            columns[c] = {col, field};
        }
    }
    if (!haveName) {
        f.fault = ImportFault::NotVcardOrCsv;
        f.badLine = rows->front().line;
        return f;
    }
    for (std::size_t r = 1; r < rows->size(); ++r) {
        const Row& row = (*rows)[r];
        ImportEntry e;
        std::string given, family;
        std::array<std::vector<std::string>, 4> byKind;
        // Rows may be shorter or longer than the header. Missing cells are simply absent, and
        // cells past the last header have no column and are ignored.
        for (std::size_t c = 0; c < row.cells.size() && c < columns.size(); ++c) {
            const std::string& v = row.cells[c];
            if (v.empty()) continue;
            switch (columns[c].first) {
            case Column::Name: if (e.name.empty()) e.name = v; break;
            case Column::Given: given = v; break;
            case Column::Family: family = v; break;
            case Column::Alias: e.aliases.push_back(v); break;
            case Column::Field: e.fields[columns[c].second] = v; break;
            // The literal indexes must match the FieldKind values that placeByKind indexes with
            // and parseVcards casts from.
            case Column::Email: byKind[1].push_back(v); break;
            case Column::Phone: byKind[2].push_back(v); break;
            case Column::Note: byKind[3].push_back(v); break;
            case Column::Ignored: break;
            }
        }
        // A full-name column wins. Otherwise the given and family names are joined with a space,
        // or whichever of them has text is used alone.
        if (e.name.empty()) e.name = given.empty() ? family : family.empty() ? given : given + " " + family;
        placeByKind(e, listCaptions, byKind);
        if (!e.name.empty()) f.entries.push_back(std::move(e));
    }
    return f;
}

// The trimmed view serves only to recognise the format. The parsers get the original bytes, so
// leading blank lines still count in the line numbers they report.
ImportFile parseImport(std::string_view bytes, const Captions& captions) {
    std::string_view s = withoutBom(bytes);
    while (!s.empty() && (s.front() == '\r' || s.front() == '\n' || s.front() == ' ')) s.remove_prefix(1);
    if (upper(s.substr(0, 11)) == "BEGIN:VCARD") return parseVcards(bytes, captions);
    return parseCsv(bytes, captions);
}

namespace {

// The text as the list can keep it, or nothing when a character is outside the code page.
std::optional<std::string> keptText(std::string_view t) {
    std::string p = pastedText(t);
    // A round trip through the code page shows a loss: a character it lacks does not come back the
    // same. The comparison is with the pasted form, so changed line ends and quotes do not count
    // as a loss.
    if (cp1252ToUtf8(utf8ToCp1252(p)) != p) return std::nullopt;
    return p;
}

// Slots are numbered from 1, which leaves 0 free to mean none; slotNamed follows the same rule.
int firstFreeSlot(const ListData& list) {
    for (int n = 1; n <= kSlotCount; ++n)
        if (list.slot(n).name.empty()) return n;
    return 0;
}

// An exact match, case included. An empty name would match the first free slot, so mergeImport
// turns empty names away before it asks.
int slotNamed(const ListData& list, const std::string& name) {
    for (int n = 1; n <= kSlotCount; ++n)
        if (list.slot(n).name == name) return n;
    return 0;
}

} // namespace

ImportReport mergeImport(ListData& list, const ImportFile& file) {
    ImportReport r;
    // A first free slot of 1 is only a quick test, since later slots may still be taken; the loop
    // below checks them all.
    if (file.captions && firstFreeSlot(list) == 1) {
        bool empty = true;
        for (int n = 1; n <= kSlotCount; ++n) empty = empty && list.slot(n).name.empty();
        if (empty)
            for (int k = 0; k < kFieldCount; ++k) {
                const std::optional<std::string> c = keptText((*file.captions)[k]);
                if (!c) {
                    r.notKept.push_back((*file.captions)[k]);
                    continue;
                }
                // Only a real difference counts. Importing captions the list already has leaves
                // changed() false and the list file unwritten.
                if (list.layout(k + 1).fieldName != *c) {
                    list.layout(k + 1).fieldName = *c;
                    r.captionsTaken = true;
                }
            }
    }
    for (const ImportEntry& e : file.entries) {
        const std::optional<std::string> name = keptText(e.name);
        if (!name || name->empty()) {
            r.notKept.push_back(e.name);
            continue;
        }
        // Looked up by the kept form, the one the list stores. A name that occurs twice in the
        // file finds the slot its first entry took, and the second entry is merged into it.
        int n = slotNamed(list, *name);
        const bool isNew = n == 0;
        if (isNew) {
            n = firstFreeSlot(list);
            if (n == 0) {
                // Only this entry is given up. Later ones are still tried, as they may name people
                // the list already holds.
                r.noRoom.push_back(*name);
                continue;
            }
            list.slot(n).name = *name;
            r.added.push_back(*name);
        } else if (std::find(r.merged.begin(), r.merged.end(), *name) == r.merged.end() &&
                   std::find(r.added.begin(), r.added.end(), *name) == r.added.end()) {
            r.merged.push_back(*name);
        }
        NameSlot& slot = list.slot(n);
        for (const std::string& given : e.aliases) {
            const std::optional<std::string> a = keptText(given);
            if (!a) {
                r.notKept.push_back(given);
                continue;
            }
            int free = 0;
            bool held = false;
            // Counting down leaves the lowest empty position in free: with aliases in 1 and 3 it
            // ends at 2. The loop does not stop early because held needs every position compared.
            for (int j = kAliasCount; j >= 1; --j) {
                if (slot.alias(j) == *a) held = true;
                if (slot.alias(j).empty()) free = j;
            }
            if (held) continue;
            if (free == 0) {
                ++r.aliasesLeftOut;
                continue;
            }
            slot.setAlias(free, *a);
            if (!isNew) r.changedExisting = true;
        }
        for (int k = 0; k < kFieldCount; ++k) {
            // What the list already says wins over the file; only empty fields are filled. Fields
            // count from 0 in the entry and from 1 in the slot.
            if (e.fields[k].empty() || !slot.field(k + 1).empty()) continue;
            const std::optional<std::string> v = keptText(e.fields[k]);
            if (!v) {
                r.notKept.push_back(e.fields[k]);
                continue;
            }
            slot.setField(k + 1, *v);
            if (!isNew) r.changedExisting = true;
        }
    }
    return r;
}

namespace {

std::string faultLine(std::string_view path, const ImportFile& f) {
    std::string why;
    switch (f.fault) {
    case ImportFault::None: return {};
    case ImportFault::NotVcardOrCsv:
        why = translate("CommandLine", "line %1: neither a vCard nor a CSV table with a name column");
        break;
    case ImportFault::CardNotEnded:
        why = translate("CommandLine", "line %1: a card that does not end");
        break;
    case ImportFault::BadCharset:
        why = translate("CommandLine", "line %1: a charset that cannot be read");
        break;
    case ImportFault::QuoteNotEnded:
        why = translate("CommandLine", "line %1: a quoted cell that does not end");
        break;
    }
    // replaceArg puts the line number into the %1 of the translated text, so a translation has to
    // keep that mark.
    return std::string(kProgramName) + ": " + std::string(path) + ": " +
           replaceArg(why, std::to_string(f.badLine)) + "\n";
}

void listLines(std::string& out, const std::string& what, const std::vector<std::string>& names) {
    for (const std::string& n : names) out += replaceArg(what, n) + "\n";
}

} // namespace

ConsoleResult importFromCommandLine(const FileContext& ctx, std::string_view file,
                                    std::string_view list) {
    ConsoleResult r;
    LoadResult load = loadList(ctx, list);
    // An incomplete load is refused because the list is later written back whole from load.data,
    // and whatever was not loaded would be lost.
    if (!load.complete()) {
        r.exitCode = 1;
        r.err = readFailureText(ctx, list, load);
        return r;
    }
    const ReadResult read = readFile(ctx, file, kMaxImportBytes);
    if (!read.ok) {
        r.exitCode = 1;
        // An error number of 0 means the system reported no error, and the text then says the path
        // is not a regular file.
        r.err = std::string(kProgramName) + ": " + ctx.resolve(file) + ": " +
                replaceArg(translate("CommandLine", "could not be read: %1"),
                           read.fault.error != 0 ? std::strerror(read.fault.error)
                                                 : translate("CommandLine", "not a regular file")) +
                "\n";
        return r;
    }
    Captions captions;
    // Taken from the list before the merge, since the parsers need its captions to match columns
    // and place plain values.
    for (int k = 0; k < kFieldCount; ++k) captions[k] = load.data.layout(k + 1).fieldName;
    const ImportFile parsed = parseImport(read.bytes, captions);
    if (parsed.fault != ImportFault::None) {
        r.exitCode = 1;
        r.err = faultLine(ctx.resolve(file), parsed);
        return r;
    }
    const ImportReport report = mergeImport(load.data, parsed);
    // The merge has so far changed only the copy in memory. The report lines come after the write,
    // so a failed write does not claim that names were added.
    if (report.changed()) {
        const WriteResult write = replaceFile(ctx, list, encodeList(load.data));
        if (!write) {
            r.exitCode = 1;
            r.err = writeFailureText(write);
            return r;
        }
    }
    listLines(r.out, translate("CommandLine", "added: %1"), report.added);
    listLines(r.out, translate("CommandLine", "merged: %1"), report.merged);
    listLines(r.out, translate("CommandLine", "left out, no free slot: %1"), report.noRoom);
    listLines(r.out, translate("CommandLine", "left out, a character the list cannot keep: %1"),
              report.notKept);
    // Aliases are reported as a total, not by name. Left-out items do not set exitCode; only the
    // failures above do.
    if (report.aliasesLeftOut > 0)
        r.out += replaceArg(translate("CommandLine", "left out, no room for more aliases: %1"),
                            std::to_string(report.aliasesLeftOut)) +
                 "\n";
    return r;
}

} // namespace quorlyn
