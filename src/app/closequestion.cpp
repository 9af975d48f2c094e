// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/closequestion.h"

namespace quorlyn {

bool mayCloseMainWindow(const SavedFields& saved, const MainWindowState& w,
                        const std::function<UnsavedFieldsAnswer()>& ask,
                        const std::function<void()>& save) {
    if (!saved.differ(w)) return true;
    switch (ask()) {
    case UnsavedFieldsAnswer::Discard:
        return true;
    case UnsavedFieldsAnswer::Cancel:
        return false;
    case UnsavedFieldsAnswer::Save:
        save();
        // save() returns nothing, so comparing the fields again is how a failed save shows: they
        // still differ and the window stays open.
        return !saved.differ(w);
    }
    // Reached only with a value outside the enum.
    return false;
}

} // namespace quorlyn
