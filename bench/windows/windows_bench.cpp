// SPDX-License-Identifier: GPL-3.0-or-later
// What the user waits for: the main actions on a list, through the real windows, timed from
// the input event until the repaint that follows has ended. Each is set beside a baseline
// measured in the same run: the toolkit doing the least the action needs (the same texts put
// into a bare window of the same widgets and repainted; the list's file work by the plainest
// means: a read that takes its items, and where the action writes, the items put together
// again and written safely). Rounds interleave every action and baseline in a shuffled order;
// the medians are compared. Fails when an action on the full list takes more than one frame
// (16 ms) or more than 3 times its baseline (the aim is 2). Then: the
// start with a list, as a process, against a bare Qt process (memory 1.3 times; time 1.5
// times, the aim being 1.3: a process start swings by a third between runs on a busy machine);
// names of 1 MB and 16 MB chosen, saved, searched and previewed against the same actions on a
// list of as many bytes with a short name (within a second, 1 MB within 2 times); and the CPU
// time of an idle window showing such a name over 2 s (at most 20 ms, 1% of a core, more than
// with the short name).
//
// Arguments: the number of rounds (default 15), of names in the list (default 100), and more
// sizes of long names in megabytes. Runs on the offscreen platform unless another is set; the
// lists lie under TMPDIR, which bench/run.sh points at a memory file system so that the disk's
// flush, which no program can shorten, stays out of the figures.
#include "biglist.h"
#include "plainlist.h"

#include "app/boxes.h"
#include "core/filecontext.h"
#include "core/listfile.h"
#include "core/workdir.h"
#include "support/tempdir.h"
#include "app/listing.h"
#include "app/textexport.h"
#include "app/textsurface.h"
#include "ui/application.h"
#include "ui/frmhelp.h"
#include "ui/frmlistinfo.h"
#include "ui/frmmain.h"
#include "ui/frmprint.h"
#include "ui/frmsearch.h"
#include "ui/printersurface.h"
#include "ui/startlist.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>
#include <time.h>

