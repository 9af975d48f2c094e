// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/helptopics.h"
#include "ui/artwork.h"
#include "ui/frmabout.h"
#include "ui/frmhelp.h"
#include "ui/frmmain.h"
#include "ui/frmnotes.h"

#include "support/tempdir.h"
#include "uitest.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPointer>
#include <QTest>

#include <functional>

namespace quorlyn::ui {
namespace {

using quorlyn::testing::control;
using quorlyn::testing::tx;

// Opens the help, notes and about windows from a shown main window and checks their captions,
// geometry, fonts and ways of closing. Most tests open a window through its menu action, while
// those that change the font ask the main window for it directly. Closing is checked by holding a
// QPointer to the window, acting on it, and then letting discarded run the pending deletion. The
// pointer has to be taken before the closing step, while the window still exists. Expected
// positions are written in twips and turned into pixels by px.
class HelpWindows : public ::testing::Test {
  protected:
    quorlyn::testing::TempDir dir;
    frmMain w{FileContext(dir.str())};
    void SetUp() override {
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
    template <typename T> T* open(QAction* item) {
        return quorlyn::testing::openFromMenu<T>(w, item);
    }
    // Whether a window closed by some step is gone for good (a fresh one opens next time).
    static bool discarded(const QPointer<QWidget>& p) {
        // A window closed with deleteLater semantics lives on until its DeferredDelete event is
        // delivered. Sending those events now makes the deletion happen here, and the QPointer
        // turns null once the widget is destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return p.isNull();
    }
    // A key as the keyboard gives it: to the control that has the focus in the window.
    static void press(QWidget* win, Qt::Key key) {
        // Falls back to the window itself when no child has the focus, so the key is still
        // delivered.
        QWidget* target = win->focusWidget() ? win->focusWidget() : win;
        QTest::keyClick(target, key);
    }
};

// Turns twips into pixels at 15 to the pixel: px(4680, 120, 1455, 375) is QRect(312, 8, 97, 25).
// The division drops any remainder, so values should be multiples of 15.
QRect px(int left, int top, int width, int height) {
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

TEST_F(HelpWindows, HelpOpensWithItsButtonsAndNoText) {
    auto* help = open<frmHelp>(w.menuHelpBox);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), tx("Help", "Help"));
    EXPECT_EQ(help->size(), QSize(416, 447));
    EXPECT_FALSE(help->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // The program's icon, as on every window.
    EXPECT_EQ(help->windowIcon().cacheKey(), programIcon().cacheKey());
    // Equal cache keys mean the windows share the same icon data, which is stricter than icons
    // that merely look alike.
    EXPECT_EQ(w.windowIcon().cacheKey(), programIcon().cacheKey());
    EXPECT_TRUE(programIcon().availableSizes().contains(QSize(16, 16)));
    EXPECT_TRUE(programIcon().availableSizes().contains(QSize(256, 256)));
    EXPECT_TRUE(help->surface->runs().empty());

    const struct {
        const char* name;
        const char* caption;
        int top;
    } buttons[] = {{"cmdHelp1", "List File Usage", 120}, {"cmdHelp2", "Editing List Data", 480},
                   {"cmdHelp3", "List Formatting", 840}, {"cmdHelp4", "Using the Tools", 1200},
                   {"cmdHelp5", "Terms", 1560},          {"cmdExit", "Exit", 2040}};
    // A button is 97 pixels wide, from 1455 / 15, so its caption may take at most 89; the other 8
    // leave room for the frame.
    for (const auto& b : buttons) {
        auto* button = control<QPushButton>(help, b.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), tx(b.caption));
        EXPECT_EQ(button->geometry(), px(4680, b.top, 1455, 375)) << b.name;
        // The caption fits its button.
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width() - 8)
            << b.name;
    }
    // At pixel 304, which is 8 pixels left of the buttons at 312.
    EXPECT_EQ(help->Line1->geometry().left(), 4560 / 15);
    EXPECT_EQ(help->Line2->geometry().top(), 2520 / 15);

