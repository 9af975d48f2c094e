// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/vcard.h"

#include "app/bytescan.h"

#include "app/about.h"

#include <array>
#include <vector>

namespace quorlyn {
namespace {

// The caption's words in plain lower-case letters: the accents of Latin-1 letters dropped,
// everything that is no letter a break between words.
std::vector<std::string> wordsOf(std::string_view caption) {
    // The base letter of U+00C0..U+00FF, 0 where there is none to speak of.
    static constexpr std::string_view kBase = "aaaaaaaceeeeiiiidnooooo ouuuuyts"
                                              "aaaaaaaceeeeiiiidnooooo ouuuuyty";
    std::vector<std::string> words(1);
    for (std::size_t i = 0; i < caption.size(); ++i) {
        const auto c = static_cast<unsigned char>(caption[i]);
        char letter = 0;
        if (c >= 'A' && c <= 'Z') letter = static_cast<char>(c - 'A' + 'a');
        else if (c >= 'a' && c <= 'z') letter = static_cast<char>(c);
        else if (c == 0xC3 && i + 1 < caption.size()) {
            const auto next = static_cast<unsigned char>(caption[i + 1]);
            if (next >= 0x80 && next <= 0xBF) {
                letter = kBase[next - 0x80];
                if (letter == ' ') letter = 0;
                ++i;
            }
        }
        if (letter) words.back() += letter;
        else if (!words.back().empty()) words.emplace_back();
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

bool startsWithAny(const std::string& word, std::initializer_list<std::string_view> starts) {
    for (std::string_view s : starts)
        if (word.starts_with(s)) return true;
    return false;
}

// Parameter values are always quoted; the caret form stands for what a quoted value cannot hold.
std::string paramValue(std::string_view v) {
    std::string out = "\"";
    for (char c : v) {
        if (c == '^') out += "^^";
        else if (c == '"') out += "^'";
        else if (c == '\n') out += "^n";
        else if (c != '\r') out += c;
    }
    return out + "\"";
}

} // namespace

FieldKind fieldKindOf(std::string_view caption) {
    for (const std::string& w : wordsOf(caption)) {
        // "E-Mail", "Email", "Mail", "Courriel", "Correo electrónico"
        if (startsWithAny(w, {"email", "mail", "courriel", "correo"})) return FieldKind::Email;
        // "Phone #", "Telefon", "Téléphone", "Teléfono", "Handy", "Mobile", "Móvil", "Tel."
        if (w == "tel" ||
            startsWithAny(w, {"phone", "telefon", "telephon", "handy", "mobil", "movil",
                              "portable", "cellphone"}))
            return FieldKind::Phone;
        // "Comments", "Kommentar", "Commentaires", "Comentarios", "Notes", "Notizen",
        // "Bemerkungen", "Remarques", "Observaciones"
        if (startsWithAny(w, {"comment", "kommentar", "comentario", "note", "notiz", "nota",
                              "bemerkung", "anmerkung", "remarque", "observacion"}))
            return FieldKind::Note;
    }
    return FieldKind::Other;
}

namespace {

// The value as vcardText gives it, appended.
void appendText(std::string& out, std::string_view value) {
    if (!containsAnyOf<'\\', ',', ';', '\r', '\n'>(value)) {
        out.append(value);
        return;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        switch (c) {
        case '\\': out += "\\\\"; break;
        case ',': out += "\\,"; break;
        case ';': out += "\\;"; break;
        case '\r':
            if (i + 1 < value.size() && value[i + 1] == '\n') ++i;
            out += "\\n";
            break;
        case '\n': out += "\\n"; break;
        default: out += c;
        }
    }
}

// The line as foldedLine gives it, appended.
void appendFolded(std::string& out, std::string_view line) {
    constexpr std::size_t kMaxOctets = 75;
    std::size_t room = kMaxOctets;
    while (line.size() > room) {
        std::size_t cut = room;
        // Back to the start of the UTF-8 sequence the cut would fall into.
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
            --cut;
        if (cut == 0) cut = room; // no sequence is that long; never loop for ever
        out.append(line.substr(0, cut));
        out += "\r\n ";
        line.remove_prefix(cut);
        room = kMaxOctets - 1; // the leading space counts
    }
    out.append(line);
    out += "\r\n";
}

} // namespace

std::string vcardText(std::string_view value) {
    std::string out;
    appendText(out, value);
    return out;
}

std::string foldedLine(std::string_view line) {
    std::string out;
    appendFolded(out, line);
    return out;
}

std::string encodeVcards(const ListData& list) {
    static constexpr std::array<std::string_view, 4> kProperty = {"", "EMAIL", "TEL", "NOTE"};
    // E-mail, phone and notes go plain, as every address book reads them (some drop a
    // property with a parameter they do not know); which field each came from follows from
    // the captions, which every card carries whole, in field order. The other fields keep
    // their number and caption on the property itself.
    std::array<std::string, kFieldCount> fieldStart;
    std::string captions = "X-QUORLYN-CAPTIONS:";
    for (int k = 1; k <= kFieldCount; ++k) {
        const std::string& caption = list.layout(k).fieldName;
        const FieldKind kind = fieldKindOf(caption);
        fieldStart[k - 1] = kind == FieldKind::Other
                                ? "X-QUORLYN-FIELD;X-FIELD=" + std::to_string(k) +
                                      ";X-CAPTION=" + paramValue(caption) + ":"
                                : std::string(kProperty[static_cast<int>(kind)]) + ":";
        if (k > 1) captions += ';';
        appendText(captions, caption);
    }
    const std::string captionLine = foldedLine(captions);
    const std::string prodid = "PRODID:-//Quorlyn//Quorlyn " + std::string(kProgramVersion) +
                               "//EN\r\n";
    std::string out;
    std::string line; // one content line before it is folded
    for (int n = 1; n <= kSlotCount; ++n) {
        const NameSlot& slot = list.slot(n);
        if (slot.name.empty()) continue;
        out += "BEGIN:VCARD\r\nVERSION:4.0\r\n";
        out += prodid;
        line.assign("FN:");
        appendText(line, slot.name);
        appendFolded(out, line);
        line.assign("NICKNAME:");
        for (int j = 1; j <= kAliasCount; ++j)
            if (!slot.alias(j).empty()) {
                if (line.size() > 9) line += ',';
                appendText(line, slot.alias(j));
            }
        if (line.size() > 9) appendFolded(out, line);
        for (int k = 1; k <= kFieldCount; ++k)
            if (!slot.field(k).empty()) {
                line.assign(fieldStart[k - 1]);
                appendText(line, slot.field(k));
                appendFolded(out, line);
            }
        out += captionLine;
        out += "END:VCARD\r\n";
    }
    return out;
}

} // namespace quorlyn
