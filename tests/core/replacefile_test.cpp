// SPDX-License-Identifier: GPL-3.0-or-later
// What a save keeps of the file it replaces (owner, group, ACL, extended attributes, hard
// links), how it names its temporaries, and the reasons it gives. Cases that need root (other
// owners, a mount) or a file system with extended attributes skip with a note where they
// cannot be set up.
#include "core/listfile.h"
#include "core/workdir.h"

#include "support/accounts.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <iostream>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <vector>

namespace quorlyn {
namespace {

namespace fs = std::filesystem;
using testing::namesIn;
using testing::readBytes;
using testing::runAs;
using testing::TempDir;
using testing::writeBytes;

constexpr uid_t kOwner = 4242;
constexpr gid_t kGroup = 4343;
constexpr uid_t kMember = 4244; // another user in kGroup

struct stat statOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st;
}

ListData listNamed(const char* name) {
    ListData d;
    d.slot(1).name = name;
    return d;
}

class SaveKeeps : public ::testing::Test {
  protected:
    TempDir dir;
    FileContext ctx{dir.str()};
    std::string file = dir / "a.lst";
    void SetUp() override { ASSERT_TRUE(saveList(ctx, file, listNamed("Old"))); }
};

TEST_F(SaveKeeps, OwnerGroupAndModeOfAnotherUsersList) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another owner needs root";
    ASSERT_EQ(::chown(file.c_str(), kOwner, kGroup), 0);
    ASSERT_EQ(::chmod(file.c_str(), 02664), 0);
    const ino_t before = statOf(file).st_ino;
    ASSERT_TRUE(saveList(ctx, file, listNamed("New")));
    const struct stat st = statOf(file);
    EXPECT_EQ(st.st_uid, kOwner);
    EXPECT_EQ(st.st_gid, kGroup);
    EXPECT_EQ(st.st_mode & 07777, 02664u);
    EXPECT_NE(st.st_ino, before) << "root can keep everything, so the save goes by a rename";
    EXPECT_EQ(loadList(ctx, file).data, listNamed("New"));
}

TEST_F(SaveKeeps, TheAccessAclAndExtendedAttributes) {
    if (::setxattr(file.c_str(), "user.note", "shared", 6, 0) != 0)
        GTEST_SKIP() << "this file system keeps no extended attributes";
    if (std::system(("setfacl -m u:4242:rw " + file + " 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "setfacl is missing or this file system keeps no ACL";
    auto attribute = [&](const char* name) {
        char buf[256];
        const ssize_t n = ::getxattr(file.c_str(), name, buf, sizeof buf);
        return n < 0 ? std::string("(none)") : std::string(buf, static_cast<std::size_t>(n));
    };
    const std::string acl = attribute("system.posix_acl_access");
    ASSERT_NE(acl, "(none)");
    ASSERT_TRUE(saveList(ctx, file, listNamed("New")));
    EXPECT_EQ(attribute("system.posix_acl_access"), acl);
    EXPECT_EQ(attribute("user.note"), "shared");
    EXPECT_EQ(loadList(ctx, file).data, listNamed("New"));
}

// A rename would give each of these a new file: the other link would keep the old list, or
// the list would become the saver's. They are written in place, and nothing else is left.
TEST_F(SaveKeeps, AHardLinkSeesTheSavedList) {
    fs::create_hard_link(file, dir / "b.lst");
    const ino_t before = statOf(file).st_ino;
    ASSERT_TRUE(saveList(ctx, file, listNamed("New")));
    EXPECT_EQ(statOf(file).st_ino, before);
    EXPECT_EQ(statOf(file).st_nlink, 2u);
    EXPECT_EQ(loadList(ctx, dir / "b.lst").data, listNamed("New"));
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"a.lst", "b.lst"}));
    // And back to a shorter list: the file is cut to the new length.
    const std::string shorter = encodeList(ListData{});
    ASSERT_TRUE(saveList(ctx, file, ListData{}));
    EXPECT_EQ(readBytes(dir / "b.lst"), shorter);
}

TEST_F(SaveKeeps, AGroupMemberSavesAListSharedThroughTheGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "acting as other users needs root";
    ASSERT_EQ(::chmod(dir.str().c_str(), 0777), 0);
    ASSERT_EQ(::chown(file.c_str(), kOwner, kGroup), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0664), 0);
    const ino_t before = statOf(file).st_ino;
    // Twice: the second save is refused today when the first made the list the member's.
    for (const char* name : {"Member", "Again"}) {
        EXPECT_TRUE(runAs(kMember, kGroup, [&] { return saveList(ctx, file, listNamed(name)).ok; }))
            << name;
        const struct stat st = statOf(file);
        EXPECT_EQ(st.st_uid, kOwner);
        EXPECT_EQ(st.st_gid, kGroup);
        EXPECT_EQ(st.st_mode & 07777, 0664u);
        EXPECT_EQ(st.st_ino, before);
        EXPECT_EQ(loadList(ctx, file).data, listNamed(name));
    }
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"a.lst"}));
}

