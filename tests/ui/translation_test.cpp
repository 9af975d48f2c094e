// SPDX-License-Identifier: GPL-3.0-or-later
// The program in other languages: every shipped translation complete and fitting every window,
// and a pseudo-language (each text bracketed and a third longer) proving that no text a person
// reads stays in English.
#include "app/commandline.h"
#include "app/filecommands.h"
#include "app/helptopics.h"
#include "app/translate.h"
#include "core/listfile.h"
#include "core/workdir.h"
#include "support/tempdir.h"
#include "ui/frmhelp.h"
#include "ui/frmmain.h"
#include "ui/frmprint.h"
#include "ui/frmsearch.h"
#include "ui/outcometext.h"
#include "ui/qtext.h"
#include "ui/translation.h"
#include "uitest.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyleOptionButton>
#include <QTimer>
#include <QToolButton>
#include <QXmlStreamReader>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <set>

namespace quorlyn::ui {
namespace {

const QStringList kShipped = {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};

// The program in one language while the object lives, then in English again.
class InLanguage {
  public:
    explicit InLanguage(const QString& language) {
        Translation& t = programTranslation();
        EXPECT_EQ(t.load({language}).section(u'_', 0, 0), language)
            << "no translation for " << language.toStdString();
        t.install();
    }
    ~InLanguage() {
        Translation& t = programTranslation();
        t.load({});
        t.install();
    }
};

// The messages of a translation file: context and source text to translation (empty for none).
using Messages = std::map<std::pair<QString, QString>, QString>;

Messages readTs(const QString& path) {
    Messages m;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&f);
    QString context, source, translation;
    bool unfinished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) context = xml.readElementText();
        if (xml.name() == QLatin1String("source")) source = xml.readElementText();
        if (xml.name() == QLatin1String("translation")) {
            unfinished =
                xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            translation = xml.readElementText();
            m[{context, source}] = unfinished ? QString() : translation;
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return m;
}

QString templatePath() {
    return QStringLiteral(QUORLYN_BINARY_DIR "/quorlyn.ts");
}

QString sourcePath(const QString& language) {
    return QStringLiteral(QUORLYN_SOURCE_DIR "/translations/quorlyn_") + language +
           QStringLiteral(".ts");
}

// Every text of the template (made from the sources by this build) has a finished translation
// in every shipped language. A text added to the program without one is named here, with the
// way to bring it in.
TEST(Translations, EveryTextOfTheProgramIsTranslated) {
    const Messages texts = readTs(templatePath());
    ASSERT_GT(texts.size(), 100u);
    for (const QString& language : kShipped) {
        const Messages tr = readTs(sourcePath(language));
        for (const auto& [key, none] : texts) {
            auto it = tr.find(key);
            EXPECT_TRUE(it != tr.end() && !it->second.isEmpty())
                << "translations/quorlyn_" << language.toStdString()
                << ".ts has no translation of \"" << key.second.toStdString() << "\" (context "
                << key.first.toStdString()
                << "); run cmake --build build --target quorlyn_update_translations and translate "
                   "it";
        }
    }
}

// What a translation must keep of its source: the placeholders, the line end of a terminal
// text, the leading spaces of an indented caption, no line of a help paragraph past the
// surface's width, one access key, and access keys that differ within each menu.
TEST(Translations, KeepWhatTheProgramReliesOn) {
    for (const QString& language : kShipped) {
        SCOPED_TRACE(language.toStdString());
        const Messages tr = readTs(sourcePath(language));
        for (const auto& [key, t] : tr) {
            if (t.isEmpty()) continue;
            const QString& s = key.second;
            const std::string where = key.first.toStdString() + ": " + t.toStdString();
            for (const QString& p : {QStringLiteral("%1"), QStringLiteral("%2")})
                EXPECT_EQ(s.contains(p), t.contains(p)) << where;
            EXPECT_EQ(s.endsWith(u'\n'), t.endsWith(u'\n')) << where;
            EXPECT_EQ(s.startsWith(u' '), t.startsWith(u' ')) << where;
            EXPECT_EQ(s.count(u'&') > 0, t.count(u'&') == 1) << where;
            if (key.first == QLatin1String(kHelpContext)) {
                for (const QString& line : t.split(u'\n'))
                    EXPECT_LE(static_cast<std::size_t>(line.size()), kHelpLineLength) << where;
            }
        }
    }
}

QString shownText(const QString& text) {
    QString t = text;
    // An access key's ampersand takes no room; "&&" shows one.
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(u'&');
    t.replace(u'\x01', u'&');
    return t;
}

// Every caption, button, check box and menu title of WINDOW whose text is wider than the room
// its control gives it at the control's font, and every two menus or items of a menu on one
// access key.
std::vector<std::string> cutTexts(QWidget* window) {
    std::vector<std::string> cut;
    auto report = [&](QWidget* w, const QString& line, int need, int room) {
        cut.push_back(window->objectName().toStdString() + "." + w->objectName().toStdString() +
                      " \"" + line.toStdString() + "\" needs " + std::to_string(need) +
                      " pixels, has " + std::to_string(room));
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window)) continue;
        const QFontMetrics fm(w->font());
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().isEmpty()) continue;
            const QStringList lines = l->text().split(u'\n');
            const int room = l->contentsRect().width();
            for (const QString& line : lines) {
                const int need = fm.horizontalAdvance(shownText(line));
                if (need > room) report(l, line, need, room);
            }
            const int high = static_cast<int>(lines.size()) * fm.height();
            if (lines.size() > 1 && high > l->contentsRect().height())
                report(l, l->text(), high, l->contentsRect().height());
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = b->text();
            const int room =
                b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width();
            const int need = fm.horizontalAdvance(shownText(b->text()));
            if (need > room) report(b, b->text(), need, room);
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            QStyleOptionButton opt;
            opt.initFrom(c);
            opt.text = c->text();
            const int room =
                c->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, c).width();
            const int need = fm.horizontalAdvance(shownText(c->text()));
            if (need > room) report(c, c->text(), need, room);
        } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            // Every menu's title shows on the bar: none is pushed into the overflow.
            for (QAction* a : bar->actions()) {
                const QRect r = bar->actionGeometry(a);
                if (r.isEmpty() || r.right() >= bar->width())
                    report(bar, a->text(), r.right() + 1, bar->width());
            }
            for (QToolButton* more : bar->findChildren<QToolButton*>())
                if (more->isVisibleTo(bar)) report(bar, QStringLiteral("(overflow)"), 1, 0);
            // An access key opens one menu of the bar, and runs one item of a menu.
            auto sameKeys = [&](const QList<QAction*>& actions) {
                std::map<QKeySequence, QString> taken;
                for (QAction* item : actions) {
                    const QKeySequence key = QKeySequence::mnemonic(item->text());
                    if (key.isEmpty()) continue;
                    auto [at, fresh] = taken.emplace(key, item->text());
                    // English keeps the one pair its design shares.
                    const QStringList designed = {QStringLiteral("&Delete Name"),
                                                  QStringLiteral("A&dd Alias")};
                    if (!fresh && designed.contains(at->second) && designed.contains(item->text()))
                        continue;
                    if (!fresh)
                        cut.push_back(window->objectName().toStdString() + ": \"" +
                                      item->text().toStdString() + "\" and \"" +
                                      at->second.toStdString() + "\" share an access key");
                }
            };
            sameKeys(bar->actions());
            for (QAction* menu : bar->actions())
                if (menu->menu()) sameKeys(menu->menu()->actions());
        }
    }
    return cut;
}

