// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmmain.h"

#include "ui/accessibility.h"
#include "ui/colors.h"
#include "ui/listtext.h"
#include "ui/qtext.h"
#include "ui/units.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListView>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStringList>

namespace quorlyn::ui {
namespace {

// The client area holds every designed control: the last field row ends at 5205 twips.
constexpr int kClientWidthTwips = 4320;
constexpr int kClientHeightTwips = 5325;

constexpr std::array<int, 9> kFieldTops = {2040, 2400, 2760, 3120, 3480, 3840, 4200, 4560, 4920};

template <typename W> W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// How much of an item its box's list shows: a name of many megabytes would take the list
// many seconds to measure each time it opens. Choosing the item still takes the whole text.
constexpr std::size_t kShownItemBytes = 4096;

QString itemCaption(std::string_view item) {
    if (item.size() <= kShownItemBytes) return qs(item);
    std::size_t cut = kShownItemBytes;
    while (cut > 0 && (static_cast<unsigned char>(item[cut]) & 0xC0) == 0x80)
        --cut; // not inside a character
    return qs(item.substr(0, cut)) + QChar(0x2026);
}

// Refills a box only when its items changed since it was last filled (SHOWN): comparing the
// texts as they are kept costs a fraction of converting every item, which a list with one
// huge name would otherwise pay on every keystroke.
template <typename Items> void setItems(QComboBox* box, const Items& items, Items& shown) {
    if (box->count() == static_cast<int>(items.size()) && items == shown) return;
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string_view item : items)
        texts.append(itemCaption(item));
    const QString text = box->currentText();
    box->clear();
    box->addItems(texts); // in one step: the alias box may get 10,000 items
    box->setEditText(text);
    shown = items;
}

// Sets a control's text only when the state's text or the control's may have changed since
// it was last shown, for the same reason: no converting of a huge text on every event.
template <typename Read, typename Write>
void showText(const std::string& text, ShownText& shown, Read read, Write write) {
    if (shown.valid && shown.text == text && shown.widget == read()) return;
    const QString t = qs(text);
    if (read() != t) write(t);
    shown = {text, read(), true};
}

void setText(QLineEdit* edit, const std::string& text, ShownText& shown) {
    showText(
        text, shown, [edit] { return edit->text(); },
        [edit](const QString& t) { edit->setText(t); });
}

void setText(QComboBox* box, const std::string& text, ShownText& shown) {
    showText(
        text, shown, [box] { return box->currentText(); },
        [box](const QString& t) { box->setEditText(t); });
}

// A field caption names its box as the box's buddy, and shows as written.
void setText(QLabel* label, const std::string& text, ShownText& shown) {
    showText(
        text, shown, [label] { return label->text(); },
        [label](const QString& t) { label->setText(literalCaption(t)); });
}

// After a box is filled or its text set, its current item is the one it shows (or none), so
// that the first Down arrow moves to the next item from there, or to the first item.
void pointAtShownItem(QComboBox* box) {
    const int current = box->currentIndex();
    if (current < 0 || box->itemText(current) == box->currentText()) return;
    const QSignalBlocker block(box);
    QLineEdit* edit = box->lineEdit();
    const QString text = edit->text();
    const int cursor = edit->cursorPosition();
    box->setCurrentIndex(-1);
    edit->setText(text);
    edit->setCursorPosition(cursor);
}

// The status line: a long path is shortened in its middle to fit the window, never widens
// it, and shows whole in the tooltip.
class StatusLine : public QLabel {
  public:
    using QLabel::QLabel;
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }
    QSize sizeHint() const override { return {0, QLabel::sizeHint().height()}; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = contentsRect();
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter,
                   fontMetrics().elidedText(text(), Qt::ElideMiddle, r.width()));
    }
};

