// SPDX-License-Identifier: GPL-3.0-or-later
// The Print window and the printer surface. Printing goes to PDF files through the same
// printer surface the system printer gets, and the text is read back with pdftotext.
#include "ui/frmmain.h"
#include "ui/frmprint.h"
#include "ui/printersurface.h"
#include "ui/spooler.h"

#include "core/listfile.h"
#include "core/workdir.h"
#include "support/tempdir.h"
#include "uitest.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <filesystem>
#include <iostream>

namespace quorlyn::ui {
namespace {

using quorlyn::testing::control;
using quorlyn::testing::TempDir;
using quorlyn::testing::tx;

// Runs one of poppler's tools and gives its standard output.
QString poppler(const char* tool, const QStringList& args) {
    const QString exe = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    EXPECT_FALSE(exe.isEmpty()) << tool << " is missing (Debian: poppler-utils)";
    if (exe.isEmpty()) return {};
    QProcess p;
    p.start(exe, args);
    EXPECT_TRUE(p.waitForFinished(60000)) << tool;
    EXPECT_EQ(p.exitCode(), 0) << tool << ": " << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList pdfLines(const QString& pdf) {
    return poppler("pdftotext", {"-layout", pdf, "-"}).split('\n');
}

int pdfPages(const QString& pdf) {
    const auto m = QRegularExpression(R"(Pages:\s+(\d+))").match(poppler("pdfinfo", {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// A word as pdftotext places it, in points from the page's top-left corner.
struct Word {
    int page;
    double xMin, yMin, xMax, yMax;
    QString text;
};
struct Page {
    double width, height;
};

std::vector<Word> pdfWords(const QString& pdf, std::vector<Page>* pages = nullptr) {
    const QString html = poppler("pdftotext", {"-bbox", pdf, "-"});
    static const QRegularExpression pageRe(R"re(<page width="([\d.]+)" height="([\d.]+)")re");
    static const QRegularExpression wordRe(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Word> words;
    int page = 0;
    for (const QString& line : html.split('\n')) {
        if (auto m = pageRe.match(line); m.hasMatch()) {
            ++page;
            if (pages) pages->push_back({m.captured(1).toDouble(), m.captured(2).toDouble()});
        } else if (auto w = wordRe.match(line); w.hasMatch()) {
            words.push_back({page, w.captured(1).toDouble(), w.captured(2).toDouble(),
                             w.captured(3).toDouble(), w.captured(4).toDouble(), w.captured(5)});
        }
    }
    return words;
}

const Word* findWord(const std::vector<Word>& words, const QString& text, int nth = 0) {
    for (const Word& w : words)
        if (w.text == text && nth-- == 0) return &w;
    return nullptr;
}

// A full list: 100 names with 100 aliases each, of many lengths (some with spaces, some wider
// than a line of paper), and long field values. Slot 1 is Ann Example, nicknamed annie, whose
// first alias is ann_on_paper; slot 3 is Bob Example. The comments hold letters a font may
// join into one glyph (ff, fi), which must still read back as text.
ListData fullList() {
    ListData list;
    for (int k = 1; k <= 9; ++k)
        list.layout(k).fieldName = kDefaultCaptions.at(k - 1);
    const std::string comment =
        "Met at the harbour market by the cliffs on a fine Tuesday; likes sailing, "
        "old maps, strong tea and long walks along the northern hills";
    for (int i = 1; i <= kSlotCount; ++i) {
        NameSlot& slot = list.slot(i);
        const std::string n = std::to_string(i);
        slot.name = i == 1 ? "Ann Example" : i == 3 ? "Bob Example" : "Person number " + n;
        slot.setField(1, i == 1 ? "annie" : "nick" + n);
        slot.setField(2, std::to_string(20 + i % 50));
        slot.setField(5, "person.number." + n + "@a-rather-long-domain-name.example.org");
        slot.setField(6, "Town " + n);
        slot.setField(7, comment + " (" + n + ")");
        slot.setField(9, "chat" + n);
        for (int j = 1; j <= kAliasCount; ++j) {
            const std::string m = std::to_string(j);
            std::string alias = "nick" + n + "-" + m;
            if (j % 7 == 0) alias = "the " + n + " of " + m;
            if (j % 23 == 0) alias = "long" + n + "x" + m + std::string(140, 'q') + "end" + m;
            slot.setAlias(j, i == 1 && j == 1 ? "ann_on_paper" : alias);
        }
    }
    return list;
}

// The text of a printed listing, page by page, without what each page carries besides: the
// foot on its last line ("NAME   Page N of M", which must number the pages right) and a name
// repeated at its top, marked as continued.
QString bodyOf(const QString& pdf, const QString& listName) {
    QStringList pages = poppler("pdftotext", {"-layout", pdf, "-"}).split(u'\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    const QString number = QRegularExpression::escape(tx("Listing", "Page %1 of %2"))
                               .replace(QRegularExpression::escape("%1"), QStringLiteral("(\\d+)"))
                               .replace(QRegularExpression::escape("%2"), QStringLiteral("(\\d+)"));
    const QRegularExpression foot(u'^' + QRegularExpression::escape(listName) +
                                  QStringLiteral("\\s+") + number + u'$');
    const QString marker = tx("Listing", "%1 (continued)").arg(QString()).trimmed();
    QString body;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        QStringList lines = pages[p].split(u'\n');
        while (!lines.isEmpty() && lines.back().trimmed().isEmpty())
            lines.removeLast();
        EXPECT_FALSE(lines.isEmpty()) << "page " << p + 1;
        if (lines.isEmpty()) continue;
        const auto m = foot.match(lines.back().trimmed());
        EXPECT_TRUE(m.hasMatch()) << "page " << p + 1 << ": " << lines.back().toStdString();
        EXPECT_EQ(m.captured(1).toInt(), p + 1);
        EXPECT_EQ(m.captured(2).toInt(), pages.size());
        lines.removeLast();
        if (p > 0 && !lines.isEmpty() && lines.front().trimmed().endsWith(marker))
            lines.removeFirst();
        body += lines.join(u'\n') + u'\n';
    }
    return body;
}

// Every name, every field value (all boxes checked) and every alias of the list, whole and in
// order, is in the PDF's text, the pages numbered. The text is read with spaces, line ends and
// page ends taken out, so a value continued on the next line or page reads as one.
void expectWholeListIn(const QString& pdf, const ListData& list, const QString& listName) {
    const auto flat = [](QString text) {
        static const QRegularExpression space(QStringLiteral("\\s+"));
        return text.normalized(QString::NormalizationForm_KC).remove(space);
    };
    const QString text = flat(bodyOf(pdf, listName));
    ASSERT_FALSE(text.isEmpty());
    qsizetype at = 0;
    // Each piece after the one before: a piece missing, cut or out of place is found.
    const auto next = [&](const std::string& piece) {
        const QString want = flat(QString::fromStdString(piece));
        const qsizetype found = text.indexOf(want, at);
        if (found < 0) return false;
        at = found + want.size();
        return true;
    };
    int names = 0, aliases = 0;
    for (int i = 1; i <= kSlotCount; ++i) {
        const NameSlot& slot = list.slot(i);
        if (slot.name.empty()) continue;
        ++names;
        EXPECT_TRUE(next(slot.name)) << slot.name;
        for (int k = 1; k <= 9; ++k) {
            if (slot.field(k).empty()) continue;
            EXPECT_TRUE(next(std::string(slot.field(k)))) << "field " << k << " of " << slot.name;
        }
        for (int j = 1; j <= kAliasCount; ++j)
            if (!slot.alias(j).empty()) {
                EXPECT_TRUE(next(std::string(slot.alias(j)) + ","))
                    << "alias " << j << " of " << slot.name;
                ++aliases;
            }
    }
    EXPECT_EQ(at, text.size()) << "after the last alias: " << text.mid(at).toStdString();
    std::cout << "on paper: " << names << " names, " << aliases << " aliases" << std::endl;
}

std::unique_ptr<QPrinter> pdfPrinter(const QString& file,
                                     const QPageSize& size = QPageSize(QPageSize::A4)) {
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(file);
    p->setPageSize(size);
    return p;
}

// The listing laid out on the surface's paper and printed.
bool printOn(PrinterSurface& paper, const std::string& path, const ListData& list,
             const PrintWindowState& boxes) {
    return paper.print(layOutOnPaper(paper, "List", path, list, boxes));
}

// A list in a temporary directory, shown in a main window as the current list "Friends".
class PrintTest : public ::testing::Test {
  protected:
    TempDir dir;
    FileContext ctx{dir.str()};
    frmMain w{FileContext(dir.str())};

    void SetUp() override {
        ASSERT_TRUE(writeWorkingDirectory(ctx, withSeparator(dir.str())));
        w.state().setListName("Friends");
        w.render();
    }
    void TearDown() override {
        if (auto* p = w.openWindow<frmPrint>()) delete p;
    }
    QString pdf(const char* name) const { return QString::fromStdString(dir / name); }
    void save(const ListData& list) { ASSERT_TRUE(saveList(ctx, dir / "Friends.lst", list)); }

    static ListData friends() {
        ListData list;
        for (int k = 1; k <= 9; ++k)
            list.layout(k).fieldName = kDefaultCaptions.at(k - 1);
        list.layout(1).fieldName = "Handle";
        list.slot(2).name = "Ann";
        list.slot(2).setField(1, "annie");
        list.slot(2).setField(2, "33");
        list.slot(2).setField(9, "irc");
        list.slot(2).setAlias(1, "ann_x");
        list.slot(2).setAlias(4, "nightowl");
        list.slot(7).name = "Bob";
        list.slot(7).setField(6, "Leeds");
        return list;
    }

    frmPrint* open() {
        w.menuPrint->trigger();
        frmPrint* p = w.openWindow<frmPrint>();
        EXPECT_NE(p, nullptr);
        if (p) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(p));
        }
        return p;
    }
};

TEST_F(PrintTest, OpensWithItsControlsInPlaceAndDrawsNothing) {
    ListData list = friends();
    list.layout(4).fieldName = "Phone & Fax";
    save(list);
    frmPrint* p = open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->ckbField[3]->text(), "Phone && Fax"); // shown with its "&", no access key
    EXPECT_TRUE(p->isWindow());
    EXPECT_EQ(p->parentWidget(), nullptr); // a window of its own in the task bar
    EXPECT_EQ(p->windowTitle(), tx("quorlyn::ui::frmPrint", "Print"));
    EXPECT_EQ(p->ckbField[0]->text(), "Handle");
    EXPECT_EQ(p->ckbField[8]->text(), "Chat Type");
    EXPECT_EQ(control<QLabel>(p, "ckbList")->text(), tx("      List Name"));
    EXPECT_EQ(control<QLabel>(p, "ckbName")->text(), tx("      Name"));
    EXPECT_EQ(p->ckbAlias->text(), tx("quorlyn::ui::frmPrint", "Alias'"));
    EXPECT_FALSE(p->ckbAlias->isChecked());
    for (auto* b : p->ckbField)
        EXPECT_FALSE(b->isChecked());
    EXPECT_TRUE(p->preview->runs().empty());
    // Positions in twips / 15.
    EXPECT_EQ(p->cmdPrint->geometry(), QRect(552, 8, 49, 33));
    EXPECT_EQ(p->cmdCancel->geometry(), QRect(608, 8, 49, 33));
    EXPECT_EQ(p->ckbAlias->geometry(), QRect(552, 96, 105, 17));
    EXPECT_EQ(p->ckbField[8]->geometry(), QRect(552, 312, 105, 17));
    EXPECT_EQ(p->Line1->geometry().left(), 544);
    EXPECT_EQ(p->Line3->geometry().top(), 39);
    EXPECT_TRUE(p->rect().contains(p->ckbField[8]->geometry()));
    EXPECT_TRUE(p->rect().contains(p->cmdCancel->geometry()));
    // The header line ends at Line2, the two caption lines at Line3.
    EXPECT_LE(p->preview->lineHeight(), p->Line2->geometry().top());
    EXPECT_LE(3 * p->preview->lineHeight(), p->Line3->geometry().top());
    EXPECT_GE(3 * p->preview->lineHeight(), p->Line3->geometry().top() - 3);
    // The boxes and the two labels on their grey, right of their captions.
    const QImage shot = p->grab().toImage();
    const QPoint grey[] = {{650, 56}, {650, 80}, {650, 104}, {650, 320}};
    for (const QPoint& at : grey)
        EXPECT_EQ(shot.pixelColor(at), QColor(0xE0, 0xE0, 0xE0)) << at.y();
    EXPECT_EQ(shot.pixelColor(300, 200), QColor(Qt::white));
}

TEST_F(PrintTest, EveryOpeningStartsUnchecked) {
    save(friends());
    frmPrint* p = open();
    ASSERT_NE(p, nullptr);
    QTest::mouseClick(p->ckbAlias, Qt::LeftButton);
    ASSERT_TRUE(p->ckbAlias->isChecked());
    EXPECT_EQ(open(), p); // showing it again only brings it forward
    EXPECT_TRUE(p->ckbAlias->isChecked());

    QTest::mouseClick(p->cmdCancel, Qt::LeftButton);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.openWindow<frmPrint>(), nullptr);
    frmPrint* again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->ckbAlias->isChecked());
}

TEST_F(PrintTest, AListThatCannotBeReadStillOpensWithTheDesignCaptions) {
    w.state().setListName("Never saved");
    frmPrint* p = open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->ckbField[0]->text(), "Nickname");
    QTest::mouseClick(p->ckbField[0], Qt::LeftButton);
    EXPECT_TRUE(p->preview->runs().empty());
}

TEST_F(PrintTest, AClickRedrawsFromTheFileAsSaved) {
    save(friends());
    frmPrint* p = open();
    ASSERT_NE(p, nullptr);
    QTest::mouseClick(p->ckbField[0], Qt::LeftButton);
    QTest::mouseClick(p->ckbAlias, Qt::LeftButton);
    const auto& runs = p->preview->runs();
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(QString::fromStdString(runs[0].text),
              tx("List Name = ") + QString::fromStdString(dir / "Friends.lst"));
    const auto has = [&](const std::string& text, std::int32_t color) {
        return std::any_of(runs.begin(), runs.end(),
                           [&](const TextRun& r) { return r.text == text && r.color == color; });
    };
    EXPECT_TRUE(has("Ann", textcolor::Red));
    EXPECT_TRUE(has("annie", textcolor::Black));
    EXPECT_TRUE(has("nightowl, ", textcolor::Blue));
    EXPECT_FALSE(has("33", textcolor::Black)); // field 2 is not checked

    // Saved meanwhile: a click on the free surface shows it, captions included.
    ListData changed = friends();
    changed.layout(2).fieldName = "Years";
    changed.slot(1).name = "Cy";
    save(changed);
    // The click is the preview's alone: the window under it does not redraw a second time.
    struct ReleaseCounter : QObject {
        int releases = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            releases += e->type() == QEvent::MouseButtonRelease;
            return false;
        }
    } window;
    p->installEventFilter(&window);
    QTest::mouseClick(p->preview, Qt::LeftButton, {}, QPoint(300, 250));
    p->removeEventFilter(&window);
    EXPECT_EQ(window.releases, 0);
    EXPECT_EQ(p->ckbField[1]->text(), "Years");
    EXPECT_TRUE(has("Years", textcolor::Black));
    EXPECT_TRUE(has("Cy", textcolor::Red));
    // A click between the controls right of Line1 is a click on the free surface too.
    changed.slot(1).name = "Di";
    save(changed);
    QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(600, 330));
    EXPECT_TRUE(has("Di", textcolor::Red));
}

