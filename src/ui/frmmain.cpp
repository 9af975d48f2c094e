// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmmain.h"

#include "app/about.h"
#include "app/aliascommands.h"
#include "app/commandline.h"
#include "app/filecommands.h"
#include "app/namecommands.h"
#include "app/textexport.h"
#include "ui/accessibility.h"
#include "ui/application.h"
#include "ui/colors.h"
#include "ui/deferredtext.h"
#include "ui/frmabout.h"
#include "ui/frmcolors.h"
#include "ui/frmfields.h"
#include "ui/frmhelp.h"
#include "ui/frmlayout.h"
#include "ui/frmlistinfo.h"
#include "ui/frmnotes.h"
#include "ui/frmopen.h"
#include "ui/frmprint.h"
#include "ui/frmrename.h"
#include "ui/frmexport.h"
#include "ui/frmsaveas.h"
#include "ui/frmsearch.h"
#include "ui/listtext.h"
#include "ui/outcometext.h"
#include "ui/qtext.h"
#include "ui/shortened.h"
#include "ui/statusline.h"
#include "ui/units.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QDropEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QSessionManager>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStringList>
#include <QWheelEvent>

namespace quorlyn::ui {
namespace {

// The two wide labels lie behind their rows, so they are made first. The tab key goes along
// the list name, the two boxes, the nine fields, then the six buttons (see buildControls).
// clang-format off
constexpr ControlDesign kControls[] = {
    {.name = "lblName", .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "Name"), .left = 120, .top = 600,
     .width = 4095, .height = 615, .buddy = "cmbName"},
    {.name = "lblAlias", .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "Alias'"), .left = 120, .top = 1320,
     .width = 4095, .height = 615, .buddy = "cmbAlias"},
    {.name = "lblListName", .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "List Name"), .left = 120, .top = 120,
     .width = 855, .height = 255, .buddy = "txtListName"},
    {.name = "txtListName", .kind = ControlKind::ListEdit, .left = 1200, .top = 120, .width = 3015,
     .height = 285},
    {.name = "Line1", .kind = ControlKind::HLine, .left = 0, .top = 480, .width = 4320,
     .height = 15},
    {.name = "cmbName", .kind = ControlKind::ListBox, .left = 1200, .top = 600, .width = 3015,
     .height = 315},
    {.name = "cmdNameAdd", .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "Add"), .left = 240, .top = 960,
     .width = 1215, .height = 255, .press = Press::Focused,
     .description = QT_TRANSLATE_NOOP("quorlyn::ui::frmMain",
                                     "Add the name in the Name box to the list")},
    {.name = "cmdDeleteName", .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "Delete"), .left = 1560, .top = 960,
     .width = 1215, .height = 255, .press = Press::Focused,
     .description = QT_TRANSLATE_NOOP("quorlyn::ui::frmMain",
                                     "Delete the name in the Name box from the list")},
    {.name = "cmdRenameName", .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "Rename"), .left = 2880, .top = 960,
     .width = 1215, .height = 255, .press = Press::Focused,
     .description = QT_TRANSLATE_NOOP("quorlyn::ui::frmMain",
                                     "Rename the name in the Name box")},
    {.name = "cmbAlias", .kind = ControlKind::ListBox, .left = 1200, .top = 1320, .width = 3015,
     .height = 315},
    {.name = "cmdAddAlias", .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "Add"), .left = 240, .top = 1680,
     .width = 1215, .height = 255, .press = Press::Focused,
     .description = QT_TRANSLATE_NOOP("quorlyn::ui::frmMain",
                                     "Add the alias in the Alias' box to the chosen name")},
    {.name = "cmdDeleteAlias", .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "Delete"), .left = 1560, .top = 1680,
     .width = 1215, .height = 255, .press = Press::Focused,
     .description = QT_TRANSLATE_NOOP("quorlyn::ui::frmMain",
                                     "Delete the alias in the Alias' box from the chosen name")},
    {.name = "cmdRenameAlias", .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "Rename"), .left = 2880, .top = 1680,
     .width = 1215, .height = 255, .press = Press::Focused,
     .description = QT_TRANSLATE_NOOP("quorlyn::ui::frmMain",
                                     "Rename the alias in the Alias' box")},
    // The nine field rows; a box is named by the list's caption for it.
    {.name = "lblField", .kind = ControlKind::Label, .left = 120, .top = 2040, .width = 855,
     .height = 255, .buddy = "txtField", .count = kFieldCount, .step = 360, .first = 1},
    {.name = "txtField", .kind = ControlKind::ListEdit, .left = 1200, .top = 2040, .width = 3015,
     .height = 285, .count = kFieldCount, .step = 360, .first = 1},
};
// clang-format on

