// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/systemcalls.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <thread>
#include <grp.h>
#include <pwd.h>
#include <vector>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace quorlyn {

// Hands the program's file, folder and account calls on to the system, and builds on them the
// loops that read a file to its end and wait a bounded time for a lock. Those loops take the
// SystemCalls instance as a parameter, so each read or lock they make goes through whatever the
// caller handed in. Failures travel in errno, which the loops look at before making another call.
// The one state shared between callers, apart from the instance systemCalls() returns, is the wait
// hook, which setWaitHook replaces and lockBounded runs between tries.
int SystemCalls::openat(int dirfd, const char* path, int flags, mode_t mode) {
    return ::openat(dirfd, path, flags, mode);
}
int SystemCalls::close(int fd) {
    return ::close(fd);
}
int SystemCalls::dup(int fd) {
    // Unlike plain dup, the copy is closed on exec. It shares the original's open file, so a flock
    // lasts until both are closed; TemporaryFile keeps its lock that way after closeWritten.
    return ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
}
ssize_t SystemCalls::read(int fd, void* buf, std::size_t count) {
    return ::read(fd, buf, count);
}
ssize_t SystemCalls::write(int fd, const void* buf, std::size_t count) {
    return ::write(fd, buf, count);
}
off_t SystemCalls::lseek(int fd, off_t offset, int whence) {
    return ::lseek(fd, offset, whence);
}
ssize_t SystemCalls::pwrite(int fd, const void* buf, std::size_t count, off_t offset) {
    return ::pwrite(fd, buf, count, offset);
}
int SystemCalls::fstat(int fd, struct stat* st) {
    return ::fstat(fd, st);
}
int SystemCalls::fstatat(int dirfd, const char* path, struct stat* st, int flags) {
    return ::fstatat(dirfd, path, st, flags);
}
int SystemCalls::statx(int dirfd, const char* path, int flags, unsigned int mask,
                       struct statx* st) {
    return ::statx(dirfd, path, flags, mask, st);
}
int SystemCalls::faccessat(int dirfd, const char* path, int mode, int flags) {
    return ::faccessat(dirfd, path, mode, flags);
}
ssize_t SystemCalls::readlinkat(int dirfd, const char* path, char* buf, std::size_t size) {
    return ::readlinkat(dirfd, path, buf, size);
}
int SystemCalls::fsync(int fd) {
    return ::fsync(fd);
}
int SystemCalls::ftruncate(int fd, off_t length) {
    return ::ftruncate(fd, length);
}
int SystemCalls::fchown(int fd, uid_t owner, gid_t group) {
    return ::fchown(fd, owner, group);
}
int SystemCalls::fchmod(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}
ssize_t SystemCalls::flistxattr(int fd, char* list, std::size_t size) {
    return ::flistxattr(fd, list, size);
}
ssize_t SystemCalls::fgetxattr(int fd, const char* name, void* value, std::size_t size) {
    return ::fgetxattr(fd, name, value, size);
}
int SystemCalls::fsetxattr(int fd, const char* name, const void* value, std::size_t size,
                           int flags) {
    return ::fsetxattr(fd, name, value, size, flags);
}
int SystemCalls::fremovexattr(int fd, const char* name) {
    return ::fremovexattr(fd, name);
}
int SystemCalls::flock(int fd, int operation) {
    return ::flock(fd, operation);
}
int SystemCalls::renameat(int olddirfd, const char* oldpath, int newdirfd, const char* newpath) {
    return ::renameat(olddirfd, oldpath, newdirfd, newpath);
}
int SystemCalls::unlinkat(int dirfd, const char* path, int flags) {
    return ::unlinkat(dirfd, path, flags);
}
DIR* SystemCalls::opendir(const char* path) {
    return ::opendir(path);
}
DIR* SystemCalls::fdopendir(int fd) {
    // On success the stream owns FD and closedir closes it; only after a failure must the caller
    // close FD itself.
    return ::fdopendir(fd);
}
struct dirent* SystemCalls::readdir(DIR* dir) {
    return ::readdir(dir);
}
int SystemCalls::closedir(DIR* dir) {
    return ::closedir(dir);
}
int SystemCalls::stat(const char* path, struct stat* st) {
    return ::stat(path, st);
}

int SystemCalls::mkdir(const char* path, mode_t mode) {
    return ::mkdir(path, mode);
}

