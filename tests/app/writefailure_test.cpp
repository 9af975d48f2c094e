// SPDX-License-Identifier: GPL-3.0-or-later
// Writes that fail for real, for every command that writes a file: a write-protected folder, a
// write-protected file, a full file system (a small tmpfs, mounted when the test runs as root)
// and a folder that has gone. Each time the old file stays whole, the status line says why,
// and once the fault is gone the same command goes through.
#include "app/aliascommands.h"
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

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <map>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorlyn {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::TempDir;
using testing::writeBytes;

enum class Harm { ReadOnlyFile, FullFileSystem, FolderGone };

// How each fault reads in a failing test's trace, and its part of the test's name.
struct HarmNames {
    const char* described;
    const char* testName;
};
HarmNames namesOf(Harm f) {
    switch (f) {
    case Harm::ReadOnlyFile:
        return {"a write-protected file", "ReadOnlyFile"};
    case Harm::FullFileSystem:
        return {"a full file system", "FullFileSystem"};
    case Harm::FolderGone:
        return {"a folder that has gone", "FolderGone"};
    }
    return {"", ""};
}

// A small file system of its own, or none when this process may not mount one.
struct SmallFileSystem {
    std::string at;
    bool mounted = false;
    explicit SmallFileSystem(std::string path) : at(std::move(path)) {
        fs::create_directory(at);
        mounted = ::geteuid() == 0 && ::mount("tmpfs", at.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                                              "size=256k,mode=0755") == 0;
    }
    ~SmallFileSystem() {
        if (mounted) ::umount2(at.c_str(), MNT_DETACH);
    }
    // Takes every byte that is left, in one file.
    void fill(const std::string& file) const {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        const std::string chunk(4096, 'x');
        while (::write(fd, chunk.data(), chunk.size()) > 0) {
        }
        while (::write(fd, "x", 1) > 0) {
        }
        EXPECT_EQ(errno, ENOSPC);
        ::close(fd);
    }
};

// The place every command writes to: dir.dat in the current directory, the list and its old
// text export in lists/, an old copy in copies/ for Save As. All but dir.dat lie in area/,
// which is the small file system when the fault is a full one.
struct Scene {
    TempDir root;
    FileContext ctx{root.str()};
    SmallFileSystem area{root / "area"};
    std::string lists = root / "area/lists";
    std::string copies = root / "area/copies";
    MainWindowState w;

    Scene() {
        fs::create_directory(lists);
        fs::create_directory(copies);
        EXPECT_TRUE(writeWorkingDirectory(ctx, withSeparator(lists)));
        ListData list;
        list.slot(1).name = "Ann";
        list.slot(1).setAlias(1, "ann99");
        list.layout(1).fieldName = "Old caption";
        list.layout(1).labelWidth = StoredValue::real(900);
        EXPECT_TRUE(saveList(ctx, lists + "/Friends.lst", list));
        writeBytes(lists + "/Friends.lst.txt", "old text export\r\n");
        writeBytes(copies + "/Copy.lst", "old copy\r\n");
        w.setListName("Friends.lst");
        w.setNameText("Zed");
        w.field(1).text = "typed, not yet saved";
    }
};

std::map<std::string, std::string> snapshot(const fs::path& root) {
    std::map<std::string, std::string> s;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) s[e.path().string()] = readBytes(e.path().string());
    return s;
}

struct Command {
    const char* name;
    std::function<std::string(const Scene&)> target; // the file it writes
    std::function<bool(Scene&)> run;                 // true when the command is done
    // Reads the list from the folder it writes to first: when that folder has gone it ends
    // before writing, and leaves the window as it was.
    bool readsFirst;
};