// A save in place cut off while it wrote leaves the file torn (here: empty) and a copy of the
// old bytes beside it. The copy is what a read finds, through either name, until the next
// save goes through and removes it.
TEST_F(SaveKeeps, ACopyLeftByACutOffSaveInPlaceStandsForATornList) {
    fs::create_hard_link(file, dir / "b.lst");
    const struct stat st = statOf(file);
    const std::string copy = dir / inPlaceCopyName(st.st_dev, st.st_ino);
    writeBytes(copy, readBytes(file));
    ::chmod(copy.c_str(), 0600);
    ASSERT_EQ(::truncate(file.c_str(), 0), 0);
    EXPECT_EQ(loadList(ctx, file).data, listNamed("Old"));
    EXPECT_EQ(loadList(ctx, dir / "b.lst").data, listNamed("Old"));
    ASSERT_TRUE(saveList(ctx, file, listNamed("New")));
    EXPECT_FALSE(testing::exists(copy));
    EXPECT_EQ(loadList(ctx, dir / "b.lst").data, listNamed("New"));
}

TEST(Temporaries, NamesNearTheLimitAndFoldersNearThePathLimit) {
    TempDir dir;
    const FileContext ctx(dir.str());
    const std::string longName = std::string(NAME_MAX - 4, 'n') + ".lst";
    EXPECT_TRUE(saveList(ctx, dir / longName, listNamed("Long")).ok);
    EXPECT_EQ(loadList(ctx, dir / longName).data, listNamed("Long"));

    // A folder whose dir.dat has a path just short of the limit.
    std::string deep = dir.str();
    while (deep.size() + 200 + std::strlen("/dir.dat") < PATH_MAX - 2) {
        deep += "/" + std::string(199, 'd');
        fs::create_directory(deep);
    }
    deep += "/" + std::string(PATH_MAX - 2 - deep.size() - 1 - std::strlen("/dir.dat"), 'e');
    fs::create_directory(deep);
    ASSERT_LT((deep + "/dir.dat").size(), std::size_t{PATH_MAX});
    const FileContext deepCtx(deep);
    EXPECT_TRUE(writeWorkingDirectory(deepCtx, "/tmp/").ok);
    EXPECT_EQ(readWorkingDirectory(deepCtx), "/tmp/");
}

TEST(Temporaries, OnlyUnheldFilesOfTheFormAreRemoved) {
    TempDir dir;
    const FileContext ctx(dir.str());
    const std::vector<std::string> kept = {
        ".quorlyn-abc.tmp",        ".quorlyn-ABCDEFGH.tmp", "quorlyn-abcdefgh.tmp",
        ".quorlyn-abcdefgh.tmp.x", ".a.lst.quorlyn-tmp",    "notes.txt",
    };
    for (const std::string& name : kept)
        writeBytes(dir / name, "theirs");
    writeBytes(dir / ".quorlyn-k1ll3d00.tmp", "left by a killed save");
    fs::create_directory(dir / ".quorlyn-d1rect0r.tmp");
    // One a running save holds: its lock says it is in use.
    writeBytes(dir / ".quorlyn-runn1ng0.tmp", "in use");
    const int held = ::open((dir / ".quorlyn-runn1ng0.tmp").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    EXPECT_TRUE(isTemporaryName(".quorlyn-k1ll3d00.tmp"));
    ASSERT_TRUE(saveList(ctx, dir / "a.lst", listNamed("A")));
    std::vector<std::string> expected = kept;
    expected.insert(expected.end(), {".quorlyn-d1rect0r.tmp", ".quorlyn-runn1ng0.tmp", "a.lst"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(dir.path()), expected);
    ::close(held);
}

// Two programs saving one list at once each save whole; neither breaks the other's save.
TEST(Temporaries, ConcurrentSavesOfOneList) {
    TempDir dir;
    const FileContext ctx(dir.str());
    const ListData lists[2] = {listNamed("First"), listNamed("Second")};
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = ::fork();
        if (children[c] == 0) {
            for (int i = 0; i < 300; ++i)
                if (const WriteResult w = saveList(ctx, "a.lst", lists[c]); !w) {
                    std::cerr << "save " << i << ": " << w.fault.error << "\n";
                    ::_exit(1);
                }
            ::_exit(0);
        }
    }
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
    }
    const LoadResult r = loadList(ctx, "a.lst");
    EXPECT_TRUE(r.data == lists[0] || r.data == lists[1]);
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"a.lst"}));
}

