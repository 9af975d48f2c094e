// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/helptopics.h"

#include <stdexcept>
#include <string>

namespace quorlyn {
namespace {

constexpr bool Red = true;

// Wrapped at 59 characters at most; the warnings are worded as they stand.
// One body line to a source line, so the text reads as it is shown.
// clang-format off
const std::array<HelpTopic, kHelpTopicCount>& topics() {
    static const std::array<HelpTopic, kHelpTopicCount> t = {{
        {"List File Usage",
         "LIST FILE USAGE:",
         {
             {"Creating a New File:",
              {{"Choose New from the File menu. It clears the window and"},
               {"gives the new list the default name List.lst."},
               {"The file won't technically exist until you save it.", Red}}},
             {"Opening a File:",
              {{"Choose Open from the File menu. Pick the drive and the"},
               {"directory, click the file so that its name goes into the"},
               {"text box, then press Open. Lists made by versions 1.0,"},
               {"1.1 and 1.2 cannot be loaded."}}},
             {"Clearing the list form:",
              {{"Choose Close from the File menu. It closes the current"},
               {"list and leaves a blank window."}}},
             {"Saving a File:",
              {{"Choose Save from the File menu. The list is saved in the"},
               {"current directory, always with the extension \".lst\"."},
               {"Save As saves it in another place or under another name."},
               {"Be sure to save the file each time after you change", Red},
               {"any data in the fields.", Red}}},
             {"Saving a File as Text:",
              {{"Choose Save as Text from the File menu. The current list"},
               {"is saved as a text file."}}},
             {"Printing a File:",
              {{"Choose Print from the File menu to open the printing"},
               {"window. Check the fields to print on the right, then"},
               {"click Print. A line too wide for the paper goes on below,"},
               {"set in a little, so that nothing is cut off."}}},
         }},
        {"Editing List Data",
         "EDITING LIST DATA:",
         {
             {"Modifing Field Data:",
              {{"Select the person's name and type into the nine fields,"},
               {"then save the list with Save from the File menu."}}},
             {"Adding a Name:",
              {{"Type the name into the name box, then press the Add"},
               {"button by the name, press F2, or choose Add Name from the"},
               {"Edit menu."},
               {"Adding duplicate names may cause list problems.", Red}}},
             {"Deleting a Name:",
              {{"Select the name from the list of the name box or type"},
               {"it, then press the Delete button by the name, press F3,"},
               {"or choose Delete Name from the Edit menu."}}},
             {"Renaming a Name:",
              {{"With a name selected, press the Rename button, press F4"},
               {"or choose Rename Name from the Edit menu. Type the new"},
               {"name in the window that opens and press its Change"},
               {"button."}}},
             {"Changing Alias':",
              {{"With a name selected, use the Add, Delete and Rename"},
               {"buttons under the alias box."}}},
             {"Undoing a Change:",
              {{"Undo in the Edit menu (Ctrl+Z) takes back the last change"},
               {"a command made to the list file; Redo (Ctrl+Y) makes it"},
               {"again. In a text box Ctrl+Z first undoes what you typed."}}},
         }},
        {"List Formatting",
         "LIST FORMATTING:",
         {
             {"Changing Colors:",
              {{"Choose Colors from the Format menu and enter the colors"},
               {"into the text boxes; the color guide on the right shows"},
               {"the number of each color. The default button selects"},
               {"all the default colors, and OK saves the changes."},
               {"You must save the file yourself to keep your color changes.", Red}}},
             {"Changing Field Names:",
              {{"Choose Fields from the Format menu and type a name for"},
               {"each of the nine fields. The default button restores the"},
               {"default names, and OK saves them."},
               {"Any field changes made automatically save.", Red}}},
             {"Changing the Layout:",
              {{"Choose Layout from the Format menu and type the sizes of"},
               {"the main window's labels and text boxes. The default"},
               {"button restores the default sizes, and OK saves them."},
               {"Any layout changes made automatically save.", Red}}},
         }},
        {"Using the Tools",
         "USING THE TOOLS:",
         {
             {"List Information:",
              {{"Choose List Info from the Tools menu. A small window"},
               {"shows the number of names and aliases of the current"},
               {"list."}}},
             {"The Search Feature:",
              {{"Choose Search from the Tools menu, type a word or phrase"},
               {"into the field of the search window and press Search."},
               {"All values of the list file are compared and the matches"},
               {"are shown. The search is case sensitive."}}},
         }},
        {"Terms",
         "TERMS:",
         {
             {"Alias:",
              {{"The screen name a person uses in a chat room or an"},
               {"instant messenger."}}},
             {"Field:",
              {{"A certain type of data; Name on the main window is an"},
               {"example."}}},
             {"Form:",
              {{"The rectangular window on the screen that shows"},
               {"information and lets the user work with the program."}}},
             {"Label:", {{"A name for a field or another object."}}},
             {"Name:",
              {{"The Name field, where the names of everyone the user"},
               {"keeps are stored."}}},
             {"Textbox:",
              {{"A white box on a window in which the user types"},
               {"information."}}},
         }},
    }};
    return t;
}
// clang-format on

} // namespace

const HelpTopic& helpTopic(int n) {
    if (n < 1 || n > kHelpTopicCount) throw std::out_of_range("no help topic " + std::to_string(n));
    return topics()[static_cast<std::size_t>(n - 1)];
}

void drawHelpTopic(TextSurface& surface, int n) {
    const HelpTopic& topic = helpTopic(n);
    surface.clear();
    surface.setColor(textcolor::Blue);
    surface.write(topic.heading);
    surface.newLine();
    surface.newLine();
    bool first = true;
    for (const HelpSection& section : topic.sections) {
        if (!first) surface.newLine(); // one empty line between two sections
        first = false;
        surface.setColor(textcolor::Blue);
        surface.write(section.heading);
        surface.newLine();
        for (const HelpLine& line : section.lines) {
            surface.setColor(line.warning ? textcolor::Red : textcolor::Black);
            surface.spaces(kHelpIndent);
            surface.write(line.text);
            surface.newLine();
        }
    }
}

int helpTopicLineCount(int n) {
    const HelpTopic& topic = helpTopic(n);
    int lines = 2;
    for (const HelpSection& section : topic.sections)
        lines += 1 + static_cast<int>(section.lines.size());
    return lines + static_cast<int>(topic.sections.size()) - 1;
}

} // namespace quorlyn
