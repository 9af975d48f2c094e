// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The five topics of the Help window as data, and how a topic is drawn on a text surface.
#include "app/textsurface.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace quorlyn {

// Body lines are wrapped by hand; none is longer than this, and each is drawn as one line.
constexpr std::size_t kHelpLineLength = 59;
// A body line starts after this many spaces.
constexpr int kHelpIndent = 5;
constexpr int kHelpTopicCount = 5;
inline constexpr std::string_view kHelpCaption = "Help";

struct HelpLine {
    std::string_view text;
    bool warning = false; // drawn in red
};

struct HelpSection {
    std::string_view heading;
    std::vector<HelpLine> lines;
};

struct HelpTopic {
    std::string_view button;  // caption of the topic's button
    std::string_view heading; // upper case, ending in a colon
    std::vector<HelpSection> sections;
};

// Topic n = 1..5, the topic of button cmdHelp<n>.
const HelpTopic& helpTopic(int n);

// What a click on cmdHelp<n> does: erases the surface and draws topic n from the top.
void drawHelpTopic(TextSurface& surface, int n);

// How many surface lines topic n takes.
int helpTopicLineCount(int n);

} // namespace quorlyn