namespace quorlyn::bench {
namespace {

constexpr double kFrameMs = 16.0;
// Aimed at 2 times; the limit leaves room for a busy machine.
constexpr double kMostTimesBaseline = 3.0;

// Lets every posted event run, the repaints they ask for included, until none is left.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

// Waits until the window shows; a window that never does ends the run.
void exposed(QWidget* w) {
    if (QTest::qWaitForWindowExposed(w)) return;
    std::fprintf(stderr, "a window did not show\n");
    std::exit(2);
}

void activate(QWidget* w) {
    w->activateWindow();
    QApplication::setActiveWindow(w);
}

// The file's identity: a safe write puts a new file in the old one's place.
ino_t fileId(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// The state of the main window's boxes, as a user sees it.
struct Shown {
    QString listName, nameText, aliasText;
    QStringList names, aliases;
    std::array<QString, kFieldCount> fields;
    bool operator==(const Shown&) const = default;
};

QStringList itemsOf(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out.append(box->itemText(i));
    return out;
}

Shown shownBy(const ui::frmMain& w) {
    Shown s{w.txtListName->text(), w.cmbName->currentText(), w.cmbAlias->currentText(),
            itemsOf(w.cmbName),    itemsOf(w.cmbAlias),      {}};
    for (int k = 0; k < kFieldCount; ++k)
        s.fields[k] = w.txtField[k]->text();
    return s;
}

// A plain control of the same kind, text and place as one of a real window.
template <typename W> W* twin(QWidget* parent, const W* like) {
    auto* c = new W(parent);
    c->setGeometry(QRect(like->mapTo(like->window(), QPoint(0, 0)), like->size()));
    c->setText(like->text());
    return c;
}

// A bare window with the main window's boxes and buttons where they stand, nothing behind.
class BareMain : public QWidget {
  public:
    explicit BareMain(const ui::frmMain& w) {
        resize(w.size());
        auto place = [this](QWidget* c, const QWidget* like) {
            c->setGeometry(QRect(like->mapTo(like->window(), QPoint(0, 0)), like->size()));
        };
        listName = new QLineEdit(this);
        place(listName, w.txtListName);
        name = combo(w.cmbName);
        alias = combo(w.cmbAlias);
        for (int k = 0; k < kFieldCount; ++k) {
            fields[k] = new QLineEdit(this);
            place(fields[k], w.txtField[k]);
        }
        nameAdd = twin(this, w.cmdNameAdd);
        addAlias = twin(this, w.cmdAddAlias);
        deleteAlias = twin(this, w.cmdDeleteAlias);
    }
    // Shows the texts; a box's items are put in, in one step, only when they differ.
    void take(const Shown& s) {
        if (listName->text() != s.listName) listName->setText(s.listName);
        setItems(name, s.names, s.nameText);
        setItems(alias, s.aliases, s.aliasText);
        for (int k = 0; k < kFieldCount; ++k)
            if (fields[k]->text() != s.fields[k]) fields[k]->setText(s.fields[k]);
    }

    QLineEdit* listName;
    QComboBox* name;
    QComboBox* alias;
    std::array<QLineEdit*, kFieldCount> fields{};
    QPushButton* nameAdd;
    QPushButton* addAlias;
    QPushButton* deleteAlias;

  private:
    QComboBox* combo(const QComboBox* like) {
        auto* c = new QComboBox(this);
        c->setEditable(true);
        c->setGeometry(QRect(like->mapTo(like->window(), QPoint(0, 0)), like->size()));
        static_cast<QListView*>(c->view())->setUniformItemSizes(true);
        return c;
    }
    static void setItems(QComboBox* box, const QStringList& items, const QString& text) {
        if (items != itemsOf(box)) {
            box->clear();
            box->addItems(items);
        }
        if (box->currentText() != text) box->setEditText(text);
    }
};

// A bare window the size of a real one: paints texts at fixed places where the real window's
// surface lies, what that surface shows after it measured; controls may be put on it.
class BareText : public QWidget {
  public:
    struct Piece {
        QPointF at;
        QColor color;
        QString text;
    };
    BareText(const QWidget* window, const QWidget* surface)
        : origin_(surface->mapTo(surface->window(), QPoint(0, 0))) {
        resize(window->size());
    }
    std::vector<Piece> pieces;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.translate(origin_);
        for (const Piece& piece : pieces) {
            p.setPen(piece.color);
            p.drawText(piece.at, piece.text);
        }
    }

  private:
    QPoint origin_;
};

// The visible runs of a window surface, placed as it places them.
std::vector<BareText::Piece> piecesOf(const ui::WidgetSurface& s) {
    std::vector<BareText::Piece> out;
    const QFontMetrics fm(s.font());
    for (const TextRun& r : s.runs()) {
        const int top = r.line * s.lineHeight();
        const double left = (r.column - 1.0) * s.columnWidth();
        if (top >= s.height() || left >= s.width()) continue;
        out.push_back(
            {QPointF(left, top + fm.ascent()),
             QColor::fromRgb(r.color & 0xFF, (r.color >> 8) & 0xFF, (r.color >> 16) & 0xFF),
             QString::fromStdString(r.text)});
    }
    return out;
}

QPrinter* pdfPrinter(const QString& file) {
    auto* p = new QPrinter(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(file);
    p->setPageSize(QPageSize(QPageSize::A4));
    return p;
}

// What the printer surface puts on paper: the pieces it draws, page by page, at its places.
class PaperRecorder : public ui::PrinterSurface {
  public:
    struct Piece {
        int page;
        QPointF at;
        QColor color;
        QString text;
    };
    using PrinterSurface::PrinterSurface;
    std::vector<Piece> pieces;

  protected:
    void draw(const QPointF& at, std::int32_t color, std::string_view text) override {
        PrinterSurface::draw(at, color, text);
        pieces.push_back({pages(), at,
                          QColor::fromRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF),
                          QString::fromStdString(std::string(text))});
    }
};

// A plain PDF of those pieces, each measured once as any layout on paper measures it.
void plainPdf(const QString& file, const std::vector<PaperRecorder::Piece>& pieces) {
    std::unique_ptr<QPrinter> printer(pdfPrinter(file));
    QPainter p(printer.get());
    const QFont font(QApplication::font(), printer.get());
    p.setFont(font);
    const QFontMetricsF fm(font, printer.get());
    double width = 0;
    int page = 1;
    for (const PaperRecorder::Piece& piece : pieces) {
        for (; page < piece.page; ++page)
            printer->newPage();
        width += fm.horizontalAdvance(piece.text);
        p.setPen(piece.color);
        p.drawText(piece.at, piece.text);
    }
    if (width < 0) std::fprintf(stderr, "a negative width\n");
}

struct Timed {
    std::string name;
    std::function<void()> prepare; // not measured
    std::function<void()> act;     // measured, with the repaint after it
    std::vector<double> ms;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    if (n == 0) return 0;
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The text Search looks for: every 25th alias of every name is it, 400 hits on the full list.
const std::string kSought = sampleText(32, 0);

// The 99th alias of the first name is left free, for Add Alias.
ListData searchedList(int names) {
    ListData list = benchList(names);
    for (int n = 1; n <= names; ++n)
        for (int j = 25; j <= kAliasCount; j += 25)
            list.slot(n).setAlias(j, kSought);
    if (names > 0) list.slot(1).setAlias(99, "");
    return list;
}

struct Scene {
    testing::TempDir dir;
    FileContext ctx{dir.str()};
    ListData list;
    std::string bytes;
    ui::frmMain w{FileContext(dir.str())};
    BareMain bare{w};