// The preview shows what fits and no more: a list whose alias line runs far past the window's
// edge looks exactly as one with only the aliases that reach the edge. Only paper continues.
TEST_F(PrintTest, ThePreviewShowsWhatFitsAndContinuesNoLine) {
    const auto preview = [&](int aliases, std::size_t comment) {
        ListData list = friends();
        for (int j = 1; j <= kAliasCount; ++j)
            list.slot(2).setAlias(j, j <= aliases ? "nick-" + std::to_string(j) : "");
        list.slot(2).setField(7, std::string(comment, 'c'));
        save(list);
        frmPrint* p = w.openWindow<frmPrint>();
        QTest::mouseClick(p->preview, Qt::LeftButton, {}, QPoint(300, 250));
        return p->preview->grab().toImage();
    };
    frmPrint* p = open();
    ASSERT_NE(p, nullptr);
    QTest::mouseClick(p->ckbAlias, Qt::LeftButton);
    QTest::mouseClick(p->ckbField[6], Qt::LeftButton);
    const QImage all = preview(kAliasCount, 300);
    // Twenty aliases and 120 letters of the comment already reach past the window's edge.
    const int columns = p->preview->width() / p->preview->fontMetrics().averageCharWidth() + 1;
    ASSERT_GT(17 + 20 * 8, columns);
    ASSERT_GT(34 + 120, columns);
    const QImage fitting = preview(20, 120);
    EXPECT_EQ(all, fitting);
}

