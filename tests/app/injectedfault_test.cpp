// SPDX-License-Identifier: GPL-3.0-or-later
// Faults no real file system shows on demand, injected through the context's system calls: a
// signal or a short count in the middle of a read or write (retried), and failures of fsync,
// close, rename, fchown and the rest, on both ways of saving. A failed save leaves the old
// file whole, nothing beside it, and the reason on the status line.
#include "app/dirbrowser.h"
#include "app/filecommands.h"
#include "core/listfile.h"
#include "core/workdir.h"

#include "support/outcomes.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <set>
#include <unistd.h>

namespace quorlyn {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::TempDir;

// Fails chosen calls of one kind: the Nth ones (counted from 1), or all of them. An error of
// 0 on read or write means a short count instead: at most 100 bytes a call.
class FaultySystem : public SystemCalls {
  public:
    // Compared by content with the name each override passes to hit(). No override passes an empty
    // name, so a new object, or one armed with "", lets every call through to the real system.
    std::string call;
    int error = 0;
    std::set<int> nth; // empty: every call

    void arm(const char* name, int err, std::set<int> which = {}) {
        // Counting restarts here, so nth refers to calls made after arming, not to those of the
        // setup before it.
        call = name, error = err, nth = std::move(which), count = 0;
    }

    int openat(int d, const char* p, int f, mode_t m) override {
        return hit("openat") ? fail() : SystemCalls::openat(d, p, f, m);
    }
    int close(int fd) override {
        // The real close runs first even when a failure is to be reported, so an injected error
        // leaks no descriptor. fail() then sets errno last, over whatever the real call left
        // there.
        const int r = SystemCalls::close(fd); // the descriptor is gone either way
        return hit("close") ? fail() : r;
    }
    ssize_t read(int fd, void* b, std::size_t n) override {
        // Short counts still make progress: with a large buffer, 250 bytes arrive as 100, 100 and
        // 50, and the end of the file still reads as 0. A caller that takes the first count for
        // the whole file loses the rest.
        if (hit("read"))
            return error ? fail() : SystemCalls::read(fd, b, std::min<std::size_t>(n, 100));
        return SystemCalls::read(fd, b, n);
    }
    ssize_t write(int fd, const void* b, std::size_t n) override {
        if (hit("write"))
            return error ? fail() : SystemCalls::write(fd, b, std::min<std::size_t>(n, 100));
        return SystemCalls::write(fd, b, n);
    }
    ssize_t pwrite(int fd, const void* b, std::size_t n, off_t at) override {
        // The offset is passed on unchanged, so after a short count the caller has to move both
        // its buffer and its offset by what was written.
        if (hit("pwrite"))
            return error ? fail() : SystemCalls::pwrite(fd, b, std::min<std::size_t>(n, 100), at);
        return SystemCalls::pwrite(fd, b, n, at);
    }
    int fsync(int fd) override { return hit("fsync") ? fail() : SystemCalls::fsync(fd); }
    int ftruncate(int fd, off_t n) override {
        return hit("ftruncate") ? fail() : SystemCalls::ftruncate(fd, n);
    }
    int fchown(int fd, uid_t u, gid_t g) override {
        return hit("fchown") ? fail() : SystemCalls::fchown(fd, u, g);
    }
    int fchmod(int fd, mode_t m) override {
        return hit("fchmod") ? fail() : SystemCalls::fchmod(fd, m);
    }
    int renameat(int a, const char* p, int b, const char* q) override {
        return hit("renameat") ? fail() : SystemCalls::renameat(a, p, b, q);
    }
    DIR* opendir(const char* p) override {
        // opendir reports failure with a null pointer, so fail() and its -1 do not fit here.
        if (hit("opendir")) {
            errno = error;
            return nullptr;
        }
        return SystemCalls::opendir(p);
    }
    int stat(const char* p, struct stat* st) override {
        return hit("stat") ? fail() : SystemCalls::stat(p, st);
    }