    explicit Scene(int names) : Scene(searchedList(names)) {}
    explicit Scene(ListData l) : list(std::move(l)), bytes(encodeList(list)) {
        writeWorkingDirectory(ctx, withSeparator(dir.str()));
        restore();
        w.state().setListName("big");
        w.render();
        w.show();
        bare.show();
        exposed(&w);
        exposed(&bare);
    }
    void restore() const { replaceFile(ctx, "big.lst", bytes); }
    std::string path() const { return dir / "big.lst"; }
    // The least an action that shows or searches what the list holds must do: read the file
    // and take its items.
    void readAndSplit() const {
        const ReadResult r = readFile(ctx, path(), kMaxListFileBytes);
        const std::vector<std::string> items = splitItems(r.bytes);
        if (items.empty() && !r.bytes.empty()) std::fprintf(stderr, "no items read\n");
    }
    // The least an action that changes the list must do: read the file, take its items, put
    // them together again and write them safely.
    void readAndSafeWrite() const {
        const ReadResult r = readFile(ctx, path(), kMaxListFileBytes);
        (void)replaceFile(ctx, path(), joinItems(splitItems(r.bytes)));
    }
    // The main window as after the list was opened with the first name chosen, and active.
    void firstNameChosen() {
        activate(&w);
        restore();
        w.state().setListName("big");
        fillNameBox(w.state(), list); // as Open leaves it
        w.state().chooseName(list.slot(1).name);
        w.onNameChosen(0);
        settle();
    }
};

struct Pair {
    Timed action, baseline;
    double mostMs = kFrameMs;
    double mostTimes = kMostTimesBaseline;
};

// An action on the main window and its baseline: the bare window is brought to what the main
// window showed before, then shows what it showed after; `io` is the file work it needs.
Pair mainWindowPair(Scene& s, const std::string& name, const std::function<void()>& prepare,
                    const std::function<void()>& act, const std::function<void()>& bareInput,
                    bool writes) {
    const std::function<void()> io = [&s, writes] {
        if (writes)
            s.readAndSafeWrite();
        else
            s.readAndSplit();
    };
    prepare();
    const Shown before = shownBy(s.w);
    const ino_t file = fileId(s.path());
    act();
    settle();
    const Shown after = shownBy(s.w);
    // An input event that did not reach its command would time nothing.
    const bool wrote = fileId(s.path()) != file;
    if (writes != wrote || (!writes && before == after)) {
        std::fprintf(stderr, "%s: the input did not do the action\n", name.c_str());
        std::exit(2);
    }
    Timed a{name, prepare, act, {}};
    Timed b{name + " (baseline)",
            [&s, before] {
                s.restore();
                s.bare.take(before);
                settle();
            },
            [&s, after, io, bareInput] {
                bareInput();
                io();
                s.bare.take(after);
            },
            {}};
    return {a, b};
}

// The searched list with a name of `bytes` bytes in slot 1, which starts as the short one
// there does.
ListData withLongName(int names, std::size_t bytes) {
    ListData list = searchedList(names);
    list.slot(1).name = sampleText(static_cast<int>(bytes), 1);
    return list;
}

// The same bytes, but the long text is an alias of the last name, which none of the actions
// shows: what the actions cost with the short name, reading and writing as much.
ListData withLongAlias(int names, std::size_t bytes) {
    ListData list = searchedList(names);
    list.slot(names).setAlias(1, sampleText(static_cast<int>(bytes), 1));
    return list;
}

// The CPU time this process has used, in milliseconds.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The same action with a long name and with a short one: choosing it, Save while it shows,
// a Search that lists it and the Print preview of it. The baseline is the short name's, on a
// list of as many bytes (the long text in a place no action shows).
std::vector<Pair> longNamePairs(Scene& longer, Scene& shorter, const std::string& label,
                                double mostMs, double mostTimes) {
    std::vector<Pair> out;
    auto both = [&](const std::string& what, const std::function<void(Scene&)>& prepare,
                    const std::function<void(Scene&)>& act) {
        // Each once, to see that it does what it should with no fault on the status line.
        for (Scene* sc : {&longer, &shorter}) {
            prepare(*sc);
            const ino_t file = fileId(sc->path());
            act(*sc);
            settle();
            if (what == "Save" && fileId(sc->path()) == file) {
                std::fprintf(stderr, "Save, %s: the list was not written\n", label.c_str());
                std::exit(2);
            }
            if (!sc->w.state().status.success()) {
                std::fprintf(stderr, "%s, %s: a word on the status line (%s)\n", what.c_str(),
                             label.c_str(), sc->w.state().status.path.c_str());
                std::exit(2);
            }
        }
        Pair p{{what + ", " + label, [&longer, prepare] { prepare(longer); },
                [&longer, act] { act(longer); }, {}},
               {what + ", " + label + " (baseline: short name, as many bytes)",
                [&shorter, prepare] { prepare(shorter); }, [&shorter, act] { act(shorter); }, {}},
               mostMs,
               mostTimes};
        out.push_back(p);
    };
    // The main window alone, as the user has it for the keys to go to it.
    auto mainAlone = [](Scene& sc) {
        delete sc.w.openWindow<ui::frmSearch>();
        delete sc.w.openWindow<ui::frmPrint>();
        settle();
        sc.firstNameChosen();
    };
    both(
        "choose a name",
        [mainAlone](Scene& sc) {
            mainAlone(sc);
            sc.w.onNameChosen(1);
            settle();
            sc.w.cmbName->setFocus();
        },
        [](Scene& sc) { QTest::keyClick(sc.w.cmbName, Qt::Key_Up); });
    both(
        "leave the name",
        [mainAlone](Scene& sc) {
            mainAlone(sc);
            sc.w.onNameChosen(0);
            settle();
            sc.w.cmbName->setFocus();
        },
        [](Scene& sc) { QTest::keyClick(sc.w.cmbName, Qt::Key_Down); });
    both(
        "Save",
        [mainAlone](Scene& sc) {
            mainAlone(sc);
            sc.w.txtField[0]->setFocus();
        },
        [](Scene& sc) { QTest::keyClick(sc.w.txtField[0], Qt::Key_S, Qt::ControlModifier); });
    both(
        "Search",
        [](Scene& sc) {
            sc.firstNameChosen();
            sc.w.menuSearch->trigger();
            auto* search = sc.w.openWindow<ui::frmSearch>();
            exposed(search);
            search->txtSearch->setFocus();
            search->txtSearch->setText(QString::fromStdString(kSought));
            search->surface->clear();
            settle();
        },
        [](Scene& sc) {
            QTest::keyClick(sc.w.openWindow<ui::frmSearch>()->txtSearch, Qt::Key_Return);
        });
    both(
        "Print preview",
        [](Scene& sc) {
            sc.firstNameChosen();
            sc.w.menuPrint->trigger();
            auto* print = sc.w.openWindow<ui::frmPrint>();
            exposed(print);
            print->ckbAlias->setChecked(true);
            for (QCheckBox* c : print->ckbField)
                c->setChecked(true);
            print->preview->clear();
            settle();
        },
        [](Scene& sc) {
            auto* print = sc.w.openWindow<ui::frmPrint>();
            QTest::mouseClick(print->preview, Qt::LeftButton, {},
                              QPoint(print->preview->width() / 2, print->preview->height() - 4));
        });
    return out;
}

// The most memory this process has held, in kilobytes.
long peakKb() {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmHWM: %ld", &kb) == 1) break;
    std::fclose(status);
    return kb;
}

// The program's start in a process of its own (`--start LIST`): the toolkit, the main window,
// the list opened, the window shown and repainted; then it ends. `--bare-start LIST` is the
// baseline: the toolkit, one plain read and decoding of the list, a bare window of the same
// widgets with its names in the name box, shown and repainted.
int startChild(char** argv) {
    const bool bare = std::string(argv[1]) == "--bare-start";
    const std::string path = argv[2];
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    if (!bare) {
        ui::loadDesktopLanguage();
        ui::setUpApplication(app);
        ui::frmMain w{FileContext::ofProcess()};
        ui::openListAtStart(w, path);
        if (!w.state().status.success()) return 1; // the list did not open
        w.show();
        exposed(&w);
        settle();
        std::printf("%ld\n", peakKb());
        return 0;
    }
    QWidget w;
    w.resize(ui::twipsRect(0, 0, 4320, 5325).size());
    const LoadResult list = loadList(FileContext::ofProcess(), path);
    auto* listName = new QLineEdit(QString::fromStdString(path), &w);
    listName->setGeometry(ui::twipsRect(1200, 120, 3015, 285));
    for (int b = 0; b < 2; ++b) {
        auto* box = new QComboBox(&w);
        box->setEditable(true);
        static_cast<QListView*>(box->view())->setUniformItemSizes(true);
        box->setGeometry(ui::twipsRect(1200, 600 + 720 * b, 3015, 315));
        (new QLabel(b == 0 ? "Name" : "Alias'", &w))->setGeometry(ui::twipsRect(120, 600 + 720 * b, 4095, 615));
        if (b == 0) {
            QStringList names;
            for (int n = 1; n <= kSlotCount; ++n)
                if (!list.data.slot(n).name.empty())
                    names.append(QString::fromStdString(list.data.slot(n).name));
            box->addItems(names);
            box->setEditText(QString());
        }
        for (int c = 0; c < 3; ++c)
            (new QPushButton("Button", &w))->setGeometry(ui::twipsRect(240 + 1320 * c, 960 + 720 * b, 1215, 255));
    }
    for (int k = 0; k < kFieldCount; ++k) {
        (new QLabel(QString::fromStdString(list.data.layout(k + 1).fieldName), &w))
            ->setGeometry(ui::twipsRect(120, 2040 + 360 * k, 855, 255));
        (new QLineEdit(&w))->setGeometry(ui::twipsRect(1200, 2040 + 360 * k, 3015, 285));
    }
    w.show();
    exposed(&w);
    settle();
    std::printf("%ld\n", peakKb());
    return 0;
}

// Runs one start in a process of its own in `folder` and waits for it; the most memory it
// held, in kilobytes, as it tells it (0: it failed).
long runStart(const char* how, const std::string& path, const std::string& folder) {
    static const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command =
        "cd '" + folder + "' && exec '" + self + "' " + how + " '" + path + "' 2>/dev/null";
    FILE* out = popen(command.c_str(), "r");
    if (!out) return 0;
    long kb = 0;
    if (std::fscanf(out, "%ld", &kb) != 1) kb = 0;
    return pclose(out) == 0 ? kb : 0;
}

} // namespace
} // namespace quorlyn::bench

int main(int argc, char** argv) {
    using namespace quorlyn;
    using namespace quorlyn::bench;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && (std::string(argv[1]) == "--start" || std::string(argv[1]) == "--bare-start"))
        return startChild(argv);
    QApplication app(argc, argv);
    ui::loadDesktopLanguage();
    ui::setUpApplication(app);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

