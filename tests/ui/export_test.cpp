// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmexport.h"

#include "app/listexport.h"
#include "core/listfile.h"
#include "core/workdir.h"
#include "support/tempdir.h"
#include "ui/frmmain.h"
#include "uitest.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace quorlyn::ui {
namespace {

using quorlyn::testing::readBytes;
using quorlyn::testing::tx;
using quorlyn::testing::writeBytes;

// Drives the export window with real key and mouse events over a temporary directory, and compares
// the files it writes with what exportBytes gives for the same list. SetUp saves the list, records
// the directory, and only then puts the list's name into the main window's state and renders it,
// so a test starts with the export menu item enabled. A test gets the window from opened(), arms
// answerReplace() before a click that may ask about replacing, and calls settle() after the click,
// since a closed window is deleted late and a QPointer turns null only then.
class ExportWindowUi : public ::testing::Test {
  protected:
    // Declared before the main window, whose constructor already needs the directory's path.
    quorlyn::testing::TempDir dir;
    ListData list;
    frmMain w{FileContext(dir.str())};

    void SetUp() override {
        for (int k = 1; k <= kFieldCount; ++k)
            list.layout(k).fieldName = kDefaultCaptions[k - 1];
        list.slot(2).name = "Ann";
        list.slot(2).setAlias(1, "annie");
        list.slot(2).setField(5, "ann@example.org");
        ASSERT_TRUE(saveList(FileContext(dir.str()), "Friends.lst", list));
        ASSERT_TRUE(writeWorkingDirectory(FileContext(dir.str()), dir.str() + "/"));
        w.state().setListName("Friends.lst");
        w.render();
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
    frmExport* opened() {
        EXPECT_TRUE(w.menuExport->isEnabled());
        w.menuExport->trigger();
        frmExport* d = w.openWindow<frmExport>();
        EXPECT_NE(d, nullptr);
        if (d) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
        }
        return d;
    }
    // Answers the question about replacing a file, when it comes, with BUTTON.
    static void answerReplace(QMessageBox::StandardButton button, bool* asked) {
        // The timer fires once events are processed, so it finds a box that the click after it
        // brings up. If no such box is there, *asked stays as it was.
        QTimer::singleShot(0, [button, asked] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(top);
                    box && box->objectName() == QStringLiteral("msgReplace")) {
                    *asked = true;
                    box->button(button)->click();
                }
        });
    }
    static void settle() {
        QApplication::processEvents();
        // processEvents() alone does not carry out a deleteLater() from this level, so the
        // deferred deletions are sent by hand.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(ExportWindowUi, ExportsTheListInTheChosenFormat) {
    frmExport* d = opened();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), tx("quorlyn::ui::frmExport", "Export"));
    EXPECT_EQ(d->lblList->text(), tx("quorlyn::ui::frmExport", "File"));
    EXPECT_EQ(d->txtList->text(), "Friends.vcf");
    EXPECT_EQ(d->cmbFormat->count(), 2);
    // The format row lies below the lists, inside the window.
    EXPECT_GT(d->cmbFormat->geometry().top(), d->filFile->geometry().bottom());
    EXPECT_LE(d->cmbFormat->geometry().bottom(), d->height());
    // Down moves from the first format to the second, and the proposed name follows: .vcf becomes
    // .csv.
    QTest::keyClick(d->cmbFormat, Qt::Key_Down);
    EXPECT_EQ(d->txtList->text(), "Friends.csv");
    QPointer<frmExport> guard(d);
    QTest::mouseClick(d->cmdExport, Qt::LeftButton);
    settle();
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(readBytes(dir / "Friends.csv"), exportBytes(list, ExportFormat::Csv));
}

TEST_F(ExportWindowUi, AFileThereIsReplacedOnlyAfterTheQuestion) {
    writeBytes(dir / "Friends.vcf", "old");
    frmExport* d = opened();
    ASSERT_NE(d, nullptr);
    QPointer<frmExport> guard(d);
    bool asked = false;
    answerReplace(QMessageBox::No, &asked);
    QTest::mouseClick(d->cmdExport, Qt::LeftButton);
    settle();
    EXPECT_TRUE(asked);
    EXPECT_FALSE(guard.isNull()); // still open, for another name
    EXPECT_EQ(readBytes(dir / "Friends.vcf"), "old");

    asked = false;
    // The first timer is spent after one shot, so the second question needs its own answer.
    answerReplace(QMessageBox::Yes, &asked);
    QTest::mouseClick(d->cmdExport, Qt::LeftButton);
    settle();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(readBytes(dir / "Friends.vcf"), exportBytes(list, ExportFormat::Vcard));
}

} // namespace
} // namespace quorlyn::ui