const Command kCommands[] = {
    {"Save", [](const Scene& s) { return s.lists + "/Friends.lst"; },
     [](Scene& s) {
         saveCurrentList(s.w, s.ctx);
         return s.w.status.success();
     },
     false},
    {"Save As", [](const Scene& s) { return s.copies + "/Copy.lst"; },
     [](Scene& s) { return saveListAs(s.w, s.ctx, s.copies, "Copy"); }, false},
    {"Add Name", [](const Scene& s) { return s.lists + "/Friends.lst"; },
     [](Scene& s) {
         s.w.setNameText("Zed");
         addName(s.w, s.ctx);
         // Done when the name is in the file: a list it cannot read it leaves silently.
         return loadList(s.ctx, s.lists + "/Friends.lst").data.slot(2).name == "Zed";
     },
     true},
    {"Fields OK", [](const Scene& s) { return s.lists + "/Friends.lst"; },
     [](Scene& s) {
         FieldsDialog d;
         d.txtNewValues[0] = "Handle";
         return d.ok(s.ctx, s.w) == DialogEnd::Close;
     },
     true},
    {"Layout OK", [](const Scene& s) { return s.lists + "/Friends.lst"; },
     [](Scene& s) {
         LayoutDialog d;
         d.txtLabelSize[0] = "1000";
         return d.ok(s.ctx, s.w) == DialogEnd::Close;
     },
     true},
    {"Save as Text", [](const Scene& s) { return s.lists + "/Friends.lst.txt"; },
     [](Scene& s) { return saveAsText(s.w, s.ctx).outcome == TextExportOutcome::Written; }, true},
};

class WriteFailure : public ::testing::TestWithParam<Harm> {};

