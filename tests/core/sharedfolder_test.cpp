// SPDX-License-Identifier: GPL-3.0-or-later
// Saves and reads in folders other users share: links the system refuses to follow, files
// another user plants beside a list, what a save cut off at any call leaves behind (through
// every name of the list), reads during a save in place, file systems without locks, ACLs
// and set-id bits. Other users are played by child processes that change their ids (root
// only), and by scratch accounts where the system must know them by name.
#include "core/listfile.h"
#include "core/workdir.h"

#include "support/accounts.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <set>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace quorlyn {
namespace {

namespace fs = std::filesystem;
using testing::namesIn;
using testing::readBytes;
using testing::runAs;
using testing::TempDir;
using testing::writeBytes;

constexpr uid_t kAttacker = 4245;
constexpr gid_t kAttackerGroup = 4345;

ListData listNamed(const char* name) {
    ListData d;
    d.slot(1).name = name;
    return d;
}

struct stat statOf(const std::string& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st;
}

std::string copyNameOf(const std::string& file) {
    const struct stat st = statOf(file);
    return inPlaceCopyName(st.st_dev, st.st_ino);
}

std::string acl(const std::string& path) {
    char buf[512];
    const ssize_t n = ::getxattr(path.c_str(), "system.posix_acl_access", buf, sizeof buf);
    return n < 0 ? std::string() : std::string(buf, static_cast<std::size_t>(n));
}

bool setAcl(const std::string& args, const std::string& path) {
    return std::system(("setfacl " + args + " " + path + " 2>/dev/null").c_str()) == 0;
}

// A folder like /tmp: everyone may make files, only the owner of one may remove it.
std::string stickyFolder(const TempDir& dir) {
    const std::string shared = dir / "shared";
    fs::create_directory(shared);
    ::chmod(dir.str().c_str(), 0755);
    ::chmod(shared.c_str(), 01777);
    return shared;
}

// A folder others than its owner may write: a group's (setgid, or sticky too) or everyone's.
struct SharedKind {
    const char* what;
    mode_t mode;
};
const SharedKind kShared[] = {
    {"a group's folder", 02775}, {"a group's sticky folder", 03775}, {"everyone's", 0777},
    {"everyone's sticky folder", 01777},
};

std::string sharedFolder(const TempDir& dir, const SharedKind& kind) {
    const std::string shared = dir / "shared";
    fs::create_directory(shared);
    ::chmod(dir.str().c_str(), 0755);
    EXPECT_EQ(::chown(shared.c_str(), 0, kAttackerGroup), 0);
    ::chmod(shared.c_str(), kind.mode);
    return shared;
}

// Another user's links in a folder others may write are never written through, whatever the
// system's own rule covers (it leaves group folders out): a save refuses with the reason and
// writes nothing, a link to nothing makes nothing, and dir.dat is made afresh in its place.
// The user's own link there is followed.
TEST(SharedFolder, AnotherUsersLinkInAFolderOthersMayWriteIsNotFollowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "playing other users needs root";
    for (const SharedKind& kind : kShared) {
        SCOPED_TRACE(kind.what);
        TempDir dir;
        const std::string shared = sharedFolder(dir, kind);
        const std::string home = dir / "home";
        fs::create_directory(home);
        const std::string mine = home + "/mine.lst";
        ASSERT_TRUE(saveList(FileContext(home), mine, listNamed("Private")));
        const std::string before = readBytes(mine);
        ASSERT_TRUE(runAs(kAttacker, kAttackerGroup, [&] {
            return ::symlink(mine.c_str(), (shared + "/dir.dat").c_str()) == 0 &&
                   ::symlink(mine.c_str(), (shared + "/b.lst").c_str()) == 0 &&
                   ::symlink((home + "/made.lst").c_str(), (shared + "/c.lst").c_str()) == 0;
        }));
        const FileContext ctx(shared);
        EXPECT_EQ(saveList(ctx, shared + "/b.lst", listNamed("Theirs")).fault,
                  Fault::of(FaultKind::OthersLink));
        EXPECT_EQ(saveList(ctx, "c.lst", listNamed("Theirs")).fault,
                  Fault::of(FaultKind::OthersLink));
        EXPECT_FALSE(testing::exists(home + "/made.lst"));
        // Nor read as the user's dir.dat, though it leads to a file of the user's own.
        EXPECT_EQ(readWorkingDirectory(ctx), std::nullopt);
        EXPECT_EQ(workingDirectory(ctx).fault, Fault::of(FaultKind::OthersWorkDirFile));
        const WriteResult w = writeWorkingDirectory(ctx, "/somewhere/");
        if (kind.mode & S_ISVTX) {
            // The folder keeps the attacker's link for the attacker: left, and said.
            EXPECT_EQ(w.fault, Fault::of(FaultKind::OthersWorkDirFile));
            EXPECT_TRUE(fs::is_symlink(shared + "/dir.dat"));
        } else {
            EXPECT_TRUE(w.ok);
            EXPECT_FALSE(fs::is_symlink(shared + "/dir.dat"));
            EXPECT_EQ(statOf(shared + "/dir.dat").st_mode & 0777, 0600u);
        }
        EXPECT_EQ(readBytes(mine), before);

        fs::create_symlink(mine, shared + "/own.lst");
        EXPECT_TRUE(saveList(ctx, "own.lst", listNamed("Mine")));
        EXPECT_EQ(loadList(ctx, mine).data, listNamed("Mine"));
    }
}

// A file another user made first under the list's name in a shared sticky folder is not
// written (the system's rule for files made first); in a folder without the sticky bit
// anyone who may write there could replace the list anyway, and another's list is saved.
TEST(SharedFolder, AFileAnotherUserMadeFirstInAStickyFolderIsNotWritten) {
    if (::geteuid() != 0) GTEST_SKIP() << "playing other users needs root";
    for (const SharedKind& kind : kShared) {
        SCOPED_TRACE(kind.what);
        TempDir dir;
        const std::string shared = sharedFolder(dir, kind);
        const std::string list = shared + "/a.lst";
        ASSERT_TRUE(runAs(kAttacker, kAttackerGroup, [&] {
            ::umask(0);
            const int fd = ::open(list.c_str(), O_CREAT | O_WRONLY, 0666);
            return fd >= 0 && ::close(fd) == 0;
        }));
        const WriteResult w = saveList(FileContext(shared), list, listNamed("Mine"));
        if (kind.mode & S_ISVTX) {
            EXPECT_EQ(w.fault, Fault::of(FaultKind::OthersFile));
            EXPECT_EQ(readBytes(list), "");
        } else {
            EXPECT_TRUE(w.ok);
            EXPECT_EQ(loadList(FileContext(shared), list).data, listNamed("Mine"));
        }
    }
}

// dir.dat is used only when it is a plain file of the user's own: another user's is not read,
// and the next write makes one of the user's own, open to nobody else, as every write does.
TEST(SharedFolder, OnlyADirDatOfTheUsersOwnIsUsed) {
    if (::geteuid() != 0) GTEST_SKIP() << "playing other users needs root";
    for (const SharedKind& kind : kShared) {
        SCOPED_TRACE(kind.what);
        TempDir dir;
        const std::string shared = sharedFolder(dir, kind);
        const FileContext ctx(shared);
        ASSERT_TRUE(runAs(kAttacker, kAttackerGroup, [&] {
            ::umask(0);
            return writeWorkingDirectory(ctx, "/theirs/").ok &&
                   ::chmod((shared + "/dir.dat").c_str(), 0666) == 0;
        }));
        EXPECT_EQ(readWorkingDirectory(ctx), std::nullopt);
        EXPECT_EQ(workingDirectory(ctx).fault, Fault::of(FaultKind::OthersWorkDirFile));
        const WriteResult w = writeWorkingDirectory(ctx, "/tmp/");
        if (kind.mode & S_ISVTX) {
            EXPECT_EQ(w.fault, Fault::of(FaultKind::OthersWorkDirFile));
            EXPECT_EQ(readBytes(shared + "/dir.dat"), "\"/theirs/\"\r\n");
            continue;
        }
        ASSERT_TRUE(w.ok);
        EXPECT_EQ(statOf(shared + "/dir.dat").st_uid, 0u);
        EXPECT_EQ(statOf(shared + "/dir.dat").st_mode & 0777, 0600u);
        EXPECT_EQ(readWorkingDirectory(ctx), std::optional<std::string>("/tmp/"));
    }
    // The user's own dir.dat, open to others before, is closed by the next write.
    TempDir dir;
    const FileContext ctx(dir.str());
    writeBytes(dir / "dir.dat", "\"/tmp/\"\r\n");
    ::chmod((dir / "dir.dat").c_str(), 0644);
    ASSERT_TRUE(writeWorkingDirectory(ctx, "/tmp/"));
    EXPECT_EQ(statOf(dir / "dir.dat").st_mode & 0777, 0600u);
}

// Files another user (or a leftover) puts beside a list under the name of its copy: none is
// ever read as the list while the list is whole, and for a torn list only a copy its owner
// made, one name, closed to others and younger than the list, stands for it.
TEST(SharedFolder, NothingBesideAListIsReadAsTheList) {
    if (::geteuid() != 0) GTEST_SKIP() << "playing other users needs root";
    struct Plant {
        const char* what;
        bool torn;  // the list is torn, as a save in place cut off leaves it
        bool taken; // the planted copy is read for it
        std::function<void(const std::string& copy, const std::string& list)> make;
    };
    const auto byAttacker = [](const std::string& copy, const std::string&) {
        EXPECT_EQ(::chown(copy.c_str(), kAttacker, kAttackerGroup), 0);
    };
    const auto closed = [](const std::string& copy, const std::string&) {
        ::chmod(copy.c_str(), 0600);
    };
    const Plant plants[] = {
        {"another user's, the list whole", false, false, byAttacker},
        {"another user's, the list torn", true, false, byAttacker},
        {"the owner's own, the list whole", false, false, closed},
        {"the owner's own, the list torn", true, true, closed},
        {"writable by others", true, false,
         [](const std::string& copy, const std::string&) { ::chmod(copy.c_str(), 0666); }},
        {"a second name of another file", true, false,
         [](const std::string& copy, const std::string& list) {
             ::chmod(copy.c_str(), 0600);
             EXPECT_EQ(::link(copy.c_str(), (list + ".x").c_str()), 0);
         }},
        {"a link to another file", true, false,
         [](const std::string& copy, const std::string& list) {
             fs::rename(copy, list + ".x");
             fs::create_symlink(list + ".x", copy);
         }},
        {"made before the list was (an inode used again)", true, false,
         [](const std::string& copy, const std::string&) {
             ::chmod(copy.c_str(), 0600);
             const struct timeval past[2] = {{1000000000, 0}, {1000000000, 0}};
             ::utimes(copy.c_str(), past);
         }},
    };
    for (const Plant& p : plants) {
        SCOPED_TRACE(p.what);
        TempDir dir;
        const std::string shared = stickyFolder(dir);
        const FileContext ctx(shared);
        const std::string list = shared + "/a.lst";
        ASSERT_TRUE(saveList(ctx, list, listNamed("Mine")));
        ASSERT_TRUE(writeWorkingDirectory(ctx, "/mine/"));
        for (const std::string& file : {list, shared + "/dir.dat"}) {
            const std::string theirs =
                file == list ? encodeList(listNamed("Theirs")) : std::string("\"/theirs/\"\r\n");
            const std::string copy = shared + "/" + copyNameOf(file);
            // The form older versions named their copies by is never read either.
            const std::string older = shared + "/.quorlyn-" +
                                      std::to_string(statOf(file).st_ino) + ".old";
            writeBytes(copy, theirs);
            writeBytes(older, theirs);
            p.make(copy, file);
            if (p.torn) fs::resize_file(file, 0);
        }
        const LoadResult read = loadList(ctx, list);
        const std::optional<std::string> folder = readWorkingDirectory(ctx);
        if (p.taken) {
            EXPECT_EQ(read.data, listNamed("Theirs"));
        } else {
            EXPECT_NE(read.data, listNamed("Theirs"));
            EXPECT_EQ(read.complete(), !p.torn);
            if (!p.torn) {
                EXPECT_EQ(read.data, listNamed("Mine"));
            }
        }
        if (!p.taken) {
            EXPECT_NE(folder, std::optional<std::string>("/theirs/"));
        }
    }
}

// A save cut off here, at the call the test chooses: a write is cut halfway, as a kill in the
// middle of it leaves a file; any other call ends the process before it is made.
class KillAt : public SystemCalls {
  public:
    explicit KillAt(long at) : at_(at) {}
    long calls() const { return count_; }