// A row of the menus: a menu, one of its items, or a line between items. An item runs its
// handler, and so does the button of the same command; each is enabled as the flag that
// buttonenable sets for it says (no flag: always, or as the window decides).
enum class Row { Menu, Item, Line };
struct Command {
    Row row;
    const char* name;
    const char* caption = nullptr; // with its access key; translated
    QKeyCombination shortcut = Qt::Key(0);
    QAction* frmMain::*item = nullptr;
    void (frmMain::*handler)() = nullptr;
    std::optional<Control> follows = std::nullopt;
    const char* buttonName = nullptr;
    QPushButton* frmMain::*button = nullptr;
    std::optional<Control> buttonFollows = std::nullopt;
};

// clang-format off
const Command kCommands[] = {
    {Row::Menu, "menuFile", QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "&File")},
    {Row::Item, "menuNew", QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "&New"), Qt::CTRL | Qt::Key_N,
     &frmMain::menuNew, &frmMain::onNew},
    {Row::Item, "menuOpen", QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "&Open..."),
     Qt::CTRL | Qt::Key_O, &frmMain::menuOpen, &frmMain::onOpen},
    {Row::Item, "menuClose", QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "&Close"), Qt::Key(0),
     &frmMain::menuClose, &frmMain::onClose, Control::menuClose},
    {Row::Line, "z1"},
    {Row::Item, "menuSave", QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "&Save"),
     Qt::CTRL | Qt::Key_S, &frmMain::menuSave, &frmMain::onSave, Control::menuSave},
    {Row::Item, "menuSaveAs", QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "Save &As..."),
     Qt::CTRL | Qt::Key_A, &frmMain::menuSaveAs, &frmMain::onSaveAs, Control::menuSaveAs},
    {Row::Item, "menuSaveAsText", QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "Save as T&ext"),
     Qt::Key(0), &frmMain::menuSaveAsText, &frmMain::onSaveAsText, Control::menuSaveAsText},
    // Enabled as Save as Text is: both read the list as stored.
    {Row::Item, "menuExport", QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "Expor&t..."),
     Qt::Key(0), &frmMain::menuExport, &frmMain::onExport, Control::menuSaveAsText},
    {Row::Line, "z2"},
    {Row::Item, "menuPrint", QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "&Print"),
     Qt::CTRL | Qt::Key_P, &frmMain::menuPrint, &frmMain::onPrint, Control::menuPrint},
    {Row::Line, "z3"},
    {Row::Item, "menuExit", QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "E&xit"), Qt::Key(0),
     &frmMain::menuExit, &frmMain::onExit},

    {Row::Menu, "menuEdit", QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "&Edit")},
    // Their captions name the step they take (render); Ctrl+Shift+Z redoes too. Redo's access
    // key is E: R is Rename Name's.
    {Row::Item, "menuUndo", QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "&Undo"),
     Qt::CTRL | Qt::Key_Z, &frmMain::menuUndo, &frmMain::onUndo},
    {Row::Item, "menuRedo", QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "R&edo"),
     Qt::CTRL | Qt::Key_Y, &frmMain::menuRedo, &frmMain::onRedo},
    {Row::Line, "zUndo"},
    {Row::Item, "menuAddName", QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "&Add Name"), Qt::Key_F2,
     &frmMain::menuAddName, &frmMain::onAddName, Control::menuAddName, "cmdNameAdd",
     &frmMain::cmdNameAdd, Control::cmdNameAdd},
    {Row::Item, "menuDeleteName", QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "&Delete Name"),
     Qt::Key_F3, &frmMain::menuDeleteName, &frmMain::onDeleteName, Control::menuDeleteName,
     "cmdDeleteName", &frmMain::cmdDeleteName, Control::cmdDeleteName},
    {Row::Item, "menuRenameName", QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "&Rename Name"),
     Qt::Key_F4, &frmMain::menuRenameName, &frmMain::onRenameName, Control::menuRenameName,
     "cmdRenameName", &frmMain::cmdRenameName, Control::cmdRenameName},
    {Row::Line, "z107"},
    {Row::Item, "menuAddAlias", QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "A&dd Alias"), Qt::Key_F6,
     &frmMain::menuAddAlias, &frmMain::onAddAlias, Control::menuAddAlias, "cmdAddAlias",
     &frmMain::cmdAddAlias, Control::cmdAddAlias},
    {Row::Item, "menuDeleteAlias", QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "De&lete Alias"),
     Qt::Key_F7, &frmMain::menuDeleteAlias, &frmMain::onDeleteAlias, Control::menuDeleteAlias,
     "cmdDeleteAlias", &frmMain::cmdDeleteAlias, Control::cmdDeleteAlias},
    {Row::Item, "menuRenameAlias", QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "Re&name Alias"),
     Qt::Key_F8, &frmMain::menuRenameAlias, &frmMain::onRenameAlias, Control::menuRenameAlias,
     "cmdRenameAlias", &frmMain::cmdRenameAlias, Control::cmdRenameAlias},

    {Row::Menu, "menuFormat", QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "F&ormat")},
    {Row::Item, "menuColors", QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "&Colors"), Qt::Key(0),
     &frmMain::menuColors, &frmMain::onColors, Control::menuColors},
    {Row::Item, "menuFields", QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "&Fields"), Qt::Key(0),
     &frmMain::menuFields, &frmMain::onFields, Control::menuFields},
    {Row::Item, "menuLayout", QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "&Layout"), Qt::Key(0),
     &frmMain::menuLayout, &frmMain::onLayout, Control::menuLayout},

    {Row::Menu, "menuTools", QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "&Tools")},
    {Row::Item, "menuListInfo", QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "&List Info"), Qt::Key(0),
     &frmMain::menuListInfo, &frmMain::onListInfo, Control::menuListInfo},
    {Row::Item, "menuSearch", QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "&Search"), Qt::Key(0),
     &frmMain::menuSearch, &frmMain::onSearch, Control::menuSearch},

    {Row::Menu, "menuHelp", QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "&Help")},
    {Row::Item, "menuHelpBox", QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "Hel&p"), Qt::Key_F1,
     &frmMain::menuHelpBox, &frmMain::onHelpBox},
    {Row::Item, "menuNotes", QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "&Notes"), Qt::Key(0),
     &frmMain::menuNotes, &frmMain::onNotes},
    {Row::Item, "menuAbout", QT_TRANSLATE_NOOP("quorlyn::ui::frmMain", "&About"), Qt::Key(0),
     &frmMain::menuAbout, &frmMain::onAbout},
};
// clang-format on

