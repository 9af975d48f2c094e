// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/dirbrowser.h"

#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace quorlyn {
namespace {

using testing::TempDir;
using testing::writeBytes;
using Names = std::vector<std::string>;

// Tests directory browsing from the bottom up: mount table text becomes a list of roots, paths are
// brought to one normal form and matched to a root, and a DirBrowser then walks a real directory
// tree. The Browsing fixture builds that tree anew for each of its tests, with hidden names, links
// and a directory named like a list file among the entries. A FileContext supplies the directory
// that relative or unusable paths are resolved against, so the tests choose it without changing
// the process's own.
TEST(MountRoots, RootFirstThenRealFileSystemsInOrder) {
    // The tmpfs lines show that the type alone does not decide: /tmp is kept while /dev and /run
    // are dropped. The ext4 mount below /run is kept too. The table writes a space in a path as
    // the octal escape \040.
    const char* mounts = "overlay / overlay rw,relatime 0 0\n"
                         "proc /proc proc rw,nosuid 0 0\n"
                         "tmpfs /dev tmpfs rw 0 0\n"
                         "sysfs /sys sysfs ro 0 0\n"
                         "cgroup /sys/fs/cgroup cgroup2 ro 0 0\n"
                         "/dev/sdb1 /media/ann/USB\\040Stick vfat rw 0 0\n"
                         "/dev/sda2 /home ext4 rw 0 0\n"
                         "tmpfs /run tmpfs rw 0 0\n"
                         "tmpfs /run/user/1000 tmpfs rw 0 0\n"
                         "/dev/sdc1 /run/media/ann/Backup ext4 rw 0 0\n"
                         "server:/srv /mnt/nfs nfs4 rw 0 0\n"
                         "/dev/sda2 /home ext4 rw 0 0\n" // mounted twice
                         "tmpfs /tmp tmpfs rw 0 0\n"
                         "binfmt_misc /proc/sys/fs/binfmt_misc binfmt_misc rw 0 0\n"
                         "short line\n";
    // Sorted by path, not in table order: /home comes before /media although its line comes later.
    // Its second line adds nothing, and the line with too few fields is skipped.
    EXPECT_EQ(parseMountRoots(mounts), (Names{"/", "/home", "/media/ann/USB Stick", "/mnt/nfs",
                                              "/run/media/ann/Backup", "/tmp"}));
    // "/" is there even when the table cannot be read.
    EXPECT_EQ(parseMountRoots(""), Names{"/"});
    // This system's own table gives at least the root, first.
    const auto here = mountedRoots(FileContext("/"));
    ASSERT_FALSE(here.empty());
    EXPECT_EQ(here.front(), "/");
}

TEST(DirPaths, NormalFormAndDrive) {
    const FileContext ctx("/home/ann");
    // For "../bob/./x", the ".." takes "ann" off /home/ann, "bob" is added, "." changes nothing
    // and "x" ends it: /home/bob/x. A ".." at the root stays at the root.
    const std::pair<const char*, const char*> cases[] = {
        {"/home/ann/lists/", "/home/ann/lists"},
        {"/", "/"},
        {"//", "/"},
        {"", "/home/ann"},
        {"lists", "/home/ann/lists"},
        {"../bob/./x", "/home/bob/x"},
        {"/../..", "/"},
        {"/a//b", "/a/b"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(normalDirectory(ctx, in), out) << in;

    const Names drives = {"/", "/home", "/home/ann/usb", "/media/x"};
    // The longest root that holds the path wins, so /home is preferred to "/" here.
    EXPECT_EQ(driveOf(drives, "/home/ann"), "/home");
    EXPECT_EQ(driveOf(drives, "/home/ann/usb/lists"), "/home/ann/usb");
    // A root must match whole path components: "/homestead" begins with the letters of "/home" but
    // does not lie in it.
    EXPECT_EQ(driveOf(drives, "/homestead"), "/");
    EXPECT_EQ(driveOf(drives, "/media/x"), "/media/x");
}

class Browsing : public ::testing::Test {
  protected:
    // Must stay declared before ctx and root, which are initialized from it.
    TempDir dir;
    FileContext ctx{dir.str()};
    std::string root = dir.str();

    void SetUp() override {
        namespace fs = std::filesystem;
        for (const char* d : {"lists", "lists/old", "lists/Archive", ".hidden", "b.lst"})
            fs::create_directories(dir / d);
        // Only the first two should be listed. The others each miss by one thing: an upper-case
        // extension, another extension, a leading dot, or ".lst" not at the end.
        for (const char* f : {"lists/Friends.lst", "lists/work.lst", "lists/Upper.LST",
                              "lists/notes.txt", "lists/.secret.lst", "lists/a.lst.bak"})
            writeBytes(dir / f, "x");
        fs::create_symlink(dir / "lists/Friends.lst", dir / "lists/link.lst");
        // The target is never created, so this link has a list file's name but no file behind it.
        fs::create_symlink(dir / "nowhere.lst", dir / "lists/dangling.lst");
        fs::create_symlink(dir / "lists/old", dir / "lists/shortcut");
    }
    // Leaves out the open entries, which are the way down from "/", so that only the
    // subdirectories of the current directory remain.
    Names namesOfChildren(const DirBrowser& b) {
        Names n;
        for (const DirEntry& e : b.directories())
            if (!e.open) n.push_back(e.name);
        return n;
    }
};

TEST_F(Browsing, ListsSubdirectoriesAndPlainListFiles) {
    DirBrowser b(ctx, root + "/lists/", {"/"});
    EXPECT_EQ(b.path(), root + "/lists");
    // A link to a file counts as a file, but the dangling one is left out.
    EXPECT_EQ(b.files(), (Names{"Friends.lst", "link.lst", "work.lst"}));
    EXPECT_EQ(namesOfChildren(b), (Names{"Archive", "old", "shortcut"}));

    // The way down from "/" is shown open, the directory itself last of them.
    const auto& e = b.directories();
    ASSERT_GE(e.size(), 2u);
    EXPECT_EQ(e.front(), (DirEntry{"/", "/", 0, true}));
    const DirEntry& here = e[static_cast<std::size_t>(b.currentEntry())];
    EXPECT_EQ(here.path, root + "/lists");
    EXPECT_EQ(here.name, "lists");
    EXPECT_TRUE(here.open);
    // The children follow directly after the current directory's own entry, one level deeper.
    const DirEntry& child = e[static_cast<std::size_t>(b.currentEntry()) + 1];
    EXPECT_EQ(child.path, root + "/lists/Archive");
    EXPECT_EQ(child.depth, here.depth + 1);
    EXPECT_FALSE(child.open);
}

TEST_F(Browsing, MovesIntoAndOutOfDirectories) {
    DirBrowser b(ctx, root, {"/"});
    EXPECT_EQ(namesOfChildren(b), (Names{"b.lst", "lists"}));
    EXPECT_TRUE(b.files().empty()); // "b.lst" is a directory
    // Looked up afresh before each move, because entering a directory rebuilds the entries and an
    // old index may then mean another one.
    const auto find = [&](const std::string& name) {
        for (std::size_t i = 0; i < b.directories().size(); ++i)
            if (b.directories()[i].name == name) return static_cast<int>(i);
        return -1;
    };
    ASSERT_TRUE(b.enter(find("lists")));
    EXPECT_EQ(b.path(), root + "/lists");
    EXPECT_EQ(b.files().size(), 3u);
    ASSERT_TRUE(b.enter(find("old")));
    EXPECT_EQ(b.path(), root + "/lists/old");
    EXPECT_TRUE(b.files().empty());
    // Up again by the open line of a directory on the way.
    ASSERT_TRUE(b.enter(find("lists")));
    EXPECT_EQ(b.path(), root + "/lists");
    ASSERT_TRUE(b.enter(0));
    EXPECT_EQ(b.path(), "/");
    // At "/" the only open entry is the root itself; the rest are its children.
    EXPECT_EQ(b.directories().size(), 1 + namesOfChildren(b).size());
    // Both indexes lie just outside the valid range, one on each side.
    EXPECT_FALSE(b.enter(-1));
    EXPECT_FALSE(b.enter(static_cast<int>(b.directories().size())));
}

TEST_F(Browsing, AStartThatIsGoneFallsBackToTheCurrentDirectory) {
    // Gone, empty (dir.dat after New), a file rather than a directory.
    for (std::string start :
         {std::string("/no/such/dir"), std::string(), root + "/lists/Friends.lst"}) {
        // The context's directory differs from each start, so the path can only have come from the
        // fallback.
        DirBrowser b(FileContext(root + "/lists"), start, {"/"});
        EXPECT_EQ(b.path(), root + "/lists") << start;
    }
    DirBrowser relative(ctx, "lists/old", {"/"});
    EXPECT_EQ(relative.path(), root + "/lists/old");
}

TEST_F(Browsing, ADirectoryThatCannotBeReadIsNotEntered) {
    const std::string locked = dir / "lists/old";
    ::chmod(locked.c_str(), 0);
    DirBrowser b(ctx, root + "/lists", {"/"});
    const bool canStillRead = ::access(locked.c_str(), R_OK) == 0; // root can
    if (!canStillRead) {
        // A refused move leaves the browser where it was, with its path and files unchanged.
        EXPECT_FALSE(b.setPath(locked));
        EXPECT_EQ(b.path(), root + "/lists");
        EXPECT_EQ(b.files().size(), 3u);
    }
    ::chmod(locked.c_str(), 0755);
}

TEST_F(Browsing, ADriveThatCannotBeReadFallsBackToTheRoot) {
    const std::string usb = dir / "lists";
    DirBrowser b(ctx, root + "/lists/old", {"/", usb, "/no/such/drive"});
    // The start lies under usb, but the drive follows ctx's directory, which is the parent of usb.
    EXPECT_EQ(b.drive(), "/"); // the drive of the process's current directory
    b.chooseDrive(1);
    EXPECT_EQ(b.drive(), usb);
    EXPECT_EQ(b.path(), usb);
    // This drive does not exist. The browser goes to "/" rather than staying on the drive it had.
    b.chooseDrive(2);
    EXPECT_EQ(b.drive(), "/");
    EXPECT_EQ(b.path(), "/");
    EXPECT_EQ(DirBrowser(FileContext(usb), usb, {"/", usb}).drive(), usb);
}

} // namespace
} // namespace quorlyn
