// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dirbrowser.h"

#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace quorlyn {
namespace {

using testing::TempDir;
using testing::writeBytes;
using Names = std::vector<std::string>;

TEST(MountRoots, FileSystemsPeopleKeepFilesOn) {
    struct Case {
        const char* line; // one line of the mount table
        const char* root; // the drive it gives, or nullptr
    };
    // In the USB row the C++ literal holds a backslash followed by 040, the octal code with which
    // the mount table writes a space, so the root must come out as "/media/ann/USB Stick".
    const Case cases[] = {
        // disks, partitions and removable media
        {"/dev/sda2 /home ext4 rw 0 0", "/home"},
        {"/dev/nvme0n1p1 /boot/efi vfat rw 0 0", "/boot/efi"},
        {"/dev/mapper/vg-data /srv/data xfs rw 0 0", "/srv/data"},
        {"/dev/sdb1 /media/ann/USB\\040Stick vfat rw 0 0", "/media/ann/USB Stick"},
        {"/dev/sdc1 /run/media/ann/Backup ext4 rw 0 0", "/run/media/ann/Backup"},
        {"/dev/sdd1 /media/ann/Windows fuseblk rw 0 0", "/media/ann/Windows"},
        {"/dev/sr0 /media/ann/Photos iso9660 ro 0 0", "/media/ann/Photos"},
        {"rpool/home /home/ann zfs rw 0 0", "/home/ann"},
        // network shares
        {"server:/srv /mnt/nfs nfs4 rw 0 0", "/mnt/nfs"},
        {"//nas/ann /mnt/nas cifs rw 0 0", "/mnt/nas"},
        {"ann@host:/data /home/ann/remote fuse.sshfs rw 0 0", "/home/ann/remote"},
        // pseudo file systems and memory
        {"proc /proc proc rw,nosuid 0 0", nullptr},
        {"sysfs /sys sysfs ro 0 0", nullptr},
        {"cgroup /sys/fs/cgroup cgroup2 ro 0 0", nullptr},
        {"devtmpfs /dev devtmpfs rw 0 0", nullptr},
        {"tmpfs /dev/shm tmpfs rw 0 0", nullptr},
        {"tmpfs /run tmpfs rw 0 0", nullptr},
        {"tmpfs /run/user/1000 tmpfs rw 0 0", nullptr},
        {"tmpfs /tmp tmpfs rw 0 0", nullptr},
        {"tmpfs /run/media tmpfs rw 0 0", nullptr},
        {"binfmt_misc /proc/sys/fs/binfmt_misc binfmt_misc rw 0 0", nullptr},
        {"gvfsd-fuse /run/user/1000/gvfs fuse.gvfsd-fuse rw 0 0", nullptr},
        {"portal /run/user/1000/doc fuse.portal rw 0 0", nullptr},
        // read-only images and overlays
        {"/dev/loop3 /snap/core22/1122 squashfs ro 0 0", nullptr},
        {"/dev/loop4 /var/lib/snapd/snap/firefox/3626 squashfs ro 0 0", nullptr},
        {"overlay /var/lib/docker/overlay2/3f2a/merged overlay rw 0 0", nullptr},
        // device files bound elsewhere and what is no mount line
        {"/dev/sda2 /dev/shm/bound ext4 rw 0 0", nullptr},
        {"short line", nullptr},
    };
    for (const Case& c : cases) {
        // "/" is expected in every row, even though no row mounts it. A mount that is not wanted
        // therefore leaves a list of one name, not an empty one.
        const Names want = c.root ? Names{"/", c.root} : Names{"/"};
        EXPECT_EQ(parseMountRoots(std::string(c.line) + "\n"), want) << c.line;
    }

    // "/" first, whatever it is (an overlay in a container), then the rest in name order,
    // each once.
    const char* table = "overlay / overlay rw,relatime 0 0\n"
                        "/dev/sdb1 /media/ann/USB vfat rw 0 0\n"
                        "/dev/sda2 /home ext4 rw 0 0\n"
                        "tmpfs /tmp tmpfs rw 0 0\n"
                        "/dev/sda2 /home ext4 rw 0 0\n"
                        "server:/srv /mnt/nfs nfs4 rw 0 0";
    // /home stands in the table twice and comes out once, /tmp is dropped for its type, and the
    // last line counts although no newline ends it.
    EXPECT_EQ(parseMountRoots(table), (Names{"/", "/home", "/media/ann/USB", "/mnt/nfs"}));
    // "/" is there even when the table cannot be read.
    EXPECT_EQ(parseMountRoots(""), Names{"/"});
    // This system's own table gives at least the root, first.
    const auto here = mountedRoots(FileContext("/"));
    // front() on an empty vector is undefined, so the test must stop here if nothing came back.
    ASSERT_FALSE(here.empty());
    EXPECT_EQ(here.front(), "/");
}

TEST(DirPaths, NormalFormAndDrive) {
    // This directory is the base for whatever is not absolute: "../bob/./x" becomes "/home/bob/x",
    // and an empty path becomes the directory itself. Going up from "/" stays at "/".
    const FileContext ctx("/home/ann");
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

    // The longest root that holds the path wins, and it must match whole path components.
    // "/home/ann/usb/lists" lies under three of these and gets "/home/ann/usb"; "/homestead" only
    // begins with the letters of "/home", so it belongs to "/".
    const Names drives = {"/", "/home", "/home/ann/usb", "/media/x"};
    EXPECT_EQ(driveOf(drives, "/home/ann"), "/home");
    EXPECT_EQ(driveOf(drives, "/home/ann/usb/lists"), "/home/ann/usb");
    EXPECT_EQ(driveOf(drives, "/homestead"), "/");
    EXPECT_EQ(driveOf(drives, "/media/x"), "/media/x");
}

// Gives each test a small tree of its own with entries that should be listed and others that
// resemble them: hidden names, a directory called b.lst, an ending in capitals and links of three
// sorts.
class Browsing : public ::testing::Test {
  protected:
    TempDir dir;
    FileContext ctx{dir.str()};
    std::string root = dir.str();

