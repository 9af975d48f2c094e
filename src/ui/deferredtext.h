// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The toolkit lays out a box's whole text whenever it is set, changed or painted: a name of a
// megabyte costs a fifth of a second each time. A box of the main window given a long text
// therefore shows at first only its end (what a box shows of a text with the caret at its
// end) and takes the whole text the moment anything reaches it: the keyboard focus, a key, an
// input method, the mouse, a context menu, a drop, or a screen reader starting to listen. While
// a screen reader listens a box takes its text whole at once. So every key, selection, the
// clipboard and the screen reader act on the whole text, and choosing a long name, or a
// window repainted while one shows, costs no more than a short one.
#include <QComboBox>
#include <QLineEdit>

#include <string>
#include <string_view>

namespace quorlyn::ui {

// Texts of up to this many characters are set whole at once.
constexpr qsizetype kDeferredLength = 16384;

// What a box shows of a long text before it takes it whole: its last characters, as many as
// a box shows many times over. A text of at most kDeferredLength characters is itself.
QString boxForm(std::string_view whole);

// Kept by each box of the main window (its child).
class DeferredText : public QObject {
  public:
    // The box's keeper, made and attached on first use. Attach it before the window's own event
    // filters, so that keys the window takes for itself (Up and Down in a box) leave it as it is.
    static DeferredText* of(QLineEdit* edit);

    // Puts TEXT into the box: whole, or its boxForm until the box is reached.
    void show(const std::string& text);
    // Whether the box holds TEXT, whole or deferred.
    bool holds(const std::string& text) const;
    // Whether the box shows only the end of its text yet.
    bool deferred() const { return deferred_; }
    // Puts the whole text in now.
    void takeWhole();

    ~DeferredText() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit DeferredText(QLineEdit* edit);
    void setBoxText(const QString& t);
    void changedBehindUs(const QString& t);

    QLineEdit* edit_;
    QComboBox* box_ = nullptr; // the combo box the line edit belongs to, if any
    std::string whole_;        // while deferred
    bool deferred_ = false;
    bool setting_ = false;
};

} // namespace quorlyn::ui