TEST_F(PrintTest, PrintGoesOnPaperAndEmptiesThePreview) {
    save(friends());
    frmPrint* p = open();
    ASSERT_NE(p, nullptr);
    const QString file = pdf("out.pdf");
    p->printerSource = [&] { return pdfPrinter(file); };
    QTest::mouseClick(p->ckbField[0], Qt::LeftButton);
    QTest::mouseClick(p->ckbField[8], Qt::LeftButton);
    QTest::mouseClick(p->ckbAlias, Qt::LeftButton);
    ASSERT_FALSE(p->preview->runs().empty());
    QTest::mouseClick(p->cmdPrint, Qt::LeftButton);
    EXPECT_TRUE(p->preview->runs().empty());
    EXPECT_EQ(w.statusLine->text(), "");

    const QStringList lines = pdfLines(file);
    ASSERT_GE(lines.size(), 7) << lines.join('\n').toStdString();
    const QString header = tx("List Name = ") + QString::fromStdString(dir / "Friends.lst");
    EXPECT_EQ(lines[0].trimmed(), header);
    EXPECT_TRUE(lines[1].contains(QRegularExpression(
        u'^' + tx("Listing", "Name") + QStringLiteral(R"(\s+Handle\s+Age\s+Height)"))));
    EXPECT_TRUE(lines[2].contains(QRegularExpression(R"(^\s+Location\s+Comments\s+Other)")));
    EXPECT_TRUE(lines[3].contains(QRegularExpression(R"(^Ann\s+annie\s*$)")))
        << lines[3].toStdString();
    EXPECT_TRUE(lines[4].contains(QRegularExpression(R"(^\s+irc\s*$)"))) << lines[4].toStdString();
    EXPECT_TRUE(lines[5].contains(QRegularExpression(R"(^\s+ann_x, nightowl,\s*$)")))
        << lines[5].toStdString();
    EXPECT_TRUE(lines[6].contains(QRegularExpression(R"(^Bob\s*$)"))) << lines[6].toStdString();
}

