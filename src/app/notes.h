// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The captions of the Notes window: what changed in version 2.1.
#include <array>
#include <string_view>

namespace quorlyn {

inline constexpr std::string_view kNotesCaption = "Notes...";
inline constexpr std::string_view kNotesTitle = "Version 2.1 -- Info";
// lblNotes(0) .. lblNotes(13) (objects lblNotes0 .. lblNotes13); a line that starts with two spaces
// goes on with the one above (the trailing space of line 2 is part of the caption).
inline constexpr std::array<std::string_view, 14> kNotesLines = {
    "- Making the field names too long may cause printing errors.",
    "- The tab stops on all forms have been fixed.",
    "- When opening the Colors, Fields, or Layout forms, the ",
    "  textboxes now show the current data instead of the default.",
    "- The help form has been updated to fit the changes.",
    "- A new section called Terms was added to the help form.",
    "- When searching, the cursor is now always in the textbox.",
    "- The enabling and disabling of options has been fixed.",
    "- There are now limits to the sizes of labels and textboxes.",
    "- The print form now updates after any new changes.",
    "- There is now a Save As option and a crude Save As Text",
    "  option so files can be saved anywhere or as a text file.",
    "- Several other small bugs have been fixed.",
    "- All list files now always save as .lst files.",
};

} // namespace quorlyn
