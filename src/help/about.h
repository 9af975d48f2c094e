// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The captions of the About window.
#include <string_view>

namespace quorlyn {

inline constexpr std::string_view kAboutCaption = "About...";
inline constexpr std::string_view kAboutTitle = "Quorlyn";
inline constexpr std::string_view kAboutVersion = "Version 2.1";

} // namespace quorlyn