    int openat(int d, const char* p, int f, mode_t m) override {
        return step(), SystemCalls::openat(d, p, f, m);
    }
    int close(int fd) override { return step(), SystemCalls::close(fd); }
    int dup(int fd) override { return step(), SystemCalls::dup(fd); }
    ssize_t read(int fd, void* b, std::size_t n) override {
        return step(), SystemCalls::read(fd, b, n);
    }
    ssize_t write(int fd, const void* b, std::size_t n) override {
        if (++count_ == at_) {
            SystemCalls::write(fd, b, n / 2);
            ::_exit(9);
        }
        return SystemCalls::write(fd, b, n);
    }
    ssize_t pwrite(int fd, const void* b, std::size_t n, off_t o) override {
        if (++count_ == at_) {
            SystemCalls::pwrite(fd, b, n / 2, o);
            ::_exit(9);
        }
        return SystemCalls::pwrite(fd, b, n, o);
    }
    int fstat(int fd, struct stat* st) override { return step(), SystemCalls::fstat(fd, st); }
    int fstatat(int d, const char* p, struct stat* st, int f) override {
        return step(), SystemCalls::fstatat(d, p, st, f);
    }
    int fsync(int fd) override { return step(), SystemCalls::fsync(fd); }
    int ftruncate(int fd, off_t n) override { return step(), SystemCalls::ftruncate(fd, n); }
    int fchown(int fd, uid_t u, gid_t g) override { return step(), SystemCalls::fchown(fd, u, g); }
    int fchmod(int fd, mode_t m) override { return step(), SystemCalls::fchmod(fd, m); }
    int fsetxattr(int fd, const char* n, const void* v, std::size_t s, int f) override {
        return step(), SystemCalls::fsetxattr(fd, n, v, s, f);
    }
    int fremovexattr(int fd, const char* n) override {
        return step(), SystemCalls::fremovexattr(fd, n);
    }
    int flock(int fd, int op) override { return step(), SystemCalls::flock(fd, op); }
    int renameat(int a, const char* p, int b, const char* q) override {
        return step(), SystemCalls::renameat(a, p, b, q);
    }
    int unlinkat(int d, const char* p, int f) override {
        return step(), SystemCalls::unlinkat(d, p, f);
    }

