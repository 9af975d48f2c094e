// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text of many megabytes (a name may be one) would cost the toolkit its whole length every
// time a box lays it out or paints it. A box or a drop-down shows such a text shortened: its
// first 4 KB and an ellipsis that stands for the rest. The program keeps, saves and compares
// the whole text; what is typed into a shortened text is put back into the whole one.
#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

namespace quorlyn::ui {

// Texts up to this many bytes show whole.
constexpr std::size_t kShownTextBytes = 4096;

// The text as a box shows it: whole, or its first kShownTextBytes (never inside a character)
// and an ellipsis.
QString shownText(std::string_view whole);

// The whole text after an edit of what the box showed of it (`edited` is the box's text
// now). The ellipsis of a shortened text stands for the hidden rest: typing before it keeps
// the rest after what was typed, typing after it adds to the end, and removing it (or
// typing over it) removes the rest.
std::string editedText(const std::string& whole, const QString& edited);

} // namespace quorlyn::ui