    const int names = argc > 2 ? std::clamp(std::atoi(argv[2]), 1, kSlotCount) : kSlotCount;
    Scene s(names);
    std::vector<Pair> pairs;

    // Choosing the second name with the arrow key in the name box.
    pairs.push_back(mainWindowPair(
        s, "choose a name",
        [&s] {
            s.firstNameChosen();
            s.w.cmbName->setFocus();
        },
        [&s] { QTest::keyClick(s.w.cmbName, Qt::Key_Down); },
        [&s] { QTest::keyClick(s.bare.name, Qt::Key_Down); }, false));
    pairs.push_back(mainWindowPair(
        s, "Add Name",
        [&s] {
            s.firstNameChosen();
            s.w.cmbName->setEditText("Zed Newcomer");
            s.w.state().setNameText("Zed Newcomer");
            s.w.render();
        },
        [&s] { QTest::mouseClick(s.w.cmdNameAdd, Qt::LeftButton); },
        [&s] { QTest::mouseClick(s.bare.nameAdd, Qt::LeftButton); }, true));
    pairs.push_back(mainWindowPair(
        s, "Add Alias",
        [&s] {
            s.firstNameChosen();
            s.w.cmbAlias->setEditText("Zed's new alias");
            s.w.state().setAliasText("Zed's new alias");
            s.w.render(); // as typing it does: Add is enabled
        },
        [&s] { QTest::mouseClick(s.w.cmdAddAlias, Qt::LeftButton); },
        [&s] { QTest::mouseClick(s.bare.addAlias, Qt::LeftButton); }, true));
    pairs.push_back(mainWindowPair(
        s, "Delete Alias",
        [&s] {
            s.firstNameChosen();
            const QString alias = QString::fromStdString(std::string(s.list.slot(1).alias(1)));
            s.w.cmbAlias->setEditText(alias);
            s.w.state().setAliasText(alias.toStdString());
            s.w.render(); // as typing it does: Delete is enabled
        },
        [&s] { QTest::mouseClick(s.w.cmdDeleteAlias, Qt::LeftButton); },
        [&s] { QTest::mouseClick(s.bare.deleteAlias, Qt::LeftButton); }, true));
    pairs.push_back(mainWindowPair(
        s, "Save",
        [&s] {
            s.firstNameChosen();
            s.w.txtField[0]->setFocus();
        },
        [&s] { QTest::keyClick(s.w.txtField[0], Qt::Key_S, Qt::ControlModifier); },
        [&s] { QTest::keyClick(s.bare.fields[0], Qt::Key_S, Qt::ControlModifier); }, true));