// A text box undoes and redoes its own typing first; when it has none left, the keys are the
// list's Undo and Redo. A combo box hands its keys to its line edit without filters, so the
// combo box itself is watched as well.
class UndoKeys : public QObject {
  public:
    UndoKeys(QAction* undo, QAction* redo, QObject* parent)
        : QObject(parent), undo_(undo), redo_(redo) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (auto* box = qobject_cast<QComboBox*>(watched)) edit = box->lineEdit();
        if (!edit) return false;
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        const bool undoKey = undo_->shortcuts().contains(pressed);
        if (!undoKey && !redo_->shortcuts().contains(pressed)) return false;
        const bool own = undoKey ? edit->isUndoAvailable() : edit->isRedoAvailable();
        if (event->type() == QEvent::ShortcutOverride) {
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
    QAction* undo_;
    QAction* redo_;
};

} // namespace

frmMain::frmMain(FileContext context, QWidget* parent)
    : QMainWindow(parent), context_(std::move(context)) {
    setObjectName("frmMain");
    setWindowTitle("Quorlyn 2.1");
    buildControls();
    buildMenus();
    connectEvents();
    render();
    txtListName->setFocus();
}

void frmMain::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName("client");
    // At least the designed size; an enlarged window shows more of it, in the list's colour.
    client->setMinimumSize(twipsToPixels(kClientWidthTwips), twipsToPixels(kClientHeightTwips));
    setCentralWidget(client);

    auto label = [client](const char* name, const char* caption, QRect r) {
        auto* l = named(new QLabel(QString::fromUtf8(caption), client), name);
        l->setGeometry(r);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    };
    auto button = [client](const char* name, const char* caption, QRect r) {
        auto* b = named(new QPushButton(QString::fromUtf8(caption), client), name);
        b->setGeometry(r);
        b->setAutoDefault(false);
        return b;
    };
    auto combo = [client](const char* name, QRect r) {
        auto* c = named(new CaptionedComboBox(client), name);
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert); // Enter never adds the typed text as an item
        c->setCompleter(nullptr);                // no inline completion
        c->setDuplicatesEnabled(true);
        c->setGeometry(r);
        c->setFocusPolicy(Qt::StrongFocus); // the wheel gives no focus (see eventFilter)
        // A typed text that equals an item is no choice, even when the box has no current
        // item: only a click or the arrow keys choose (the box would choose it on Enter).
        QObject::disconnect(c->lineEdit(), &QLineEdit::editingFinished, c, nullptr);
        // Every item is one line of the same font: the list lays them out without measuring
        // each, which for 10,000 aliases is the difference between a slow drop-down and none.
        if (auto* list = qobject_cast<QListView*>(c->view())) list->setUniformItemSizes(true);
        refuseUncarriable(c->lineEdit());
        return c;
    };

    // The two wide labels lie behind their rows, so they are made first.
    lblName = label("lblName", "Name", twipsRect(120, 600, 4095, 615));
    lblAlias = label("lblAlias", "Alias'", twipsRect(120, 1320, 4095, 615));
    lblListName = label("lblListName", "List Name", twipsRect(120, 120, 855, 255));

    txtListName = named(new QLineEdit(client), "txtListName");
    txtListName->setGeometry(twipsRect(1200, 120, 3015, 285));
    refuseUncarriable(txtListName);
    lblListName->setBuddy(txtListName);

    Line1 = named(new QFrame(client), "Line1");
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Plain);
    Line1->setGeometry(QRect(0, twipsToPixels(480), twipsToPixels(4320), 1));

    cmbName = combo("cmbName", twipsRect(1200, 600, 3015, 315));
    lblName->setBuddy(cmbName);
    cmbName->lineEdit()->setAccessibleName(lblName->text());
    cmdNameAdd = button("cmdNameAdd", "Add", twipsRect(240, 960, 1215, 255));
    cmdDeleteName = button("cmdDeleteName", "Delete", twipsRect(1560, 960, 1215, 255));
    cmdRenameName = button("cmdRenameName", "Rename", twipsRect(2880, 960, 1215, 255));
    cmbAlias = combo("cmbAlias", twipsRect(1200, 1320, 3015, 315));
    lblAlias->setBuddy(cmbAlias);
    cmbAlias->lineEdit()->setAccessibleName(lblAlias->text());
    cmdAddAlias = button("cmdAddAlias", "Add", twipsRect(240, 1680, 1215, 255));
    cmdDeleteAlias = button("cmdDeleteAlias", "Delete", twipsRect(1560, 1680, 1215, 255));
    cmdRenameAlias = button("cmdRenameAlias", "Rename", twipsRect(2880, 1680, 1215, 255));

    for (int i = 0; i < 9; ++i) {
        const QByteArray l = "lblField" + QByteArray::number(i + 1);
        const QByteArray t = "txtField" + QByteArray::number(i + 1);
        lblField[i] = label(l.constData(), "", twipsRect(120, kFieldTops[i], 855, 255));
        txtField[i] = named(new QLineEdit(client), t.constData());
        txtField[i]->setGeometry(twipsRect(1200, kFieldTops[i], 3015, 285));
        refuseUncarriable(txtField[i]);
        lblField[i]->setBuddy(txtField[i]); // the box is named by the list's caption
    }

    // Tab order: list name, the two boxes, the nine fields, then the six buttons (22 to 27).
    QList<QWidget*> order = {txtListName, cmbName, cmbAlias};
    for (auto* t : txtField)
        order << t;
    order << cmdNameAdd << cmdDeleteName << cmdRenameName << cmdAddAlias << cmdDeleteAlias
          << cmdRenameAlias;
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);

    statusLine = named(new StatusLine(this), "statusLine");
    statusBar()->addWidget(statusLine, 1);
    lblFieldsNotSaved = named(new QLabel(tr("Fields not saved"), this), "lblFieldsNotSaved");
    lblFieldsNotSaved->setVisible(false);
    statusBar()->addPermanentWidget(lblFieldsNotSaved);
    statusBar()->setSizeGripEnabled(true);
}