TEST_F(PrintTest, NoPrinterOrAFailingOneIsOnTheStatusLine) {
    save(friends());
    frmPrint* p = open();
    ASSERT_NE(p, nullptr);
    QTest::mouseClick(p->ckbField[0], Qt::LeftButton);
    p->printerSource = [] { return std::unique_ptr<QPrinter>(); };
    QTest::mouseClick(p->cmdPrint, Qt::LeftButton);
    EXPECT_EQ(w.statusLine->text(), tx("Could not print: no printer is set up"));
    EXPECT_TRUE(p->preview->runs().empty());

    const QString nowhere = pdf("no such directory/out.pdf");
    p->printerSource = [&] { return pdfPrinter(nowhere); };
    QTest::mouseClick(p->cmdPrint, Qt::LeftButton);
    EXPECT_EQ(w.statusLine->text(),
              tx("Could not print: %1").arg(tx("the printer could not start the document")));
    EXPECT_FALSE(QFile::exists(nowhere));

    // The next print that works takes the message back.
    const QString file = pdf("out.pdf");
    p->printerSource = [&] { return pdfPrinter(file); };
    QTest::mouseClick(p->cmdPrint, Qt::LeftButton);
    EXPECT_EQ(w.statusLine->text(), "");
    EXPECT_TRUE(QFile::exists(file));
}

// A spooler of the test's own: which printer is the default, and what it answers a job.
struct FakeSpooler : Spooler {
    std::string printer = "Office";
    bool others = false; // printers set up besides the default one
    std::string answer;  // "" takes the job
    std::string keepAs;  // where a copy of the job's PDF goes
    mutable std::vector<std::string> files, titles;