    // The alias drop-down opened with the keyboard while it lists all 9,999 aliases, as after
    // Add Name; the baseline opens a bare box holding the same items.
    {
        auto prepare = [&s] {
            s.firstNameChosen();
            s.w.cmbName->setEditText("Zed Newcomer");
            s.w.state().setNameText("Zed Newcomer");
            s.w.render();
            s.w.onAddName();
            settle();
            s.w.cmbAlias->setFocus();
        };
        prepare();
        const Shown after = shownBy(s.w);
        QTest::keyClick(s.w.cmbAlias, Qt::Key_F4);
        settle();
        if (s.w.cmbAlias->count() < names * kAliasCount - 1 ||
            !s.w.cmbAlias->view()->isVisible()) {
            std::fprintf(stderr, "the alias drop-down did not open with every alias\n");
            return 2;
        }
        s.w.cmbAlias->hidePopup();
        settle();
        auto close = [](QComboBox* box) {
            box->hidePopup();
            settle();
        };
        pairs.push_back({{"open the alias drop-down",
                          [prepare, close, &s] {
                              close(s.w.cmbAlias);
                              prepare();
                          },
                          [&s] { QTest::keyClick(s.w.cmbAlias, Qt::Key_F4); },
                          {}},
                         {"open the alias drop-down (baseline)",
                          [close, after, &s] {
                              close(s.bare.alias);
                              s.bare.take(after);
                              s.bare.alias->setFocus();
                              settle();
                          },
                          [&s] { QTest::keyClick(s.bare.alias, Qt::Key_F4); },
                          {}}});
    }

