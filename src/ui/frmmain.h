// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window. It owns the MainWindowState it shows, forwards every event to one core
// step, and renders the state afterwards; it holds no list data of its own.
#include "app/closequestion.h"
#include "app/listhistory.h"
#include "app/mainwindowstate.h"
#include "app/savedfields.h"
#include "core/filecontext.h"
#include "ui/statusline.h"
#include "ui/textlistmodel.h"
#include "ui/window.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

class QMimeData;

namespace quorlyn::ui {

// A text as the state held it when render last showed it, and the control's text after.
struct ShownText {
    std::string text;
    QString widget;
    bool valid = false;
};

class frmMain : public CentredWindow<QMainWindow> {
    Q_OBJECT
  public:
    // Sizable, with the frame the system gives a main window. The client area holds every
    // control of its table at least: the last field row ends at 5205 twips.
    static constexpr WindowDesign kDesign{"frmMain", 4320, 5325, {true, true, false}};

    explicit frmMain(FileContext context, QWidget* parent = nullptr);
    ~frmMain() override;

    MainWindowState& state() { return state_; }
    const MainWindowState& state() const { return state_; }
    const FileContext& context() const { return context_; }

    // Shows the state: texts, items, captions, widths, colors, enabled flags, status line.
    void render();

    // Every command, of a menu, a button, a dialog, Undo or Redo, runs as STEP here: the
    // status line is cleared before it, and what it came to is reported after it.
    // Its end reports the state's Outcome: worded (outcometext.h), shown on the status line
    // and told to a screen reader as a notification that leaves the focus where it is, each
    // time, even where it reads as the line before. Field texts typed and not saved that the
    // command threw away are told too.
    template <typename Step> void command(Step&& step) {
        beginCommand();
        std::forward<Step>(step)();
        endCommand();
    }
    // An outcome the window itself came to (a key a list cannot keep), reported as a command's.
    void report(const Outcome& outcome) {
        command([&] { state_.status = outcome; });
    }

    // Shows the one open window of a kind, or creates it (running its Load step). A window
    // closed by its own buttons deletes itself, so the next showing starts afresh. The kind is
    // the one the window declares (its WindowDesign), with the arguments that choose it.
    template <typename Window, typename... Args> Window* showWindow(Args&&... args) {
        QPointer<QWidget>& slot = windows_[kindOf<Window>(args...)];
        if (slot) {
            if (slot->isMinimized()) slot->showNormal();
            slot->show();
            slot->raise();
            slot->activateWindow();
            return windowOf<Window>(slot.data());
        }
        auto* w = new Window(*this, std::forward<Args>(args)...);
        slot = w;
        w->show();
        w->raise();
        w->activateWindow();
        return w;
    }
    // Where the commands that change the list (changeCurrentList) keep their steps.
    ListHistory& history() { return history_; }
    // The field boxes show what the list file holds for the chosen name.
    void fieldsAsSaved() { savedFields_.take(state_); }
    // The desktop session ends: unsaved fields are saved without asking. Only when that save
    // fails, and the session lets the program ask (MAYASK, called only then), is the user
    // asked; true when the answer was Cancel, and the session should not end.
    bool endOfSession(const std::function<bool()>& mayAsk);

    // The open window of a kind, or null.
    template <typename Window, typename... Args> Window* openWindow(const Args&... args) const {
        QWidget* open = windows_.value(kindOf<Window>(args...)).data();
        return open ? windowOf<Window>(open) : nullptr;
    }
    // The window kept under Window's kind is a Window: another is a fault of the window's code
    // and stops the program.
    template <typename Window> static Window* windowOf(QWidget* kept) {
        auto* w = qobject_cast<Window*>(kept);
        if (!w)
            qFatal("a %s is kept where a %s belongs", kept->metaObject()->className(),
                   Window::staticMetaObject.className());
        return w;
    }

    // Controls, named as the window names them (objectName too).
    QLabel* lblListName;
    QLineEdit* txtListName;
    QFrame* Line1;
    QLabel* lblName;
    QComboBox* cmbName;
    QPushButton* cmdNameAdd;
    QPushButton* cmdDeleteName;
    QPushButton* cmdRenameName;
    QLabel* lblAlias;
    QComboBox* cmbAlias;
    QPushButton* cmdAddAlias;
    QPushButton* cmdDeleteAlias;
    QPushButton* cmdRenameAlias;
    std::array<QLabel*, kFieldCount> lblField{};
    std::array<QLineEdit*, kFieldCount> txtField{};
    StatusLine* statusLine;
    QLabel* lblFieldsNotSaved; // on the right of the status bar while the fields are not saved