    std::string defaultPrinter() const override { return printer; }
    bool hasPrinters() const override { return others || !printer.empty(); }
    std::optional<QPageLayout> page;
    std::optional<QPageLayout> defaultPage(const std::string& to) const override {
        EXPECT_EQ(to, printer);
        return page;
    }
    PrintFault submit(const std::string& to, const std::string& pdf,
                       const std::string& title) const override {
        EXPECT_EQ(to, printer);
        files.push_back(pdf);
        titles.push_back(title);
        if (!keepAs.empty()) std::filesystem::copy_file(pdf, keepAs);
        if (answer.empty()) return {};
        return {PrintFault::Kind::Refused, to, answer};
    }
};

TEST_F(PrintTest, TheSpoolersAnswerIsOnTheStatusLineAndTheTemporaryFileGoes) {
    save(friends());
    frmPrint* p = open();
    ASSERT_NE(p, nullptr);
    FakeSpooler spooler;
    p->spooler = &spooler;
    QTest::mouseClick(p->ckbField[0], Qt::LeftButton);

    // Refused: the spooler's reason, and the preview emptied as for any print.
    spooler.answer = "Destination \"Office\" is not accepting jobs.";
    QTest::mouseClick(p->cmdPrint, Qt::LeftButton);
    EXPECT_EQ(w.statusLine->text(),
              tx("Could not print: %1")
                  .arg(QStringLiteral("Destination \"Office\" is not accepting jobs.")));
    EXPECT_TRUE(p->preview->runs().empty());
    ASSERT_EQ(spooler.files.size(), 1u);
    EXPECT_EQ(spooler.titles[0], "Friends");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(spooler.files[0])));

    // Taken: nothing is said (and what the refusal said is taken back); the job held the
    // listing as the printer surface draws it.
    spooler.answer.clear();
    spooler.keepAs = dir / "job.pdf";
    QTest::mouseClick(p->cmdPrint, Qt::LeftButton);
    EXPECT_EQ(w.statusLine->text(), "");
    ASSERT_EQ(spooler.files.size(), 2u);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(spooler.files[1])));
    const QStringList lines = pdfLines(pdf("job.pdf"));
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0].trimmed(), tx("List Name = ") + QString::fromStdString(dir / "Friends.lst"));
    EXPECT_TRUE(lines[3].contains(QRegularExpression(R"(^Ann\s+annie\s*$)")))
        << lines[3].toStdString();

    // No default printer: no job, and the status line says whether there are printers that
    // could be made the default.
    spooler.printer.clear();
    const std::pair<bool, const char*> lacks[] = {
        {false, "Could not print: no printer is set up"},
        {true, "Could not print: no default printer is set"},
    };
    for (const auto& [others, line] : lacks) {
        spooler.others = others;
        QTest::mouseClick(p->cmdPrint, Qt::LeftButton);
        EXPECT_EQ(w.statusLine->text(), tx(line));
    }
    EXPECT_EQ(spooler.files.size(), 2u);
}

// The job is laid out on the paper the spooler says the printer holds, and is of that paper.
TEST_F(PrintTest, TheJobIsOnThePrintersOwnPaper) {
    save(friends());
    frmPrint* p = open();
    ASSERT_NE(p, nullptr);
    FakeSpooler spooler;
    p->spooler = &spooler;
    const std::pair<QPageSize, QSizeF> papers[] = {
        {QPageSize(QPageSize::Letter), {612, 792}},
        {QPageSize(QPageSize::A5), {420, 595}},
        {QPageSize(QSizeF(100, 150), QPageSize::Millimeter), {283.46, 425.2}},
    };
    for (const auto& [size, points] : papers) {
        SCOPED_TRACE(size.name().toStdString());
        spooler.page = QPageLayout(size, QPageLayout::Portrait, QMarginsF(50, 20, 20, 20));
        spooler.keepAs = dir / "job.pdf";
        std::filesystem::remove(spooler.keepAs);
        QTest::mouseClick(p->cmdPrint, Qt::LeftButton);
        EXPECT_EQ(w.statusLine->text(), "");
        std::vector<Page> pages;
        const auto words = pdfWords(pdf("job.pdf"), &pages);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_NEAR(pages[0].width, points.width(), 0.5);
        EXPECT_NEAR(pages[0].height, points.height(), 0.5);
        ASSERT_FALSE(words.empty());
        EXPECT_NEAR(words.front().xMin, 50, 0.5); // the printer's margin, wider than half an inch
        EXPECT_EQ(words.back().text, "1"); // "... Page 1 of 1" at the foot
    }
}