// The commands that only show a window: what they come to is a command of that window.
bool showsWindow(void (frmMain::*handler)()) {
    for (auto opener : {&frmMain::onOpen, &frmMain::onSaveAs, &frmMain::onExport,
                        &frmMain::onRenameName,
                        &frmMain::onRenameAlias, &frmMain::onColors, &frmMain::onFields,
                        &frmMain::onLayout, &frmMain::onListInfo, &frmMain::onSearch,
                        &frmMain::onPrint, &frmMain::onHelpBox, &frmMain::onNotes,
                        &frmMain::onAbout})
        if (handler == opener) return true;
    return false;
}

// The menus as the rows of kCommands open them, left to right.
QMenu* frmMain::*const kMenus[] = {&frmMain::menuFile, &frmMain::menuEdit, &frmMain::menuFormat,
                                   &frmMain::menuTools, &frmMain::menuHelp};

// Tells the box's list that its items changed, when they did. The list resets its current
// item and the box its text; render shows the text again right after.
void setItems(TextListModel* model) {
    model->refresh();
}

// Sets a control's text only when the state's text or the control's may have changed since
// it was last shown: no converting of a huge text on every event. A field caption (a label,
// never edited) shows a long text shortened; a box holds its text whole.
template <typename Read, typename Write>
void showText(const std::string& text, ShownText& shown, Read read, Write write) {
    if (shown.valid && shown.text == text && shown.widget == read()) return;
    const QString t = shownText(text);
    if (read() != t) write(t);
    shown = {text, read(), true};
}

// A box gets its text through its keeper, which puts a long one in whole once the box is
// reached (ui/deferredtext.h).
void setText(QLineEdit* edit, const std::string& text, ShownText& shown) {
    if (shown.valid && shown.text == text && shown.widget == edit->text()) return;
    DeferredText* keeper = DeferredText::of(edit);
    if (!keeper->holds(text)) keeper->show(text);
    shown = {text, edit->text(), true};
}

void setText(QComboBox* box, const std::string& text, ShownText& shown) {
    setText(box->lineEdit(), text, shown);
}

// A field caption names its box as the box's buddy, and shows as written.
void setText(QLabel* label, const std::string& text, ShownText& shown) {
    showText(
        text, shown, [label] { return label->text(); },
        [label](const QString& t) { label->setText(literalCaption(t)); });
}

// The entry of the text a box shows: its current item when that is the text (a name listed
// twice may be either), else the first item that is, else none (-1).
int entryOf(const QComboBox* box, const TextList& items, const std::string& text) {
    const int current = box->currentIndex();
    if (current >= 0 && static_cast<std::size_t>(current) < items.size() &&
        items[static_cast<std::size_t>(current)] == text)
        return current;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == text) return static_cast<int>(i);
    return -1;
}

