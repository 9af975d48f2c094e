// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmhelp.h"

#include "help/helptopics.h"
#include "ui/centre.h"
#include "ui/colors.h"
#include "ui/fitfont.h"
#include "ui/frmmain.h"
#include "ui/qtext.h"
#include "ui/units.h"

#include <QApplication>

namespace quorlyn::ui {
namespace {

// The window's client area is its designed size; the frame comes on top of it.
constexpr int kWidthTwips = 6240;
constexpr int kHeightTwips = 6705;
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
        texts << qs(t.heading);
        for (const HelpSection& s : t.sections) {
            texts << qs(s.heading);
            for (const HelpLine& l : s.lines)
                texts << QString(kHelpIndent, ' ') + qs(l.text);
        }
        lines = std::max(lines, helpTopicLineCount(n));
    }
    return fittingFont(QApplication::font(), texts,
                       twipsToPixels(kLineX) - kMarginPixels - kTextGapPixels, lines,
                       twipsToPixels(kHeightTwips) - kMarginPixels);
}

} // namespace

frmHelp::frmHelp(frmMain& main)
    : QWidget(&main, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmHelp");
    setWindowTitle(qs(kHelpCaption));
    setFixedSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips));
    paintBackground(this, 0x00FFFFFF);

    surface = new WidgetSurface(this);
    surface->setObjectName("surface");
    surface->setGeometry(rect().adjusted(kMarginPixels, kMarginPixels / 2, 0, 0));
    surface->setFont(topicFont());
    surface->setAccessibleName("Help topic");

    auto button = [this](const char* name, std::string_view caption, int top) {
        auto* b = new QPushButton(qs(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(twipsRect(4680, top, 1455, 375));
        b->setAutoDefault(false);
        return b;
    };
    cmdHelp1 = button("cmdHelp1", helpTopic(1).button, 120);
    cmdHelp2 = button("cmdHelp2", helpTopic(2).button, 480);
    cmdHelp3 = button("cmdHelp3", helpTopic(3).button, 840);
    cmdHelp4 = button("cmdHelp4", helpTopic(4).button, 1200);
    cmdHelp5 = button("cmdHelp5", helpTopic(5).button, 1560);
    cmdExit = button("cmdExit", "Exit", 2040);

    auto line = [this](const char* name, QFrame::Shape shape, QRect r) {
        auto* l = new QFrame(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setFrameShape(shape);
        l->setFrameShadow(QFrame::Plain);
        l->setGeometry(r);
        return l;
    };
    const int x = twipsToPixels(kLineX);
    const int y = twipsToPixels(kLineY);
    Line1 = line("Line1", QFrame::VLine, QRect(x, 0, 1, y + 1));
    Line2 = line("Line2", QFrame::HLine, QRect(x, y, width() - x, 1));

    const std::array<QPushButton*, kHelpTopicCount> topics = {cmdHelp1, cmdHelp2, cmdHelp3,
                                                              cmdHelp4, cmdHelp5};
    for (int n = 1; n <= kHelpTopicCount; ++n)
        connect(topics[n - 1], &QPushButton::clicked, this,
                [this, n] { drawHelpTopic(*surface, n); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

void frmHelp::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (centred_) return;
    centred_ = true;
    centreOnScreen(this);
}

} // namespace quorlyn::ui
