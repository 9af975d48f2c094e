// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real main window over a folder of its own, driven by keys and the mouse, and compared
// with the model after every action.
#include "model.h"

#include "core/systemcalls.h"
#include "support/tempdir.h"
#include "ui/frmmain.h"

#include <QLineEdit>
#include <QListWidget>
#include <memory>
#include <set>
#include <string>

namespace quorlyn::model {

// The system refuses to open the files named (as another user's list, or one made
// unreadable); everything else goes through.
class RefusingSystem : public SystemCalls {
  public:
    std::set<std::string> unreadable; // full paths
    int openat(int dirfd, const char* path, int flags, mode_t mode) override;
};

class Sut {
  public:
    explicit Sut(const Model& start);
    ~Sut();
    Sut(const Sut&) = delete;
    Sut& operator=(const Sut&) = delete;

    ui::frmMain& w() { return *w_; }
    std::string full(const std::string& path) const; // a model path on disk
    std::string bytes(const std::string& modelBytes) const; // kRoot replaced

    // A user's keys and clicks.
    void key(Qt::Key k, Qt::KeyboardModifiers mods = {});
    void keyTo(QWidget* target, Qt::Key k, Qt::KeyboardModifiers mods = {});
    void click(QWidget* target);
    // Home, Shift+End and the text typed over what was selected.
    void typeOver(QLineEdit* box, const std::string& utf8);
    void pasteOver(QLineEdit* box, const std::string& utf8);
    void chooseByMouse(int index);
    // Walks a file window's directory list to FOLDER below the root.
    void walkTo(QListWidget* dirs, const std::string& folder);
    void settle();

    // The main window closed and the program started again in the same folder.
    void restart();
    // A second main window in the same folder, made for one action and closed after it.
    std::unique_ptr<ui::frmMain> secondWindow();
    // The Open window of WINDOW: to FOLDER, NAME typed, Open clicked (Cancel if it stays).
    void openIn(ui::frmMain& window, const std::string& folder, const std::string& name);
    // A dialog of the main window: OK clicked (Cancel if it stays open).
    void okOrCancel(QWidget* dialog, const char* ok = "cmdOK");

    // The world behind the window's back.
    void putFile(const std::string& path, const std::string& modelBytes);
    void removeFile(const std::string& path);
    void setUnreadable(const std::string& path, bool on);

    // Throws, naming what differs, when the window or the disk is not as the model says.
    void check(const Model& m);

  private:
    quorlyn::testing::TempDir root_;
    RefusingSystem sys_;
    std::unique_ptr<ui::frmMain> w_;
};

} // namespace quorlyn::model