// After a box is filled or its text set, its current item is the entry of the text it shows,
// so that Down goes to the next item and Up to the one before, or none, so that Down goes to
// the first item. The box's text is never set here: the entry shows the same text, and a box
// with no current item keeps the text it has.
void pointAtShownItem(QComboBox* box, TextListModel* model, const std::string& text) {
    int entry = entryOf(box, model->items(), text);
    const int current = box->currentIndex();
    // A combo box puts the item it makes current into its box, a long one as a box shows it
    // before it is reached (ui/deferredtext.h): a box that holds such a text whole keeps it,
    // and no item is current (Up and Down find the entry by its text).
    if (entry >= 0 && box->lineEdit()->text() != box->itemText(entry)) entry = -1;
    if (entry == current) return;
    const QSignalBlocker block(box);
    if (entry >= 0)
        box->setCurrentIndex(entry);
    else
        model->release(current);
}


// A text box undoes and redoes its own typing first; when it has none left, the keys are the
// list's Undo and Redo. A combo box hands its keys to its line edit without filters, so the
// combo box itself is watched as well.
class UndoKeys : public QObject {
  public:
    UndoKeys(QAction* undo, QAction* redo, QObject* parent)
        : QObject(parent), undo_(undo), redo_(redo) {
        clock_.start();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress &&
            type != QEvent::KeyRelease)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        const bool undoKey = undo_->shortcuts().contains(pressed);
        if (!undoKey && !redo_->shortcuts().contains(pressed)) return false;
        if (type == QEvent::KeyRelease) {
            releasedAt_ = clock_.elapsed();
            released_ = undoKey;
            return false;
        }
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (auto* box = qobject_cast<QComboBox*>(watched)) edit = box->lineEdit();
        const bool own = edit && (undoKey ? edit->isUndoAvailable() : edit->isRedoAvailable());
        // A held key undoes or redoes the box's own typing only: a step of the list is taken
        // by a press of its own, never by the key's repeat. The system repeats a key as a
        // release and a press at the same moment, which the toolkit does not always mark (and
        // a screen reader's bridge hands the keys on without their time), so the time they
        // arrive is measured here.
        const bool repeat = key->isAutoRepeat() ||
                            (releasedAt_ >= 0 && released_ == undoKey &&
                             clock_.elapsed() - releasedAt_ < kRepeatGapMs);
        if (!own && repeat) {
            event->accept();
            return true;
        }
        if (type == QEvent::ShortcutOverride) {
            // Accepted, the key goes to the box; ignored, the shortcut triggers the action.
            event->setAccepted(own);
            return true;
        }
        if (!own) return false;
        if (undoKey)
            edit->undo();
        else
            edit->redo();
        return true;
    }

  private:
    // A press this soon after the key's release is its repeat: the system sends both at one
    // moment, a screen reader's bridge hands them on some tens of milliseconds apart, and a
    // hand lifts a key and presses it again no sooner than this.
    static constexpr qint64 kRepeatGapMs = 100;
    QAction* undo_;
    QAction* redo_;
    QElapsedTimer clock_;
    qint64 releasedAt_ = -1;
    bool released_ = false; // the key released last was the undo key (else the redo key)
};

} // namespace

frmMain::frmMain(FileContext context, QWidget* parent)
    : CentredWindow(parent), context_(std::move(context)) {
    setObjectName(QString::fromLatin1(kDesign.kind));
    setWindowTitle(tr("Quorlyn %1").arg(qs(kProgramVersion)));
    // Files dropped from a file manager (openDropped).
    setAcceptDrops(true);
    // Its controls are placed to the twip for the program's font, whatever the desktop's.
    setFont(windowFont());
    buildControls();
    buildMenus();
    connectEvents();
    render();
    txtListName->setFocus();
}

// The name and alias boxes list what the state holds (TextListModel): they go while it is
// still there, not with the other children after it.
frmMain::~frmMain() {
    delete cmbName;
    delete cmbAlias;
}

void frmMain::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // At least the size in its table; an enlarged window shows more of it, in the list's colour.
    client->setMinimumSize(twipsToPixels(kDesign.widthTwips), twipsToPixels(kDesign.heightTwips));
    setCentralWidget(client);

    const Controls c = ui::buildControls(client, kControls, staticMetaObject.className());
    lblName = c.get<QLabel>("lblName");
    lblAlias = c.get<QLabel>("lblAlias");
    lblListName = c.get<QLabel>("lblListName");
    txtListName = c.get<QLineEdit>("txtListName");
    Line1 = c.get<QFrame>("Line1");
    cmbName = c.get<QComboBox>("cmbName");
    cmbAlias = c.get<QComboBox>("cmbAlias");
    nameModel_ = new TextListModel(state_.nameItems(), cmbName);
    cmbName->setModel(nameModel_);
    aliasModel_ = new TextListModel(state_.aliasItems(), cmbAlias);
    cmbAlias->setModel(aliasModel_);
    for (const Command& command : kCommands)
        if (command.button) this->*command.button = c.get<QPushButton>(command.buttonName);
    for (int i = 0; i < kFieldCount; ++i) {
        lblField[i] = c.get<QLabel>("lblField", i + 1);
        txtField[i] = c.get<QLineEdit>("txtField", i + 1);
    }
    // Each box's keeper of a long text watches it before the window's own filters do.
    for (QLineEdit* e : {txtListName, cmbName->lineEdit(), cmbAlias->lineEdit()})
        DeferredText::of(e);
    for (QLineEdit* e : txtField)
        DeferredText::of(e);

    // Tab order: list name, the two boxes, the nine fields, then the six buttons (22 to 27).
    QList<QWidget*> order = {txtListName, cmbName, cmbAlias};
    for (auto* t : txtField)
        order << t;
    order << cmdNameAdd << cmdDeleteName << cmdRenameName << cmdAddAlias << cmdDeleteAlias
          << cmdRenameAlias;
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);

    statusLine = new StatusLine(this);
    statusLine->setObjectName(QStringLiteral("statusLine"));
    statusBar()->addWidget(statusLine, 1);
    lblFieldsNotSaved = new QLabel(tr("Fields not saved"), this);
    lblFieldsNotSaved->setObjectName(QStringLiteral("lblFieldsNotSaved"));
    lblFieldsNotSaved->setVisible(false);
    statusBar()->addPermanentWidget(lblFieldsNotSaved);
    statusBar()->setSizeGripEnabled(true);
}