// A main window over a list with a name and an alias, so that every menu item opens its window.
class EveryWindow : public ::testing::Test {
  protected:
    quorlyn::testing::TempDir dir;
    FileContext ctx{dir.str()};
    std::unique_ptr<frmMain> w;

    void openMain() {
        ListData list;
        list.slot(1).name = "Sam";
        list.slot(1).setAlias(1, "Sammy");
        list.slot(1).setField(1, "Sam the Man");
        ASSERT_TRUE(saveList(ctx, withSeparator(dir.str()) + "Friends.lst", list));
        ASSERT_TRUE(writeWorkingDirectory(ctx, withSeparator(dir.str())));
        w = std::make_unique<frmMain>(FileContext(dir.str()));
        w->state().setListName("Friends.lst");
        w->state().chooseName("Sam");
        selectName(w->state(), ctx);
        w->state().setAliasText("Sammy");
        w->render();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }

    // Opens each window from its menu item, hands it to LOOK, and closes it.
    template <typename Look> void eachWindow(Look look) {
        look(static_cast<QWidget*>(w.get()));
        for (const char* item :
             {"menuOpen", "menuSaveAs", "menuRenameName", "menuRenameAlias", "menuColors",
              "menuFields", "menuLayout", "menuListInfo", "menuSearch", "menuHelpBox", "menuNotes",
              "menuPrint", "menuAbout"}) {
            SCOPED_TRACE(item);
            auto* a = w->findChild<QAction*>(QString::fromLatin1(item));
            ASSERT_NE(a, nullptr);
            const QWidgetList before = QApplication::topLevelWidgets();
            a->trigger();
            QWidget* window = nullptr;
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->isVisible() && t != w.get() && !before.contains(t) &&
                    !qobject_cast<QMenu*>(t))
                    window = t;
            ASSERT_NE(window, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
            look(window);
            window->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
};

TEST_F(EveryWindow, EnglishFitsItsBoxes) {
    openMain();
    eachWindow([](QWidget* window) {
        for (const std::string& c : cutTexts(window))
            ADD_FAILURE() << c;
    });
}

// The fonts of the texts a window fits to its room (the help topics, the notes): a translation
// that needed a smaller one than English would be harder to read.
std::map<std::string, double> fittedFonts(QWidget* window) {
    std::map<std::string, double> sizes;
    if (auto* help = qobject_cast<frmHelp*>(window))
        sizes["frmHelp.surface"] = help->surface->font().pointSizeF();
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->objectName().startsWith(QLatin1String("lblNotes")))
            sizes["frmNotes." + l->objectName().toStdString()] = l->font().pointSizeF();
    return sizes;
}

TEST_F(EveryWindow, EveryShippedLanguageFits) {
    openMain();
    std::map<std::string, double> english;
    eachWindow([&](QWidget* window) { english.merge(fittedFonts(window)); });
    ASSERT_FALSE(english.empty());
    w.reset();
    for (const QString& language : kShipped) {
        SCOPED_TRACE(language.toStdString());
        InLanguage in(language);
        openMain();
        eachWindow([&](QWidget* window) {
            for (const std::string& c : cutTexts(window))
                ADD_FAILURE() << c;
            for (const auto& [where, size] : fittedFonts(window))
                EXPECT_EQ(size, english[where])
                    << where << " needs a smaller font than in English: shorten its lines";
        });
        w.reset();
    }
}

// A desktop whose own font is larger and of another family (as a platform theme sets it for
// every program, and for buttons and labels apart) changes none of the windows: each looks
// as it does with the program's own font, to the pixel, in every language.
TEST_F(EveryWindow, TheDesktopsFontChangesNoWindow) {
    openMain();
    std::vector<QImage> plain;
    eachWindow([&](QWidget* window) { plain.push_back(window->grab().toImage()); });
    w.reset();

    const QFont app = QApplication::font();
    const QFont desktop(QStringLiteral("DejaVu Serif"), 14);
    QApplication::setFont(desktop);
    QApplication::setFont(desktop, "QPushButton");
    QApplication::setFont(desktop, "QLabel");
    openMain();
    std::size_t n = 0;
    eachWindow([&](QWidget* window) {
        ASSERT_LT(n, plain.size());
        EXPECT_TRUE(window->grab().toImage() == plain[n++]) << "the desktop's font changed it";
        for (const std::string& c : cutTexts(window))
            ADD_FAILURE() << c;
    });
    for (const QString& language : kShipped) {
        SCOPED_TRACE(language.toStdString());
        w.reset();
        InLanguage in(language);
        openMain();
        eachWindow([](QWidget* window) {
            for (const std::string& c : cutTexts(window))
                ADD_FAILURE() << c;
        });
    }
    w.reset();
    QApplication::setFont(app);
}

// What the program writes is data, the same in every language: a new list with its
// captions, the list after a name is added and saved, and Save as Text's file.
TEST(Translations, TheFilesAreTheSameInEveryLanguage) {
    const auto written = [](const QString& language) {
        std::optional<InLanguage> in;
        if (!language.isEmpty()) in.emplace(language);
        quorlyn::testing::TempDir dir;
        FileContext ctx{dir.str()};
        EXPECT_TRUE(writeWorkingDirectory(ctx, withSeparator(dir.str())));
        frmMain w{FileContext(dir.str())};
        w.menuNew->trigger();
        w.state().setListName("Friends");
        w.menuSave->trigger();
        w.state().setNameText("Sam");
        w.render();
        w.cmdNameAdd->click();
        w.state().chooseName("Sam");
        selectName(w.state(), ctx);
        w.render();
        w.menuSaveAsText->trigger();
        return std::pair{quorlyn::testing::readBytes(dir / "Friends.lst"),
                         quorlyn::testing::readBytes(dir / "Friends.txt")};
    };
    const auto english = written({});
    ASSERT_NE(english.first.find("Nickname"), std::string::npos);
    ASSERT_NE(english.first.find("Sam"), std::string::npos);
    ASSERT_NE(english.second.find("Sam"), std::string::npos);
    for (const QString& language : kShipped) {
        SCOPED_TRACE(language.toStdString());
        const auto translated = written(language);
        EXPECT_TRUE(translated.first == english.first) << "the list file differs";
        EXPECT_TRUE(translated.second == english.second) << "Save as Text's file differs";
    }
}

// The pseudo-language: every text the template knows, each line bracketed and a third longer.
// A text the windows show that did not come through a translation, or that the template does
// not know (so no translator would ever see it), stays as it was and is found.
constexpr char16_t kOpen = u'\u27E6';
constexpr char16_t kClose = u'\u27E7';

QString pseudo(const QString& source) {
    QStringList lines = source.split(u'\n');
    for (QString& line : lines) {
        const qsizetype indent =
            line.size() - QString(line).remove(QRegularExpression(QStringLiteral("^ +"))).size();
        const QString text = line.mid(indent);
        if (text.isEmpty()) continue;
        line = line.left(indent) + kOpen + text + QString((text.size() + 2) / 3, u'~') + kClose;
    }
    return lines.join(u'\n');
}

class PseudoTranslator : public QTranslator {
  public:
    PseudoTranslator() {
        for (const auto& [key, none] : readTs(templatePath()))
            known_.insert(key);
    }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (!known_.count({QString::fromUtf8(context), QString::fromUtf8(source)})) return {};
        return pseudo(QString::fromUtf8(source));
    }