    QMenu* menuFile;
    QAction* menuNew;
    QAction* menuOpen;
    QAction* menuClose;
    QAction* menuSave;
    QAction* menuSaveAs;
    QAction* menuSaveAsText;
    QAction* menuExport;
    QAction* menuPrint;
    QAction* menuExit;
    QMenu* menuEdit;
    QAction* menuUndo;
    QAction* menuRedo;
    QAction* menuAddName;
    QAction* menuDeleteName;
    QAction* menuRenameName;
    QAction* menuAddAlias;
    QAction* menuDeleteAlias;
    QAction* menuRenameAlias;
    QMenu* menuFormat;
    QAction* menuColors;
    QAction* menuFields;
    QAction* menuLayout;
    QMenu* menuTools;
    QAction* menuListInfo;
    QAction* menuSearch;
    QMenu* menuHelp;
    QAction* menuHelpBox;
    QAction* menuNotes;
    QAction* menuAbout;

  public slots:
    // File menu
    void onNew();
    void onOpen();
    void onClose();
    void onSave();
    void onSaveAs();
    void onExit();
    // cmbName Click: a name chosen from the list
    void onNameChosen(int index);
    // Edit menu and the six buttons
    void onUndo();
    void onRedo();
    void onAddName();
    void onDeleteName();
    void onRenameName();
    void onAddAlias();
    void onDeleteAlias();
    void onRenameAlias();
    // Format menu
    void onColors();
    void onFields();
    void onLayout();
    // Tools menu and Save as Text
    void onListInfo();
    void onSearch();
    void onSaveAsText();
    void onExport();
    // Print
    void onPrint();
    // Help menu
    void onHelpBox();
    void onNotes();
    void onAbout();

    // A file dropped on the window, on a box too: a list opens as File, Open opens it;
    // anything else is refused on the status line.
    void openDropped(const QMimeData* dropped);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Exit, the frame's close button and Alt+F4: with the fields not saved, the user is asked
    // whether to save them first (mayCloseMainWindow).
    void closeEvent(QCloseEvent* event) override;

  private:
    template <typename Window, typename... Args> static QByteArray kindOf(const Args&... args) {
        if constexpr (requires { Window::design(args...); })
            return QByteArray(Window::design(args...).kind);
        else
            return QByteArray(Window::kDesign.kind);
    }

    void beginCommand();
    void endCommand();
    void buildControls();
    void buildMenus();
    void connectEvents();
    void showFieldsNotSaved();
    // The question of a close with the fields not saved, in a message box of its own.
    UnsavedFieldsAnswer askAboutUnsavedFields();
    bool mayClose(const std::function<UnsavedFieldsAnswer()>& ask);
    // Up, Down (and their page keys) or the wheel in the Name or Alias' box: the next or the
    // item before the one whose text it shows, chosen as a click chooses it.
    void stepItem(QComboBox* box, int by);

    FileContext context_;
    MainWindowState state_;
    ListHistory history_;
    SavedFields savedFields_;
    // The items of the two combo boxes, over the state's own, and the texts last shown, which
    // render compares against.
    TextListModel* nameModel_ = nullptr;
    TextListModel* aliasModel_ = nullptr;
    ShownText shownListName_, shownNameText_, shownAliasText_;
    std::array<ShownText, kFieldCount> shownFields_, shownCaptions_;
    QMap<QByteArray, QPointer<QWidget>> windows_;
    // The menu items and buttons that buttonenable enables, each with its flag.
    struct Follower {
        QAction* action;
        QWidget* widget;
        Control flag;
    };
    std::vector<Follower> followers_;
    bool tellStatus_ = false; // render tells the status line to a screen reader, changed or not
    // The list the history and the status line's telling belong to (the state's listSerial).
    std::uint64_t listSerial_ = 0;
    int commands_ = 0;        // commands running: only the outermost one's end tells its outcome
    // The field texts typed and not saved when the outermost command started, with the name
    // they were typed for.
    struct Typed {
        std::array<std::string, kFieldCount> texts;
        std::string name;
    };
    std::optional<Typed> typed_;
};

} // namespace quorlyn::ui