void frmMain::buildMenus() {
    const char* const context = staticMetaObject.className();
    QMenu* menu = nullptr;
    int menus = 0;
    for (const Command& c : kCommands) {
        const QString name = QString::fromLatin1(c.name);
        switch (c.row) {
        case Row::Menu:
            menu = menuBar()->addMenu(QCoreApplication::translate(context, c.caption));
            menu->setObjectName(name);
            if (menus == static_cast<int>(std::size(kMenus)))
                qFatal("%s: kMenus names fewer menus than kCommands opens", c.name);
            this->*kMenus[menus++] = menu;
            break;
        case Row::Line:
            menu->addSeparator()->setObjectName(name);
            break;
        case Row::Item: {
            QAction* a = menu->addAction(QCoreApplication::translate(context, c.caption));
            a->setObjectName(name);
            if (c.shortcut.key() != Qt::Key(0)) {
                a->setShortcut(QKeySequence(c.shortcut));
                // Shortcuts work wherever the focus is inside the main window.
                a->setShortcutContext(Qt::WindowShortcut);
            }
            addAction(a);
            this->*c.item = a;
            // A command with an outcome runs as one (command); one that only shows a window
            // leaves the line to what runs in that window.
            const auto run = [this, handler = c.handler] {
                if (showsWindow(handler))
                    (this->*handler)();
                else
                    command([&] { (this->*handler)(); });
            };
            connect(a, &QAction::triggered, this, run);
            if (c.follows) followers_.push_back({a, nullptr, *c.follows});
            if (c.button) {
                connect(this->*c.button, &QPushButton::clicked, this, run);
                followers_.push_back({nullptr, this->*c.button, *c.buttonFollows});
            }
            break;
        }
        }
    }
    menuRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // Wherever the focus is, a held Ctrl+Z or Ctrl+Y takes one list step, not one per repeat.
    menuUndo->setAutoRepeat(false);
    menuRedo->setAutoRepeat(false);
}

void frmMain::connectEvents() {
    // A box of this window or of a window it opened refused a character: the status line
    // names it.
    connect(&RefusedCharacters::news(), &RefusedCharacters::refused, this,
            [this](QWidget* box, char32_t c, bool pasted) {
                for (QWidget* w = box; w; w = w->parentWidget()) {
                    if (w != this) continue;
                    Outcome refused =
                        Outcome::about(pasted ? Happened::NotPasted : Happened::NotTyped);
                    refused.character = c;
                    report(refused);
                    return;
                }
            });
    // Change: only what the user types; a text set by a command is a Change in the state.
    connect(txtListName, &QLineEdit::textEdited, this, [this](const QString& t) {
        typeListName(state_, context_, t.toStdString());
        render();
    });
    connect(cmbName->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
        state_.setNameText(t.toStdString());
        render();
    });
    connect(cmbAlias->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
        state_.setAliasText(t.toStdString());
        render();
    });
    // Click: an item chosen from the list.
    connect(cmbName, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { command([&] { onNameChosen(index); }); });
    connect(cmbAlias, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        if (index < 0 || index >= static_cast<int>(state_.aliasItems().size())) return;
        state_.chooseAlias(std::string(state_.aliasItems()[static_cast<std::size_t>(index)]));
        render();
    });
    // What is typed into a field stays in the window until Save; the status bar says so.
    for (int i = 0; i < kFieldCount; ++i) {
        connect(txtField[i], &QLineEdit::textEdited, this, [this, i](const QString& t) {
            state_.field(i + 1).text = t.toStdString();
            showFieldsNotSaved();
        });
    }

    // Text boxes would take Ctrl+A (select all) and the like for themselves; the window's
    // shortcuts come first, as the menus say.
    txtListName->installEventFilter(this);
    cmbName->lineEdit()->installEventFilter(this);
    cmbAlias->lineEdit()->installEventFilter(this);
    // A combo box hands its keys to its line edit itself, past the line edit's filters.
    cmbName->installEventFilter(this);
    cmbAlias->installEventFilter(this);
    for (auto* t : txtField)
        t->installEventFilter(this);
    // Installed last, so it sees the keys first.
    auto* undoKeys = new UndoKeys(menuUndo, menuRedo, this);
    for (QObject* box : std::initializer_list<QObject*>{txtListName, cmbName, cmbName->lineEdit(),
                                                        cmbAlias, cmbAlias->lineEdit()})
        box->installEventFilter(undoKeys);
    for (auto* t : txtField)
        t->installEventFilter(undoKeys);
    // The buttons have no typing of their own: a held key there is one step too.
    for (QWidget* b : std::initializer_list<QWidget*>{cmdNameAdd, cmdDeleteName, cmdRenameName,
                                                      cmdAddAlias, cmdDeleteAlias, cmdRenameAlias})
        b->installEventFilter(undoKeys);
    // Permission to ask is asked of the session only when the question comes, and given
    // back after it.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        bool interacting = false;
        if (endOfSession([&] { return interacting = manager.allowsInteraction(); }))
            manager.cancel();
        if (interacting) manager.release();
    });
}

