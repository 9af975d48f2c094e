// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared helpers of the UI tests: find a control by its name, the program's texts as shown,
// render a window to a PNG.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace quorlyn::testing {

// A text of the program as the windows show it in the language the tests run in (the
// desktop's, chosen as the program chooses it): SOURCE, the English text, translated.
inline QString tx(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}
// The same for a SOURCE that has one translation in every context it stands in (the
// translation template says which).
QString tx(const char* source);

// The program's English words while the object lives, the system's too (its reasons for a
// failed call), whatever the language the tests run in: for a test of the English wording.
// Windows made meanwhile are in English; none made before it changes.
class InEnglish {
  public:
    InEnglish();
    ~InEnglish();
    InEnglish(const InEnglish&) = delete;
    InEnglish& operator=(const InEnglish&) = delete;

  private:
    std::string messages_;
};

template <typename T> T* control(QObject* parent, const char* name) {
    T* c = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << "no control " << name;
    return c;
}

// Types a text key by key as a keyboard would, any characters (QTest::keyClicks takes ASCII only).
inline void typeText(QWidget* w, const QString& text) {
    for (QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

// Opens a window from its menu item as a user would and waits until it shows; the window is
// the one the main window keeps for its kind (chosen by `kind` where a class has two).
template <typename T, typename Main, typename... Kind>
T* openFromMenu(Main& main, QAction* menuItem, const Kind&... kind) {
    EXPECT_TRUE(menuItem->isEnabled());
    menuItem->trigger();
    T* t = main.template openWindow<T>(kind...);
    EXPECT_NE(t, nullptr);
    if (t) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(t));
        QApplication::setActiveWindow(t);
    }
    return t;
}

} // namespace quorlyn::testing
