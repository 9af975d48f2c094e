// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a window of the program is made. A window says what it is in one WindowDesign (its kind,
// frame and size in twips) and derives from Window<QDialog> or Window<QWidget>, which give it
// its flags, size, white background, deletion on close and centring on the first show (the
// main window, sizable and painted in its list's colors, is a CentredWindow<QMainWindow>). Its
// controls are a table of ControlDesign rows that buildControls makes, in the table's order.
#include "app/mainwindowstate.h"
#include "ui/accessibility.h"
#include "ui/application.h"
#include "ui/centre.h"
#include "ui/colors.h"
#include "ui/units.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHash>
#include <QLineEdit>
#include <QShowEvent>
#include <QWidget>

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

namespace quorlyn::ui {

// The grey behind the captions of the tool and Format windows.
constexpr std::int32_t kCaptionGrey = 0x00E0E0E0;
// The rows of the Fields and Layout windows: the field's number and its defaults.
constexpr std::int32_t kRowYellow = 0x00C0FFFF;

// The frame a window has.
struct WindowFrame {
    bool taskBar = false;    // a window of its own (in the task bar), else a dialog of its owner
    bool systemMenu = false; // the title bar's menu
    bool fixedSize = true;   // a frame that cannot be resized
};

// What a window is, declared once by the window.
struct WindowDesign {
    const char* kind; // the object name, and the key under which the main window keeps it open
    int widthTwips;   // the client area, in twips
    int heightTwips;
    WindowFrame frame;
};

Qt::WindowFlags frameFlags(const WindowFrame& frame);

// Every window of the program opens in the centre of the screen, the first time it shows.
template <typename Base> class CentredWindow : public Base {
  public:
    using Base::Base;

  protected:
    void showEvent(QShowEvent* event) override {
        Base::showEvent(event);
        if (centred_) return;
        centred_ = true;
        centreOnScreen(this);
    }

  private:
    bool centred_ = false;
};

// The base of every window but the main one. The title comes translated from the window.
template <typename Base> class Window : public CentredWindow<Base> {
  public:
    Window(QWidget* owner, const WindowDesign& design, const QString& title)
        : CentredWindow<Base>(owner, frameFlags(design.frame)) {
        this->setObjectName(QString::fromLatin1(design.kind));
        if constexpr (!std::is_base_of_v<QDialog, Base>) publishAsWindow(this);
        this->setWindowTitle(title);
        // Sized to the twip for its font, both at the windows' scale.
        this->setFont(windowFont());
        this->setFixedSize(twipsToPixels(design.widthTwips), twipsToPixels(design.heightTwips));
        paintBackground(this, kWhite);
        // However it is closed, the window goes; the next showing makes it afresh.
        this->setAttribute(Qt::WA_DeleteOnClose);
        if constexpr (std::is_base_of_v<QDialog, Base>) {
            this->setSizeGripEnabled(false);
            this->setModal(false);
            QObject::connect(this, &QDialog::finished, this, &QObject::deleteLater);
        }
    }
};

// What a row of a window's table makes.
enum class ControlKind {
    Label,    // a QLabel
    Text,     // a QLabel that shows its text as written, never as rich text
    Edit,     // a QLineEdit with no length limit
    ListEdit, // a QLineEdit for a text that goes into the list (refuseUncarriable)
    Button,   // a QPushButton
    HLine,    // a plain horizontal line (a QFrame)
    VLine,    // a plain vertical line
    Combo,    // a CaptionedComboBox: a QComboBox a screen reader hears by its caption
    List,     // a QListWidget
    Surface,  // a WidgetSurface
    CheckBox, // a QCheckBox that a click anywhere on it toggles
    ListBox,  // an editable CaptionedComboBox for a list's names or aliases
    Swatch,   // a QLabel that a screen reader reads by its accessible name alone (NamedLabel)
};

// How a button answers Enter. Every button answers it when it has the focus, as it answers
// Space; beyond that, the default answers Enter from anywhere in the window, a Focused button
// never does (it is never made the default), and a Toolkit one as the toolkit has it (in a
// dialog it stands in for the default while it has the focus).
enum class Press { Toolkit, Default, Focused };

constexpr std::int32_t kUnpainted = -1;

// One control of a window's table. Positions and sizes are in twips. A row with count n makes n
// controls named name`first` .. name`first+n-1`, each step twips below the one before, with
// "%1" in the caption standing for 1 .. n; neighbouring rows of one count are made row by row.
struct ControlDesign {
    const char* name;
    ControlKind kind;
    const char* caption = nullptr; // the source text, translated in the window's context
    int left = 0, top = 0, width = 0, height = 0;
    std::int32_t back = kUnpainted; // two list colors (0x00BBGGRR): for labels the background
    std::int32_t text = 0x00000000; // and the text, for lists and boxes their Base and Text
    const char* buddy = nullptr;    // a label: the box it names (the box's accessible name)
    Press press = Press::Toolkit;
    bool escape =
        false; // a button: Escape anywhere in the window presses it (a dialog's is reject)
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    const char* accessibleName = nullptr; // where no label names it; translated
    const char* description = nullptr;    // what a screen reader tells of it besides; translated
    int count = 1;
    int step = 0;
    int first = 0; // the number of the first of an array's names
};

// The controls of one table as made: found by their names while the window puts them in
// its members.
class Controls {
  public:
    // The control of that name, which the table made of kind T: a name the table does not
    // hold or a control of another kind is a fault of the window's code and stops the program.
    template <typename T> T* get(const char* name, int index = -1) const {
        const QString k = key(name, index);
        T* control = qobject_cast<T*>(made_.value(k));
        if (!control) wrongControl(k, T::staticMetaObject.className());
        return control;
    }
    void add(const QString& name, QWidget* w) { made_.insert(name, w); }
    static QString key(const char* name, int index);

  private:
    [[noreturn]] void wrongControl(const QString& name, const char* kind) const;
    QHash<QString, QWidget*> made_;
};

// Makes the rows on `parent` in the order of the table (which is the order of the tab key and,
// where controls overlap, of their stacking: later on top). Captions are translated in
// `context`, the class whose table it is.
Controls buildControls(QWidget* parent, std::span<const ControlDesign> table, const char* context);

// A control shows a text; an unchanged text is left alone (a box keeps its caret and
// selection, and nothing is laid out again).
template <typename Control> void showText(Control* control, const QString& text) {
    if (control->text() != text) control->setText(text);
}
void showText(QLineEdit* box, const std::string& text);

} // namespace quorlyn::ui