// The window opens on its first box, so that Enter or Space at once prints nothing; Tab goes
// down the boxes and then to Print, the default button, Cancel and the preview's text.
TEST_F(PrintTest, OpensOnTheFirstBoxWithPrintTheDefault) {
    save(friends());
    frmPrint* p = open();
    ASSERT_NE(p, nullptr);
    int printed = 0;
    p->printerSource = [&] {
        ++printed;
        return pdfPrinter(pdf("out.pdf"));
    };
    EXPECT_EQ(p->focusWidget(), p->ckbAlias);
    EXPECT_TRUE(p->cmdPrint->isDefault());
    EXPECT_FALSE(p->cmdCancel->isDefault());
    QTest::keyClick(p->ckbAlias, Qt::Key_Return);
    EXPECT_EQ(printed, 0);
    EXPECT_FALSE(p->ckbAlias->isChecked());

    std::vector<QWidget*> order;
    QWidget* at = p->ckbAlias;
    do {
        if (at->focusPolicy() & Qt::TabFocus) order.push_back(at);
        at = at->nextInFocusChain();
    } while (at != p->ckbAlias && order.size() < 20);
    std::vector<QWidget*> expected{p->ckbAlias};
    expected.insert(expected.end(), p->ckbField.begin(), p->ckbField.end());
    expected.push_back(p->cmdPrint);
    expected.push_back(p->cmdCancel);
    expected.push_back(p->preview);
    EXPECT_EQ(order, expected);

    QTest::keyClick(p->cmdPrint, Qt::Key_Return); // Enter on Print prints
    EXPECT_EQ(printed, 1);
}

// The printer surface by itself, on a PDF file.
class PaperTest : public ::testing::Test {
  protected:
    TempDir dir;
    QString file = QString::fromStdString(dir / "paper.pdf");
    std::unique_ptr<QPrinter> printer = pdfPrinter(file);
};

TEST_F(PaperTest, ColumnsAreAverageCharacterWidthsOfThePrinterFont) {
    PrinterSurface paper(*printer);
    ListData list;
    for (int k = 1; k <= 9; ++k)
        list.layout(k).fieldName = "C" + std::to_string(k);
    list.slot(1).name = "WWWWWWWWWWWWWWWW"; // wide glyphs: beyond column 17 on paper
    list.slot(1).setField(1, "one");
    list.slot(2).name = "iiii";
    for (int k = 1; k <= 5; ++k)
        list.slot(2).setField(k, "f" + std::to_string(k));
    PrintWindowState boxes;
    for (int k = 1; k <= 5; ++k)
        boxes.field(k) = true;
    ASSERT_TRUE(printOn(paper, "L.lst", list, boxes)) << static_cast<int>(paper.failure().kind);
    EXPECT_EQ(paper.pages(), 1);

    const auto words = pdfWords(file);
    const double column = paper.columnWidth() * 72.0 / printer->resolution(); // in points
    // The first column's caption; in English the header's "List Name" has the word first.
    const QString caption = tx("Listing", "Name");
    const Word* name = findWord(words, caption, tx("List Name = ").split(u' ').contains(caption));
    ASSERT_NE(name, nullptr);
    const double left = name->xMin;
    const std::pair<const char*, int> at[] = {{"C1", 17}, {"C2", 34}, {"C3", 51}, {"C4", 68},
                                              {"C5", 85}, {"C6", 17}, {"C9", 68}, {"f1", 17},
                                              {"f3", 51}, {"f5", 85}, {"one", 17}};
    for (const auto& [text, col] : at) {
        const Word* word = findWord(words, text);
        ASSERT_NE(word, nullptr) << text;
        EXPECT_NEAR(word->xMin - left, (col - 1) * column, 0.6) << text;
    }
    // The wide name pushed field 1 to the next line.
    const Word* wide = findWord(words, "WWWWWWWWWWWWWWWW");
    ASSERT_NE(wide, nullptr);
    EXPECT_GT(findWord(words, "one")->yMin, wide->yMax - 0.5);
    EXPECT_NEAR(findWord(words, "f1")->yMin, findWord(words, "iiii")->yMin, 0.5);
}

TEST_F(PaperTest, ALongListRunsOntoSeveralPages) {
    PrinterSurface paper(*printer);
    ListData list;
    for (int k = 1; k <= 9; ++k)
        list.layout(k).fieldName = kDefaultCaptions.at(k - 1);
    PrintWindowState boxes;
    boxes.alias = boxes.field(1) = boxes.field(6) = true;
    for (int i = 1; i <= 100; ++i) {
        list.slot(i).name = "Person" + std::to_string(i);
        list.slot(i).setField(1, "nick" + std::to_string(i));
        list.slot(i).setField(6, "town" + std::to_string(i));
        list.slot(i).setAlias(1, "alias" + std::to_string(i));
    }
    ASSERT_TRUE(printOn(paper, "Big.lst", list, boxes)) << static_cast<int>(paper.failure().kind);

    std::vector<Page> pages;
    const auto words = pdfWords(file, &pages);
    ASSERT_EQ(static_cast<int>(pages.size()), pdfPages(file));
    EXPECT_GE(paper.pages(), 2);
    EXPECT_EQ(static_cast<int>(pages.size()), paper.pages());

    // A page starts with the line that did not fit: every page begins at the same top.
    std::vector<double> top(pages.size(), 1e9);
    for (const Word& word : words)
        top[word.page - 1] = std::min(top[word.page - 1], word.yMin);
    for (std::size_t i = 1; i < pages.size(); ++i)
        EXPECT_NEAR(top[i], top[0], 1.0) << "page " << i + 1;
    // Every name once, in slot order, but for a name written again at the top of a page its
    // lines go on to; nothing below the printable area of its page.
    const QString marker = tx("Listing", "%1 (continued)").arg(QString()).trimmed();
    std::vector<bool> continues(pages.size(), false);
    for (const Word& word : words)
        if (word.text == marker && std::abs(word.yMin - top[word.page - 1]) < 1.0)
            continues[word.page - 1] = true;
    const QMarginsF margins = printer->pageLayout().marginsPoints();
    int next = 1, again = 0;
    for (const Word& word : words) {
        EXPECT_LE(word.yMax, pages[word.page - 1].height - margins.bottom() + 0.5)
            << word.text.toStdString();
        if (!word.text.startsWith("Person")) continue;
        if (continues[word.page - 1] && std::abs(word.yMin - top[word.page - 1]) < 1.0) {
            EXPECT_EQ(word.text, QString("Person%1").arg(next - 1)) << "page " << word.page;
            ++again;
            continue;
        }
        EXPECT_EQ(word.text, QString("Person%1").arg(next)) << "page " << word.page;
        ++next;
    }
    EXPECT_EQ(next, 101);
    EXPECT_EQ(again, std::count(continues.begin(), continues.end(), true));
}

