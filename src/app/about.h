// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The captions of the About window, and what the program says of its version and licence
// (the About window, --version, --help).
#include "app/translate.h"

#include <string_view>

namespace quorlyn {

// The window's texts in English, shown translated in kAboutContext; the title is the program's
// name, the same in every language.
inline constexpr const char* kAboutContext = "About";
inline constexpr const char* kAboutCaption = QT_TRANSLATE_NOOP("About", "About...");
inline constexpr std::string_view kAboutTitle = "Quorlyn";
inline constexpr const char* kAboutVersion = QT_TRANSLATE_NOOP("About", "Version %1");
// Three lines, broken where they read best.
inline constexpr const char* kAboutLicence = QT_TRANSLATE_NOOP(
    "About", "Free software under the\nGNU General Public License,\nversion 3 or later");

inline constexpr std::string_view kProgramName = "quorlyn";
// The build gives the version from the project's (CMakeLists.txt).
inline constexpr std::string_view kProgramVersion = QUORLYN_VERSION;
inline constexpr std::string_view kCopyright = "Copyright (C) 2026 The Quorlyn developers";
inline constexpr std::string_view kHomePage = "https://quorlyn.org/";
inline constexpr std::string_view kBugAddress = "developers@quorlyn.org";

} // namespace quorlyn
