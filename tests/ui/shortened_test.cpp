// SPDX-License-Identifier: GPL-3.0-or-later
// What a box shows of a long text, and the whole text after the user edited what it showed.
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

TEST(Shortened, AnEditOfTheShownTextGoesIntoTheWholeOne) {
    const std::string head(4096, 'h');
    const std::string whole = head + "TAIL";
    const QString shown = QString(4096, u'h') + kEllipsis;
    struct Case {
        const char* what;
        QString edited;
        std::string after;
    };
    const Case cases[] = {
        {"typed at the start", u'>' + shown, ">" + whole},
        {"a character removed before the ellipsis", shown.mid(1), head.substr(1) + "TAIL"},
        {"typed after the ellipsis", shown + u'!', whole + "!"},
        {"the ellipsis removed", shown.chopped(1), head},
        {"everything typed over", QStringLiteral("new"), "new"},
        {"the ellipsis typed over", shown.chopped(1) + u'x', head + "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(editedText(whole, c.edited) == c.after);
    }
    // A text that shows whole is what the box holds.
    EXPECT_EQ(editedText("Ann", QStringLiteral("Anne")), "Anne");
}

} // namespace
} // namespace quorlyn::ui
