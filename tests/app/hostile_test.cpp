// SPDX-License-Identifier: GPL-3.0-or-later
// Files nobody should hand the program, and what it makes of them: the read fails or reads
// what is there, never a crash, a hang or a change to any other file; and the next command
// behaves as for any list it cannot read.
#include "app/aliascommands.h"
#include "app/currentlist.h"
#include "app/fieldsdialog.h"
#include "app/filecommands.h"
#include "app/layoutdialog.h"
#include "app/namecommands.h"
#include "app/textexport.h"
#include "core/listfile.h"
#include "core/workdir.h"

#include "support/outcomes.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>

#include <sys/stat.h>
#include <unistd.h>

namespace quorlyn {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::snapshot;
using testing::TempDir;
using testing::writeBytes;

std::string randomBytes(std::size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (char& c : s)
        c = static_cast<char>(rng() & 0xFF);
    return s;
}

// A small list with a name, two aliases and a caption, in the bytes saveList writes.
ListData smallList() {
    ListData d;
    d.slot(1).name = "Ann";
    d.slot(1).setAlias(1, "ann99");
    d.slot(1).setAlias(2, "annie");
    d.slot(2).name = "Bob";
    d.layout(1).labelWidth = StoredValue::real(854.379);
    d.layout(1).textboxWidth = StoredValue::real(3012.811);
    d.layout(1).fieldName = "Nickname";
    d.colors.BackColor = StoredValue::real(16777215);
    return d;
}
const std::string kSmall = encodeList(smallList());

std::string replaced(std::string s, const std::string& from, const std::string& to) {
    s.replace(s.find(from), from.size(), to);
    return s;
}

std::string withLineEnds(const std::string& crlf, const char* end) {
    std::string out;
    for (std::size_t i = 0; i < crlf.size(); ++i) {
        if (crlf.compare(i, 2, "\r\n") == 0) {
            out += end;
            ++i;
        } else {
            out += crlf[i];
        }
    }
    return out;
}

enum class Expect { Fails, Reads };

struct HostileList {
    const char* name;
    std::function<void(const std::string& path)> make;
    Expect expect;
    std::function<void(const ListData&)> check = nullptr;
};

// The commands that read the list and change the window or a file, as a user may give them
// one after another on a list the program could not read. Save is not among them: it writes
// what it could read of a list that ends early, by design.
const std::pair<const char*, std::function<void(MainWindowState&, const FileContext&)>>
    kCommandsOnTheList[] = {
        {"Add Name", [](MainWindowState& w, const FileContext& ctx) { addName(w, ctx); }},
        {"Delete Name", [](MainWindowState& w, const FileContext& ctx) { deleteName(w, ctx); }},
        {"Add Alias", [](MainWindowState& w, const FileContext& ctx) { addAlias(w, ctx); }},
        {"Delete Alias", [](MainWindowState& w, const FileContext& ctx) { deleteAlias(w, ctx); }},
        {"choosing a name", selectName},
        {"Fields OK",
         [](MainWindowState& w, const FileContext& ctx) { FieldsDialog().ok(ctx, w); }},
        {"Layout OK",
         [](MainWindowState& w, const FileContext& ctx) { LayoutDialog().ok(ctx, w); }},
        {"Save as Text", [](MainWindowState& w, const FileContext& ctx) { saveAsText(w, ctx); }},
};

// Alarms stop a read that would block for good, so the test fails instead of hanging.
struct Watchdog {
    Watchdog() { ::alarm(60); }
    ~Watchdog() { ::alarm(0); }
};

TEST(HostileFiles, EachListFileFailsOrReadsWhatIsThere) {
    const HostileList cases[] = {
        {"random bytes", [](const std::string& p) { writeBytes(p, randomBytes(200000, 9)); },
         Expect::Fails},
        {"NUL bytes only", [](const std::string& p) { writeBytes(p, std::string(4096, '\0')); },
         Expect::Fails,
         // What a save in place cut off leaves: never decoded as a list.
         [](const ListData& d) { EXPECT_EQ(d.slot(1).name, ""); }},
        {"a NUL inside a name",
         [](const std::string& p) {
             writeBytes(p, replaced(kSmall, "\"Ann\"", std::string("\"A\0n\"", 5)));
         },
         Expect::Reads,
         [](const ListData& d) { EXPECT_EQ(d.slot(1).name, std::string("A\0n", 3)); }},
        {"a bare word in a value position",
         [](const std::string& p) {
             writeBytes(p, replaced(kSmall, "854.379,3012.811", "wide,12px"));
         },
         Expect::Reads,
         [](const ListData& d) {
             EXPECT_EQ(d.layout(1).labelWidth, StoredValue::ofText("wide"));
             EXPECT_EQ(d.layout(1).textboxWidth, StoredValue::ofText("12px"));
             EXPECT_EQ(widthOf(d.layout(1).labelWidth), std::nullopt);
         }},
        {"text after a closing quote",
         [](const std::string& p) {
             writeBytes(p, replaced(kSmall, "\"Ann\"", "\"Ann\"  and more"));
         },
         Expect::Reads, [](const ListData& d) { EXPECT_EQ(d, smallList()); }},
        {"LF-only line ends",
         [](const std::string& p) { writeBytes(p, withLineEnds(kSmall, "\n")); }, Expect::Reads,
         [](const ListData& d) { EXPECT_EQ(d, smallList()); }},
        {"CR-only line ends",
         [](const std::string& p) { writeBytes(p, withLineEnds(kSmall, "\r")); }, Expect::Reads,
         [](const ListData& d) { EXPECT_EQ(d, smallList()); }},
        {"a byte-order mark before the first item",
         [](const std::string& p) { writeBytes(p, "\xEF\xBB\xBF" + kSmall); }, Expect::Reads,
         [](const ListData& d) {
             // Read as the characters it is, in the code page; the quotes after it cannot be
             // kept in a text and read as apostrophes. Everything after the first line is whole.
             EXPECT_EQ(d.slot(1).name, "\xC3\xAF\xC2\xBB\xC2\xBF'Ann'");
             EXPECT_EQ(d.slot(1).alias(1), "ann99");
             EXPECT_EQ(d.layout(1), smallList().layout(1));
         }},
        {"a single item of 50 MB",
         [](const std::string& p) {
             writeBytes(p, replaced(kSmall, "\"Bob\"", '"' + std::string(50u << 20, 'b') + '"'));
         },
         Expect::Reads, [](const ListData& d) { EXPECT_EQ(d.slot(2).name.size(), 50u << 20); }},
        {"a truncated last record",
         [](const std::string& p) { writeBytes(p, kSmall.substr(0, kSmall.size() - 6)); },
         Expect::Fails,
         [](const ListData& d) {
             EXPECT_EQ(d.slot(1), smallList().slot(1));
             EXPECT_EQ(d.layout(1), smallList().layout(1));
         }},
        {"a file that ends right after a comma among the aliases",
         [](const std::string& p) {
             writeBytes(p, kSmall.substr(0, kSmall.find("\"ann99\"") + 7) + ",");
         },
         Expect::Fails,
         [](const ListData& d) {
             EXPECT_EQ(d.slot(1).name, "Ann");
             EXPECT_EQ(d.slot(1).alias(1), "ann99");
             EXPECT_EQ(d.slot(1).alias(2), "");
         }},
        {"a caption cut off inside its quotes",
         [](const std::string& p) { writeBytes(p, kSmall.substr(0, kSmall.find("Nickname") + 4)); },
         Expect::Fails, [](const ListData& d) { EXPECT_EQ(d.layout(1).fieldName, ""); }},
        {"a directory", [](const std::string& p) { fs::create_directory(p); }, Expect::Fails},
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         Expect::Fails},
        {"a device that never ends",
         [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, Expect::Fails},
        {"a device that is always empty",
         [](const std::string& p) { fs::create_symlink("/dev/null", p); }, Expect::Fails},
        {"a link that points nowhere",
         [](const std::string& p) { fs::create_symlink("nowhere.lst", p); }, Expect::Fails},
        {"a link to itself", [](const std::string& p) { fs::create_symlink(p, p); }, Expect::Fails},
    };
    for (const HostileList& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const FileContext ctx(dir.str());
        fs::create_directory(dir / "lists");
        ASSERT_TRUE(writeWorkingDirectory(ctx, withSeparator(dir / "lists")));
        writeBytes(dir / "lists/other.lst", kSmall);
        const std::string path = dir / "lists/hostile.lst";
        c.make(path);
        const auto before = snapshot(dir.path());

        LoadResult r;
        {
            Watchdog watchdog;
            r = loadList(ctx, path);
        }
        EXPECT_EQ(r.complete(), c.expect == Expect::Reads) << r.fault.error;
        if (c.check) c.check(r.data);
        EXPECT_EQ(snapshot(dir.path()), before) << "reading changed a file";
        // Whatever was read is saved so that it reads back the same.
        ASSERT_TRUE(saveList(ctx, "copy.lst", r.data));
        const LoadResult again = loadList(ctx, "copy.lst");
        EXPECT_TRUE(again.complete());
        EXPECT_TRUE(again.data == r.data);
        fs::remove(dir / "copy.lst");

        // Commands afterwards: on a list it cannot read each changes nothing but the status
        // line, which says why, as for a list that is not there; on one it read, Add Name adds the
        // name and writes the list.
        MainWindowState w;
        w.setListName("hostile.lst");
        w.setNameText("Zed");
        w.setAliasText("zed99");
        const MainWindowState shown = w;
        if (c.expect == Expect::Fails) {
            for (const auto& [command, run] : kCommandsOnTheList) {
                SCOPED_TRACE(command);
                Watchdog watchdog;
                run(w, ctx);
                EXPECT_EQ(w.status.what, Happened::ReadFailed);
                EXPECT_EQ(w.status.path, path);
                w.status = {};
                EXPECT_EQ(w, shown);
                EXPECT_EQ(snapshot(dir.path()), before);
            }
        } else {
            {
                Watchdog watchdog;
                addName(w, ctx);
            }
            EXPECT_TRUE(w.status.success());
            const LoadResult added = loadList(ctx, path);
            ASSERT_TRUE(added.complete());
            ASSERT_FALSE(w.nameItems().empty());
            EXPECT_EQ(w.nameItems()[w.nameItems().size() - 1], "Zed");
        }
        // And the program goes on: the next list it is given works as any other.
        w.setListName("other.lst");
        w.setNameText("Zed");
        addName(w, ctx);
        EXPECT_TRUE(w.status.success());
        EXPECT_EQ(loadList(ctx, dir / "lists/other.lst").data.slot(3).name, "Zed");
    }
}

TEST(HostileFiles, AWorkingDirectoryFileThatLeadsNowhere) {
    struct Case {
        const char* name;
        std::function<std::string(const TempDir&)> dirDat; // the bytes of dir.dat
    };
    const Case cases[] = {
        {"binary", [](const TempDir&) { return "/" + randomBytes(3000, 4); }},
        {"huge",
         [](const TempDir& d) { return '"' + d / "lists/" + '"' + std::string(1 << 20, ' '); }},
        {"unterminated", [](const TempDir& d) { return '"' + d / "lists/"; }},
        {"names a file", [](const TempDir& d) { return '"' + d / "lists/other.lst/" + "\"\r\n"; }},
        {"names a directory that vanished",
         [](const TempDir& d) { return '"' + d / "gone/" + "\"\r\n"; }},
        {"a directory",
         [](const TempDir& d) {
             fs::remove(d / "dir.dat");
             fs::create_directory(d / "dir.dat");
             return std::string();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const FileContext ctx(dir.str());
        fs::create_directory(dir / "lists");
        fs::create_directory(dir / "gone");
        writeBytes(dir / "lists/other.lst", kSmall);
        writeBytes(dir / "dir.dat", "");
        const std::string bytes = c.dirDat(dir);
        if (fs::is_regular_file(dir / "dir.dat")) writeBytes(dir / "dir.dat", bytes);
        fs::remove(dir / "gone");
        const auto before = snapshot(dir.path());

        MainWindowState w;
        w.setListName("other.lst");
        w.setNameText("Zed");
        const MainWindowState shown = w;
        EXPECT_FALSE(loadCurrentList(ctx, w).complete());
        for (const auto& [command, run] : kCommandsOnTheList) {
            SCOPED_TRACE(command);
            run(w, ctx);
            EXPECT_EQ(w.status.what, Happened::ReadFailed);
            w.status = {};
            EXPECT_EQ(w, shown);
            EXPECT_EQ(snapshot(dir.path()), before);
        }

        // A working directory file written afresh puts everything right again.
        fs::remove_all(dir / "dir.dat");
        ASSERT_TRUE(writeWorkingDirectory(ctx, withSeparator(dir / "lists")));
        addName(w, ctx);
        EXPECT_EQ(loadList(ctx, dir / "lists/other.lst").data.slot(3).name, "Zed");
    }
}

// Found by the dir.dat fuzz target's round trip: a directory whose name holds a double quote
// was written into dir.dat as it was and read back cut off at that quote, so the next command
// read and wrote the list in another directory. It is refused now, and dir.dat keeps its
// directory.
TEST(FuzzFindings, ADirectoryNameWithAQuoteIsNotStoredInDirDat) {
    TempDir dir;
    const FileContext ctx(dir.str());
    const std::string home = withSeparator(dir.str());
    ASSERT_TRUE(writeWorkingDirectory(ctx, home));
    for (const std::string& bad : {home + "my \"lists\"/", std::string("/a\0b/", 5)}) {
        const WriteResult r = writeWorkingDirectory(ctx, bad);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.path, dir / "dir.dat");
        EXPECT_NE(r.fault.kind, FaultKind::None);
        EXPECT_EQ(readWorkingDirectory(ctx), home);
    }
    // A line break is carried: the quoted item runs to its closing quote.
    std::filesystem::create_directory(home + "two\r\nlines");
    ASSERT_TRUE(writeWorkingDirectory(ctx, home + "two\r\nlines/"));
    EXPECT_EQ(readWorkingDirectory(ctx), home + "two\r\nlines/");
}

} // namespace
} // namespace quorlyn
