// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Refilling the two combo boxes of the main window from a list.
#include "app/mainwindowstate.h"
#include "core/listdata.h"

#include <string>

namespace quorlyn {

// Empties cmbName (items and text) and adds the name of every taken slot, slots 1 to 100;
// a name held by two slots is listed twice. cmbAlias is not touched.
void fillNameBox(MainWindowState& w, const ListData& list);

// Empties cmbAlias and adds the aliases of every slot whose name equals `name`, slot by slot
// and in alias order, leaving out free alias slots. The list and cmbName are not touched.
void fillAliasBox(MainWindowState& w, const ListData& list, const std::string& name);

// Empties cmbAlias and adds every alias of the list, free name slots included (what the
// name commands show after they change the list).
void fillAliasBoxWithAll(MainWindowState& w, const ListData& list);

} // namespace quorlyn