namespace {

// What a file manager drags: one or more files, as addresses.
bool carriesFiles(const QMimeData* dropped) {
    return dropped && dropped->hasUrls() && !dropped->urls().isEmpty();
}

// A drag of files over the window or a box: the window takes it, a box never gets its
// address as text.
bool takeFileDrag(frmMain& window, QEvent* event) {
    const QEvent::Type t = event->type();
    if (t != QEvent::DragEnter && t != QEvent::DragMove && t != QEvent::Drop) return false;
    auto* drop = static_cast<QDropEvent*>(event);
    if (!carriesFiles(drop->mimeData())) return false;
    drop->acceptProposedAction();
    if (t == QEvent::Drop) window.openDropped(drop->mimeData());
    return true;
}

} // namespace

void frmMain::openDropped(const QMimeData* dropped) {
    if (!carriesFiles(dropped)) return;
    // The first file, where several are dropped: one list is open at a time.
    const QUrl url = dropped->urls().constFirst();
    const std::string path =
        url.isLocalFile() ? QFile::encodeName(url.toLocalFile()).toStdString() : std::string();
    const std::uint64_t list = state_.listSerial;
    tellStatus_ = true;
    openDroppedFile(state_, context_, path, url.toDisplayString().toStdString());
    // As after Open: another list shows its fields as saved.
    if (state_.listSerial != list) fieldsAsSaved();
    render();
}