// The reason is the system's own: a read-only file system, an immutable file.
TEST(SaveReasons, ReadOnlyFileSystemAndImmutableFile) {
    TempDir dir;
    const FileContext ctx(dir.str());
    const std::string file = dir / "a.lst";
    ASSERT_TRUE(saveList(ctx, file, listNamed("Old")));
    const std::string old = readBytes(file);

    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    bool immutable = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                     (flags |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
    if (immutable) {
        const WriteResult r = saveList(ctx, file, listNamed("New"));
        EXPECT_EQ(r.fault, Fault::system(EPERM));
        flags &= ~FS_IMMUTABLE_FL;
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        EXPECT_EQ(readBytes(file), old);
    } else {
        std::cout << "[ SKIPPED  ] immutable file: this file system or user cannot set the flag\n";
    }
    ::close(fd);

    const std::string ro = dir / "ro";
    fs::create_directory(ro);
    if (::geteuid() != 0 || ::mount("tmpfs", ro.c_str(), "tmpfs", 0, "size=64k") != 0) {
        std::cout << "[ SKIPPED  ] read-only file system: mounting needs root\n";
        return;
    }
    writeBytes(ro + "/a.lst", old);
    ::mount(nullptr, ro.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
    const WriteResult r = saveList(ctx, ro + "/a.lst", listNamed("New"));
    EXPECT_EQ(r.fault, Fault::system(EROFS));
    const WriteResult fresh = saveList(ctx, ro + "/b.lst", listNamed("New"));
    EXPECT_EQ(fresh.fault, Fault::system(EROFS));
    EXPECT_EQ(readBytes(ro + "/a.lst"), old);
    ::umount2(ro.c_str(), MNT_DETACH);
}

} // namespace
} // namespace quorlyn

namespace quorlyn {
namespace {

// What a save asks of the disk, in order: the renames, the flushes of folders and files, and
// the changes of mode.
class RecordingSystem : public SystemCalls {
  public:
    int fchmod(int fd, mode_t mode) override {
        events.push_back("mode");
        return SystemCalls::fchmod(fd, mode);
    }
    int renameat(int from, const char* oldpath, int to, const char* newpath) override {
        const int r = SystemCalls::renameat(from, oldpath, to, newpath);
        if (r == 0) events.push_back("rename to " + std::string(newpath));
        return r;
    }
    int fsync(int fd) override {
        struct stat st {};
        if (SystemCalls::fstat(fd, &st) == 0)
            events.push_back(S_ISDIR(st.st_mode) ? "flush folder" : "flush file");
        return SystemCalls::fsync(fd);
    }
    std::vector<std::string> events;
};

// A rename is only on the disk once its folder is: the last thing a save does is flush it.
TEST(ReplaceFile, TheFolderIsFlushedAfterTheRename) {
    TempDir dir;
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "over a list" : "a new list");
        if (existing) writeBytes(dir / "a.lst", "old");
        RecordingSystem sys;
        const FileContext ctx(dir.str(), sys);
        ASSERT_TRUE(replaceFile(ctx, "a.lst", "new"));
        ASSERT_FALSE(sys.events.empty());
        EXPECT_EQ(sys.events.back(), "flush folder");
        const auto rename = std::find(sys.events.begin(), sys.events.end(), "rename to a.lst");
        ASSERT_NE(rename, sys.events.end());
        EXPECT_NE(std::find(rename, sys.events.end(), "flush folder"), sys.events.end());
        EXPECT_EQ(readBytes(dir / "a.lst"), "new");
        std::filesystem::remove(dir / "a.lst");
    }
}

// A save by a rename flushes the temporary once, after it has the list's mode, and the folder
// once after the rename.
TEST(ReplaceFile, ASaveFlushesTheFileOnceAndTheFolderOnce) {
    TempDir dir;
    writeBytes(dir / "a.lst", "old");
    RecordingSystem sys;
    ASSERT_TRUE(replaceFile(FileContext(dir.str(), sys), "a.lst", "new"));
    const auto count = [&](const char* what) {
        return std::count(sys.events.begin(), sys.events.end(), what);
    };
    EXPECT_EQ(count("flush file"), 1);
    EXPECT_EQ(count("flush folder"), 1);
    const auto mode = std::find(sys.events.begin(), sys.events.end(), "mode");
    EXPECT_NE(std::find(mode, sys.events.end(), "flush file"), sys.events.end());
}

// Nothing is written that a read would refuse: a list larger than a read takes is refused
// beforehand, with the reason, and the file stays as it was.
TEST(ReplaceFile, WhatAReadWouldRefuseIsNotWritten) {
    TempDir dir;
    writeBytes(dir / "a.lst", "old");
    const WriteResult w =
        replaceFile(FileContext(dir.str()), "a.lst", std::string(kMaxListFileBytes + 1, 'x'));
    EXPECT_EQ(w.fault, Fault::system(EFBIG));
    EXPECT_EQ(readBytes(dir / "a.lst"), "old");
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"a.lst"}));
}

// The folder's flush after the rename is what puts the save on the disk: its failure is said.
TEST(ReplaceFile, AFailedFlushOfTheFolderIsReported) {
    struct FolderFlushFails : SystemCalls {
        int fsync(int fd) override {
            struct stat st {};
            if (SystemCalls::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
                errno = EIO;
                return -1;
            }
            return SystemCalls::fsync(fd);
        }
    } sys;
    TempDir dir;
    EXPECT_EQ(replaceFile(FileContext(dir.str(), sys), "a.lst", "new").fault, Fault::system(EIO));
}

} // namespace
} // namespace quorlyn