    void SetUp() override {
        namespace fs = std::filesystem;
        for (const char* d : {"lists", "lists/old", "lists/Archive", ".hidden", "b.lst"})
            fs::create_directories(dir / d);
        for (const char* f : {"lists/Friends.lst", "lists/work.lst", "lists/Upper.LST",
                              "lists/notes.txt", "lists/.secret.lst", "lists/a.lst.bak"})
            writeBytes(dir / f, "x");
        // Links are judged by what they point to. This one counts as a list file, the dangling one
        // is shown nowhere, and the one to a directory is shown among the subdirectories.
        fs::create_symlink(dir / "lists/Friends.lst", dir / "lists/link.lst");
        fs::create_symlink(dir / "nowhere.lst", dir / "lists/dangling.lst");
        fs::create_symlink(dir / "lists/old", dir / "lists/shortcut");
    }
    // directories() holds the way down from "/" as well as the subdirectories; only entries that
    // are not open belong to the second kind. Their order is kept, so callers check the sorting
    // too.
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
    // Left out are Upper.LST, because the ending is matched in lower case, the hidden .secret.lst,
    // and a.lst.bak and notes.txt, which end otherwise.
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
    // The subdirectories follow directly after the current directory, one level deeper. The index
    // is valid because lists has subdirectories.
    const DirEntry& child = e[static_cast<std::size_t>(b.currentEntry()) + 1];
    EXPECT_EQ(child.path, root + "/lists/Archive");
    EXPECT_EQ(child.depth, here.depth + 1);
    EXPECT_FALSE(child.open);
}

TEST_F(Browsing, MovesIntoAndOutOfDirectories) {
    DirBrowser b(ctx, root, {"/"});
    EXPECT_EQ(namesOfChildren(b), (Names{"b.lst", "lists"}));
    EXPECT_TRUE(b.files().empty()); // "b.lst" is a directory
    // Gives the first entry with that name, or -1, which enter refuses, so a missing name ends the
    // test at the assertion. Positions change with each move and have to be looked up again.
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
    // At "/" the way down is a single open entry, so the rest of the list must be its
    // subdirectories.
    EXPECT_EQ(b.directories().size(), 1 + namesOfChildren(b).size());
    // Both ends just outside the list are refused: one before the first entry and one past the
    // last.
    EXPECT_FALSE(b.enter(-1));
    EXPECT_FALSE(b.enter(static_cast<int>(b.directories().size())));
}

TEST_F(Browsing, AStartThatIsGoneFallsBackToTheCurrentDirectory) {
    // Gone, empty (dir.dat after New), a file rather than a directory.
    for (std::string start :
         {std::string("/no/such/dir"), std::string(), root + "/lists/Friends.lst"}) {
        // The fallback is the directory of the context passed here, root + "/lists", and not the
        // fixture's own ctx.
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
        // A refused move leaves the path and the file list as they were. These checks do not abort
        // the test, so the line that restores the permissions is still reached.
        EXPECT_FALSE(b.setPath(locked));
        EXPECT_EQ(b.path(), root + "/lists");
        EXPECT_EQ(b.files().size(), 3u);
    }
    ::chmod(locked.c_str(), 0755);
}

TEST_F(Browsing, ADriveThatCannotBeReadFallsBackToTheRoot) {
    const std::string usb = dir / "lists";
    DirBrowser b(ctx, root + "/lists/old", {"/", usb, "/no/such/drive"});
    EXPECT_EQ(b.drive(), "/"); // the drive of the process's current directory
    b.chooseDrive(1);
    EXPECT_EQ(b.drive(), usb);
    // Choosing a drive goes to its top directory, even though the browser was already deeper
    // inside it, in lists/old.
    EXPECT_EQ(b.path(), usb);
    // This drive does not exist. The browser goes to "/" and does not stay on the drive it was
    // showing.
    b.chooseDrive(2);
    EXPECT_EQ(b.drive(), "/");
    EXPECT_EQ(b.path(), "/");
    // The first drive follows the context's directory, not the start path: above, a start below
    // usb still gave "/", while here the context itself lies on usb.
    EXPECT_EQ(DirBrowser(FileContext(usb), usb, {"/", usb}).drive(), usb);
}

} // namespace
} // namespace quorlyn
