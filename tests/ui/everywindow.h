// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window over a list with two names, the first chosen, and every window the program
// shows, opened one at a time from its menu item: for the tests of how all windows look.
#include "core/listfile.h"
#include "support/tempdir.h"
#include "ui/frmmain.h"
#include "ui/startlist.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quorlyn::testing {

class EveryWindow {
  public:
    // The list's look is New's; its texts are the ones given (the second name's are plain).
    explicit EveryWindow(const std::string& name = "Ann", const std::string& alias = "annie",
                         const std::vector<std::string>& fields = {}) {
        ListData list = newListData();
        list.slot(1).name = name;
        list.slot(1).setAlias(1, alias);
        for (std::size_t i = 0; i < fields.size() && i < 9; ++i)
            list.slot(1).setField(static_cast<int>(i) + 1, fields[i]);
        list.slot(2).name = "Bob";
        EXPECT_TRUE(saveList(FileContext(dir.str()), dir / "Friends.lst", list));
        main = std::make_unique<ui::frmMain>(FileContext(dir.str()));
        ui::openListAtStart(*main, dir / "Friends.lst");
        main->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(main.get()));
        main->cmbName->setCurrentIndex(0);
        main->onNameChosen(0);
        QApplication::processEvents();
    }
    ~EveryWindow() {
        main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EveryWindow(const EveryWindow&) = delete;
    EveryWindow& operator=(const EveryWindow&) = delete;

    // Calls `check` with the main window, then with each other window as it shows (named by
    // its menu item), and closes that window again.
    void forEach(const std::function<void(QWidget* window, const std::string& name)>& check) {
        check(main.get(), "main window");
        ui::frmMain& w = *main;
        const std::pair<const char*, QAction*> items[] = {{"Open", w.menuOpen},
                                                          {"Save As", w.menuSaveAs},
                                                          {"Save as Text", w.menuSaveAsText},
                                                          {"Print", w.menuPrint},
                                                          {"Rename Name", w.menuRenameName},
                                                          {"Colors", w.menuColors},
                                                          {"Fields", w.menuFields},
                                                          {"Layout", w.menuLayout},
                                                          {"List Info", w.menuListInfo},
                                                          {"Search", w.menuSearch},
                                                          {"Help", w.menuHelpBox},
                                                          {"Notes", w.menuNotes},
                                                          {"About", w.menuAbout}};
        for (const auto& [name, item] : items) {
            EXPECT_TRUE(item->isEnabled()) << name;
            item->trigger();
            QApplication::processEvents();
            for (QWidget* t : QApplication::topLevelWidgets()) {
                if (t == main.get() || !t->isVisible() || qobject_cast<QMenu*>(t)) continue;
                EXPECT_TRUE(QTest::qWaitForWindowExposed(t));
                check(t, name);
                t->close();
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    TempDir dir;
    std::unique_ptr<ui::frmMain> main;
};

} // namespace quorlyn::testing
