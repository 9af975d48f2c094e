// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list as a table of comma-separated values: a header row (Name, the nine captions, Alias 1
// and on, as many as the name with the most aliases has), one row per used name, UTF-8 with a
// byte order mark and CR LF, as spreadsheets open it without asking.
#include "core/listdata.h"

#include <string>
#include <string_view>

namespace quorlyn {

// A cell, quoted when it holds a comma, a double quote or a line end, its quotes doubled.
std::string csvCell(std::string_view value);

std::string encodeCsv(const ListData& list);

} // namespace quorlyn