    // The Print window, every field box checked: a click on the alias box, and a click on the
    // free surface of the preview. The baseline reads the file and repaints the same texts.
    s.firstNameChosen();
    s.w.menuPrint->trigger();
    ui::frmPrint* print = s.w.openWindow<ui::frmPrint>();
    exposed(print);
    BareText barePreview(print, print->preview);
    QCheckBox* bareBox = twin(&barePreview, static_cast<const QCheckBox*>(print->ckbAlias));
    barePreview.show();
    exposed(&barePreview);
    auto printBoxes = [print](bool alias) {
        print->ckbAlias->setChecked(alias);
        for (QCheckBox* c : print->ckbField)
            c->setChecked(true);
        print->refresh();
        settle();
    };
    const QPoint freeSpot(print->preview->width() / 2, print->preview->height() - 4);
    printBoxes(true);
    const auto printed = piecesOf(*print->preview);
    // The baseline gets the same input on a bare control, reads the file and repaints the texts.
    auto textPair = [&s](const std::string& name, std::function<void()> prepare,
                         std::function<void()> act, std::function<void()> bareInput, BareText& bare,
                         std::vector<BareText::Piece> pieces) -> Pair {
        return {{name, prepare, act, {}},
                {name + " (baseline)",
                 [&bare] {
                     bare.pieces.clear();
                     bare.update();
                     settle();
                 },
                 [&s, &bare, pieces, bareInput] {
                     bareInput();
                     s.readAndSplit();
                     bare.pieces = pieces;
                     bare.update();
                 },
                 {}}};
    };
    pairs.push_back(textPair(
        "Print window: box click", [&] { printBoxes(false); },
        [print] { QTest::mouseClick(print->ckbAlias, Qt::LeftButton); },
        [bareBox] { QTest::mouseClick(bareBox, Qt::LeftButton); }, barePreview, printed));
    pairs.push_back(textPair(
        "Print window: preview click", [&] { printBoxes(true); },
        [print, freeSpot] { QTest::mouseClick(print->preview, Qt::LeftButton, {}, freeSpot); },
        [&barePreview, freeSpot] { QTest::mouseClick(&barePreview, Qt::LeftButton, {}, freeSpot); },
        barePreview, printed));

    // Print, all boxes checked, to a PDF through the printer surface, against a plain PDF of
    // the same text on the same pages. Every piece goes on paper, lines wider than the page
    // continued, so each is measured once to find where its line ends and then drawn, as the
    // plain PDF measures and draws each: it may take twice the plain PDF, and on the full
    // list, whose every alias is printed, not freeze the window for more than 400 ms.
    {
        const QString pdf = QString::fromStdString(s.dir / "print.pdf");
        const QString plain = QString::fromStdString(s.dir / "plain.pdf");
        print->printerSource = [pdf] { return std::unique_ptr<QPrinter>(pdfPrinter(pdf)); };
        std::unique_ptr<QPrinter> printer(pdfPrinter(plain));
        PaperRecorder paper(*printer);
        PrintWindowState all;
        all.alias = true;
        for (int k = 1; k <= kFieldCount; ++k)
            all.field(k) = true;
        paper.print(layOutOnPaper(paper, "Bench", s.path(), s.list, all));
        const std::vector<PaperRecorder::Piece> pieces = paper.pieces;
        Pair pair{{"Print (to a PDF)",
                   [&] { printBoxes(true); },
                   [print] { QTest::mouseClick(print->cmdPrint, Qt::LeftButton); },
                   {}},
                  {"Print (baseline)",
                   [] {},
                   [&s, plain, pieces] {
                       s.readAndSplit();
                       plainPdf(plain, pieces);
                   },
                   {}},
                  400.0,
                  2.0};
        pairs.push_back(pair);
    }