TEST_P(WriteFailure, OldFileWholeReasonShownNextCommandWorks) {
    const Harm fault = GetParam();
    for (const Command& c : kCommands) {
        SCOPED_TRACE(std::string(c.name) + " with " + namesOf(fault).described);
        Scene s;
        if (fault == Harm::FullFileSystem && !s.area.mounted)
            GTEST_SKIP() << "mounting a small tmpfs needs root";
        const std::string target = c.target(s);
        const std::string folder = fs::path(target).parent_path().string();
        const std::string old = readBytes(target);
        const std::string dirDat = readBytes(s.root / "dir.dat");

        int reason = 0;
        std::function<void()> undo;
        switch (fault) {
        case Harm::ReadOnlyFile:
            ::chmod(target.c_str(), 0444);
            undo = [&] { ::chmod(target.c_str(), 0644); };
            reason = EACCES;
            break;
        case Harm::FullFileSystem:
            s.area.fill(s.area.at + "/filler");
            undo = [&] { fs::remove(s.area.at + "/filler"); };
            reason = ENOSPC;
            break;
        case Harm::FolderGone:
            fs::rename(folder, folder + ".gone");
            undo = [&] { fs::rename(folder + ".gone", folder); };
            reason = ENOENT;
            break;
        }
        const auto before = snapshot(s.root.path());
        const MainWindowState shown = s.w;

        EXPECT_FALSE(c.run(s));
        EXPECT_EQ(snapshot(s.root.path()), before) << "a file changed, or a temporary is left";
        if (fault == Harm::FolderGone && c.readsFirst) {
            // Nothing could be read, so nothing was done but for the status line, which says so.
            MainWindowState told = shown;
            told.status = s.w.status;
            EXPECT_EQ(s.w, told);
            EXPECT_EQ(s.w.status.what, Happened::ReadFailed);
            EXPECT_TRUE(s.w.status.path.starts_with(folder + "/")) << s.w.status.path;
            EXPECT_TRUE(s.w.status.path.ends_with(".lst")) << s.w.status.path;
            EXPECT_EQ(s.w.status.fault, Fault::system(ENOENT));
        } else {
            EXPECT_EQ(s.w.status, couldNotSave(target, reason));
            // Apart from the status line, the window is as it was before the command.
            MainWindowState expected = shown;
            expected.status = s.w.status;
            expected.listSeen = s.w.listSeen; // whether it read the list first
            EXPECT_EQ(s.w, expected);
        }

        // The fault mended, the same command goes through and clears the status line.
        undo();
        EXPECT_EQ(readBytes(target), old);
        EXPECT_TRUE(c.run(s));
        EXPECT_TRUE(s.w.status.success());
        EXPECT_NE(readBytes(target), old);
        if (target.ends_with(".lst")) {
            EXPECT_TRUE(loadList(s.ctx, target).complete());
        }
        if (std::string(c.name) != "Save As") {
            EXPECT_EQ(readBytes(s.root / "dir.dat"), dirDat);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, WriteFailure,
                         ::testing::Values(Harm::ReadOnlyFile, Harm::FullFileSystem,
                                           Harm::FolderGone),
                         [](const auto& info) { return namesOf(info.param).testName; });

// In a write-protected folder each command still writes its file, which is there already and
// open to the user: in place, leaving nothing beside it.
TEST(WriteFailure, InAWriteProtectedFolderEachCommandWritesInPlace) {
    for (const Command& c : kCommands) {
        SCOPED_TRACE(c.name);
        Scene s;
        const std::string target = c.target(s);
        const std::string folder = fs::path(target).parent_path().string();
        const std::string old = readBytes(target);
        std::map<std::string, std::string> before = snapshot(s.root.path());
        ::chmod(folder.c_str(), 0555);
        EXPECT_TRUE(c.run(s));
        ::chmod(folder.c_str(), 0755);
        EXPECT_TRUE(s.w.status.success());
        EXPECT_NE(readBytes(target), old);
        std::map<std::string, std::string> after = snapshot(s.root.path());
        EXPECT_EQ(after.size(), before.size()) << "a file is left beside it";
        if (target.ends_with(".lst")) {
            EXPECT_TRUE(loadList(s.ctx, target).complete());
        }
    }
}

// The commands that show their change before they write it, each with a write that fails:
// the boxes, fields, widths and colors stay as they were, the typed texts with them.
TEST(WriteFailure, TheWindowStaysAsItWasBeforeTheCommand) {
    struct Case {
        const char* name;
        std::function<void(MainWindowState&)> prepare;
        std::function<void(Scene&)> run;
    };
    const Case cases[] = {
        {"Add Name", [](MainWindowState& w) { w.setNameText("Zed"); },
         [](Scene& s) { addName(s.w, s.ctx); }},
        {"Delete Name", [](MainWindowState& w) { w.setNameText("Ann"); },
         [](Scene& s) { deleteName(s.w, s.ctx); }},
        {"Add Alias",
         [](MainWindowState& w) {
             w.setNameText("Ann");
             w.setAliasText("annie");
         },
         [](Scene& s) { addAlias(s.w, s.ctx); }},
        {"Delete Alias",
         [](MainWindowState& w) {
             w.setNameText("Ann");
             w.setAliasText("ann99");
         },
         [](Scene& s) { deleteAlias(s.w, s.ctx); }},
        {"Fields OK", [](MainWindowState&) {},
         [](Scene& s) {
             FieldsDialog d;
             d.txtNewValues[0] = "Handle";
             d.ok(s.ctx, s.w);
         }},
        {"Layout OK", [](MainWindowState&) {},
         [](Scene& s) {
             LayoutDialog d;
             for (int i = 0; i < 9; ++i)
                 d.txtLabelSize[i] = "1000", d.txtTextboxSize[i] = "2000";
             d.ok(s.ctx, s.w);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        selectName(s.w, s.ctx); // boxes filled from the file
        c.prepare(s.w);
        for (int i = 1; i <= kFieldCount; ++i)
            s.w.field(i).text = "typed " + std::to_string(i);
        s.w.field(3).labelWidth = 1234;
        const std::string file = s.lists + "/Friends.lst";
        const std::string old = readBytes(file);
        ::chmod(file.c_str(), 0444);
        MainWindowState expected = s.w;
        c.run(s);
        EXPECT_EQ(readBytes(file), old);
        EXPECT_EQ(s.w.status, couldNotSave(file, EACCES));
        expected.status = s.w.status;
        EXPECT_EQ(s.w, expected);
    }
}

} // namespace
} // namespace quorlyn