  private:
    std::set<std::pair<QString, QString>> known_;
};

// The program in the pseudo-language while the object lives.
class InPseudoLanguage {
  public:
    InPseudoLanguage() {
        programTranslation().load({});
        programTranslation().install();
        QCoreApplication::installTranslator(&pseudo_);
    }
    ~InPseudoLanguage() { QCoreApplication::removeTranslator(&pseudo_); }

  private:
    PseudoTranslator pseudo_;
};

// The texts of one line that are not the program's: the list's own (its names, aliases,
// values and captions), its file's name and folder, numbers and the program's name.
class Untranslated {
  public:
    explicit Untranslated(QStringList data) : data_(std::move(data)) {
        // The longest first, so that a path goes before the file name in it.
        std::sort(data_.begin(), data_.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });
    }
    // What of TEXT is neither pseudo-language nor data; empty when nothing.
    QString leftIn(const QString& text) const {
        QString rest = text;
        // Innermost first: a translated text may hold another one (a step's name in a line).
        const QRegularExpression translated(
            QStringLiteral("\\x{27E6}[^\\x{27E6}\\x{27E7}]*\\x{27E7}"));
        for (qsizetype before = -1; before != rest.size();) {
            before = rest.size();
            rest.remove(translated);
        }
        for (const QString& d : data_)
            rest.remove(d);
        return rest.contains(QRegularExpression(QStringLiteral("[[:alpha:]]"))) ? rest : QString();
    }

  private:
    QStringList data_;
};