  private:
    // Counts calls of the armed kind only, across all descriptors together.
    int count = 0;
    bool hit(const char* name) {
        // The && keeps other calls from being counted, and the comma counts this one before nth is
        // looked at. With nth {1, 3} the first call fails, the second, such as a retry, goes
        // through, and the third fails again.
        return call == name && (++count, nth.empty() || nth.count(count));
    }
    int fail() const {
        errno = error;
        return -1;
    }
};

ListData listNamed(const char* name) {
    ListData d;
    d.slot(1).name = name;
    return d;
}

struct Row {
    const char* what;
    const char* call;
    int error;
    std::set<int> nth;
    bool inPlace;  // the list has a second hard link
    bool saves;    // the save goes through all the same
    bool rootOnly; // the list belongs to another user, so fchown is called
};

// In the in-place rows the call name picks the stage: the copy is written with write, the list
// itself with pwrite. Where nth is {1}, later calls of that kind work again, so old bytes can
// still be put back after the failure. The errno matters too: fchown failing with EIO fails the
// save, while EPERM leads to saving in place.
const Row kRows[] = {
    {"a write cut by a signal", "write", EINTR, {1}, false, true, false},
    {"short writes", "write", 0, {}, false, true, false},
    {"a read cut by a signal", "read", EINTR, {1, 3}, false, true, false},
    {"short reads", "read", 0, {}, false, true, false},
    {"the disk full", "write", ENOSPC, {}, false, false, false},
    {"fsync fails", "fsync", EIO, {}, false, false, false},
    {"close fails", "close", EIO, {}, false, false, false},
    {"rename fails", "renameat", EIO, {}, false, false, false},
    {"fchmod fails", "fchmod", EIO, {}, false, false, false},
    {"fchown fails", "fchown", EIO, {}, false, false, true},
    {"fchown refused: saved in place", "fchown", EPERM, {}, false, true, true},
    {"in place: a write cut by a signal", "pwrite", EINTR, {1}, true, true, false},
    {"in place: short writes", "pwrite", 0, {}, true, true, false},
    {"in place: short writes of the copy", "write", 0, {}, true, true, false},
    {"in place: the copy cannot be written", "write", ENOSPC, {1}, true, false, false},
    {"in place: the copy's fsync fails", "fsync", EIO, {1}, true, false, false},
    {"in place: the overwrite fails", "pwrite", ENOSPC, {1}, true, false, false},
    {"in place: the list's fsync fails", "fsync", EIO, {3}, true, false, false},
    {"in place: cutting to length fails", "ftruncate", EIO, {1}, true, false, false},
    {"in place: every close fails", "close", EIO, {}, true, false, false},
};

// Serves as both user and group number. Rows that use it run as root, whose number is 0, so the
// owner really differs.
constexpr uid_t kOtherOwner = 4242;

TEST(InjectedFaults, SavesGoOnOrLeaveTheOldFileWhole) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.what);
        // Only this row is passed over; GTEST_SKIP would return from the test and drop the rows
        // after it.
        if (row.rootOnly && ::geteuid() != 0) {
            std::cout << "[ SKIPPED  ] " << row.what
                      << ": giving a list to another owner needs root\n";
            continue;
        }
        TempDir dir;
        // Still unarmed, so the first save below uses the real calls. It is declared before ctx
        // and so outlives it.
        FaultySystem sys;
        const FileContext ctx(dir.str(), sys);
        const std::string file = dir / "a.lst";
        ASSERT_TRUE(saveList(ctx, file, listNamed("Old")));
        if (row.inPlace) fs::create_hard_link(file, dir / "b.lst");
        if (row.rootOnly) {
            ASSERT_EQ(::chown(file.c_str(), kOtherOwner, kOtherOwner), 0);
        }
        const std::string old = readBytes(file);
        const auto names = [&] {
            std::set<std::string> s;
            for (const auto& e : fs::directory_iterator(dir.path()))
                s.insert(e.path().filename().string());
            return s;
        };
        // Taken after the hard link is made, so b.lst belongs to the expected names.
        const auto before = names();

        sys.arm(row.call, row.error, row.nth);
        const WriteResult r = saveList(ctx, file, listNamed("New"));
        // Loaded while the fault is still armed, which is how the read rows reach loadList. The
        // count runs on from the save.
        const LoadResult back = loadList(ctx, file);
        sys.arm("", 0);
        EXPECT_EQ(names(), before) << "a temporary or a copy is left";
        if (row.saves) {
            EXPECT_TRUE(r.ok) << r.fault.error;
            EXPECT_EQ(back.data, listNamed("New"));
        } else {
            EXPECT_FALSE(r.ok);
            // The fault must carry the injected errno, not one from the cleanup after it.
            EXPECT_EQ(r.fault, Fault::system(row.error));
            EXPECT_EQ(readBytes(file), old);
        }
        if (row.inPlace) {
            // Holds for failed saves as well. A rename over a.lst would leave b.lst with the old
            // bytes, so equal contents after a successful save show that the shared file itself
            // was overwritten.
            EXPECT_EQ(readBytes(dir / "b.lst"), readBytes(file));
        }
        if (row.rootOnly) {
            struct stat st {};
            ::stat(file.c_str(), &st);
            EXPECT_EQ(st.st_uid, kOtherOwner);
        }
    }
}

