// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The captions of the Notes window: what changed in this version (%1 in the title).
#include "app/translate.h"

#include <array>

namespace quorlyn {

// In English; the Notes window shows them translated in kNotesContext.
inline constexpr const char* kNotesContext = "Notes";
inline constexpr const char* kNotesCaption = QT_TRANSLATE_NOOP("Notes", "Notes...");
inline constexpr const char* kNotesTitle = QT_TRANSLATE_NOOP("Notes", "Version %1 -- Info");
// lblNotes(0) .. lblNotes(13) (objects lblNotes0 .. lblNotes13); a line that starts with two spaces
// goes on with the one above (the trailing space of line 2 is part of the caption).
inline constexpr std::array<const char*, 14> kNotesLines = {
    QT_TRANSLATE_NOOP("Notes", "- Making the field names too long may cause printing errors."),
    QT_TRANSLATE_NOOP("Notes", "- The tab stops on all forms have been fixed."),
    QT_TRANSLATE_NOOP("Notes", "- When opening the Colors, Fields, or Layout forms, the "),
    QT_TRANSLATE_NOOP("Notes", "  textboxes now show the current data instead of the default."),
    QT_TRANSLATE_NOOP("Notes", "- The help form has been updated to fit the changes."),
    QT_TRANSLATE_NOOP("Notes", "- A new section called Terms was added to the help form."),
    QT_TRANSLATE_NOOP("Notes", "- When searching, the cursor is now always in the textbox."),
    QT_TRANSLATE_NOOP("Notes", "- The enabling and disabling of options has been fixed."),
    QT_TRANSLATE_NOOP("Notes", "- There are now limits to the sizes of labels and textboxes."),
    QT_TRANSLATE_NOOP("Notes", "- The print form now updates after any new changes."),
    QT_TRANSLATE_NOOP("Notes", "- There is now a Save As option and a crude Save As Text"),
    QT_TRANSLATE_NOOP("Notes", "  option so files can be saved anywhere or as a text file."),
    QT_TRANSLATE_NOOP("Notes", "- Several other small bugs have been fixed."),
    QT_TRANSLATE_NOOP("Notes", "- All list files now always save as .lst files."),
};

} // namespace quorlyn