void frmMain::dragEnterEvent(QDragEnterEvent* event) {
    if (!takeFileDrag(*this, event)) CentredWindow::dragEnterEvent(event);
}
void frmMain::dragMoveEvent(QDragMoveEvent* event) {
    if (!takeFileDrag(*this, event)) CentredWindow::dragMoveEvent(event);
}
void frmMain::dropEvent(QDropEvent* event) {
    if (!takeFileDrag(*this, event)) CentredWindow::dropEvent(event);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (takeFileDrag(*this, event)) return true;
    // Checked: while the window takes its boxes down, their events still pass here, and a box
    // half destroyed is no combo box any more.
    auto* box =
        watched == cmbName || watched == cmbAlias ? qobject_cast<QComboBox*>(watched) : nullptr;
    // The wheel over the Name or Alias' box changes its choice only when the box has the
    // focus; otherwise it would choose a name the user only passed over.
    if (box && event->type() == QEvent::Wheel) {
        const int turned = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (box->hasFocus() && turned != 0) stepItem(box, turned > 0 ? -1 : 1);
        event->ignore();
        return true;
    }
    if (box && event->type() == QEvent::KeyPress && !box->view()->isVisible()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = !(key->modifiers() & (Qt::AltModifier | Qt::ControlModifier));
        const int k = key->key();
        if (plain && (k == Qt::Key_Up || k == Qt::Key_PageUp || k == Qt::Key_Down ||
                      k == Qt::Key_PageDown)) {
            stepItem(box, k == Qt::Key_Up || k == Qt::Key_PageUp ? -1 : 1);
            return true;
        }
    }
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (QAction* a : actions()) {
            if (!a->shortcut().isEmpty() && a->shortcut() == pressed) {
                // Not accepted: the shortcut map then triggers the action (if it is enabled).
                event->ignore();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::render() {
    // What the window keeps for its list beside the state follows the list: another list has
    // no steps to undo, and the status line of the command that switched is told, as it stands
    // (a list name typed key by key tells nothing anew).
    if (state_.listSerial != listSerial_) {
        listSerial_ = state_.listSerial;
        history_.clear();
        if (state_.lastSwitch != ListSwitch::Typed) tellStatus_ = true;
    }
    setText(txtListName, state_.listName(), shownListName_);
    setItems(nameModel_);
    setText(cmbName, state_.nameText(), shownNameText_);
    setItems(aliasModel_);
    setText(cmbAlias, state_.aliasText(), shownAliasText_);
    pointAtShownItem(cmbName, nameModel_, state_.nameText());
    pointAtShownItem(cmbAlias, aliasModel_, state_.aliasText());

    for (int i = 0; i < kFieldCount; ++i) {
        const FieldRow& f = state_.field(i + 1);
        setText(txtField[i], f.text, shownFields_[i]);
        setText(lblField[i], f.caption, shownCaptions_[i]);
        QRect l = lblField[i]->geometry();
        l.setWidth(layoutUnitsToPixels(f.labelWidth));
        lblField[i]->setGeometry(l);
        QRect t = txtField[i]->geometry();
        t.moveLeft(layoutUnitsToPixels(f.textboxLeft));
        t.setWidth(layoutUnitsToPixels(f.textboxWidth));
        txtField[i]->setGeometry(t);
    }

    const WindowColors& c = state_.colors;
    paintBackground(centralWidget(), c.back);
    for (QLabel* l : {lblListName, lblName, lblAlias})
        paintLabel(l, c.labelBack, c.labelText);
    for (QLabel* l : lblField)
        paintLabel(l, c.labelBack, c.labelText);
    paintTextBox(txtListName, c.textboxBack, c.textboxText);
    for (QLineEdit* t : txtField)
        paintTextBox(t, c.textboxBack, c.textboxText);

    for (const Follower& f : followers_) {
        if (f.action) f.action->setEnabled(state_.enabled(f.flag));
        if (f.widget) f.widget->setEnabled(state_.enabled(f.flag));
    }

    // "&Undo Delete Name": the item and its access key as the language has them, the step's name.
    menuUndo->setText(history_.canUndo() ? tr("&Undo %1").arg(stepName(history_.undoStep()))
                                         : tr("&Undo"));
    menuUndo->setEnabled(history_.canUndo());
    menuRedo->setText(history_.canRedo() ? tr("R&edo %1").arg(stepName(history_.redoStep()))
                                         : tr("R&edo"));
    menuRedo->setEnabled(history_.canRedo());

    // A new message is told to a screen reader as it shows; the focus stays where it is. A
    // command tells its outcome at its end, every time.
    const QString status = outcomeText(state_.status);
    if (commands_ == 0 && (status != statusLine->text() || tellStatus_)) {
        announce(this, status);
        tellStatus_ = false;
    }
    statusLine->setWords(outcomeWords(state_.status));
    showFieldsNotSaved();
}

void frmMain::beginCommand() {
    if (commands_++ > 0) return;
    // Each command's own outcome replaces the line.
    state_.status = {};
    typed_.reset();
    if (savedFields_.typing(state_)) {
        Typed t{{}, savedFields_.name()};
        for (int k = 1; k <= kFieldCount; ++k)
            t.texts[static_cast<std::size_t>(k - 1)] = state_.field(k).text;
        typed_ = std::move(t);
    }
}

void frmMain::endCommand() {
    if (--commands_ > 0) {
        render();
        return;
    }
    // Typing the command threw away: neither in the boxes any more nor saved. It is told
    // before the command's own news (Add Name empties the boxes and is done).
    if (typed_ && state_.status.success() && typed_->texts != savedFields_.texts()) {
        bool shown = true;
        for (int k = 1; k <= kFieldCount; ++k)
            shown = shown && typed_->texts[static_cast<std::size_t>(k - 1)] == state_.field(k).text;
        if (!shown) {
            state_.status = Outcome::about(Happened::TypedFieldsDropped);
            state_.status.detail = typed_->name;
        }
    }
    typed_.reset();
    tellStatus_ = true;
    render();
}

void frmMain::stepItem(QComboBox* box, int by) {
    const TextList& items = box == cmbName ? state_.nameItems() : state_.aliasItems();
    const std::string& text = box == cmbName ? state_.nameText() : state_.aliasText();
    const int to = entryOf(box, items, text) + by;
    if (to < 0 || to >= box->count()) return;
    box->setCurrentIndex(to);
    emit box->activated(to);
}

void frmMain::showFieldsNotSaved() {
    lblFieldsNotSaved->setVisible(savedFields_.differ(state_));
}

void frmMain::onExit() {
    // Every window closes, once the main window may (the question when the fields are not
    // saved); nothing else is saved or asked.
    if (!close()) return;
    QApplication::closeAllWindows();
    QApplication::quit();
}

bool frmMain::mayClose(const std::function<UnsavedFieldsAnswer()>& ask) {
    return mayCloseMainWindow(savedFields_, state_, ask, [this] { onSave(); });
}

void frmMain::closeEvent(QCloseEvent* event) {
    // A window closed as the desktop session ends answers Save without asking.
    if (mayClose([this] {
            return qApp->isSavingSession() ? UnsavedFieldsAnswer::Save : askAboutUnsavedFields();
        }))
        CentredWindow::closeEvent(event);
    else
        event->ignore();
}

bool frmMain::endOfSession(const std::function<bool()>& mayAsk) {
    if (mayClose([] { return UnsavedFieldsAnswer::Save; })) return false;
    return mayAsk() && !mayClose([this] { return askAboutUnsavedFields(); });
}

UnsavedFieldsAnswer frmMain::askAboutUnsavedFields() {
    QMessageBox box(QMessageBox::Warning, windowTitle(), tr("The fields are not saved."),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("msgFieldsNotSaved"));
    box.setInformativeText(tr("Save them before closing?"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return UnsavedFieldsAnswer::Save;
    case QMessageBox::Discard:
        return UnsavedFieldsAnswer::Discard;
    default:
        return UnsavedFieldsAnswer::Cancel;
    }
}

// The commands. Each runs its core steps on the state and shows what they left.

void frmMain::onNew() {
    if (newList(state_, context_)) fieldsAsSaved();
    render();
}

void frmMain::onOpen() {
    showWindow<frmOpen>();
}

void frmMain::onClose() {
    closeList(state_);
    fieldsAsSaved();
    render();
}

void frmMain::onSave() {
    const SaveOutcome saved = saveCurrentList(state_, context_, &history_);
    if (saved == SaveOutcome::Saved) {
        fieldsAsSaved();
    } else if (saved == SaveOutcome::FieldsNotStored && savedFields_.differ(state_)) {
        // The list was written, but what was typed into the fields belongs to no name of it.
        state_.status = Outcome::about(Happened::FieldsNotStored);
    }
    render();
}

void frmMain::onSaveAs() {
    showWindow<frmSaveAs>();
}

void frmMain::onNameChosen(int index) {
    // Click: the chosen item becomes the box's text (no Change), then the selection runs.
    if (index < 0 || index >= static_cast<int>(state_.nameItems().size())) return;
    // Not chosen (the list could not be read): render puts the box back on the name it
    // showed, its text and its current item.
    if (chooseNameItem(state_, context_,
                       std::string(state_.nameItems()[static_cast<std::size_t>(index)])))
        fieldsAsSaved();
    render();
}

// Undo and Redo show the list as the file holds it afterwards; typing not saved stays.
void frmMain::onUndo() {
    history_.undo(state_, context_, savedFields_);
    render();
}

void frmMain::onRedo() {
    history_.redo(state_, context_, savedFields_);
    render();
}

// Button and menu item of each command land here; the core does the work, then the window
// shows the state it left. The keyboard focus then goes to the command's box, whatever had it
// (a clicked button that the command disabled would hand it on along the tab order).
void frmMain::onAddName() {
    addName(state_, context_, &history_);
    savedFields_.takeEmptied(state_);
    render();
    cmbName->setFocus();
}

void frmMain::onDeleteName() {
    deleteName(state_, context_, &history_);
    render();
    cmbName->setFocus();
}

// Rename only opens its window (or brings the open one to the front with its text);
// the window's Change does the work.
void frmMain::onRenameName() {
    showWindow<frmRename>(RenameKind::Name);
}

void frmMain::onAddAlias() {
    addAlias(state_, context_, &history_);
    render();
    cmbAlias->setFocus();
}

void frmMain::onDeleteAlias() {
    deleteAlias(state_, context_, &history_);
    render();
    cmbAlias->setFocus();
}

void frmMain::onRenameAlias() {
    showWindow<frmRename>(RenameKind::Alias);
}

// Each shows its window, or brings the open one to the front without loading it again.
void frmMain::onColors() {
    showWindow<frmColors>();
}
void frmMain::onFields() {
    showWindow<frmFields>();
}
void frmMain::onLayout() {
    showWindow<frmLayout>();
}

void frmMain::onListInfo() {
    showWindow<frmListInfo>();
}

void frmMain::onSearch() {
    showWindow<frmSearch>();
}

void frmMain::onExport() {
    showWindow<frmExport>();
}

void frmMain::onSaveAsText() {
    saveAsText(state(), context());
    render(); // the status line tells of a failed write
}

// File > Print: the Print window, modeless; brought forward when it is open already.
void frmMain::onPrint() {
    showWindow<frmPrint>();
}

// The three Help windows are modeless; showing one that is open brings it to the front.
void frmMain::onHelpBox() {
    showWindow<frmHelp>();
}
void frmMain::onNotes() {
    showWindow<frmNotes>();
}
void frmMain::onAbout() {
    showWindow<frmAbout>();
}

} // namespace quorlyn::ui
