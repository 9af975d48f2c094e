// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the main window with the fields not saved, through the real window and its question.
#include "ui/frmmain.h"

#include "core/listfile.h"
#include "core/workdir.h"
#include "support/tempdir.h"
#include "ui/frmhelp.h"
#include "ui/startlist.h"
#include "uitest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace quorlyn::ui {
namespace {

using quorlyn::testing::typeText;

// What the user does in the question when it shows; what the question said.
struct Reply {
    explicit Reply(std::function<void(QMessageBox&)> a) : act(std::move(a)) {}
    std::function<void(QMessageBox&)> act;
    bool shown = false;
    QString text, informative, title;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// While it lives, answers the question (a modal message box) with REPLY's act once it shows.
class Answerer {
  public:
    explicit Answerer(Reply& reply) : reply_(reply) {
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { look(); });
        timer_.start(10);
    }

  private:
    void look() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        timer_.stop();
        reply_.shown = true;
        reply_.text = box->text();
        reply_.informative = box->informativeText();
        reply_.title = box->windowTitle();
        reply_.defaultButton = box->standardButton(box->defaultButton());
        reply_.act(*box);
    }
    Reply& reply_;
    QTimer timer_;
};

std::function<void(QMessageBox&)> click(QMessageBox::StandardButton b) {
    return [b](QMessageBox& box) { box.button(b)->click(); };
}

// The system calls, but every write fails while `failing` is set, as on a full disk.
class FullDisk : public SystemCalls {
  public:
    bool failing = false;
    ssize_t write(int fd, const void* buf, std::size_t count) override {
        if (failing) return errno = ENOSPC, -1;
        return SystemCalls::write(fd, buf, count);
    }
    ssize_t pwrite(int fd, const void* buf, std::size_t count, off_t offset) override {
        if (failing) return errno = ENOSPC, -1;
        return SystemCalls::pwrite(fd, buf, count, offset);
    }
};

class CloseQuestion : public ::testing::Test {
  protected:
    quorlyn::testing::TempDir dir;
    FileContext ctx{dir.str()};
    FullDisk disk;
    std::optional<frmMain> w;

    void SetUp() override { openFriends(); }
    // Friends.lst open with Ann chosen, her nickname in the first field box.
    void openFriends() {
        ListData list;
        list.slot(1).name = "Ann";
        list.slot(1).setField(1, "annie");
        ASSERT_TRUE(saveList(ctx, dir / "Friends.lst", list));
        disk.failing = false;
        w.emplace(FileContext(dir.str(), disk));
        openListAtStart(*w, dir / "Friends.lst");
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&*w));
        w->cmbName->setCurrentIndex(0);
        w->onNameChosen(0);
        ASSERT_EQ(w->txtField[0]->text(), QStringLiteral("annie"));
    }
    void TearDown() override {
        // Whatever a case left open goes without a question.
        if (w) w->fieldsAsSaved();
        QApplication::closeAllWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The next case of a table starts as the first did.
    void reopen() {
        TearDown();
        w.reset();
        std::filesystem::remove_all(dir.str());
        std::filesystem::create_directory(dir.str());
        openFriends();
    }
    std::string storedNickname() const {
        return loadList(ctx, dir / "Friends.lst").data.slot(1).field(1);
    }
    void typeIntoNickname(const QString& t) {
        w->txtField[0]->setFocus();
        w->txtField[0]->selectAll();
        typeText(w->txtField[0], t);
        ASSERT_TRUE(w->lblFieldsNotSaved->isVisibleTo(&*w));
    }
};

