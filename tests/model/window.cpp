// SPDX-License-Identifier: GPL-3.0-or-later
#include "window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "ui/frmopen.h"

#include <cerrno>
#include <climits>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace quorlyn::model {

namespace fs = std::filesystem;

// Drives a real main window over a temporary folder with made-up key and mouse events, and
// compares the window and the disk with the model. The constructor fills the folder from the model
// before it shows the window; the input methods then act on the window, while the file methods
// change the folder beneath it. Model texts carry kRoot where the folder's path belongs, so
// bytes() puts the real path in both when a file is written and when it is compared. check()
// throws at the first difference, after settle() has let pending events and deletions run.
int RefusingSystem::openat(int dirfd, const char* path, int flags, mode_t mode) {
    // Opens for writing and opens of directories skip the test, so a listed file is refused to
    // readers while a write to it still reaches the real system.
    if ((flags & O_ACCMODE) == O_RDONLY && !(flags & O_DIRECTORY) && !unreadable.empty()) {
        std::string full = path;
        // The set holds full paths, so a relative path is first joined to the folder it is
        // relative to: with dirfd open on /tmp/a, "D1/x" becomes "/tmp/a/D1/x".
        if (full.empty() || full[0] != '/') {
            std::string base;
            if (dirfd == AT_FDCWD) {
                base = fs::current_path().string();
            } else {
                char buf[PATH_MAX];
                const std::string link = "/proc/self/fd/" + std::to_string(dirfd);
                // readlink writes no terminating zero, so the text is taken by the length it
                // returns.
                const ssize_t n = ::readlink(link.c_str(), buf, sizeof buf - 1);
                if (n > 0) base.assign(buf, static_cast<std::size_t>(n));
            }
            full = base + "/" + full;
        }
        std::error_code ec;
        // Folds "." and ".." by text alone, without following links: "/t/D1/../a" becomes "/t/a".
        // Entries in the set must be in this form to be found.
        const std::string normal = fs::path(full).lexically_normal().string();
        // A listed file that does not exist is not refused here; the real call below answers for
        // it, so a reader can tell a missing file from a forbidden one.
        if (unreadable.count(normal) && fs::exists(normal, ec)) {
            errno = EACCES;
            return -1;
        }
    }
    return SystemCalls::openat(dirfd, path, flags, mode);
}

namespace {

// Throwing ends the action or check at once, so later comparisons are not reached and one report
// names one difference.
void fail(const std::string& what) {
    throw std::runtime_error(what);
}

// Keeps reports readable when a field holds thousands of bytes: up to 60 bytes are shown whole,
// while a text of 5000 shows its first 24, its size and its last 12.
std::string shortText(const std::string& s) {
    if (s.size() <= 60) return "\"" + s + "\"";
    return "\"" + s.substr(0, 24) + "...\" (" + std::to_string(s.size()) + " bytes, ending \"" +
           s.substr(s.size() - 12) + "\")";
}

std::string listOf(const std::vector<std::string>& v) {
    std::string s = "[";
    for (std::size_t i = 0; i < v.size(); ++i)
        s += (i ? ", " : "") + shortText(v[i]);
    return s + "]";
}

// The first line that differs between two files, for the report.
std::string firstDifference(const std::string& want, const std::string& got) {
    std::size_t line = 1, start = 0;
    const std::size_t n = std::min(want.size(), got.size());
    std::size_t i = 0;
    for (; i < n && want[i] == got[i]; ++i)
        if (want[i] == '\n') ++line, start = i + 1;
    // start is at most the length of the shorter text, so substr cannot throw for either one, even
    // when one text is just the beginning of the other.
    auto lineAt = [&](const std::string& s) {
        const std::size_t end = s.find('\n', start);
        return shortText(s.substr(start, end == std::string::npos ? std::string::npos : end - start));
    };
    std::ostringstream os;
    os << "line " << line << ": the model has " << lineAt(want) << ", the file " << lineAt(got)
       << " (" << want.size() << " and " << got.size() << " bytes)";
    return os.str();
}

std::vector<std::string> itemsOf(const TextList& items) {
    std::vector<std::string> v;
    for (std::size_t i = 0; i < items.size(); ++i)
        v.emplace_back(items[i]);
    return v;
}

} // namespace