// On paper of every size, with the printer's own margins: the listing in the program's type
// size within the printable area, nothing cut at its edge (a line wider than the printable
// width continues on the next, and the page breaks count the continued lines), every page
// numbered, the PDF of the paper's size.
TEST_F(PaperTest, AFullListIsOnPaperWholeWhateverThePaper) {
    struct Case {
        const char* what;
        QPageSize size;
        QMarginsF margins; // the printer's, in points
    };
    const Case cases[] = {
        {"A4, printable to the edges", QPageSize(QPageSize::A4), {}},
        {"Letter", QPageSize(QPageSize::Letter), {18, 18, 18, 18}},
        {"Legal, wide margins", QPageSize(QPageSize::Legal), {54, 60, 40, 72}},
        {"A5", QPageSize(QPageSize::A5), {12, 12, 12, 12}},
        {"a size of its own", QPageSize(QSizeF(200, 300), QPageSize::Millimeter), {10, 10, 10, 10}},
    };
    const ListData list = fullList();
    PrintWindowState boxes;
    boxes.alias = true;
    for (int k = 1; k <= 9; ++k)
        boxes.field(k) = true;
    double lineHeight = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        printer = pdfPrinter(file, c.size);
        ASSERT_TRUE(printer->setPageMargins(c.margins, QPageLayout::Point));
        PrinterSurface paper(*printer);
        ASSERT_TRUE(printOn(paper, "Full.lst", list, boxes)) << static_cast<int>(paper.failure().kind);
        expectWholeListIn(file, list, "List");

        std::vector<Page> pages;
        const auto words = pdfWords(file, &pages);
        EXPECT_EQ(static_cast<int>(pages.size()), paper.pages());
        EXPECT_GT(paper.pages(), 5);
        const QSizeF points = c.size.size(QPageSize::Point);
        const double left = std::max(c.margins.left(), kPaperMargin) - 0.5;
        const double topEdge = std::max(c.margins.top(), kPaperMargin) - 0.5;
        const double right = points.width() - std::max(c.margins.right(), kPaperMargin) + 0.5;
        const double bottom = points.height() - std::max(c.margins.bottom(), kPaperMargin) + 0.5;
        for (const Page& page : pages) {
            EXPECT_NEAR(page.width, points.width(), 1.0);
            EXPECT_NEAR(page.height, points.height(), 1.0);
        }
        for (const Word& word : words) {
            ASSERT_GE(word.xMin, left) << word.text.toStdString();
            ASSERT_GE(word.yMin, topEdge) << word.text.toStdString();
            ASSERT_LE(word.xMax, right) << word.text.toStdString();
            ASSERT_LE(word.yMax, bottom) << word.text.toStdString();
        }
        // The same type on every paper: the listing is laid out on it, not shrunk onto it.
        const Word* header = findWord(words, tx("List Name = ").split(u' ').front());
        ASSERT_NE(header, nullptr);
        if (lineHeight == 0) lineHeight = header->yMax - header->yMin;
        EXPECT_NEAR(header->yMax - header->yMin, lineHeight, 0.05);
    }
}

TEST_F(PaperTest, NamesAreRedAndAliasesBlue) {
    PrinterSurface paper(*printer);
    ListData list;
    for (int k = 1; k <= 9; ++k)
        list.layout(k).fieldName = kDefaultCaptions.at(k - 1);
    list.slot(1).name = "Annabel Featherstone";
    list.slot(1).setField(1, "annie");
    list.slot(1).setAlias(1, "featherweight_blue");
    list.slot(2).name = "Bob";
    PrintWindowState boxes;
    boxes.alias = boxes.field(1) = true;
    ASSERT_TRUE(printOn(paper, "List.lst", list, boxes)) << static_cast<int>(paper.failure().kind);

    const QString png = QString::fromStdString(dir / "page");
    poppler("pdftoppm", {"-png", "-r", "100", "-f", "1", "-l", "1", "-singlefile", file, png});
    QImage page(png + ".png");
    ASSERT_FALSE(page.isNull());
    int red = 0, blue = 0, dark = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 90 && c.blue() < 90) ++red;
            if (c.blue() > 150 && c.red() < 90 && c.green() < 90) ++blue;
            if (c.red() < 60 && c.green() < 60 && c.blue() < 60) ++dark;
        }
    EXPECT_GT(red, 20);
    EXPECT_GT(blue, 20);
    EXPECT_GT(dark, 100);
}