    // Search for the text of 400 aliases: the window shows as many hits as fit.
    s.w.menuSearch->trigger();
    ui::frmSearch* search = s.w.openWindow<ui::frmSearch>();
    exposed(search);
    BareText bareHits(search, search->surface);
    QLineEdit* bareWord = twin(&bareHits, search->txtSearch);
    bareHits.show();
    exposed(&bareHits);
    auto typeWord = [search] {
        search->txtSearch->setFocus();
        QTest::keyClicks(search->txtSearch, QString::fromStdString(kSought));
        search->surface->clear();
        settle();
    };
    typeWord();
    QTest::keyClick(search->txtSearch, Qt::Key_Return);
    settle();
    if (search->surface->runs().size() < 10) {
        std::fprintf(stderr, "Search found too little\n");
        return 2;
    }
    pairs.push_back(textPair(
        "Search, many hits", typeWord,
        [search] { QTest::keyClick(search->txtSearch, Qt::Key_Return); },
        [bareWord] { QTest::keyClick(bareWord, Qt::Key_Return); }, bareHits,
        piecesOf(*search->surface)));

    // A Help topic chosen with its button.
    s.w.menuHelpBox->trigger();
    ui::frmHelp* help = s.w.openWindow<ui::frmHelp>();
    exposed(help);
    BareText bareTopic(help, help->surface);
    QPushButton* bareButton = twin(&bareTopic, help->cmdHelp2);
    bareTopic.show();
    exposed(&bareTopic);
    auto firstTopic = [help] {
        QTest::mouseClick(help->cmdHelp1, Qt::LeftButton);
        settle();
    };
    QTest::mouseClick(help->cmdHelp2, Qt::LeftButton);
    settle();
    pairs.push_back(textPair(
        "Help: a topic", firstTopic, [help] { QTest::mouseClick(help->cmdHelp2, Qt::LeftButton); },
        [bareButton] { QTest::mouseClick(bareButton, Qt::LeftButton); }, bareTopic,
        piecesOf(*help->surface)));

    // List Info opened from its menu item, against a bare dialog of as many labels.
    {
        auto closeInfo = [&s] {
            delete s.w.openWindow<ui::frmListInfo>();
            activate(&s.w);
            settle();
        };
        auto bareInfo = std::make_shared<std::unique_ptr<QDialog>>();
        s.w.menuListInfo->trigger();
        settle();
        ui::frmListInfo* info = s.w.openWindow<ui::frmListInfo>();
        if (!info) {
            std::fprintf(stderr, "List Info did not open\n");
            return 2;
        }
        const QSize infoSize = info->size();
        std::vector<std::pair<QRect, QString>> labels;
        for (const QLabel* l : info->findChildren<QLabel*>())
            labels.push_back({l->geometry(), l->text()});
        closeInfo();
        pairs.push_back({{"List Info", closeInfo, [&s] { s.w.menuListInfo->trigger(); }, {}},
                         {"List Info (baseline)",
                          [bareInfo] {
                              bareInfo->reset();
                              settle();
                          },
                          [&s, bareInfo, infoSize, labels] {
                              s.readAndSplit();
                              auto* d = new QDialog(&s.w);
                              d->resize(infoSize);
                              for (const auto& [r, t] : labels)
                                  (new QLabel(t, d))->setGeometry(r);
                              (new QPushButton("OK", d))->move(40, 80);
                              bareInfo->reset(d);
                              d->show();
                          },
                          {}}});
    }

    // Save as Text from its menu item, against a plain read and a safe write of the same text.
    {
        const std::string text = encodeTextExport(s.list);
        const std::string textPath = s.dir / "big.txt";
        pairs.push_back({{"Save as Text",
                          [&s] { s.firstNameChosen(); },
                          [&s] { s.w.menuSaveAsText->trigger(); },
                          {}},
                         {"Save as Text (baseline)",
                          [] {},
                          [&s, text, textPath] {
                              s.readAndSplit();
                              (void)replaceFile(s.ctx, textPath, text);
                          },
                          {}}});
    }

    // The start with the list given on the command line, as a process: from its start until
    // its window first shows, and the most memory it held meanwhile, against a bare Qt program
    // that reads the same list and shows its names in a window of the same widgets.
    std::vector<long> startKb, bareStartKb;
    {
        const std::string path = s.path();
        const std::string folder = s.dir.str();
        auto run = [path, folder](const char* how, std::vector<long>& kb) {
            return [path, folder, how, &kb] { kb.push_back(runStart(how, path, folder)); };
        };
        if (runStart("--start", path, folder) <= 0 || runStart("--bare-start", path, folder) <= 0) {
            std::fprintf(stderr, "a start did not show its window\n");
            return 2;
        }
        pairs.push_back({{"start with a list", [] {}, run("--start", startKb), {}},
                         {"start with a list (baseline)", [] {}, run("--bare-start", bareStartKb), {}},
                         200.0,
                         1.5});
    }

