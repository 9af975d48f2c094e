// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The five topics of the Help window as data, and how a topic is drawn on a text surface.
#include "app/textsurface.h"
#include "app/translate.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorlyn {

// Body lines are wrapped by hand, in English and in every translation; none is longer than
// this, and each is drawn as one line.
constexpr std::size_t kHelpLineLength = 59;
// A body line starts after this many spaces.
constexpr int kHelpIndent = 5;
constexpr int kHelpTopicCount = 5;
// Texts of the Help window are translated in this context.
inline constexpr const char* kHelpContext = "Help";
inline constexpr const char* kHelpCaption = QT_TRANSLATE_NOOP("Help", "Help");

// The texts are the English ones; drawHelpTopic shows them translated (translate, in
// kHelpContext).
struct HelpParagraph {
    const char* text;     // its lines, each ended by "\n" but the last
    bool warning = false; // drawn in red
};

struct HelpSection {
    const char* heading;
    std::vector<HelpParagraph> paragraphs;
};

struct HelpTopic {
    const char* button;  // caption of the topic's button
    const char* heading; // upper case, ending in a colon
    std::vector<HelpSection> sections;
};

// Topic n = 1..5, the topic of button cmdHelp<n>.
const HelpTopic& helpTopic(int n);

// A text of the Help window in the user's language.
std::string helpText(const char* text);

// The lines of a paragraph in the user's language, as drawn.
std::vector<std::string> paragraphLines(const HelpParagraph& paragraph);

// What a click on cmdHelp<n> does: erases the surface and draws topic n from the top.
void drawHelpTopic(TextSurface& surface, int n);

// How many surface lines topic n takes in the user's language.
int helpTopicLineCount(int n);

} // namespace quorlyn