QAction* frmMain::addItem(QMenu* menu, const char* objectName, const QString& caption,
                          const QKeySequence& shortcut) {
    auto* a = named(menu->addAction(caption), objectName);
    if (!shortcut.isEmpty()) {
        a->setShortcut(shortcut);
        // Shortcuts work wherever the focus is inside the main window.
        a->setShortcutContext(Qt::WindowShortcut);
    }
    addAction(a);
    return a;
}

void frmMain::buildMenus() {
    QMenuBar* bar = menuBar();
    menuFile = named(bar->addMenu("&File"), "menuFile");
    menuNew = addItem(menuFile, "menuNew", "&New", QKeySequence(Qt::CTRL | Qt::Key_N));
    menuOpen = addItem(menuFile, "menuOpen", "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O));
    menuClose = addItem(menuFile, "menuClose", "&Close");
    named(menuFile->addSeparator(), "z1");
    menuSave = addItem(menuFile, "menuSave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S));
    menuSaveAs = addItem(menuFile, "menuSaveAs", "Save &As...", QKeySequence(Qt::CTRL | Qt::Key_A));
    menuSaveAsText = addItem(menuFile, "menuSaveAsText", "Save as T&ext");
    named(menuFile->addSeparator(), "z2");
    menuPrint = addItem(menuFile, "menuPrint", "&Print", QKeySequence(Qt::CTRL | Qt::Key_P));
    named(menuFile->addSeparator(), "z3");
    menuExit = addItem(menuFile, "menuExit", "E&xit");

    menuEdit = named(bar->addMenu("&Edit"), "menuEdit");
    menuUndo = addItem(menuEdit, "menuUndo", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z));
    menuRedo = addItem(menuEdit, "menuRedo", "&Redo", QKeySequence(Qt::CTRL | Qt::Key_Y));
    menuRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    named(menuEdit->addSeparator(), "zUndo");
    menuAddName = addItem(menuEdit, "menuAddName", "&Add Name", QKeySequence(Qt::Key_F2));
    menuDeleteName = addItem(menuEdit, "menuDeleteName", "&Delete Name", QKeySequence(Qt::Key_F3));
    menuRenameName = addItem(menuEdit, "menuRenameName", "&Rename Name", QKeySequence(Qt::Key_F4));
    named(menuEdit->addSeparator(), "z107");
    menuAddAlias = addItem(menuEdit, "menuAddAlias", "A&dd Alias", QKeySequence(Qt::Key_F6));
    menuDeleteAlias =
        addItem(menuEdit, "menuDeleteAlias", "De&lete Alias", QKeySequence(Qt::Key_F7));
    menuRenameAlias =
        addItem(menuEdit, "menuRenameAlias", "Re&name Alias", QKeySequence(Qt::Key_F8));

    menuFormat = named(bar->addMenu("F&ormat"), "menuFormat");
    menuColors = addItem(menuFormat, "menuColors", "&Colors");
    menuFields = addItem(menuFormat, "menuFields", "&Fields");
    menuLayout = addItem(menuFormat, "menuLayout", "&Layout");

    menuTools = named(bar->addMenu("&Tools"), "menuTools");
    menuListInfo = addItem(menuTools, "menuListInfo", "&List Info");
    menuSearch = addItem(menuTools, "menuSearch", "&Search");

    menuHelp = named(bar->addMenu("&Help"), "menuHelp");
    menuHelpBox = addItem(menuHelp, "menuHelpBox", "Hel&p", QKeySequence(Qt::Key_F1));
    menuNotes = addItem(menuHelp, "menuNotes", "&Notes");
    menuAbout = addItem(menuHelp, "menuAbout", "&About");
}

void frmMain::connectEvents() {
    // Change: only what the user types; a text set by a command is a Change in the state.
    connect(txtListName, &QLineEdit::textEdited, this, [this](const QString& t) {
        state_.setListName(t.toStdString());
        // Another list name is another file, with a history of its own.
        history_.clear();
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
    connect(cmbName, qOverload<int>(&QComboBox::activated), this, &frmMain::onNameChosen);
    connect(cmbAlias, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        if (index < 0 || index >= static_cast<int>(state_.aliasItems().size())) return;
        state_.chooseAlias(std::string(state_.aliasItems()[static_cast<std::size_t>(index)]));
        render();
    });
    // What is typed into a field stays in the window until Save; the status bar says so.
    for (int i = 0; i < 9; ++i) {
        connect(txtField[i], &QLineEdit::textEdited, this, [this, i](const QString& t) {
            state_.field(i + 1).text = t.toStdString();
            showFieldsNotSaved();
        });
    }

    connect(menuNew, &QAction::triggered, this, &frmMain::onNew);
    connect(menuOpen, &QAction::triggered, this, &frmMain::onOpen);
    connect(menuClose, &QAction::triggered, this, &frmMain::onClose);
    connect(menuSave, &QAction::triggered, this, &frmMain::onSave);
    connect(menuSaveAs, &QAction::triggered, this, &frmMain::onSaveAs);
    connect(menuSaveAsText, &QAction::triggered, this, &frmMain::onSaveAsText);
    connect(menuPrint, &QAction::triggered, this, &frmMain::onPrint);
    connect(menuExit, &QAction::triggered, this, &frmMain::onExit);
    connect(menuUndo, &QAction::triggered, this, &frmMain::onUndo);
    connect(menuRedo, &QAction::triggered, this, &frmMain::onRedo);
    // Button and menu item of a command run the same steps.
    connect(menuAddName, &QAction::triggered, this, &frmMain::onAddName);
    connect(cmdNameAdd, &QPushButton::clicked, this, &frmMain::onAddName);
    connect(menuDeleteName, &QAction::triggered, this, &frmMain::onDeleteName);
    connect(cmdDeleteName, &QPushButton::clicked, this, &frmMain::onDeleteName);
    connect(menuRenameName, &QAction::triggered, this, &frmMain::onRenameName);
    connect(cmdRenameName, &QPushButton::clicked, this, &frmMain::onRenameName);
    connect(menuAddAlias, &QAction::triggered, this, &frmMain::onAddAlias);
    connect(cmdAddAlias, &QPushButton::clicked, this, &frmMain::onAddAlias);
    connect(menuDeleteAlias, &QAction::triggered, this, &frmMain::onDeleteAlias);
    connect(cmdDeleteAlias, &QPushButton::clicked, this, &frmMain::onDeleteAlias);
    connect(menuRenameAlias, &QAction::triggered, this, &frmMain::onRenameAlias);
    connect(cmdRenameAlias, &QPushButton::clicked, this, &frmMain::onRenameAlias);
    connect(menuColors, &QAction::triggered, this, &frmMain::onColors);
    connect(menuFields, &QAction::triggered, this, &frmMain::onFields);
    connect(menuLayout, &QAction::triggered, this, &frmMain::onLayout);
    connect(menuListInfo, &QAction::triggered, this, &frmMain::onListInfo);
    connect(menuSearch, &QAction::triggered, this, &frmMain::onSearch);
    connect(menuHelpBox, &QAction::triggered, this, &frmMain::onHelpBox);
    connect(menuNotes, &QAction::triggered, this, &frmMain::onNotes);
    connect(menuAbout, &QAction::triggered, this, &frmMain::onAbout);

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
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    // The wheel over the Name or Alias' box changes its choice only when the box has the
    // focus; otherwise it would choose a name the user only passed over.
    if (event->type() == QEvent::Wheel && (watched == cmbName || watched == cmbAlias) &&
        !static_cast<QWidget*>(watched)->hasFocus()) {
        event->ignore();
        return true;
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

void frmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (centred_) return;
    centred_ = true;
    if (QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

QAction* frmMain::actionFor(Control c) const {
    return findChild<QAction*>(QString::fromLatin1(controlName(c)));
}

QWidget* frmMain::widgetFor(Control c) const {
    return findChild<QWidget*>(QString::fromLatin1(controlName(c)));
}

void frmMain::render() {
    setText(txtListName, state_.listName(), shownListName_);
    setItems(cmbName, state_.nameItems(), shownNameItems_);
    setText(cmbName, state_.nameText(), shownNameText_);
    setItems(cmbAlias, state_.aliasItems(), shownAliasItems_);
    setText(cmbAlias, state_.aliasText(), shownAliasText_);
    pointAtShownItem(cmbName);
    pointAtShownItem(cmbAlias);

    for (int i = 0; i < 9; ++i) {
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

    for (int i = 0; i < kControlCount; ++i) {
        const auto c2 = static_cast<Control>(i);
        if (QAction* a = actionFor(c2))
            a->setEnabled(state_.enabled(c2));
        else if (QWidget* w = widgetFor(c2))
            w->setEnabled(state_.enabled(c2));
    }

    menuUndo->setText("&" + qs(history_.undoCaption()));
    menuUndo->setEnabled(history_.canUndo());
    menuRedo->setText("&" + qs(history_.redoCaption()));
    menuRedo->setEnabled(history_.canRedo());

    statusLine->setText(qs(state_.statusText));
    statusLine->setToolTip(statusLine->text());
    showFieldsNotSaved();
}

void frmMain::showFieldsNotSaved() {
    lblFieldsNotSaved->setVisible(savedFields_.differ(state_));
}

void frmMain::onExit() {
    // Ends at once: every window closes, nothing is saved and nothing is asked.
    QApplication::closeAllWindows();
    QApplication::quit();
}

} // namespace quorlyn::ui
