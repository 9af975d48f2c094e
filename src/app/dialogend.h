// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a dialog button leaves behind: the dialog stays open (a step failed) or closes.
namespace quorlyn {

enum class DialogEnd { StayOpen, Close };

} // namespace quorlyn