  private:
    long at_;
    long count_ = 0;
    void step() {
        if (++count_ == at_) ::_exit(9);
    }
};

// The three ways a save goes, and the one it refuses: each with the names the list has and
// the user who saves.
struct Way {
    const char* what;
    bool refused;
    bool member; // saved by a member of the list's group (its folder), who cannot keep its owner
    std::vector<std::string> names;
    bool aclWriter = false; // saved by a user whose right to write comes from a named ACL entry
    bool readOnlyFolder = false; // in a folder the saver may not write (the copy goes elsewhere)
};

constexpr uid_t kAclWriter = 4242;
constexpr gid_t kAclWriterGroup = 4343;

const Way kWays[] = {
    {"by a rename", false, false, {"a.lst"}},
    {"in place, a hard link beside it", false, false, {"a.lst", "b.lst"}},
    {"refused, a hard link in another folder", true, false, {"a.lst", "other/a.lst"}},
    {"in place, a member in the group's folder", false, true, {"a.lst"}},
    {"in place, a writer by a named ACL entry", false, false, {"a.lst"}, true},
    {"in place, a folder the saver may not write", false, false, {"a.lst"}, false, true},
};

// Runs STEP as the user who saves in WAY (the test's own user where that is not another).
bool asSaver(const Way& way, const testing::Accounts* users, const std::function<bool()>& step) {
    if (way.member) return runAs(users->member, users->group, step);
    if (way.aclWriter) return runAs(kAclWriter, kAclWriterGroup, step);
    return step();
}

// Sets a list up in DIR for WAY; false when it cannot be (the reason in WHY).
bool setUp(const Way& way, const TempDir& dir, const testing::Accounts* users) {
    fs::create_directory(dir / "other");
    const std::string list = dir / "a.lst";
    if (!saveList(FileContext(dir.str()), list, listNamed("Old"))) return false;
    if (way.names.size() > 1) fs::create_hard_link(list, dir / way.names[1]);
    if (way.member) {
        EXPECT_EQ(::chown(dir.str().c_str(), users->owner, users->group), 0);
        ::chmod(dir.str().c_str(), 02775);
        EXPECT_EQ(::chown(list.c_str(), users->owner, users->group), 0);
        ::chmod(list.c_str(), 0664);
    } else {
        ::chmod(list.c_str(), 0600);
        // Another user may read and write it by its ACL; the group may not.
        setAcl("-m u:4242:rw", list);
        if (way.aclWriter && !setAcl("-m u:4242:rwx", dir.str())) return false;
    }
    if (way.readOnlyFolder) ::chmod(dir.str().c_str(), 0555);
    return true;
}

// Runs one save of WAY in a child that is killed at call AT (0: never); the number of calls
// the save made when it was not killed.
long saveKilledAt(const Way& way, const TempDir& dir, const testing::Accounts* users, long at) {
    int pipefd[2];
    if (::pipe(pipefd) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipefd[0]);
        if (way.member || way.aclWriter) {
            const gid_t group = way.member ? users->group : kAclWriterGroup;
            const gid_t groups[] = {group};
            if (::setgroups(1, groups) != 0 || ::setgid(group) != 0 ||
                ::setuid(way.member ? users->member : kAclWriter) != 0)
                ::_exit(2);
        }
        KillAt sys(at);
        const FileContext ctx(dir.str(), sys);
        const bool saved = saveList(ctx, dir / "a.lst", listNamed("New")).ok;
        const long calls = sys.calls();
        if (::write(pipefd[1], &calls, sizeof calls) != sizeof calls) ::_exit(3);
        ::_exit(saved ? 0 : 1);
    }
    ::close(pipefd[1]);
    long calls = 0;
    if (::read(pipefd[0], &calls, sizeof calls) != sizeof calls) calls = 0;
    ::close(pipefd[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (at == 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == (way.refused ? 1 : 0))) return -1;
    return calls;
}

TEST(KillTable, EveryNameReadsTheOldOrTheNewListAfterAKillAtAnyCall) {
    if (::geteuid() != 0) GTEST_SKIP() << "lists of other owners need root";
    std::string why;
    const std::optional<testing::Accounts> users = testing::scratchAccounts(why);
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.what);
        if (way.member && !users) {
            std::cout << "[ SKIPPED  ] " << way.what << ": " << why << "\n";
            continue;
        }
        long total = 0;
        {
            TempDir dir;
            ASSERT_TRUE(setUp(way, dir, users ? &*users : nullptr));
            total = saveKilledAt(way, dir, users ? &*users : nullptr, 0);
            ASSERT_GT(total, 0);
            std::cout << "[ KILLS    ] " << way.what << ": killed at each of " << total
                      << " calls\n";
            for (const std::string& name : way.names)
                EXPECT_EQ(loadList(FileContext(dir.str()), dir / name).data,
                          listNamed(way.refused ? "Old" : "New"));
        }
        int seen[2] = {0, 0};
        for (long at = 1; at <= total; ++at) {
            SCOPED_TRACE("killed at call " + std::to_string(at) + " of " + std::to_string(total));
            TempDir dir;
            ASSERT_TRUE(setUp(way, dir, users ? &*users : nullptr));
            const std::string aclBefore = acl(dir / "a.lst");
            const mode_t modeBefore = statOf(dir / "a.lst").st_mode;
            saveKilledAt(way, dir, users ? &*users : nullptr, at);
            const FileContext ctx(dir.str());
            std::set<std::string> versions;
            for (const std::string& name : way.names) {
                const LoadResult r = loadList(ctx, dir / name);
                ASSERT_TRUE(r.complete()) << name;
                ASSERT_TRUE(r.data == listNamed("Old") || r.data == listNamed("New")) << name;
                versions.insert(r.data.slot(1).name);
                // That read, by a user who may write the list, left it whole for every
                // other program too.
                EXPECT_TRUE(decodeList(readBytes(dir / name)).complete()) << name;
            }
            EXPECT_EQ(versions.size(), 1u) << "the names read different lists";
            if (way.refused) {
                EXPECT_EQ(*versions.begin(), "Old");
            }
            ++seen[*versions.begin() == "New"];
            // What is left beside it is hidden, and open to nobody the list is closed to.
            for (const auto& e : fs::directory_iterator(dir.path())) {
                const std::string name = e.path().filename().string();
                if (name == "a.lst" || name == "b.lst" || name == "other") continue;
                EXPECT_EQ(name.front(), '.') << name;
                const struct stat st = statOf(e.path());
                // Closed to all but its owner until it is whole, then as open as the list.
                const bool closed = (st.st_mode & 0777) == 0600 && acl(e.path()).empty();
                const bool asTheList = (st.st_mode & 0777) == (modeBefore & 0777) &&
                                       acl(e.path()) == aclBefore;
                EXPECT_TRUE(closed || asTheList) << name << " " << std::oct << st.st_mode;
            }
            // The next save goes through and is what the next read gives.
            if (!way.refused) {
                const FileContext saver(dir.str());
                ASSERT_TRUE(asSaver(way, users ? &*users : nullptr, [&] {
                    return saveList(saver, "a.lst", listNamed("Next")).ok;
                }));
                for (const std::string& name : way.names)
                    EXPECT_EQ(loadList(ctx, dir / name).data, listNamed("Next")) << name;
            }
        }
        if (!way.refused) {
            EXPECT_GT(seen[0], 0);
            EXPECT_GT(seen[1], 0);
        }
    }
}

