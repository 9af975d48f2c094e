// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmhelp.h"

#include "app/helptopics.h"
#include "ui/application.h"
#include "ui/fitfont.h"
#include "ui/qtext.h"

#include <QApplication>

namespace quorlyn::ui {
namespace {

constexpr int kLineX = 4560;      // Line1, left of the buttons
constexpr int kLineY = 2520;      // Line2, under them
constexpr int kTextGapPixels = 4; // between the longest line and Line1
// The surface starts this far in from the window's corner, so no letter touches the frame.
constexpr int kMarginPixels = 6;

// The toolkit's font, made smaller only where the longest line of any topic would reach Line1
// or the longest topic would run past the bottom.
QFont topicFont() {
    QStringList texts;
    int lines = 0;
    for (int n = 1; n <= kHelpTopicCount; ++n) {
        const HelpTopic& t = helpTopic(n);
        texts << qs(helpText(t.heading));
        for (const HelpSection& s : t.sections) {
            texts << qs(helpText(s.heading));
            for (const HelpParagraph& p : s.paragraphs)
                for (const std::string& l : paragraphLines(p))
                    texts << QString(kHelpIndent, u' ') + qs(l);
        }
        lines = std::max(lines, helpTopicLineCount(n));
    }
    return fittingFont(
        windowFont(), texts,
        twipsToPixels(kLineX) - scaledPixels(kMarginPixels) - scaledPixels(kTextGapPixels), lines,
        twipsToPixels(frmHelp::kDesign.heightTwips) - scaledPixels(kMarginPixels));
}

// The topic buttons take their captions from the topics.
// clang-format off
constexpr ControlDesign kControls[] = {
    {.name = "surface", .kind = ControlKind::Surface, .left = 0, .top = 0, .width = 6240,
     .height = 6705, .accessibleName = QT_TRANSLATE_NOOP("quorlyn::ui::frmHelp", "Help topic")},
    {.name = "cmdHelp", .kind = ControlKind::Button, .left = 4680, .top = 120, .width = 1455,
     .height = 375, .press = Press::Focused, .count = kHelpTopicCount, .step = 360, .first = 1},
    {.name = "cmdExit", .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmHelp", "Exit"), .left = 4680, .top = 2040,
     .width = 1455, .height = 375, .press = Press::Focused, .escape = true},
    {.name = "Line1", .kind = ControlKind::VLine, .left = kLineX, .top = 0, .width = 15,
     .height = kLineY + 15}, // left of the buttons, down to Line2
    {.name = "Line2", .kind = ControlKind::HLine, .left = kLineX, .top = kLineY,
     .width = 6240 - kLineX, .height = 15}, // under them
};
// clang-format on

} // namespace

frmHelp::frmHelp(QWidget& owner) : Window(&owner, kDesign, qs(helpText(kHelpCaption))) {
    const Controls c = buildControls(this, kControls, staticMetaObject.className());
    surface = c.get<WidgetSurface>("surface");
    // The topic is drawn from the window's corner, inset so that no letter touches the frame.
    surface->setGeometry(
        rect().adjusted(scaledPixels(kMarginPixels), scaledPixels(kMarginPixels) / 2, 0, 0));
    surface->setFont(topicFont());
    surface->setReadAloud(true); // a topic chosen is read at once
    const std::array<QPushButton**, kHelpTopicCount> topics = {&cmdHelp1, &cmdHelp2, &cmdHelp3,
                                                               &cmdHelp4, &cmdHelp5};
    for (int n = 1; n <= kHelpTopicCount; ++n) {
        QPushButton* b = *topics[n - 1] = c.get<QPushButton>("cmdHelp", n);
        b->setText(qs(helpText(helpTopic(n).button)));
        connect(b, &QPushButton::clicked, this, [this, n] { drawHelpTopic(*surface, n); });
    }
    cmdExit = c.get<QPushButton>("cmdExit");
    Line1 = c.get<QFrame>("Line1");
    Line2 = c.get<QFrame>("Line2");
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    // The window opens on its first topic button; the topic's text comes after Exit.
    cmdHelp1->setFocus();
}

} // namespace quorlyn::ui
