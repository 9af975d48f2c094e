// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the small tool windows share: a fixed single border with a close button only,
// discarded when closed in any way.
#include <QDialog>

namespace quorlyn::ui {

// Title and close button; no minimise, maximise or help button; not resizable.
void setFixedWindowFlags(QDialog* w);

// Whether the dialog ends by a button, by Escape or by the title bar, it is deleted, so the
// next showing creates it afresh.
void discardWhenFinished(QDialog* w);

} // namespace quorlyn::ui