// A member's save in place is cut off and leaves his copy; the owner then reads the last
// whole list, saves, and the next read gives what he saved: no save reports success while
// the next read gives something else.
TEST(SharedFolder, AfterAMembersCutOffSaveTheOwnersSaveLands) {
    std::string why;
    const std::optional<testing::Accounts> users = testing::scratchAccounts(why);
    if (!users) GTEST_SKIP() << why;
    TempDir dir;
    const std::string shared = stickyFolder(dir);
    // The group's folder: in a sticky one a member does not write the owner's file.
    EXPECT_EQ(::chown(shared.c_str(), users->owner, users->group), 0);
    ::chmod(shared.c_str(), 02775);
    const FileContext ctx(shared);
    const std::string list = shared + "/a.lst";
    ASSERT_TRUE(saveList(ctx, list, listNamed("Old")));
    EXPECT_EQ(::chown(list.c_str(), users->owner, users->group), 0);
    ::chmod(list.c_str(), 0664);
    // The member's save, killed at the write over the list.
    const pid_t child = ::fork();
    if (child == 0) {
        const gid_t groups[] = {users->group};
        if (::setgroups(1, groups) != 0 || ::setgid(users->group) != 0 ||
            ::setuid(users->member) != 0)
            ::_exit(2);
        struct KillAtOverwrite : SystemCalls {
            ssize_t pwrite(int fd, const void* b, std::size_t n, off_t o) override {
                SystemCalls::pwrite(fd, b, n / 2, o);
                ::_exit(9);
            }
        } sys;
        saveList(FileContext(shared, sys), list, listNamed("Member"));
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9);
    ASSERT_TRUE(testing::exists(shared + "/" + copyNameOf(list)));

    ListData wanted = listNamed("Old");
    const auto owner = [&](const std::function<bool()>& step) {
        return runAs(users->owner, users->group, step);
    };
    EXPECT_TRUE(owner([&] { return loadList(ctx, list).data == wanted; }));
    for (const char* added : {"Added", "Again"}) {
        wanted.slot(2).name = added;
        EXPECT_TRUE(owner([&] {
            const LoadResult r = loadList(ctx, list);
            ListData changed = r.data;
            changed.slot(2).name = added;
            return r.complete() && saveList(ctx, list, changed).ok &&
                   loadList(ctx, list).data == wanted;
        })) << added;
    }
}