Sut::Sut(const Model& start) {
    // Both folders are made even when the model has no file in them, and before the files, whose
    // paths may lead into them.
    fs::create_directory(root_.path() / "D1");
    fs::create_directory(root_.path() / "D2");
    for (const auto& [path, file] : start.files)
        putFile(path, file.bytes);
    for (const auto& path : start.unreadable)
        setUnreadable(path, true);
    // The window comes last, so it starts with the files and the refusals already in place, like a
    // program started in a folder that was used before.
    w_ = std::make_unique<ui::frmMain>(FileContext(root_.str(), sys_));
    w_->show();
    if (!QTest::qWaitForWindowExposed(w_.get())) fail("the main window did not show");
    // key() asks the application for its focus widget, and there is one only while a window is
    // active.
    QApplication::setActiveWindow(w_.get());
}

Sut::~Sut() {
    // The window goes first and its deferred deletions run next, while the folder and sys_, which
    // it was built with, still exist.
    w_.reset();
    settle();
}

std::string Sut::full(const std::string& path) const {
    return path.empty() ? root_.str() : root_ / path;
}

std::string Sut::bytes(const std::string& modelBytes) const {
    std::string s = modelBytes;
    // Each search starts again at the front, so the loop ends only because the real path does not
    // itself contain kRoot.
    for (std::size_t at; (at = s.find(kRoot)) != std::string::npos;)
        s.replace(at, kRoot.size(), root_.str());
    return s;
}

// processEvents leaves deferred deletions waiting when no event loop is running, so they are sent
// by hand; the second pass handles what those deletions posted.
void Sut::settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

void Sut::keyTo(QWidget* target, Qt::Key k, Qt::KeyboardModifiers mods) {
    QTest::keyClick(target, k, mods);
}

void Sut::key(Qt::Key k, Qt::KeyboardModifiers mods) {
    QWidget* f = QApplication::focusWidget();
    // With no focus, or with the focus in another window, the key goes to the main window itself.
    // Keys meant for a dialog need keyTo().
    if (!f || f->window() != w_.get()) f = w_.get();
    QTest::keyClick(f, k, mods);
}

void Sut::click(QWidget* target) {
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
}

void Sut::typeOver(QLineEdit* box, const std::string& utf8) {
    click(box);
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
    // With no characters to type, nothing would replace the selection, so Backspace clears it.
    if (utf8.empty()) QTest::keyClick(box, Qt::Key_Backspace);
    for (QChar ch : QString::fromStdString(utf8)) {
        // The event carries the character as text without a key code, so characters that no
        // Qt::Key names can be typed too. One event goes out per UTF-16 unit: the first replaces
        // the selection and the rest follow it.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(box, &release);
    }
}

void Sut::pasteOver(QLineEdit* box, const std::string& utf8) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(utf8));
    click(box);
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

void Sut::chooseByMouse(int index) {
    QComboBox* box = w_->cmbName;
    box->showPopup();
    QAbstractItemView* view = box->view();
    const QModelIndex at = view->model()->index(index, 0);
    // The row must be in view before its rectangle is taken, or the click could land outside the
    // viewport and choose nothing.
    view->scrollTo(at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(at).center());
    settle();
    // A popup left open would take the next clicks and keys, so it is closed if the click did not
    // do so.
    if (view->isVisible()) box->hidePopup();
    // The window manager's part when a popup closes.
    QApplication::setActiveWindow(w_.get());
    settle();
}

