// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/helptopics.h"

#include <stdexcept>
#include <string>

namespace quorlyn {
namespace {

// Keeps the help texts in one fixed table and writes a chosen topic to a text surface line by
// line. drawHelpTopic finds the topic by number, passes each text through helpText for translation
// and splits paragraphs with paragraphLines. helpTopicLineCount walks the same table without
// drawing, so any change to the spacing in one of the two must be made in the other as well. Red
// is the flag that marks a paragraph as a warning, not a color; the color is picked while drawing.
constexpr bool Red = true;

// Wrapped at 59 characters at most; the warnings are worded as they stand. Each paragraph is
// one text to translate, its lines broken with "\n" (a translation breaks its own lines);
// one body line to a source line, so the text reads as it is shown.
// clang-format off
const std::array<HelpTopic, kHelpTopicCount>& topics() {
    // Built on the first call and kept until the program ends, so references into it stay valid.
    // Each topic holds its title, its heading and its sections; each section has a heading and
    // paragraphs, and a paragraph without Red is plain text. QT_TRANSLATE_NOOP only marks a
    // literal for the translation tools and leaves the English text in the table. That text is
    // also the lookup key, so changing even a line break or a misspelling in it detaches the
    // translations made for it.
    static const std::array<HelpTopic, kHelpTopicCount> t = {{
        {QT_TRANSLATE_NOOP("Help", "List File Usage"),
         QT_TRANSLATE_NOOP("Help", "LIST FILE USAGE:"),
         {
             {QT_TRANSLATE_NOOP("Help", "Creating a New File:"),
              {{QT_TRANSLATE_NOOP("Help", "Choose New from the File menu. It clears the window and\n"
                                          "gives the new list the default name List.lst.")},
               {QT_TRANSLATE_NOOP("Help", "The file won't technically exist until you save it."), Red}}},
             {QT_TRANSLATE_NOOP("Help", "Opening a File:"),
              {{QT_TRANSLATE_NOOP("Help", "Choose Open from the File menu. Pick the drive and the\n"
                                          "directory, click the file so that its name goes into the\n"
                                          "text box, then press Open. Lists made by versions 1.0,\n"
                                          "1.1 and 1.2 cannot be loaded.")}}},
             {QT_TRANSLATE_NOOP("Help", "Clearing the list form:"),
              {{QT_TRANSLATE_NOOP("Help", "Choose Close from the File menu. It closes the current\n"
                                          "list and leaves a blank window.")}}},
             {QT_TRANSLATE_NOOP("Help", "Saving a File:"),
              {{QT_TRANSLATE_NOOP("Help", "Choose Save from the File menu. The list is saved in the\n"
                                          "current directory, always with the extension \".lst\".\n"
                                          "Save As saves it in another place or under another name.")},
               {QT_TRANSLATE_NOOP("Help", "Be sure to save the file each time after you change\n"
                                          "any data in the fields."), Red}}},
             {QT_TRANSLATE_NOOP("Help", "Saving a File as Text:"),
              {{QT_TRANSLATE_NOOP("Help", "Choose Save as Text from the File menu. The current list\n"
                                          "is saved as a text file.")}}},
             {QT_TRANSLATE_NOOP("Help", "Printing a File:"),
              {{QT_TRANSLATE_NOOP("Help", "Choose Print from the File menu to open the printing\n"
                                          "window. Check the fields to print on the right, then\n"
                                          "click Print. The listing goes on the printer's own paper;\n"
                                          "a line too wide for it goes on below, set in a little, so\n"
                                          "that nothing is cut off. Each page ends with the list name\n"
                                          "and its number.")}}},
         }},
        {QT_TRANSLATE_NOOP("Help", "Editing List Data"),
         QT_TRANSLATE_NOOP("Help", "EDITING LIST DATA:"),
         {
             {QT_TRANSLATE_NOOP("Help", "Modifing Field Data:"),
              {{QT_TRANSLATE_NOOP("Help", "Select the person's name and type into the nine fields,\n"
                                          "then save the list with Save from the File menu.")}}},
             {QT_TRANSLATE_NOOP("Help", "Adding a Name:"),
              {{QT_TRANSLATE_NOOP("Help", "Type the name into the name box, then press the Add\n"
                                          "button by the name, press F2, or choose Add Name from the\n"
                                          "Edit menu.")},
               {QT_TRANSLATE_NOOP("Help", "Adding duplicate names may cause list problems."), Red}}},
             {QT_TRANSLATE_NOOP("Help", "Deleting a Name:"),
              {{QT_TRANSLATE_NOOP("Help", "Select the name from the list of the name box or type\n"
                                          "it, then press the Delete button by the name, press F3,\n"
                                          "or choose Delete Name from the Edit menu.")}}},
             {QT_TRANSLATE_NOOP("Help", "Renaming a Name:"),
              {{QT_TRANSLATE_NOOP("Help", "With a name selected, press the Rename button, press F4\n"
                                          "or choose Rename Name from the Edit menu. Type the new\n"
                                          "name in the window that opens and press its Change\n"
                                          "button.")}}},
             {QT_TRANSLATE_NOOP("Help", "Changing Alias':"),
              {{QT_TRANSLATE_NOOP("Help", "With a name selected, use the Add, Delete and Rename\n"
                                          "buttons under the alias box.")}}},
             {QT_TRANSLATE_NOOP("Help", "Undoing a Change:"),
              {{QT_TRANSLATE_NOOP("Help", "Undo in the Edit menu (Ctrl+Z) takes back the last change\n"
                                          "a command made to the list file; Redo (Ctrl+Y) makes it\n"
                                          "again. In a text box Ctrl+Z first undoes what you typed.")}}},
         }},
        {QT_TRANSLATE_NOOP("Help", "List Formatting"),
         QT_TRANSLATE_NOOP("Help", "LIST FORMATTING:"),
         {
             {QT_TRANSLATE_NOOP("Help", "Changing Colors:"),
              {{QT_TRANSLATE_NOOP("Help", "Choose Colors from the Format menu and enter the colors\n"
                                          "into the text boxes; the color guide on the right shows\n"
                                          "the number of each color. The default button selects\n"
                                          "all the default colors, and OK saves the changes.")},
               {QT_TRANSLATE_NOOP("Help", "You must save the file yourself to keep your color changes."), Red}}},
             {QT_TRANSLATE_NOOP("Help", "Changing Field Names:"),
              {{QT_TRANSLATE_NOOP("Help", "Choose Fields from the Format menu and type a name for\n"
                                          "each of the nine fields. The default button restores the\n"
                                          "default names, and OK saves them.")},
               {QT_TRANSLATE_NOOP("Help", "Any field changes made automatically save."), Red}}},
             {QT_TRANSLATE_NOOP("Help", "Changing the Layout:"),
              {{QT_TRANSLATE_NOOP("Help", "Choose Layout from the Format menu and type the sizes of\n"
                                          "the main window's labels and text boxes. The default\n"
                                          "button restores the default sizes, and OK saves them.")},
               {QT_TRANSLATE_NOOP("Help", "Any layout changes made automatically save."), Red}}},
         }},
        {QT_TRANSLATE_NOOP("Help", "Using the Tools"),
         QT_TRANSLATE_NOOP("Help", "USING THE TOOLS:"),
         {
             {QT_TRANSLATE_NOOP("Help", "List Information:"),
              {{QT_TRANSLATE_NOOP("Help", "Choose List Info from the Tools menu. A small window\n"
                                          "shows the number of names and aliases of the current\n"
                                          "list.")}}},
             {QT_TRANSLATE_NOOP("Help", "The Search Feature:"),
              {{QT_TRANSLATE_NOOP("Help", "Choose Search from the Tools menu, type a word or phrase\n"
                                          "into the field of the search window and press Search.\n"
                                          "All values of the list file are compared and the matches\n"
                                          "are shown. The search is case sensitive.")}}},
         }},
        {QT_TRANSLATE_NOOP("Help", "Terms"),
         QT_TRANSLATE_NOOP("Help", "TERMS:"),
         {
             {QT_TRANSLATE_NOOP("Help", "Alias:"),
              {{QT_TRANSLATE_NOOP("Help", "The screen name a person uses in a chat room or an\n"
                                          "instant messenger.")}}},
             {QT_TRANSLATE_NOOP("Help", "Field:"),
              {{QT_TRANSLATE_NOOP("Help", "A certain type of data; Name on the main window is an\n"
                                          "example.")}}},
             {QT_TRANSLATE_NOOP("Help", "Form:"),
              {{QT_TRANSLATE_NOOP("Help", "The rectangular window on the screen that shows\n"
                                          "information and lets the user work with the program.")}}},
             {QT_TRANSLATE_NOOP("Help", "Label:"), {{QT_TRANSLATE_NOOP("Help", "A name for a field or another object.")}}},
             {QT_TRANSLATE_NOOP("Help", "Name:"),
              {{QT_TRANSLATE_NOOP("Help", "The Name field, where the names of everyone the user\n"
                                          "keeps are stored.")}}},
             {QT_TRANSLATE_NOOP("Help", "Textbox:"),
              {{QT_TRANSLATE_NOOP("Help", "A white box on a window in which the user types\n"
                                          "information.")}}},
         }},
    }};
    return t;
}
// clang-format on

} // namespace

// Topics are numbered from 1, so topic 1 is entry 0 of the table. The range is checked before the
// index is formed, because 0 would otherwise turn into a huge std::size_t; a number outside 1 to
// kHelpTopicCount throws. The result refers to the static table and need not be copied.
const HelpTopic& helpTopic(int n) {
    if (n < 1 || n > kHelpTopicCount) throw std::out_of_range("no help topic " + std::to_string(n));
    return topics()[static_cast<std::size_t>(n - 1)];
}

// The one place where a table text becomes the text shown. It translates on each call and stores
// nothing, so drawing and counting both work on the translation current at that moment.
std::string helpText(const char* text) {
    return translate(kHelpContext, text);
}

// Translates first and splits afterwards, because a translation may have more or fewer lines than
// the English text. "ab\ncd" gives "ab" and "cd": the break at 2 ends the first piece, start moves
// to 3, and the next search finds nothing. There is at least one line in the result, an empty one
// for an empty text, and a break at the very end would add an empty line.
std::vector<std::string> paragraphLines(const HelpParagraph& paragraph) {
    const std::string text = helpText(paragraph.text);
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        // With no further break, npos goes in as the length and substr takes the rest of the text.
        lines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) return lines;
        // Steps over the break itself, so it is in neither line. At the end of the text start
        // equals the size, which find and substr still accept.
        start = end + 1;
    }
}