// Copies of saves in place that are no longer needed go with the next save in the folder:
// one whose list is whole again. Another user's stays, so does one a torn list still needs,
// and so does one whose list has no name here (it may be torn wherever it went).
TEST(SharedFolder, LeftoverCopiesGoWithTheNextSave) {
    TempDir dir;
    const FileContext ctx(dir.str());
    for (const char* name : {"whole.lst", "gone.lst", "torn.lst", "theirs.lst"})
        ASSERT_TRUE(saveList(ctx, dir / name, listNamed("Old")));
    const auto copyFor = [&](const std::string& name) {
        const std::string file = dir / name;
        const std::string copy = dir / copyNameOf(file);
        writeBytes(copy, readBytes(file));
        ::chmod(copy.c_str(), 0600);
        return copy;
    };
    const std::string whole = copyFor("whole.lst");
    const std::string gone = copyFor("gone.lst");
    const std::string needed = copyFor("torn.lst");
    const std::string theirs = copyFor("theirs.lst");
    // Only now, so that no file made above takes an inode set free here.
    fs::remove(dir / "gone.lst");
    fs::remove(dir / "theirs.lst");
    fs::resize_file(dir / "torn.lst", 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        EXPECT_EQ(::chown(theirs.c_str(), kAttacker, kAttackerGroup), 0);
    }

    ASSERT_TRUE(saveList(ctx, dir / "other.lst", listNamed("Other")));
    EXPECT_FALSE(testing::exists(whole));
    EXPECT_TRUE(testing::exists(gone));
    EXPECT_TRUE(testing::exists(needed));
    // Another user's copy stays; run by an ordinary user, it is that user's copy of a list
    // that has no name here, which stays as well.
    EXPECT_TRUE(testing::exists(theirs));
    // The read of the torn list, by a user who may write it, puts its copy back, and the copy
    // goes once the list is whole again.
    EXPECT_EQ(loadList(ctx, dir / "torn.lst").data, listNamed("Old"));
    EXPECT_EQ(readBytes(dir / "torn.lst"), encodeList(listNamed("Old")));
    EXPECT_FALSE(testing::exists(needed));
}

// After a save the list has exactly the ACL it had: none given by the folder's default ACL,
// none lost.
TEST(SharedFolder, TheFoldersDefaultAclDoesNotReachASavedList) {
    TempDir dir;
    const FileContext ctx(dir.str());
    const std::string list = dir / "a.lst";
    ASSERT_TRUE(saveList(ctx, list, listNamed("Old")));
    if (!setAcl("-d -m u:4242:rw,g::r,o::-", dir.str()))
        GTEST_SKIP() << "setfacl is missing or this file system keeps no ACL";
    struct Case {
        const char* what;
        mode_t mode;
        const char* own; // the list's own ACL entries, or none
    };
    const Case cases[] = {
        {"no ACL of its own, group may write", 0664, nullptr},
        {"an ACL of its own", 0600, "u:4243:r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::chmod(list.c_str(), c.mode);
        setAcl("-b", list);
        if (c.own) {
            ASSERT_TRUE(setAcl(std::string("-m ") + c.own, list));
        }
        const std::string before = acl(list);
        const mode_t mode = statOf(list).st_mode & 07777;
        ASSERT_TRUE(saveList(ctx, list, listNamed("New")));
        EXPECT_EQ(acl(list), before);
        EXPECT_EQ(statOf(list).st_mode & 07777, mode);
        EXPECT_EQ(loadList(ctx, list).data, listNamed("New"));
    }
}

// Calls that fail in given ways: flock always, with a chosen error, and where CALL is set the
// fstat or the fstatat of a temporary just made.
class NoLocks : public SystemCalls {
  public:
    int flockError = ENOLCK;
    std::string call;
    int flock(int, int) override {
        errno = flockError;
        return -1;
    }
    int openat(int d, const char* p, int f, mode_t m) override {
        const int fd = SystemCalls::openat(d, p, f, m);
        if ((f & O_EXCL) != 0) made = fd;
        return fd;
    }
    int fstat(int fd, struct stat* st) override {
        return call == "fstat" && fd == made ? fail() : SystemCalls::fstat(fd, st);
    }
    int fstatat(int d, const char* p, struct stat* st, int f) override {
        return call == "fstatat" && isTemporaryName(p) ? fail()
                                                       : SystemCalls::fstatat(d, p, st, f);
    }

  private:
    int made = -1;
    static int fail() {
        errno = EIO;
        return -1;
    }
};

// A file system without locks still saves, both ways, and leaves nothing; a failure of a lock,
// or while a temporary is made, leaves no temporary and gives the system's reason.
TEST(SharedFolder, WithoutLocksSavesGoThroughAndFailuresLeaveNothing) {
    struct Case {
        const char* what;
        int flockError;
        const char* call;
        bool saves;
    };
    const Case cases[] = {
        {"no locks (ENOLCK)", ENOLCK, "", true},
        {"no locks (EOPNOTSUPP)", EOPNOTSUPP, "", true},
        {"fstat of the temporary fails", ENOLCK, "fstat", false},
        {"the look at the temporary's name fails", ENOLCK, "fstatat", false},
        {"the lock fails", EIO, "", false},
    };
    for (const bool inPlace : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (inPlace ? ", in place" : ", by a rename"));
            TempDir dir;
            NoLocks sys;
            const FileContext ctx(dir.str(), sys);
            const std::string list = dir / "a.lst";
            ASSERT_TRUE(saveList(FileContext(dir.str()), list, listNamed("Old")));
            if (inPlace) fs::create_hard_link(list, dir / "b.lst");
            const std::vector<std::string> before = namesIn(dir.path());
            sys.flockError = c.flockError;
            sys.call = c.call;
            const WriteResult w = saveList(ctx, list, listNamed("New"));
            sys.call = "";
            EXPECT_EQ(w.ok, c.saves) << w.fault.error;
            if (!c.saves) {
                EXPECT_EQ(w.fault, Fault::system(EIO));
            }
            EXPECT_EQ(namesIn(dir.path()), before);
            const LoadResult back = loadList(c.saves ? ctx : FileContext(dir.str()), list);
            EXPECT_EQ(back.data, listNamed(c.saves ? "New" : "Old"));
        }
}