bool SystemCalls::inGroup(uid_t uid, gid_t gid) {
    std::vector<char> buf(16384);
    struct passwd pw {};
    struct passwd* found = nullptr;
    // An account that does not exist gives 0 with a null result, so both must be checked.
    if (::getpwuid_r(uid, &pw, buf.data(), buf.size(), &found) != 0 || found == nullptr)
        return false;
    if (pw.pw_gid == gid) return true;
    int count = 64;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    // A list too small gives -1 and puts the number needed in count. For 100 groups the 64 slots
    // grow to 164, and count must say 164 before the next try.
    while (::getgrouplist(pw.pw_name, pw.pw_gid, groups.data(), &count) < 0)
        groups.resize(static_cast<std::size_t>(count) + 64), count = static_cast<int>(groups.size());
    // Cuts off the unused slots: they hold 0, which would otherwise match group 0.
    groups.resize(static_cast<std::size_t>(count));
    for (const gid_t g : groups)
        if (g == gid) return true;
    return false;
}

SystemCalls& systemCalls() {
    static SystemCalls real;
    return real;
}

bool readThrough(SystemCalls& sys, int fd, const std::function<bool(std::string_view)>& take,
                 int& err) {
    char piece[65536];
    for (;;) {
        const ssize_t n = sys.read(fd, piece, sizeof piece);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        // The end of the file and a stop asked for by TAKE both return true. The view points into
        // piece, which the next read overwrites, so TAKE must copy what it keeps.
        if (n == 0 || !take(std::string_view(piece, static_cast<std::size_t>(n)))) return true;
    }
}

bool readAll(SystemCalls& sys, int fd, std::size_t expected, std::size_t maxBytes,
             std::string& bytes, bool& tooLarge, int& err) {
    tooLarge = false;
    // One byte more than expected, so that the end of a file that kept its size shows as a
    // read of nothing, without growing the buffer.
    const std::size_t most = maxBytes == SIZE_MAX ? maxBytes : maxBytes + 1;
    // With 100 expected and a limit of 1000 this is 101 bytes; with 5000 expected it is 1001.
    // Capping before adding 1 keeps a huge EXPECTED from wrapping to 0.
    bytes.resize(std::min(expected, most - 1) + 1);
    std::size_t have = 0;
    for (;;) {
        // A full buffer must grow before the read, since a read of 0 bytes returns 0 and would
        // pass for the end of the file.
        if (have == bytes.size()) {
            if (have >= most) {
                // Too large is not a failed read: the result is true, so callers must look at
                // TOOLARGE as well.
                tooLarge = true;
                bytes.clear();
                return true;
            }
            bytes.resize(std::min(most, std::max(have * 2, have + 65536)));
        }
        const ssize_t n = sys.read(fd, bytes.data() + have, bytes.size() - have);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            bytes.clear();
            return false;
        }
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
    }
    if (have > maxBytes) {
        tooLarge = true;
        bytes.clear();
        return true;
    }
    bytes.resize(have);
    return true;
}

namespace {
std::function<void(int)>& waitHook() {
    static std::function<void(int)> hook;
    return hook;
}
} // namespace

void setWaitHook(std::function<void(int ms)> hook) {
    waitHook() = std::move(hook);
}

int lockBounded(SystemCalls& sys, int fd, int operation) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::milliseconds(kLockPatienceMs);
    for (;;) {
        const int r = sys.flock(fd, operation | LOCK_NB);
        // Any other error will not pass with waiting, so it goes back at once with flock's errno,
        // which locksUnsupported can judge.
        if (r == 0 || (errno != EINTR && errno != EWOULDBLOCK)) return r;
        if (errno == EINTR) continue;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        if (left.count() <= 0) {
            errno = EWOULDBLOCK;
            return -1;
        }
        // At most 5 ms between tries, and never past the deadline: with 3 ms left it waits 3.
        const int slice = static_cast<int>(std::min<long long>(left.count(), 5));
        // Fixed before the hook runs, so the hook's time counts: if it takes 2 of 5 ms, the sleep
        // lasts the other 3.
        const auto sliceEnd = Clock::now() + std::chrono::milliseconds(slice);
        if (waitHook()) waitHook()(slice);
        std::this_thread::sleep_until(sliceEnd);
    }
}

bool locksUnsupported(int err) {
    // EWOULDBLOCK is not among these, so a lock someone holds is not mistaken for a file system
    // without locks.
    return err == ENOLCK || err == EOPNOTSUPP || err == EINVAL || err == ENOSYS;
}

} // namespace quorlyn