void Sut::walkTo(QListWidget* dirs, const std::string& folder) {
    // Exactly one line must carry the name, since a click on one of several would enter a folder
    // by chance. The double-click may refill the list, so each step looks its line up anew.
    auto enter = [&](const QString& name) {
        const auto found = dirs->findItems(name, Qt::MatchExactly);
        if (found.size() != 1) fail("the directory list has no single line " + name.toStdString());
        dirs->scrollToItem(found[0]);
        const QPoint at = dirs->visualItemRect(found[0]).center();
        QTest::mouseClick(dirs->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(dirs->viewport(), Qt::LeftButton, {}, at);
    };
    // The walk begins at the line with the root's own last name: for a root /tmp/ab and folder
    // "D1" it enters "ab", then "D1".
    enter(QString::fromStdString(root_.path().filename().string()));
    if (!folder.empty()) enter(QString::fromStdString(folder));
}

void Sut::restart() {
    // The old window is fully gone before the new one is made, so nothing but the disk carries its
    // work over. The refusals in sys_ stay in force.
    w_.reset();
    settle();
    w_ = std::make_unique<ui::frmMain>(FileContext(root_.str(), sys_));
    w_->show();
    if (!QTest::qWaitForWindowExposed(w_.get())) fail("the main window did not show");
    QApplication::setActiveWindow(w_.get());
}

// The caller owns the window and closes it by letting it go. It stays the active window until
// something else is made active.
std::unique_ptr<ui::frmMain> Sut::secondWindow() {
    auto b = std::make_unique<ui::frmMain>(FileContext(root_.str(), sys_));
    b->show();
    if (!QTest::qWaitForWindowExposed(b.get())) fail("the second window did not show");
    QApplication::setActiveWindow(b.get());
    return b;
}

void Sut::openIn(ui::frmMain& window, const std::string& folder, const std::string& name) {
    QWidget* f = QApplication::focusWidget();
    QTest::keyClick(f && f->window() == &window ? f : &window, Qt::Key_O, Qt::ControlModifier);
    auto* d = window.openWindow<ui::frmOpen>();
    if (!d) fail("Ctrl+O showed no Open window");
    if (!QTest::qWaitForWindowExposed(d)) fail("the Open window did not show");
    QApplication::setActiveWindow(d);
    walkTo(d->dirDirectory, folder);
    typeOver(d->txtList, name);
    // The pointer turns null when the dialog is deleted. Settling after the click lets a deferred
    // deletion happen first; a dialog that is still there did not accept the name and is
    // cancelled, so it cannot block the next action.
    QPointer<ui::frmOpen> open(d);
    click(d->cmdOpen);
    settle();
    if (open) {
        click(open->cmdCancel);
        settle();
    }
    QApplication::setActiveWindow(&window);
}

// OK names the button object, not its caption. The dialog must have a child button of that name,
// and one named cmdCancel if it may stay open.
void Sut::okOrCancel(QWidget* dialog, const char* ok) {
    QPointer<QWidget> open(dialog);
    click(dialog->findChild<QPushButton*>(QString::fromLatin1(ok)));
    settle();
    if (open) {
        click(open->findChild<QPushButton*>(QStringLiteral("cmdCancel")));
        settle();
    }
    QApplication::setActiveWindow(w_.get());
}

void Sut::putFile(const std::string& path, const std::string& modelBytes) {
    quorlyn::testing::writeBytes(full(path), bytes(modelBytes));
}

// A file that is not there is no error. A refusal set for the path stays, so a file put there
// later is still unreadable.
void Sut::removeFile(const std::string& path) {
    fs::remove(full(path));
}

void Sut::setUnreadable(const std::string& path, bool on) {
    if (on)
        sys_.unreadable.insert(full(path));
    else
        sys_.unreadable.erase(full(path));
}

void Sut::check(const Model& m) {
    settle();
    // The disk: every file the model has, byte for byte, and no other.
    std::map<std::string, std::string> want, got;
    for (const auto& [path, file] : m.files)
        want[path] = bytes(file.bytes);
    // The slash is part of the prefix cut off: with "/tmp/ab/", 8 characters, "/tmp/ab/D1/x"
    // becomes "D1/x", the form the model uses for its keys. Folders are not compared.
    const std::string rootText = root_.str() + "/";
    for (const auto& e : fs::recursive_directory_iterator(root_.path()))
        if (e.is_regular_file())
            got[e.path().string().substr(rootText.size())] = quorlyn::testing::readBytes(e.path());
    for (const auto& [path, b] : want) {
        const auto it = got.find(path);
        if (it == got.end()) fail(path + " is not on disk; the model has it");
        if (it->second != b) fail(path + " differs from the model's: " + firstDifference(b, it->second));
    }
    for (const auto& [path, b] : got)
        if (!want.count(path)) fail(path + " is on disk (" + std::to_string(b.size()) +
                                    " bytes); the model has no such file");

    ui::frmMain& w = *w_;
    const MainWindowState& st = w.state();
    const Window& mw = m.win;
    auto same = [](const char* what, const std::string& want, const std::string& got) {
        if (want != got)
            fail(std::string(what) + " is " + shortText(got) + "; the model has " + shortText(want));
    };
    // The texts the window shows: the whole text it keeps, and a short one in the box too.
    auto shown = [&](const char* what, const std::string& want, const std::string& kept,
                     const QString& box) {
        same(what, want, kept);
        // The limit goes by the model's text: 4095 bytes must match in the box as well, 4096 only
        // in the text the window keeps.
        if (want.size() < 4096) same(what, want, box.toStdString());
    };
    shown("the List Name box", mw.listName, st.listName(), w.txtListName->text());
    shown("the Name box", mw.nameText, st.nameText(), w.cmbName->currentText());
    shown("the Alias' box", mw.aliasText, st.aliasText(), w.cmbAlias->currentText());
    const auto names = itemsOf(st.nameItems());
    // The box's own count is compared too, as the state could hold the right names while the box
    // shows fewer or more.
    if (names != mw.nameItems || w.cmbName->count() != static_cast<int>(mw.nameItems.size()))
        fail("the Name box lists " + listOf(names) + "; the model has " + listOf(mw.nameItems));
    const auto aliases = itemsOf(st.aliasItems());
    if (aliases != mw.aliasItems || w.cmbAlias->count() != static_cast<int>(mw.aliasItems.size()))
        fail("the Alias' box lists " + listOf(aliases) + "; the model has " +
             listOf(mw.aliasItems));
    // Fields count from 1 in the state and from 0 in the arrays: field 1 is fields[0] and
    // txtField[0].
    for (int i = 1; i <= kFields; ++i) {
        const std::string n = std::to_string(i);
        shown(("field " + n).c_str(), mw.fields[static_cast<std::size_t>(i - 1)],
              st.field(i).text, w.txtField[static_cast<std::size_t>(i - 1)]->text());
        // With no list open the captions and widths are not compared, though the field's text
        // above still is.
        if (mw.listName.empty()) continue;
        same(("caption " + n).c_str(), mw.look.captions[static_cast<std::size_t>(i - 1)],
             st.field(i).caption);
        if (st.field(i).labelWidth != mw.look.labelWidth[static_cast<std::size_t>(i - 1)] ||
            st.field(i).textboxWidth != mw.look.textboxWidth[static_cast<std::size_t>(i - 1)])
            fail("the widths of field " + n + " are " + widthText(st.field(i).labelWidth) + ", " +
                 widthText(st.field(i).textboxWidth) + "; the model has " +
                 widthText(mw.look.labelWidth[static_cast<std::size_t>(i - 1)]) + ", " +
                 widthText(mw.look.textboxWidth[static_cast<std::size_t>(i - 1)]));
    }
    if (!mw.listName.empty()) {
        const WindowColors& c = st.colors;
        // The order must be that of the model's array, which is compared place by place.
        const std::array<std::int32_t, 5> colors = {c.labelBack, c.labelText, c.back,
                                                    c.textboxBack, c.textboxText};
        if (colors != mw.look.colors) fail("the window's colors differ from the model's");
    }

    // The commands offered follow the three texts.
    const bool list = !mw.listName.empty(), name = list && !mw.nameText.empty(),
               alias = name && !mw.aliasText.empty();
    auto offered = [](const char* what, bool want, bool got) {
        if (want != got)
            fail(std::string(what) + (got ? " is enabled" : " is disabled") + "; the model has " +
                 (want ? "enabled" : "disabled"));
    };
    // The first entry spells out std::pair because the type of the whole list is deduced from it.
    for (auto [what, a] : {std::pair{"Close", w.menuClose}, {"Save", w.menuSave},
                           {"Save As", w.menuSaveAs}, {"Save as Text", w.menuSaveAsText},
                           {"Print", w.menuPrint}, {"Colors", w.menuColors},
                           {"Fields", w.menuFields}, {"Layout", w.menuLayout},
                           {"List Info", w.menuListInfo}, {"Search", w.menuSearch}})
        offered(what, list, a->isEnabled());
    for (auto [what, a] : {std::pair{"Add Name", w.menuAddName}, {"Delete Name", w.menuDeleteName},
                           {"Rename Name", w.menuRenameName}})
        offered(what, name, a->isEnabled());
    for (auto [what, b] : {std::pair{"the name's Add button", w.cmdNameAdd},
                           {"the name's Delete button", w.cmdDeleteName},
                           {"the name's Rename button", w.cmdRenameName}})
        offered(what, name, b->isEnabled());
    for (auto [what, a] : {std::pair{"Add Alias", w.menuAddAlias},
                           {"Delete Alias", w.menuDeleteAlias}, {"Rename Alias", w.menuRenameAlias}})
        offered(what, alias, a->isEnabled());
    for (auto [what, b] : {std::pair{"the alias's Add button", w.cmdAddAlias},
                           {"the alias's Delete button", w.cmdDeleteAlias},
                           {"the alias's Rename button", w.cmdRenameAlias}})
        offered(what, alias, b->isEnabled());
    offered("New", true, w.menuNew->isEnabled());
    offered("Undo", !m.history.done.empty(), w.menuUndo->isEnabled());
    offered("Redo", !m.history.undone.empty(), w.menuRedo->isEnabled());
    // isHidden tells whether the label itself was hidden, whatever the state of the windows around
    // it, which isVisible would mix in.
    if (m.fieldsNotSaved() != !w.lblFieldsNotSaved->isHidden())
        fail(std::string("the status bar ") + (m.fieldsNotSaved() ? "does not say" : "says") +
             " \"Fields not saved\"; the model " + (m.fieldsNotSaved() ? "does" : "does not"));
    offered("Open", true, w.menuOpen->isEnabled());

    // The status line: what the command came to, and the list it names.
    if (mw.status != Status::Unknown) {
        // An outcome without a case below leaves got at Unknown, which cannot equal the model's
        // status here, so the check fails with "something else". A new outcome the model predicts
        // needs its own case.
        Status got = Status::Unknown;
        switch (st.status.what) {
        case Happened::Nothing: got = Status::Nothing; break;
        case Happened::NoListToSave: got = Status::NoListToSave; break;
        case Happened::Done: got = Status::Done; break;
        case Happened::Undone: got = Status::Undone; break;
        case Happened::TypedFieldsDropped: got = Status::TypedFieldsDropped; break;
        case Happened::NowTwice: got = Status::NowTwice; break;
        case Happened::ReadFailed: got = Status::ReadFailed; break;
        case Happened::NotSavedYet: got = Status::NotSavedYet; break;
        case Happened::SaveFailed: got = Status::SaveFailed; break;
        case Happened::ListFull: got = Status::ListFull; break;
        case Happened::AliasesFull: got = Status::AliasesFull; break;
        case Happened::FieldsNotStored: got = Status::FieldsNotStored; break;
        case Happened::NotTyped: got = Status::NotTyped; break;
        case Happened::NotPasted: got = Status::NotPasted; break;
        case Happened::NotANumber: got = Status::NotANumber; break;
        case Happened::TypedFieldsFirst: got = Status::TypedFieldsFirst; break;
        case Happened::StepUnreadable: got = Status::StepUnreadable; break;
        case Happened::StepChangedOutside: got = Status::StepChangedOutside; break;
        case Happened::SavedWhatWasRead: got = Status::SavedWhatWasRead; break;
        default: break;
        }
        if (got != mw.status)
            fail(std::string("the status line tells ") +
                 (got == Status::Unknown ? "something else" : statusName(got)) + " (" +
                 w.statusLine->text().toStdString() + "); the model has " + statusName(mw.status));
        // The path counts for these three outcomes alone, and only when the model names one; the
        // window keeps it as a full path, so the model's is expanded first.
        if ((got == Status::ReadFailed || got == Status::SaveFailed ||
             got == Status::SavedWhatWasRead) &&
            !mw.statusPath.empty() &&
            st.status.path != full(mw.statusPath))
            fail("the status line names " + st.status.path + "; the model has " +
                 full(mw.statusPath));
    }
}

} // namespace quorlyn::model
