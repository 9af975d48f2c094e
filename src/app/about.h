// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The captions of the About window, and what the program says of its version and licence
// (the About window, --version, --help).
#include <string_view>

namespace quorlyn {

inline constexpr std::string_view kAboutCaption = "About...";
inline constexpr std::string_view kAboutTitle = "Quorlyn";
inline constexpr std::string_view kAboutVersion = "Version 2.1";
// Three lines, broken where they read best.
inline constexpr std::string_view kAboutLicence =
    "Free software under the\nGNU General Public License,\nversion 3 or later";

inline constexpr std::string_view kProgramName = "quorlyn";
inline constexpr std::string_view kProgramVersion = "2.1";
inline constexpr std::string_view kCopyright = "Copyright (C) 2026 The Quorlyn developers";
inline constexpr std::string_view kHomePage = "https://quorlyn.org/";
inline constexpr std::string_view kBugAddress = "developers@quorlyn.org";

} // namespace quorlyn
