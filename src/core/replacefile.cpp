// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file so that no moment loses it: by a temporary renamed over it, or in place
// beside a copy of its old bytes. Every call goes through the context's SystemCalls.
#include "core/filecontext.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <vector>

namespace quorlyn {
namespace {

constexpr std::string_view kTempPrefix = ".quorlyn-";
constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::string_view kCopySuffix = ".old";
constexpr std::size_t kTempRandom = 8;
constexpr std::string_view kTempLetters = "abcdefghijklmnopqrstuvwxyz0123456789";

std::string errorText(int err) {
    return std::strerror(err);
}

std::string dirName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string baseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows symbolic links so that the file they point to is the one replaced.
std::string followLinks(SystemCalls& sys, const std::string& path) {
    std::string current = path;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st {};
        if (sys.fstatat(AT_FDCWD, current.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISLNK(st.st_mode))
            return current;
        char buf[PATH_MAX];
        const ssize_t n = sys.readlinkat(AT_FDCWD, current.c_str(), buf, sizeof buf - 1);
        if (n < 0) return current;
        std::string target(buf, static_cast<std::size_t>(n));
        current = (!target.empty() && target[0] == '/') ? target : dirName(current) + "/" + target;
    }
    return current;
}

// Root may write anything; a file or directory whose write bits are all off is still
// write-protected to the user, so the program leaves it alone for root too. Otherwise the
// system's own reason counts: a read-only file system, an immutable file.
int writeRefusal(SystemCalls& sys, int dirfd, const char* name, const struct stat& st) {
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
    if (sys.faccessat(dirfd, name, W_OK, 0) != 0) return errno;
    return 0;
}

// Writes all of BYTES: a write cut short by a signal or taking fewer bytes goes on.
bool writeAll(SystemCalls& sys, int fd, std::string_view bytes, int& err) {
    while (!bytes.empty()) {
        const ssize_t n = sys.write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        if (n == 0) {
            err = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool readAll(SystemCalls& sys, int fd, std::string& out, int& err) {
    out.clear();
    char buf[65536];
    for (;;) {
        const ssize_t n = sys.read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        if (n == 0) return true;
        out.append(buf, static_cast<std::size_t>(n));
    }
}

// A temporary of our form, open for writing and locked: the lock tells a save in another
// process that it is in use, and goes with the process however it ends. A second descriptor
// holds the lock on after the first is closed (where a write error may still show), up to
// the rename.
struct Temporary {
    std::string name;
    int fd = -1;
    int lock = -1;
};

Temporary makeTemporary(SystemCalls& sys, int dirfd, mode_t mode, int& err) {
    static thread_local std::mt19937_64 rng{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kTempLetters.size() - 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name(kTempPrefix);
        for (std::size_t i = 0; i < kTempRandom; ++i)
            name += kTempLetters[pick(rng)];
        name += kTempSuffix;
        const int fd = sys.openat(dirfd, name.c_str(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST) continue; // another save's, or something else of that name
            err = errno;
            return {};
        }
        // A save cleaning up may have taken the name away between the create and the lock.
        struct stat mine {
        }, named{};
        if (sys.flock(fd, LOCK_EX | LOCK_NB) != 0 || sys.fstat(fd, &mine) != 0 ||
            sys.fstatat(dirfd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
            mine.st_ino != named.st_ino || mine.st_dev != named.st_dev) {
            sys.close(fd);
            continue;
        }
        const int lock = sys.dup(fd);
        if (lock < 0) {
            err = errno;
            sys.close(fd);
            sys.unlinkat(dirfd, name.c_str(), 0);
            return {};
        }
        return {std::move(name), fd, lock};
    }
    err = EEXIST;
    return {};
}

// Removes what killed saves left in the folder: temporaries of our form that no process holds
// locked. Anything else, and a temporary a running save holds, stays.
void removeStaleTemporaries(SystemCalls& sys, int dirfd) {
    const int scan = sys.openat(dirfd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (scan < 0) return;
    DIR* d = sys.fdopendir(scan);
    if (d == nullptr) {
        sys.close(scan);
        return;
    }
    std::vector<std::string> stale;
    while (const dirent* e = sys.readdir(d))
        if (isTemporaryName(e->d_name)) stale.emplace_back(e->d_name);
    sys.closedir(d);
    for (const std::string& name : stale) {
        const int fd = sys.openat(dirfd, name.c_str(),
                                  O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
        if (fd < 0) continue;
        struct stat held {
        }, named{};
        if (sys.fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
            sys.flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            sys.fstatat(dirfd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_ino == held.st_ino && named.st_dev == held.st_dev)
            sys.unlinkat(dirfd, name.c_str(), 0);
        sys.close(fd);
    }
}

// Gives the fresh file FD the extended attributes of OLD (the access ACL among them). False
// when one cannot be given; the save then goes in place, which keeps them all.
bool copyAttributes(SystemCalls& sys, int old, int fd) {
    ssize_t size = sys.flistxattr(old, nullptr, 0);
    if (size < 0) return errno == ENOTSUP;
    std::string names(static_cast<std::size_t>(size), '\0');
    size = sys.flistxattr(old, names.data(), names.size());
    if (size < 0) return false;
    names.resize(static_cast<std::size_t>(size));
    for (std::size_t pos = 0; pos < names.size();) {
        const std::size_t end = names.find('\0', pos);
        const std::string name = names.substr(pos, end - pos);
        pos = end == std::string::npos ? names.size() : end + 1;
        if (name.empty()) continue;
        const ssize_t n = sys.fgetxattr(old, name.c_str(), nullptr, 0);
        if (n < 0) return false;
        std::string value(static_cast<std::size_t>(n), '\0');
        const ssize_t got = sys.fgetxattr(old, name.c_str(), value.data(), value.size());
        if (got < 0) return false;
        value.resize(static_cast<std::size_t>(got));
        if (sys.fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) != 0) return false;
    }
    return true;
}

struct Target {
    int dirfd;
    std::string name;
    bool exists = false;
    struct stat st {};
};

enum class Outcome { Done, Failed, InPlace };

// The usual way: a temporary with all the target keeps, renamed over it.
Outcome replaceByRename(SystemCalls& sys, const Target& t, std::string_view bytes, int& err) {
    const mode_t mode = t.exists ? (t.st.st_mode & 07777) : 0666; // a new file: the umask's
    Temporary tmp = makeTemporary(sys, t.dirfd, t.exists ? (mode & 0777) : mode, err);
    if (tmp.fd < 0) return Outcome::Failed;
    Descriptor lock(sys, tmp.lock);
    Descriptor fd(sys, tmp.fd);
    Outcome kept = Outcome::Done;
    bool good = writeAll(sys, fd.get(), bytes, err);
    if (good && t.exists) {
        struct stat now {};
        if (sys.fstat(fd.get(), &now) != 0) {
            good = false, err = errno;
        } else if ((now.st_uid != t.st.st_uid || now.st_gid != t.st.st_gid) &&
                   sys.fchown(fd.get(), t.st.st_uid, t.st.st_gid) != 0) {
            if (errno == EPERM)
                kept = Outcome::InPlace; // someone else's file, or a group we are not in
            else
                good = false, err = errno;
        }
        if (good && kept == Outcome::Done) {
            Descriptor old(sys, sys.openat(t.dirfd, t.name.c_str(),
                                           O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0));
            if (!old.valid() || !copyAttributes(sys, old.get(), fd.get())) kept = Outcome::InPlace;
        }
        // After the owner and the ACL: a change of owner clears the set-id bits.
        if (good && kept == Outcome::Done && sys.fchmod(fd.get(), mode) != 0)
            good = false, err = errno;
    }
    if (good && kept == Outcome::Done && sys.fsync(fd.get()) != 0) good = false, err = errno;
    if (good && kept == Outcome::Done && !fd.close()) good = false, err = errno;
    if (good && kept == Outcome::Done &&
        sys.renameat(t.dirfd, tmp.name.c_str(), t.dirfd, t.name.c_str()) != 0)
        good = false, err = errno;
    if (!good || kept != Outcome::Done) {
        sys.unlinkat(t.dirfd, tmp.name.c_str(), 0);
        return good ? kept : Outcome::Failed;
    }
    return Outcome::Done;
}

// Writes a complete copy of the old bytes beside the target under the copy's name: written
// to a temporary, flushed and renamed, so that the name stands only for a whole copy.
bool writeCopy(SystemCalls& sys, const Target& t, const std::string& copyName, std::string_view old,
               int& err) {
    Temporary tmp = makeTemporary(sys, t.dirfd, t.st.st_mode & 0777, err);
    if (tmp.fd < 0) return false;
    Descriptor lock(sys, tmp.lock);
    Descriptor fd(sys, tmp.fd);
    bool good = writeAll(sys, fd.get(), old, err);
    if (good) sys.fchown(fd.get(), static_cast<uid_t>(-1), t.st.st_gid); // the group, if it can
    if (good && sys.fchmod(fd.get(), t.st.st_mode & 0777) != 0) good = false, err = errno;
    if (good && sys.fsync(fd.get()) != 0) good = false, err = errno;
    if (good && !fd.close()) good = false, err = errno;
    if (good && sys.renameat(t.dirfd, tmp.name.c_str(), t.dirfd, copyName.c_str()) != 0)
        good = false, err = errno;
    if (!good) {
        sys.unlinkat(t.dirfd, tmp.name.c_str(), 0);
        return false;
    }
    if (sys.fsync(t.dirfd) != 0 && errno != EINVAL) {
        err = errno;
        sys.unlinkat(t.dirfd, copyName.c_str(), 0);
        return false;
    }
    return true;
}

// Writes BYTES over the file from its start, cuts it to their length and flushes it.
bool overwrite(SystemCalls& sys, const Target& t, std::string_view bytes, int& err) {
    Descriptor fd(sys, sys.openat(t.dirfd, t.name.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0));
    bool good = fd.valid();
    if (good)
        good = writeAll(sys, fd.get(), bytes, err);
    else
        err = errno;
    if (good && sys.ftruncate(fd.get(), static_cast<off_t>(bytes.size())) != 0)
        good = false, err = errno;
    if (good && sys.fsync(fd.get()) != 0) good = false, err = errno;
    if (good && !fd.close()) good = false, err = errno;
    return good;
}

// The target itself overwritten, its inode and with it every hard link, owner, group and
// attribute staying as they are. A copy of the old bytes beside it covers the time between.
bool replaceInPlace(SystemCalls& sys, const Target& t, std::string_view bytes, int& err) {
    const std::string copyName = inPlaceCopyName(t.st.st_ino);
    // Two saves in place of one file at once would mix their bytes: the second waits.
    Descriptor held(sys, sys.openat(t.dirfd, t.name.c_str(),
                                    O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0));
    if (!held.valid() || sys.flock(held.get(), LOCK_EX) != 0) {
        err = errno;
        return false;
    }
    // A copy left by an earlier save that was cut off holds the last whole version; the file
    // may be half written, so the copy is kept as it is.
    struct stat copy {};
    const bool copyLeft = sys.fstatat(t.dirfd, copyName.c_str(), &copy, AT_SYMLINK_NOFOLLOW) == 0 &&
                          S_ISREG(copy.st_mode);
    std::string old;
    if (!copyLeft) {
        if (!readAll(sys, held.get(), old, err)) return false;
        if (!writeCopy(sys, t, copyName, old, err)) return false;
    }
    if (!overwrite(sys, t, bytes, err)) {
        // The old bytes back where they can be; otherwise the copy stands for them.
        int ignored = 0;
        if (!copyLeft && overwrite(sys, t, old, ignored))
            sys.unlinkat(t.dirfd, copyName.c_str(), 0);
        return false;
    }
    return true;
}

} // namespace

bool isTemporaryName(std::string_view name) {
    if (name.size() != kTempPrefix.size() + kTempRandom + kTempSuffix.size()) return false;
    if (!name.starts_with(kTempPrefix) || !name.ends_with(kTempSuffix)) return false;
    const std::string_view random = name.substr(kTempPrefix.size(), kTempRandom);
    return random.find_first_not_of(kTempLetters) == std::string_view::npos;
}

std::string inPlaceCopyName(unsigned long long inode) {
    return std::string(kTempPrefix) + std::to_string(inode) + std::string(kCopySuffix);
}

std::string readablePath(const FileContext& ctx, std::string_view path) {
    SystemCalls& sys = ctx.sys();
    const std::string full = ctx.resolve(path);
    if (path.empty() || full.find('\0') != std::string::npos) return std::string(path);
    struct stat st {};
    if (sys.fstatat(AT_FDCWD, full.c_str(), &st, 0) != 0 || !S_ISREG(st.st_mode))
        return std::string(path);
    const std::string copy = dirName(followLinks(sys, full)) + "/" + inPlaceCopyName(st.st_ino);
    struct stat cst {};
    if (sys.fstatat(AT_FDCWD, copy.c_str(), &cst, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(cst.st_mode))
        return copy;
    return std::string(path);
}

WriteResult replaceFile(const FileContext& ctx, std::string_view path, std::string_view bytes) {
    SystemCalls& sys = ctx.sys();
    WriteResult r;
    r.path = ctx.resolve(path);
    if (path.find('\0') != std::string_view::npos || path.empty()) {
        r.reason = errorText(EINVAL);
        return r;
    }
    const std::string target = followLinks(sys, r.path);
    const std::string dir = dirName(target);

    Descriptor dirfd(sys, sys.openat(AT_FDCWD, dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    if (!dirfd.valid()) {
        r.reason = errorText(errno);
        return r;
    }
    Target t{dirfd.get(), baseName(target)};
    if (sys.fstatat(t.dirfd, t.name.c_str(), &t.st, 0) == 0) {
        if (S_ISDIR(t.st.st_mode)) {
            r.reason = errorText(EISDIR);
            return r;
        }
        if (!S_ISREG(t.st.st_mode)) {
            r.reason = "Not a regular file";
            return r;
        }
        if (const int refusal = writeRefusal(sys, t.dirfd, t.name.c_str(), t.st)) {
            r.reason = errorText(refusal);
            return r;
        }
        t.exists = true;
    } else if (errno != ENOENT) {
        r.reason = errorText(errno);
        return r;
    }
    struct stat dst {};
    if (sys.fstat(t.dirfd, &dst) != 0) {
        r.reason = errorText(errno);
        return r;
    }
    if (const int refusal = writeRefusal(sys, t.dirfd, ".", dst)) {
        r.reason = errorText(refusal);
        return r;
    }
    removeStaleTemporaries(sys, t.dirfd);

    int err = 0;
    Outcome done = Outcome::InPlace;
    if (!t.exists || t.st.st_nlink <= 1) done = replaceByRename(sys, t, bytes, err);
    if (done == Outcome::InPlace)
        done = replaceInPlace(sys, t, bytes, err) ? Outcome::Done : Outcome::Failed;
    if (done == Outcome::Failed) {
        r.reason = errorText(err);
        return r;
    }
    // The rename must reach the disk too; a copy of an earlier save that was cut off goes now
    // that the file is whole again.
    if (t.exists) sys.unlinkat(t.dirfd, inPlaceCopyName(t.st.st_ino).c_str(), 0);
    sys.fsync(t.dirfd);
    r.ok = true;
    return r;
}

} // namespace quorlyn