// Run by tests/e2e/cups_print.sh with a CUPS server of its own whose default printer writes
// PDF files: the window's Print goes to the system's default printer, and the status line
// afterwards is what this gives.
QString printOnTheSystemPrinter(const std::string& listName) {
    TempDir dir;
    const FileContext ctx(dir.str());
    EXPECT_TRUE(writeWorkingDirectory(ctx, withSeparator(dir.str())));
    EXPECT_TRUE(saveList(ctx, dir / (listName + ".lst"), fullList()));

    frmMain w{ctx};
    w.state().setListName(listName);
    w.render();
    EXPECT_FALSE(QPrinterInfo::defaultPrinter().isNull()) << "no default printer";
    w.menuPrint->trigger();
    frmPrint* p = w.openWindow<frmPrint>();
    EXPECT_NE(p, nullptr);
    if (!p) return {};
    for (QCheckBox* box : p->ckbField)
        QTest::mouseClick(box, Qt::LeftButton);
    QTest::mouseClick(p->ckbAlias, Qt::LeftButton);
    QTest::mouseClick(p->cmdPrint, Qt::LeftButton);
    EXPECT_TRUE(p->preview->runs().empty());
    delete p;
    std::cout << "status line: " << w.statusLine->text().toStdString() << std::endl;
    return w.statusLine->text();
}

TEST(SystemPrinter, PrintGoesToTheDefaultPrinter) {
    const QByteArray listName = qgetenv("QUORLYN_E2E_LIST");
    if (listName.isEmpty()) GTEST_SKIP() << "run by tests/e2e/cups_print.sh";
    EXPECT_EQ(printOnTheSystemPrinter(listName.toStdString()), "");
}

// The PDF the system's printer made of that job (QUORLYN_E2E_PDF) holds the whole list, on
// the printer's paper (QUORLYN_E2E_PAPER: its width and height, and the left, top, right and
// bottom edges of its printable area, in points from the top-left corner): every page of
// that size, nothing past the printable area, and the listing where it was laid out, neither
// moved nor scaled on its way.
TEST(SystemPrinter, ThePrintedPdfHoldsTheWholeList) {
    const QString pdf = QString::fromUtf8(qgetenv("QUORLYN_E2E_PDF"));
    if (pdf.isEmpty()) GTEST_SKIP() << "run by tests/e2e/cups_print.sh";
    expectWholeListIn(pdf, fullList(), QString::fromUtf8(qgetenv("QUORLYN_E2E_LIST")));

    const QStringList numbers = QString::fromUtf8(qgetenv("QUORLYN_E2E_PAPER")).split(u' ');
    ASSERT_EQ(numbers.size(), 6) << "QUORLYN_E2E_PAPER: width height left top right bottom";
    PaperPage paper;
    double* const values[] = {&paper.width,        &paper.height,         &paper.printableLeft,
                              &paper.printableTop, &paper.printableRight, &paper.printableBottom};
    for (int i = 0; i < 6; ++i)
        *values[i] = numbers[i].toDouble();
    std::vector<Page> pages;
    const auto words = pdfWords(pdf, &pages);
    ASSERT_FALSE(words.empty());
    for (std::size_t p = 0; p < pages.size(); ++p) {
        EXPECT_NEAR(pages[p].width, paper.width, 1.5) << "page " << p + 1;
        EXPECT_NEAR(pages[p].height, paper.height, 1.5) << "page " << p + 1;
    }
    constexpr double kSlack = 0.5; // rounding on the way through the print system
    for (const Word& w : words) {
        ASSERT_GE(w.xMin, paper.printableLeft - kSlack) << w.text.toStdString();
        ASSERT_GE(w.yMin, paper.printableTop - kSlack) << w.text.toStdString();
        ASSERT_LE(w.xMax, paper.printableRight + kSlack) << w.text.toStdString();
        ASSERT_LE(w.yMax, paper.printableBottom + kSlack) << w.text.toStdString();
    }
    const PageFrame frame = pageFrame(paper, {});
    EXPECT_NEAR(words.front().xMin, frame.left, 1.5) << words.front().text.toStdString();
    EXPECT_NEAR(words.front().yMin, frame.top, 3.0) << words.front().text.toStdString();
    std::cout << "paper " << paper.width << " x " << paper.height << " points, " << pages.size()
              << " pages, the listing from " << words.front().xMin << ", " << words.front().yMin
              << std::endl;
}

// The same with the default printer refusing jobs or stopped: the status line says why, in
// words QUORLYN_E2E_REFUSAL gives.
TEST(SystemPrinter, APrintTheSpoolerRefusesIsOnTheStatusLine) {
    const QByteArray listName = qgetenv("QUORLYN_E2E_LIST");
    const QString why = QString::fromUtf8(qgetenv("QUORLYN_E2E_REFUSAL"));
    if (listName.isEmpty() || why.isEmpty()) GTEST_SKIP() << "run by tests/e2e/cups_print.sh";
    const QString line = printOnTheSystemPrinter(listName.toStdString());
    EXPECT_TRUE(line.startsWith("Could not print: ")) << line.toStdString();
    EXPECT_TRUE(line.contains(why)) << line.toStdString();
}

} // namespace
} // namespace quorlyn::ui