// Every text a person reads in WINDOW, as "where: text".
std::vector<std::pair<std::string, QString>> visibleTexts(QWidget* window) {
    std::vector<std::pair<std::string, QString>> texts;
    const std::string name = window->objectName().toStdString();
    texts.push_back({name + " title", window->windowTitle()});
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window)) continue;
        const std::string where = name + "." + w->objectName().toStdString();
        if (auto* l = qobject_cast<QLabel*>(w)) texts.push_back({where, l->text()});
        if (auto* b = qobject_cast<QAbstractButton*>(w)) texts.push_back({where, b->text()});
        if (auto* e = qobject_cast<QLineEdit*>(w)) texts.push_back({where, e->placeholderText()});
        if (auto* s = qobject_cast<WidgetSurface*>(w))
            for (const TextRun& r : s->runs())
                texts.push_back({where + " line " + std::to_string(r.line), qs(r.text)});
        if (auto* bar = qobject_cast<QMenuBar*>(w))
            for (QAction* menu : bar->actions()) {
                texts.push_back({where + " menu", menu->text()});
                if (menu->menu())
                    for (QAction* item : menu->menu()->actions())
                        texts.push_back(
                            {where + " " + item->objectName().toStdString(), item->text()});
            }
        texts.push_back({where + " tool tip", w->toolTip()});
        texts.push_back({where + " accessible name", w->accessibleName()});
        texts.push_back({where + " accessible description", w->accessibleDescription()});
    }
    return texts;
}

