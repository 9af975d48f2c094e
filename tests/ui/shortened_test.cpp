// SPDX-License-Identifier: GPL-3.0-or-later
// What a label or a drop-down's item shows of a long text.
#include "ui/shortened.h"

#include <gtest/gtest.h>

namespace quorlyn::ui {
namespace {

const QChar kEllipsis(0x2026);

TEST(Shortened, ALongTextShowsItsFirst4KBAndAnEllipsis) {
    EXPECT_EQ(shownText(std::string(4096, 'a')), QString(4096, u'a'));
    EXPECT_EQ(shownText(std::string(4097, 'a')), QString(4096, u'a') + kEllipsis);
    // Never cut inside a character: "é" is two bytes, the 4096th byte would be its first.
    const std::string accented = std::string(4095, 'a') + "\xC3\xA9" + "zz";
    EXPECT_EQ(shownText(accented), QString(4095, u'a') + kEllipsis);
}

} // namespace
} // namespace quorlyn::ui