TEST_F(CloseQuestion, EachWayOfClosingAsksAndDoesWhatTheAnswerSays) {
    enum class How { Exit, FrameClose };
    struct Case {
        const char* what;
        How how;
        std::function<void(QMessageBox&)> act;
        bool closes;
        std::string stored; // the nickname in the file afterwards
    };
    const std::vector<Case> cases = {
        {"Exit, Save", How::Exit, click(QMessageBox::Save), true, "Nan"},
        {"Exit, Discard", How::Exit, click(QMessageBox::Discard), true, "annie"},
        {"Exit, Cancel", How::Exit, click(QMessageBox::Cancel), false, "annie"},
        {"Exit, Escape", How::Exit, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); },
         false, "annie"},
        {"Exit, Enter", How::Exit, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); },
         true, "Nan"},
        {"close button, Save", How::FrameClose, click(QMessageBox::Save), true, "Nan"},
        {"close button, Discard", How::FrameClose, click(QMessageBox::Discard), true, "annie"},
        {"close button, Cancel", How::FrameClose, click(QMessageBox::Cancel), false, "annie"},
    };
    for (const Case& c : cases) {
        QPointer<QWidget> help = w->showWindow<frmHelp>();
        typeIntoNickname(QStringLiteral("Nan"));
        Reply reply{c.act};
        Answerer answerer(reply);
        if (c.how == How::Exit)
            w->menuExit->trigger();
        else
            w->windowHandle()->close(); // as the frame's button and Alt+F4 close it
        QApplication::processEvents();
        EXPECT_TRUE(reply.shown) << c.what;
        EXPECT_EQ(reply.title, QStringLiteral("Quorlyn 2.1")) << c.what;
        EXPECT_EQ(reply.text, quorlyn::testing::tx("The fields are not saved.")) << c.what;
        EXPECT_EQ(reply.informative, quorlyn::testing::tx("Save them before closing?")) << c.what;
        EXPECT_EQ(reply.defaultButton, QMessageBox::Save) << c.what;
        EXPECT_EQ(w->isVisible(), !c.closes) << c.what;
        EXPECT_EQ(storedNickname(), c.stored) << c.what;
        if (!c.closes) {
            // Nothing is lost: the boxes keep the text and still say so.
            EXPECT_EQ(w->txtField[0]->text(), QStringLiteral("Nan")) << c.what;
            EXPECT_TRUE(w->lblFieldsNotSaved->isVisible()) << c.what;
        }
        // Exit closes every window once the main one may; the close button the main one alone.
        EXPECT_EQ(!help.isNull() && help->isVisible(), !(c.closes && c.how == How::Exit)) << c.what;
        reopen();
    }
}

TEST_F(CloseQuestion, ASaveThatFailsKeepsTheWindowOpen) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
    };
    const std::string list = dir / "Friends.lst";
    const std::vector<Case> cases = {
        // The disk is full.
        {"write fails", [&] { disk.failing = true; }},
        // Save does not put a list in the place of one gone behind the window's back.
        {"list gone", [&] { std::filesystem::remove(list); }},
        // Save writes only over a list it could read whole.
        {"list cut short", [&] { std::filesystem::resize_file(list, 100); }},
    };
    for (const Case& c : cases) {
        typeIntoNickname(QStringLiteral("Nan"));
        c.spoil();
        const std::string before = quorlyn::testing::readBytes(list);
        Reply reply{click(QMessageBox::Save)};
        Answerer answerer(reply);
        w->menuExit->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(reply.shown) << c.what;
        EXPECT_TRUE(w->isVisible()) << c.what;
        EXPECT_FALSE(w->statusLine->text().isEmpty()) << c.what;
        EXPECT_TRUE(w->lblFieldsNotSaved->isVisible()) << c.what;
        EXPECT_EQ(w->txtField[0]->text(), QStringLiteral("Nan")) << c.what;
        EXPECT_EQ(quorlyn::testing::readBytes(list), before) << c.what;
        reopen();
    }
}

// The end of the desktop session saves without asking; only a save that fails, where the
// session lets the program ask, brings the question, and its Cancel keeps the session.
TEST_F(CloseQuestion, TheEndOfTheSessionAnswersSave) {
    struct Case {
        const char* what;
        bool saveFails;
        bool mayAsk;
        std::function<void(QMessageBox&)> act; // null: not to be asked
        bool keepsSession;
        std::string stored;
    };
    const std::vector<Case> cases = {
        {"saved", false, true, nullptr, false, "Nan"},
        {"save fails, no asking", true, false, nullptr, false, "annie"},
        {"save fails, Cancel", true, true, click(QMessageBox::Cancel), true, "annie"},
        {"save fails, Discard", true, true, click(QMessageBox::Discard), false, "annie"},
    };
    for (const Case& c : cases) {
        typeIntoNickname(QStringLiteral("Nan"));
        disk.failing = c.saveFails;
        Reply reply{c.act ? c.act : click(QMessageBox::Cancel)};
        Answerer answerer(reply);
        int asksForPermission = 0;
        const bool keeps = w->endOfSession([&] {
            ++asksForPermission;
            return c.mayAsk;
        });
        EXPECT_EQ(reply.shown, c.act != nullptr) << c.what;
        EXPECT_EQ(asksForPermission, c.saveFails ? 1 : 0) << c.what;
        EXPECT_EQ(keeps, c.keepsSession) << c.what;
        disk.failing = false;
        EXPECT_EQ(storedNickname(), c.stored) << c.what;
        reopen();
    }
}

TEST_F(CloseQuestion, NothingUnsavedClosesAtOnce) {
    // The field shows what the file holds; a text typed and typed back is saved too.
    typeIntoNickname(QStringLiteral("Nan"));
    w->txtField[0]->selectAll();
    typeText(w->txtField[0], QStringLiteral("annie"));
    ASSERT_FALSE(w->lblFieldsNotSaved->isVisible());
    Reply reply{click(QMessageBox::Cancel)};
    Answerer answerer(reply);
    w->menuExit->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(reply.shown);
    EXPECT_FALSE(w->isVisible());
}

} // namespace
} // namespace quorlyn::ui
