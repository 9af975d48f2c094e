// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text of many megabytes (a name may be one) would cost the toolkit its whole length every
// time a label or a drop-down's item is laid out or painted. Those show such a text
// shortened: its first 4 KB and an ellipsis that stands for the rest. They are never edited;
// every box holds and edits its text whole.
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

} // namespace quorlyn::ui