// Reads through every name while another process saves in place over and over: each read is
// one of the two lists whole, with locks and without.
TEST(SharedFolder, ReadsDuringASaveInPlaceAreNeverTorn) {
    ListData lists[2];
    for (int n = 1; n <= kSlotCount; ++n) {
        lists[0].slot(n).name = "first" + std::to_string(n);
        lists[1].slot(n).name = "second" + std::to_string(n);
    }
    for (const bool locks : {true, false}) {
        SCOPED_TRACE(locks ? "with locks" : "without locks");
        TempDir dir;
        ASSERT_TRUE(saveList(FileContext(dir.str()), dir / "a.lst", lists[0]));
        fs::create_hard_link(dir / "a.lst", dir / "b.lst");
        NoLocks unlocked;
        SystemCalls& sys = locks ? systemCalls() : unlocked;
        const FileContext ctx(dir.str(), sys);
        const pid_t saver = ::fork();
        if (saver == 0) {
            for (int i = 0;; ++i)
                if (!saveList(ctx, "a.lst", lists[i % 2])) ::_exit(3);
        }
        // A read the saver's lock kept out for longer than a read waits says so, and so does
        // one the saver changed under every try (a busy machine can starve a reader either
        // way): never a torn list either.
        int seen[2] = {0, 0}, torn = 0, said = 0;
        std::string firstTorn;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
        while (std::chrono::steady_clock::now() < end)
            for (const char* name : {"a.lst", "b.lst"}) {
                const LoadResult r = loadList(ctx, name);
                if (r.complete() && r.data == lists[0])
                    ++seen[0];
                else if (r.complete() && r.data == lists[1])
                    ++seen[1];
                else if (r.fault == Fault::of(FaultKind::Locked) ||
                         r.fault == Fault::of(FaultKind::KeepsChanging))
                    ++said;
                else if (torn++ == 0)
                    firstTorn = "fault kind " + std::to_string(static_cast<int>(r.fault.kind)) +
                                ", errno " + std::to_string(r.fault.error) + ", first name \"" +
                                r.data.slot(1).name + "\"";
            }
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);
        EXPECT_EQ(torn, 0) << "the first: " << firstTorn << "; " << said
                           << " reads said the list was locked or kept changing";
        EXPECT_GT(seen[0] + seen[1], 10);
    }
}

// A write over a list clears its set-id bits; the owner's save in place puts them back.
TEST(SharedFolder, TheOwnersSaveInPlaceKeepsTheSetIdBits) {
    if (::geteuid() != 0) GTEST_SKIP() << "a save without the right to keep set-id bits needs "
                                          "another user than root";
    TempDir dir;
    constexpr uid_t kOwner = 4242;
    constexpr gid_t kGroup = 4343;
    EXPECT_EQ(::chown(dir.str().c_str(), kOwner, kGroup), 0);
    const std::string list = dir / "a.lst";
    ASSERT_TRUE(saveList(FileContext(dir.str()), list, listNamed("Old")));
    fs::create_hard_link(list, dir / "b.lst");
    EXPECT_EQ(::chown(list.c_str(), kOwner, kGroup), 0);
    for (const mode_t mode : {04664u, 02674u, 06774u}) {
        SCOPED_TRACE(mode);
        ::chmod(list.c_str(), mode);
        EXPECT_TRUE(runAs(kOwner, kGroup, [&] {
            return saveList(FileContext(dir.str()), list, listNamed("New")).ok;
        }));
        EXPECT_EQ(statOf(list).st_mode & 07777, mode);
        EXPECT_EQ(loadList(FileContext(dir.str()), dir / "b.lst").data, listNamed("New"));
    }
}