class PseudoLanguage : public EveryWindow {
  protected:
    InPseudoLanguage in;

    Untranslated data() const {
        QStringList d = {QString::fromStdString(dir.str()), QStringLiteral("Friends.lst"),
                         QStringLiteral("Friends"), QStringLiteral("Quorlyn")};
        d << QStringLiteral("Sam the Man") << QStringLiteral("Sammy") << QStringLiteral("Sam")
          << QStringLiteral("Bob") << QStringLiteral("Bea");
        for (const char* caption : kDefaultCaptions)
            d << QString::fromUtf8(caption);
        return Untranslated(d);
    }

    void expectTranslated(QWidget* window) {
        const Untranslated untranslated = data();
        for (const auto& [where, text] : visibleTexts(window))
            for (const QString& line : text.split(u'\n')) {
                const QString left = untranslated.leftIn(line);
                EXPECT_TRUE(left.isEmpty())
                    << where << " shows \"" << line.toStdString() << "\": \"" << left.toStdString()
                    << "\" is not translated";
            }
    }
};

// Every window with what it draws: the help topics, the search's results and the print
// preview, and the main window's Undo and Redo with a step to take.
TEST_F(PseudoLanguage, EveryWindowShowsOnlyTranslatedTextsAndData) {
    openMain();
    // Two names added and one taken back: Undo and Redo each have a step.
    for (const char* name : {"Bob", "Bea"}) {
        w->state().setNameText(name);
        w->render();
        w->cmdNameAdd->click();
    }
    w->menuUndo->trigger();
    w->state().chooseName("Sam");
    selectName(w->state(), ctx);
    w->state().setAliasText("Sammy");
    w->render();
    ASSERT_TRUE(w->menuUndo->isEnabled() && w->menuRedo->isEnabled());
    ASSERT_TRUE(w->windowTitle().startsWith(kOpen)) << "the pseudo-language is not in use";
    eachWindow([this](QWidget* window) {
        if (auto* help = qobject_cast<frmHelp*>(window)) {
            for (QPushButton* topic :
                 {help->cmdHelp1, help->cmdHelp2, help->cmdHelp3, help->cmdHelp4, help->cmdHelp5}) {
                topic->click();
                ASSERT_FALSE(help->surface->runs().empty());
                expectTranslated(window);
            }
            return;
        }
        if (auto* search = qobject_cast<frmSearch*>(window)) {
            for (const char* text : {"Sam", "Sammy", "Sam the Man"}) {
                search->txtSearch->setText(QString::fromLatin1(text));
                emit search->txtSearch->textEdited(search->txtSearch->text());
                search->cmdSearch->click();
                ASSERT_FALSE(search->surface->runs().empty()) << text;
                expectTranslated(window);
            }
            return;
        }
        if (auto* print = qobject_cast<frmPrint*>(window)) {
            print->ckbAlias->setChecked(true);
            for (QCheckBox* b : print->ckbField)
                b->setChecked(true);
            print->refresh();
            ASSERT_FALSE(print->preview->runs().empty());
        }
        expectTranslated(window);
    });
}