    // F1 again brings the open window forward instead of making a second one.
    w.menuHelpBox->trigger();
    EXPECT_EQ(w.openWindow<frmHelp>(), help);
    // Counts the main window's children as well, so a second help window would be noticed even if
    // openWindow still returned the first.
    EXPECT_EQ(w.findChildren<frmHelp*>().size(), 1);
}

// The program's font, or a larger one a desktop may give it, for the life of a test.
class WithFont {
  public:
    // Changes the font of the whole application, so it has to be created before the window whose
    // layout is to be tested.
    explicit WithFont(double points) : saved_(QApplication::font()) {
        QFont f = saved_;
        f.setPointSizeF(points);
        QApplication::setFont(f);
    }
    // Runs on every way out of the scope, including a failed ASSERT, so a larger font does not
    // leak into later tests.
    ~WithFont() { QApplication::setFont(saved_); }

  private:
    QFont saved_;
};

// Every topic shows what the core draws, once, and every line ends left of Line1 and above
// the bottom, so nothing lies under the buttons or is cut off: in the program's own font and
// in a larger default font.
TEST_F(HelpWindows, EachTopicIsDrawnOnceAndStaysClearOfTheButtons) {
    for (double points : {7.5, 12.0}) {
        SCOPED_TRACE(points);
        WithFont font(points);
        auto* help = w.showWindow<frmHelp>();
        ASSERT_NE(help, nullptr);
        QPushButton* buttons[] = {help->cmdHelp1, help->cmdHelp2, help->cmdHelp3, help->cmdHelp4,
                                  help->cmdHelp5};
        // Measured in the surface's own font, in fractions of a pixel, so rounding does not hide a
        // line that just reaches Line1.
        const QFontMetricsF fm(help->surface->font());
        for (int n = 1; n <= kHelpTopicCount; ++n) {
            SCOPED_TRACE("topic " + std::to_string(n));
            // The same topic drawn on a recording surface gives the expected runs, so the help
            // texts need not be repeated here.
            RecordingSurface expected;
            drawHelpTopic(expected, n);

            // Clicked twice on purpose: the second click must replace the first drawing. If it
            // added to it, a topic of 10 runs would show 20 and fail the size check.
            QTest::mouseClick(buttons[n - 1], Qt::LeftButton);
            QTest::mouseClick(buttons[n - 1], Qt::LeftButton);
            const auto& runs = help->surface->runs();
            // Fatal, because the loop below uses one index for both lists.
            ASSERT_EQ(runs.size(), expected.runs().size());
            for (std::size_t i = 0; i < runs.size(); ++i) {
                EXPECT_EQ(runs[i].line, expected.runs()[i].line);
                EXPECT_EQ(runs[i].color, expected.runs()[i].color);
                EXPECT_EQ(runs[i].text, expected.runs()[i].text);
                const double left =
                    help->surface->x() + (runs[i].column - 1.0) * help->surface->columnWidth();
                const double right =
                    left + fm.horizontalAdvance(QString::fromStdString(runs[i].text));
                EXPECT_LT(right, help->Line1->x()) << runs[i].text;
                EXPECT_LE((runs[i].line + 1) * help->surface->lineHeight(), help->surface->height())
                    << runs[i].text;
            }
        }
        // The window must be gone before the next pass, so that showWindow builds a new one under
        // the next font instead of finding this one.
        help->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(HelpWindows, ExitDiscardsHelpAndTheNextOneStartsEmpty) {
    auto* help = open<frmHelp>(w.menuHelpBox);
    ASSERT_NE(help, nullptr);
    // Draws a topic first, so that the empty surface at the end proves a new window and not one
    // that never had any text.
    QTest::mouseClick(help->cmdHelp3, Qt::LeftButton);
    QPointer<QWidget> gone(help);
    QTest::mouseClick(help->cmdExit, Qt::LeftButton);
    EXPECT_TRUE(discarded(gone));
    auto* fresh = open<frmHelp>(w.menuHelpBox);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->surface->runs().empty());
}

// A larger default font is made smaller where a caption would not fit its label.
TEST_F(HelpWindows, NotesCaptionsFitTheirLabelsInALargerFont) {
    // Set before the window is created, so its labels have to cope with the larger font from the
    // start.
    WithFont font(12.0);
    auto* notes = w.showWindow<frmNotes>();
    for (QLabel* l : notes->lblNotes) {
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width())
            << l->text().toStdString();
        EXPECT_LE(l->fontMetrics().height(), 16) << "labels stand 16 pixels apart";
    }
}

TEST_F(HelpWindows, NotesShowsTheCaptionsAndClosesOnlyByOk) {
    auto* notes = open<frmNotes>(w.menuNotes);
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->windowTitle(), tx("Notes..."));
    EXPECT_EQ(notes->size(), QSize(312, 305));
    EXPECT_EQ(notes->windowIcon().cacheKey(), programIcon().cacheKey());
    // The version is put in after the lookup, so the looked-up text keeps its %1 placeholder.
    EXPECT_EQ(notes->lblNotesTitle->text(), tx("Version %1 -- Info").arg(QStringLiteral("2.1")));
    EXPECT_EQ(notes->lblNotesTitle->geometry(), px(120, 120, 4455, 255));
    EXPECT_EQ(notes->lblNotesTitle->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));

    // Compared exactly, including the space that ends the third caption and the two that begin
    // each continuation line.
    const char* captions[14] = {
        "- Making the field names too long may cause printing errors.",
        "- The tab stops on all forms have been fixed.",
        "- When opening the Colors, Fields, or Layout forms, the ",
        "  textboxes now show the current data instead of the default.",
        "- The help form has been updated to fit the changes.",
        "- A new section called Terms was added to the help form.",
        "- When searching, the cursor is now always in the textbox.",
        "- The enabling and disabling of options has been fixed.",
        "- There are now limits to the sizes of labels and textboxes.",
        "- The print form now updates after any new changes.",
        "- There is now a Save As option and a crude Save As Text",
        "  option so files can be saved anywhere or as a text file.",
        "- Several other small bugs have been fixed.",
        "- All list files now always save as .lst files.",
    };
    // Label k stands at 360 + 240 * k twips: label 0 at pixel 24, label 1 at 40 and label 13 at
    // 232. Each is found by its object name, from lblNotes0 to lblNotes13.
    for (int k = 0; k < 14; ++k) {
        const QByteArray name = "lblNotes" + QByteArray::number(k);
        auto* l = control<QLabel>(notes, name.constData());
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->text(), tx("Notes", captions[k]));
        EXPECT_EQ(l->geometry(), px(120, 360 + 240 * k, 4455, 255)) << name.constData();
        // Readable whole: the caption is not cut off at the label's right edge.
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << name.constData();
    }
    EXPECT_EQ(notes->cmdOK->text(), tx("OK"));
    EXPECT_EQ(notes->cmdOK->geometry(), px(2760, 4080, 1695, 375));

    // Escape leaves it open; OK closes it, clicked or pressed by Enter while it has the focus.
    QPointer<QWidget> p(notes);
    press(notes, Qt::Key_Escape);
    // Pending deletions are delivered first, so a window that Escape had closed would be found
    // missing here.
    EXPECT_FALSE(discarded(p));
    EXPECT_TRUE(notes->isVisible());
    QTest::mouseClick(notes->cmdOK, Qt::LeftButton);
    EXPECT_TRUE(discarded(p));
    // Qt gives the main key and the keypad key different codes, so both are tried. Each press
    // destroys the window, so every pass opens another.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* again = open<frmNotes>(w.menuNotes);
        ASSERT_NE(again, nullptr);
        // The key goes to whatever has the focus, so without this the test would not show that the
        // OK button handles it.
        ASSERT_EQ(again->focusWidget(), again->cmdOK);
        QPointer<QWidget> q(again);
        press(again, key);
        EXPECT_TRUE(discarded(q)) << key;
    }
}