// An attribute a new file cannot be given (the system refuses it to this saver) is not
// dropped: the save goes in place and the list keeps it. Root sees trusted.* and keeps it by
// a rename as well.
TEST(SharedFolder, AttributesANewFileCannotBeGivenAreKept) {
    struct RefusesAttribute : SystemCalls {
        int fsetxattr(int fd, const char* n, const void* v, std::size_t s, int f) override {
            if (std::string_view(n) == "user.kept") {
                errno = EPERM;
                return -1;
            }
            return SystemCalls::fsetxattr(fd, n, v, s, f);
        }
    } sys;
    TempDir dir;
    const std::string list = dir / "a.lst";
    ASSERT_TRUE(saveList(FileContext(dir.str()), list, listNamed("Old")));
    const auto attribute = [&](const char* name) {
        char buf[64];
        const ssize_t n = ::getxattr(list.c_str(), name, buf, sizeof buf);
        return n < 0 ? std::string("(none)") : std::string(buf, static_cast<std::size_t>(n));
    };
    if (::setxattr(list.c_str(), "user.kept", "yes", 3, 0) != 0)
        GTEST_SKIP() << "this file system keeps no user attributes";
    const ino_t before = statOf(list).st_ino;
    ASSERT_TRUE(saveList(FileContext(dir.str(), sys), list, listNamed("New")));
    EXPECT_EQ(statOf(list).st_ino, before);
    EXPECT_EQ(attribute("user.kept"), "yes");
    EXPECT_EQ(loadList(FileContext(dir.str()), list).data, listNamed("New"));
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"a.lst"}));

    if (::geteuid() != 0 || ::setxattr(list.c_str(), "trusted.kept", "root", 4, 0) != 0) {
        std::cout << "[ SKIPPED  ] trusted.* attributes: they need root\n";
        return;
    }
    ASSERT_TRUE(saveList(FileContext(dir.str()), list, listNamed("Third")));
    EXPECT_EQ(attribute("trusted.kept"), "root");
    EXPECT_EQ(attribute("user.kept"), "yes");
}

// A lock another program holds on a list or on dir.dat is waited for a bounded time, the
// wait hook running meanwhile (the window keeps painting), then the command fails naming it.
TEST(SharedFolder, ALockHeldElsewhereIsWaitedForUnderASecondThenSaid) {
    TempDir dir;
    const FileContext ctx(dir.str());
    ASSERT_TRUE(saveList(ctx, "a.lst", listNamed("Old")));
    fs::create_hard_link(dir / "a.lst", dir / "b.lst"); // so that a save goes in place
    ASSERT_TRUE(writeWorkingDirectory(ctx, "/tmp/"));
    int waits = 0;
    setWaitHook([&](int) { ++waits; });
    for (const char* held : {"a.lst", "dir.dat"})
        for (const int how : {LOCK_EX, LOCK_SH}) {
            SCOPED_TRACE(std::string(held) + (how == LOCK_EX ? ", exclusive" : ", shared"));
            const int fd = ::open((dir / held).c_str(), O_RDONLY);
            int pipefd[2];
            ASSERT_EQ(::pipe(pipefd), 0);
            const pid_t holder = ::fork();
            if (holder == 0) {
                ::flock(fd, how);
                char c = 1;
                (void)!::write(pipefd[1], &c, 1);
                ::pause();
                ::_exit(0);
            }
            char c = 0;
            ASSERT_EQ(::read(pipefd[0], &c, 1), 1);
            ::close(pipefd[0]);
            ::close(pipefd[1]);
            waits = 0;
            const auto start = std::chrono::steady_clock::now();
            const bool list = std::string(held) == "a.lst";
            const Fault fault = list ? (how == LOCK_EX ? loadList(ctx, "a.lst").fault
                                                       : saveList(ctx, "a.lst", listNamed("New")).fault)
                                     : workingDirectory(ctx).fault;
            const auto took = std::chrono::steady_clock::now() - start;
            ::kill(holder, SIGKILL);
            ::waitpid(holder, nullptr, 0);
            ::close(fd);
            if (!list && how == LOCK_SH) {
                EXPECT_EQ(fault, Fault{}); // readers share
                continue;
            }
            EXPECT_EQ(fault, Fault::of(FaultKind::Locked));
            EXPECT_LT(took, std::chrono::seconds(1));
            EXPECT_GT(waits, 5);
        }
    setWaitHook({});
    EXPECT_EQ(loadList(ctx, "b.lst").data, listNamed("Old"));
}

// A read that sees the file change under it (its change time moved while it read, as another
// program's write in place moves it) reads it again, with locks too; one that never settles
// says so. Through the seam: the system stamps changes with a coarse clock, too coarse for a
// test to stage them reliably.
TEST(SharedFolder, AReadThatChangedUnderItIsReadAgain) {
    struct ChangesWhileRead : SystemCalls {
        int changes = 0; // how many more reads see the file change under them
        int reads = 0;
        std::string path;
        ListData next;
        ssize_t read(int fd, void* b, std::size_t n) override {
            const ssize_t got = SystemCalls::read(fd, b, n);
            if (got == 0) ++reads;
            if (got == 0 && changes > 0) {
                --changes;
                writeBytes(path, encodeList(next)); // another version, written in place
                struct timespec t[2] = {{0, UTIME_OMIT}, {1000000000 + reads, 0}};
                ::utimensat(AT_FDCWD, path.c_str(), t, 0);
            }
            return got;
        }
    };
    for (const int changes : {1, 3, 100}) {
        SCOPED_TRACE(changes);
        TempDir dir;
        ChangesWhileRead sys;
        sys.path = dir / "a.lst";
        sys.next = listNamed("Changed");
        writeBytes(sys.path, encodeList(listNamed("Old")));
        sys.changes = changes;
        const LoadResult r = loadList(FileContext(dir.str(), sys), "a.lst");
        if (changes < 8) {
            EXPECT_EQ(r.data, listNamed("Changed"));
            EXPECT_GT(sys.reads, changes);
        } else {
            EXPECT_EQ(r.fault, Fault::of(FaultKind::KeepsChanging));
        }
    }
}