// The question on closing with the fields not saved: its texts and its buttons (the toolkit's,
// from Qt's own translation, which the pseudo-language leaves as they are, so they are only
// checked to be there).
TEST_F(PseudoLanguage, TheCloseQuestionIsTranslated) {
    openMain();
    w->txtField[0]->setFocus();
    quorlyn::testing::typeText(w->txtField[0], QStringLiteral("typed"));
    ASSERT_TRUE(w->lblFieldsNotSaved->isVisible());
    bool asked = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &look, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        look.stop();
        asked = true;
        const Untranslated untranslated = data();
        for (const QString& t : {box->windowTitle(), box->text(), box->informativeText()})
            EXPECT_TRUE(untranslated.leftIn(t).isEmpty()) << t.toStdString();
        for (QAbstractButton* b : box->buttons())
            EXPECT_FALSE(b->text().isEmpty());
        box->button(QMessageBox::Cancel)->click();
    });
    look.start(10);
    w->menuExit->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(w->isVisible());
}

// The status line of every outcome a command can come to, with every fault it can give.
TEST_F(PseudoLanguage, EveryStatusLineIsTranslated) {
    const QString path = QString::fromStdString(dir / "Friends.lst");
    const Untranslated untranslated({path, QStringLiteral("Friends.lst"), QStringLiteral("Sam"),
                                     QString::fromLocal8Bit(std::strerror(EACCES)),
                                     QStringLiteral("dir.dat"), QStringLiteral("Quorlyn")});
    for (int f = static_cast<int>(FaultKind::None); f <= static_cast<int>(FaultKind::KeepsChanging);
         ++f) {
        Fault fault = Fault::of(static_cast<FaultKind>(f));
        fault.error = EACCES;
        fault.folder = "Sam";
        for (int h = static_cast<int>(Happened::Nothing) + 1;
             h <= static_cast<int>(Happened::NotANumber); ++h) {
            Outcome o = Outcome::about(static_cast<Happened>(h), dir / "Friends.lst");
            o.fault = fault;
            o.detail = "Sam";
            o.count = 3;
            o.character = U'\u0101';
            for (const bool redo : {false, true}) {
                o.redo = redo;
                const QString line = outcomeText(o);
                EXPECT_FALSE(line.isEmpty()) << "outcome " << h;
                EXPECT_TRUE(untranslated.leftIn(line).isEmpty())
                    << "outcome " << h << ", fault " << f << ": " << line.toStdString();
            }
        }
    }
    // And every reason the printer can give (the spooler's own words aside).
    for (int k = static_cast<int>(PrintFault::Kind::None);
         k <= static_cast<int>(PrintFault::Kind::Refused); ++k) {
        Outcome o = Outcome::about(Happened::PrintFailed);
        o.printFault = {static_cast<PrintFault::Kind>(k), "Sam", {}};
        const QString line = outcomeText(o);
        EXPECT_TRUE(untranslated.leftIn(line).isEmpty())
            << "printer fault " << k << ": " << line.toStdString();
    }
}

// --help, --version and a usage message on the terminal.
TEST_F(PseudoLanguage, TheTerminalsTextsAreTranslated) {
    const Untranslated untranslated({QStringLiteral("quorlyn"), QStringLiteral("Quorlyn"),
                                     QStringLiteral("--help"), QStringLiteral("--version"),
                                     QStringLiteral("--bogus"), QStringLiteral("2.1"),
                                     QStringLiteral("Copyright (C) 2026 The Quorlyn developers")});
    for (const char* option : {"--help", "--version", "--bogus"}) {
        const CommandLine c = parseCommandLine({option});
        for (const QString& line : qs(c.out + c.err).split(u'\n'))
            EXPECT_TRUE(untranslated.leftIn(line).isEmpty())
                << option << ": " << line.toStdString();
    }
}

} // namespace
} // namespace quorlyn::ui
