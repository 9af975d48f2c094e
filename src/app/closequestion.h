// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Closing the main window (Exit, the frame's close button, Alt+F4, the end of the desktop
// session) while the field boxes hold texts the list file does not: the user is asked first
// whether to save them.
#include "app/mainwindowstate.h"
#include "app/savedfields.h"

#include <functional>

namespace quorlyn {

enum class UnsavedFieldsAnswer { Save, Discard, Cancel };

// Whether the main window may close now. With the fields saved it closes at once and nothing
// is asked. Otherwise ASK gives the user's answer: Discard closes, Cancel keeps the window,
// and Save runs SAVE (File, Save, which brings SAVED up to date when it goes through) and
// closes only when the fields are saved afterwards, so a save that failed loses nothing.
bool mayCloseMainWindow(const SavedFields& saved, const MainWindowState& w,
                        const std::function<UnsavedFieldsAnswer()>& ask,
                        const std::function<void()>& save);

} // namespace quorlyn