// Save through the window: the reason reaches the status line.
TEST(InjectedFaults, TheReasonIsOnTheStatusLine) {
    for (const Row& row : kRows) {
        // The fault is armed below without nth, so only rows that fail every call carry over. Six
        // rows remain, the last being the in-place one where every close fails.
        if (row.saves || !row.nth.empty() || row.rootOnly) continue;
        SCOPED_TRACE(row.what);
        TempDir dir;
        FaultySystem sys;
        const FileContext ctx(dir.str(), sys);
        ASSERT_TRUE(writeWorkingDirectory(ctx, withSeparator(dir.str())));
        ASSERT_TRUE(saveList(ctx, dir / "a.lst", listNamed("Old")));
        if (row.inPlace) fs::create_hard_link(dir / "a.lst", dir / "b.lst");
        const std::string old = readBytes(dir / "a.lst");
        MainWindowState w;
        w.setListName("a.lst");
        sys.arm(row.call, row.error);
        saveCurrentList(w, ctx);
        sys.arm("", 0);
        EXPECT_EQ(w.status, couldNotSave(dir / "a.lst", row.error));
        EXPECT_EQ(readBytes(dir / "a.lst"), old);
    }
}

// A dir.dat that is there but cannot be read: the status line gives the system's reason.
TEST(InjectedFaults, ADirDatThatCannotBeReadSaysWhy) {
    struct DirDatFails : SystemCalls {
        int error = 0;
        int openat(int d, const char* p, int f, mode_t m) override {
            // O_RDONLY is 0 on Linux and cannot be tested as a bit, so the access mode is masked
            // out first; other flags may be set beside it. Opens for writing and other paths go
            // through.
            if (std::string_view(p).ends_with("/dir.dat") && (f & O_ACCMODE) == O_RDONLY) {
                errno = error;
                return -1;
            }
            return SystemCalls::openat(d, p, f, m);
        }
    };
    for (const int error : {EACCES, EIO, ELOOP}) {
        SCOPED_TRACE(std::strerror(error));
        TempDir dir;
        // Written through an ordinary context, so dir.dat exists and the failure cannot be
        // mistaken for a missing file.
        ASSERT_TRUE(writeWorkingDirectory(FileContext(dir.str()), withSeparator(dir.str())));
        DirDatFails sys;
        sys.error = error;
        const FileContext ctx(dir.str(), sys);
        MainWindowState w;
        w.setListName("a");
        saveCurrentList(w, ctx);
        // Two levels are expected: the kind says the working directory file was of no use, the
        // cause and error say why the system refused it.
        Fault unreadable = Fault::of(FaultKind::NoWorkDirFile);
        unreadable.cause = FaultKind::System;
        unreadable.error = error;
        EXPECT_EQ(w.status, Outcome::saveFailed(dir / "a.lst", unreadable));
        EXPECT_FALSE(testing::exists(dir / "a.lst"));
    }
}

TEST(InjectedFaults, DirectoryReading) {
    TempDir dir;
    testing::writeBytes(dir / "a.lst", "");
    fs::create_directory(dir / "sub");
    FaultySystem sys;
    const FileContext ctx(dir.str(), sys);
    sys.arm("opendir", EACCES);
    const DirListing refused = readDirectory(ctx, dir.str());
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error, EACCES);
    // An entry that cannot be looked at is left out, the rest still shown.
    sys.arm("stat", EIO, {1});
    const DirListing partial = readDirectory(ctx, dir.str());
    EXPECT_TRUE(partial.ok);
    // Directory order is unspecified, so either a.lst or sub may be the entry whose stat fails.
    // Only the sum is certain: two entries less one.
    EXPECT_EQ(partial.directories.size() + partial.listFiles.size(), 1u);
}

} // namespace
} // namespace quorlyn
