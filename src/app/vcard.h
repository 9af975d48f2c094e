// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list as vCard 4.0 cards, one a used name: FN, the aliases as NICKNAME in order, each field
// whose caption names an e-mail address, a phone or notes as a plain EMAIL, TEL or NOTE, every
// other field as X-QUORLYN-FIELD with its number and caption (X-FIELD, X-CAPTION), and the
// nine captions as X-QUORLYN-CAPTIONS, so that nothing is lost.
#include "core/listdata.h"

#include <string>
#include <string_view>

namespace quorlyn {

// Where a field goes by what its caption says, in English, German, French or Spanish.
enum class FieldKind { Other, Email, Phone, Note };
FieldKind fieldKindOf(std::string_view caption);

// A text value with backslash, comma, semicolon and line ends escaped.
std::string vcardText(std::string_view value);

// One content line, folded so that no line is longer than 75 octets without its CR LF and no
// UTF-8 sequence is split; each line ends in CR LF.
std::string foldedLine(std::string_view line);

// The list's cards in slot order, UTF-8.
std::string encodeVcards(const ListData& list);

} // namespace quorlyn