void drawHelpTopic(TextSurface& surface, int n) {
    // Looked up before the surface is cleared, so a bad number throws while the old text is still
    // there.
    const HelpTopic& topic = helpTopic(n);
    surface.clear();
    surface.setColor(textcolor::Blue);
    surface.write(helpText(topic.heading));
    surface.newLine();
    // The first newLine ends the heading's line, this one leaves an empty line below it;
    // helpTopicLineCount counts the pair as its starting 2.
    surface.newLine();
    bool first = true;
    for (const HelpSection& section : topic.sections) {
        // Written before each section but the first, so no empty line trails the last one.
        if (!first) surface.newLine(); // one empty line between two sections
        first = false;
        surface.setColor(textcolor::Blue);
        surface.write(helpText(section.heading));
        surface.newLine();
        for (const HelpParagraph& paragraph : section.paragraphs) {
            // Set for each paragraph, since the section heading leaves blue behind and a warning
            // leaves red.
            surface.setColor(paragraph.warning ? textcolor::Red : textcolor::Black);
            for (const std::string& line : paragraphLines(paragraph)) {
                // The indent is written for each line, not once for the paragraph, so that broken
                // lines stay aligned under one another.
                surface.spaces(kHelpIndent);
                surface.write(line);
                surface.newLine();
            }
        }
    }
}

// Must give the number of lines drawHelpTopic ends with newLine. Using the Tools, in English, has
// 2 lines for the topic heading, 2 section headings, 3 + 4 paragraph lines and 1 empty line
// between the sections: 12 in all. A bad number throws here as it does when drawing.
int helpTopicLineCount(int n) {
    const HelpTopic& topic = helpTopic(n);
    int lines = 2;
    for (const HelpSection& section : topic.sections) {
        lines += 1;
        // Counts the lines of the translated text, so the total can differ from one language to
        // another.
        for (const HelpParagraph& paragraph : section.paragraphs)
            lines += static_cast<int>(paragraphLines(paragraph).size());
    }
    // Adds the empty lines between sections, one fewer than there are sections: six sections have
    // five. The size is cast to int first to keep the sum signed.
    return lines + static_cast<int>(topic.sections.size()) - 1;
}

} // namespace quorlyn