// Another user who takes the plain name of a list's copy first in a shared sticky folder
// does not stop a save in place: the copy takes a name nobody can take first, and a save cut
// off after it still reads as the old list.
TEST(SharedFolder, ACopysNameTakenFirstDoesNotStopASaveInPlace) {
    if (::geteuid() != 0) GTEST_SKIP() << "playing other users needs root";
    TempDir dir;
    const std::string shared = stickyFolder(dir);
    const FileContext ctx(shared);
    const std::string list = shared + "/a.lst";
    ASSERT_TRUE(saveList(ctx, list, listNamed("Old")));
    fs::create_hard_link(list, shared + "/b.lst");
    const std::string planted = shared + "/" + copyNameOf(list);
    ASSERT_TRUE(runAs(kAttacker, kAttackerGroup, [&] {
        const int fd = ::open(planted.c_str(), O_CREAT | O_WRONLY, 0600);
        return fd >= 0 && ::close(fd) == 0;
    }));
    const pid_t child = ::fork();
    if (child == 0) {
        struct KillAtOverwrite : SystemCalls {
            ssize_t pwrite(int fd, const void* b, std::size_t n, off_t o) override {
                SystemCalls::pwrite(fd, b, n / 2, o);
                ::_exit(9);
            }
        } sys;
        saveList(FileContext(shared, sys), list, listNamed("Cut"));
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9);
    EXPECT_EQ(loadList(ctx, "b.lst").data, listNamed("Old"));
    ASSERT_TRUE(saveList(ctx, list, listNamed("New")));
    EXPECT_EQ(loadList(ctx, "b.lst").data, listNamed("New"));
    EXPECT_EQ(statOf(planted).st_uid, kAttacker);
}

// A save whose call number AT fails (EIO) from the call on, as a disk that went bad does.
class FailFrom : public SystemCalls {
  public:
    explicit FailFrom(long at) : at_(at) {}
    long calls() const { return count_; }
    int openat(int d, const char* p, int f, mode_t m) override {
        return hit() ? fail() : SystemCalls::openat(d, p, f, m);
    }
    ssize_t read(int fd, void* b, std::size_t n) override {
        return hit() ? fail() : SystemCalls::read(fd, b, n);
    }
    ssize_t write(int fd, const void* b, std::size_t n) override {
        return hit() ? fail() : SystemCalls::write(fd, b, n);
    }
    ssize_t pwrite(int fd, const void* b, std::size_t n, off_t o) override {
        return hit() ? fail() : SystemCalls::pwrite(fd, b, n, o);
    }
    int fstat(int fd, struct stat* st) override {
        return hit() ? fail() : SystemCalls::fstat(fd, st);
    }
    int fstatat(int d, const char* p, struct stat* st, int f) override {
        return hit() ? fail() : SystemCalls::fstatat(d, p, st, f);
    }
    int fsync(int fd) override { return hit() ? fail() : SystemCalls::fsync(fd); }
    int ftruncate(int fd, off_t n) override {
        return hit() ? fail() : SystemCalls::ftruncate(fd, n);
    }
    int fchown(int fd, uid_t u, gid_t g) override {
        return hit() ? fail() : SystemCalls::fchown(fd, u, g);
    }
    int fchmod(int fd, mode_t m) override { return hit() ? fail() : SystemCalls::fchmod(fd, m); }
    int fsetxattr(int fd, const char* n, const void* v, std::size_t z, int f) override {
        return hit() ? fail() : SystemCalls::fsetxattr(fd, n, v, z, f);
    }
    int renameat(int a, const char* p, int b, const char* q) override {
        return hit() ? fail() : SystemCalls::renameat(a, p, b, q);
    }
    int close(int fd) override {
        // The descriptor goes whatever close says, as the system has it.
        const bool failing = hit();
        const int r = SystemCalls::close(fd);
        return failing ? fail() : r;
    }

  private:
    long at_;
    long count_ = 0;
    bool hit() { return at_ > 0 && ++count_ >= at_; }
    static int fail() {
        errno = EIO;
        return -1;
    }
};

// Whatever call of a save fails (and every one after it), the save either reports success and
// the list reads as saved, or it reports the failure and every name reads one list whole: the
// old one, or, when only the flushes after the list was replaced failed, the new one. No
// temporary is left.
TEST(FaultTable, AFailureAtAnyCallIsReportedAndLeavesOneListWhole) {
    for (const Way& way : kWays) {
        if (way.member || way.aclWriter || way.refused) continue;
        SCOPED_TRACE(way.what);
        long total = 0;
        {
            TempDir dir;
            ASSERT_TRUE(setUp(way, dir, nullptr));
            FailFrom counter(LONG_MAX);
            ASSERT_TRUE(saveList(FileContext(dir.str(), counter), dir / "a.lst", listNamed("New")));
            total = counter.calls();
        }
        int failed = 0, saved = 0, late = 0;
        for (long at = 1; at <= total; ++at) {
            SCOPED_TRACE("failing from call " + std::to_string(at) + " of " + std::to_string(total));
            TempDir dir;
            ASSERT_TRUE(setUp(way, dir, nullptr));
            FailFrom sys(at);
            const WriteResult w = saveList(FileContext(dir.str(), sys), dir / "a.lst", listNamed("New"));
            if (way.readOnlyFolder) ::chmod(dir.str().c_str(), 0755);
            const FileContext ctx(dir.str());
            std::set<std::string> versions;
            for (const std::string& name : way.names) {
                const LoadResult r = loadList(ctx, dir / name);
                ASSERT_TRUE(r.complete()) << name;
                ASSERT_TRUE(r.data == listNamed("Old") || r.data == listNamed("New")) << name;
                versions.insert(r.data.slot(1).name);
            }
            EXPECT_EQ(versions.size(), 1u);
            if (w.ok) {
                EXPECT_EQ(*versions.begin(), "New");
            }
            ++(w.ok ? saved : *versions.begin() == "Old" ? failed : late);
            for (const auto& e : fs::directory_iterator(dir.path()))
                EXPECT_FALSE(isTemporaryName(e.path().filename().string())) << e.path();
        }
        std::cout << "[ FAULTS   ] " << way.what << ": failing from each of " << total
                  << " calls: " << failed << " reported with the old list kept, " << late
                  << " reported after it was replaced, " << saved << " saved\n";
        EXPECT_GT(failed, 0);
    }
}

} // namespace
} // namespace quorlyn