TEST_F(HelpWindows, NotesClosesByItsFrame) {
    auto* notes = open<frmNotes>(w.menuNotes);
    ASSERT_NE(notes, nullptr);
    QPointer<QWidget> p(notes);
    // Does what the frame's close button does, without going through OK.
    notes->close();
    EXPECT_TRUE(discarded(p));
}

TEST_F(HelpWindows, AboutShowsTitleVersionLicenceAndLogo) {
    auto* about = open<frmAbout>(w.menuAbout);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), tx("About..."));
    EXPECT_EQ(about->size(), QSize(261, 208));
    EXPECT_EQ(about->windowIcon().cacheKey(), programIcon().cacheKey());
    // Not modal, so the main window stays usable while it is open.
    EXPECT_FALSE(about->isModal());
    EXPECT_EQ(about->lblTitle->text(), "Quorlyn");
    EXPECT_EQ(about->lblVersion->text(), tx("Version %1").arg(QStringLiteral("2.1")));
    EXPECT_EQ(about->lblTitle->geometry(), px(120, 120, 3615, 255));
    EXPECT_EQ(about->lblVersion->geometry(), px(120, 480, 3615, 255));
    EXPECT_TRUE(about->lblTitle->alignment() & Qt::AlignHCenter);
    // The licence, whole: every line of it within its label, and the label clear of the
    // logo and the button below.
    const QLabel* licence = about->lblLicence;
    EXPECT_EQ(licence->text(),
              tx("Free software under the\nGNU General Public License,\nversion 3 or later"));
    // Gives the space the three lines need with the label's own alignment. The result can be
    // larger than the rectangle passed in, which is how the check below notices text that would be
    // cut off.
    const QRect needed = licence->fontMetrics().boundingRect(
        licence->contentsRect(), static_cast<int>(licence->alignment()), licence->text());
    EXPECT_TRUE(licence->contentsRect().contains(needed));
    EXPECT_LE(licence->geometry().bottom(), about->cmdOK->geometry().top());
    EXPECT_LE(licence->geometry().bottom(), about->picLogo->geometry().top());
    EXPECT_EQ(about->picLogo->geometry(), px(1800, 1920, 1935, 1095));
    const QImage logo = about->picLogo->pixmap().toImage();
    ASSERT_FALSE(logo.isNull());
    // Something is drawn in it, not just a transparent ground.
    int inked = 0;
    // Looks at every second pixel in both directions, about a quarter of the image, and adds 1 for
    // each that is not fully transparent.
    for (int y = 0; y < logo.height(); y += 2)
        for (int x = 0; x < logo.width(); x += 2)
            inked += qAlpha(logo.pixel(x, y)) > 0;
    // One fortieth of all pixels is about a tenth of those sampled. For an image of 129 by 73 that
    // means more than 235 of 2405.
    EXPECT_GT(inked, logo.width() * logo.height() / 40);
    EXPECT_EQ(about->cmdOK->text(), tx("OK"));
    EXPECT_EQ(about->cmdOK->geometry(), px(240, 2280, 1260, 345));
    EXPECT_TRUE(about->cmdOK->isDefault());
}

TEST_F(HelpWindows, AboutClosesByEnterEscapeAndOk) {
    // Each way gets its own window, because the one before it has been destroyed. The label is
    // printed on failure to tell which way broke.
    const struct {
        const char* how;
        std::function<void(frmAbout*)> act;
    } ways[] = {{"Enter", [](frmAbout* a) { press(a, Qt::Key_Return); }},
                {"Escape", [](frmAbout* a) { press(a, Qt::Key_Escape); }},
                {"OK", [](frmAbout* a) { QTest::mouseClick(a->cmdOK, Qt::LeftButton); }}};
    for (const auto& way : ways) {
        auto* about = open<frmAbout>(w.menuAbout);
        ASSERT_NE(about, nullptr);
        QPointer<QWidget> p(about);
        way.act(about);
        EXPECT_TRUE(discarded(p)) << way.how;
        // The main window must also stop reporting the closed window, or a later caller could be
        // handed a pointer to a deleted one.
        EXPECT_EQ(w.openWindow<frmAbout>(), nullptr) << way.how;
    }
}

} // namespace
} // namespace quorlyn::ui