    // Long names: 1 MB and 16 MB (and any sizes in megabytes given after the number of names),
    // each against the same actions with a short name. With 1 MB every action is within twice
    // its short-name time; choosing any of them within a second.
    std::vector<std::size_t> longSizes = {1u << 20, 16u << 20};
    for (int a = 3; a < argc; ++a)
        longSizes.push_back(static_cast<std::size_t>(std::max(1, std::atoi(argv[a]))) << 20);
    // Each scene is a window of its own: these close its tool windows.
    Scene shortName(searchedList(names));
    std::vector<std::unique_ptr<Scene>> longScenes, sameBytes;
    for (const std::size_t bytes : longSizes) {
        longScenes.push_back(std::make_unique<Scene>(withLongName(names, bytes)));
        sameBytes.push_back(std::make_unique<Scene>(withLongAlias(names, bytes)));
        const std::string label = std::to_string(bytes >> 20) + " MB name";
        // Every size: within a second, and at most twice the short name's time.
        for (Pair& p : longNamePairs(*longScenes.back(), *sameBytes.back(), label, 1000.0, 2.0))
            pairs.push_back(p);
    }

    // QUORLYN_BENCH_ONLY=TEXT keeps only the actions whose name holds it (for a profile).
    if (const QByteArray only = qgetenv("QUORLYN_BENCH_ONLY"); !only.isEmpty())
        std::erase_if(pairs, [&only](const Pair& p) {
            return p.action.name.find(only.toStdString()) == std::string::npos;
        });

    // Warm up once, then the rounds, each in its own shuffled order.
    std::vector<Timed*> all;
    for (Pair& p : pairs) {
        all.push_back(&p.action);
        all.push_back(&p.baseline);
    }
    std::mt19937 rng(14);
    for (int round = -1; round < rounds; ++round) {
        std::shuffle(all.begin(), all.end(), rng);
        for (Timed* t : all) {
            t->prepare();
            const auto start = std::chrono::steady_clock::now();
            t->act();
            settle();
            const auto end = std::chrono::steady_clock::now();
            if (round >= 0)
                t->ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
    }

    bool over = false;
    std::printf("\n%d names, %d rounds", names, rounds);
    std::printf("\n%-30s %12s %14s %7s %15s\n", "action", "median (ms)", "baseline (ms)", "ratio",
                "limits");
    for (const Pair& p : pairs) {
        const double a = median(p.action.ms);
        const double b = median(p.baseline.ms);
        const bool bad = a > p.mostMs || (p.mostTimes > 0 && a > p.mostTimes * b);
        over = over || bad;
        std::printf("%-30s %12.2f %14.2f %7.2f %6.0f ms %4.1fx%s\n", p.action.name.c_str(), a, b,
                    a / b, p.mostMs, p.mostTimes, bad ? "  OVER" : "");
    }

    // Memory at start: the most each start held, medians in kilobytes.
    auto medianKb = [](const std::vector<long>& kb) {
        return median(std::vector<double>(kb.begin(), kb.end()));
    };
    const double startMemory = medianKb(startKb) / medianKb(bareStartKb);
    const bool startOver = !startKb.empty() && startMemory > 1.3;
    over = over || startOver;
    std::printf("%-30s %9.0f KB %11.0f KB %7.2f %15s%s\n", "start with a list: memory",
                medianKb(startKb), medianKb(bareStartKb), startMemory, "1.3x",
                startOver ? "  OVER" : "");

    // An idle window costs nothing, whatever its texts: the CPU time over 2 s with the long
    // name chosen and the keyboard in its box (where the caret blinks), against the short one.
    std::printf("\n%-30s %12s %14s %15s\n", "idle for 2 s", "CPU (ms)", "short name (ms)",
                "limit");
    auto idle = [](Scene& sc) {
        sc.firstNameChosen();
        sc.w.cmbName->setFocus();
        settle();
        const double before = cpuMs();
        QTest::qWait(2000);
        return cpuMs() - before;
    };
    const double idleShort = idle(shortName);
    for (std::size_t i = 0; i < longScenes.size(); ++i) {
        const double used = idle(*longScenes[i]);
        // The caret's blinks cost a few milliseconds over 2 s with any name; the long one may
        // add at most 1% of a core (20 ms).
        const double most = idleShort + 20.0;
        const bool bad = used > most;
        over = over || bad;
        std::printf("%-30s %12.2f %14.2f %12.0f ms%s\n",
                    (std::to_string(longSizes[i] >> 20) + " MB name shown").c_str(), used,
                    idleShort, most, bad ? "  OVER" : "");
    }
    longScenes.clear();
    sameBytes.clear();
    delete help;
    delete search;
    delete print;
    return over ? 1 : 0;
}
