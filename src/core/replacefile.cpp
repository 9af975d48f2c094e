// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file so that no moment loses it: the file is found as the system opens it for
// this user, then replaced by a temporary renamed over it, or, where a rename would split it
// from its other names or its owner, in place (saveinplace.cpp).
#include "core/savework.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace quorlyn {
namespace save {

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

namespace {

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_ino == b.st_ino && a.st_dev == b.st_dev;
}

// The folder of PATH open, when NAME there is the file ST itself.
int openIfNamed(SystemCalls& sys, const std::string& path, const struct stat& st, int& err) {
    const int dirfd =
        sys.openat(AT_FDCWD, dirName(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (dirfd < 0) {
        err = errno;
        return -1;
    }
    struct stat named {};
    if (sys.fstatat(dirfd, baseName(path).c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(named.st_mode) && sameFile(named, st))
        return dirfd;
    err = ENOENT;
    sys.close(dirfd);
    return -1;
}

// Root may write anything; a file or directory whose write bits are all off is still
// write-protected to the user, so the program leaves it alone for root too. Otherwise the
// system's own reason counts: a read-only file system, an immutable file.
int writeRefusal(SystemCalls& sys, int dirfd, const char* name, const struct stat& st) {
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
    if (sys.faccessat(dirfd, name, W_OK, 0) != 0) return errno;
    return 0;
}

enum class Outcome { Done, Failed, InPlace };

// The usual way: a temporary with all the target keeps, renamed over it. A temporary for an
// existing file is made so that only its owner may read it, and gets the file's owner, group,
// ACL and mode once it is whole; one for a new file gets what the system gives new files.
Outcome replaceByRename(SystemCalls& sys, const Target& t, int old, std::string_view bytes,
                        int& err) {
    TemporaryFile tmp(sys, t.dirfd, t.exists ? 0600 : 0666);
    if (!tmp.valid()) {
        err = tmp.error();
        return Outcome::Failed;
    }
    if (!writeAll(sys, tmp.fd(), bytes, err)) return Outcome::Failed;
    if (sys.fsync(tmp.fd()) != 0) {
        err = errno;
        return Outcome::Failed;
    }
    if (t.exists) {
        const Given given = giveEverything(sys, old, t.st, tmp.fd(), err);
        if (given == Given::Failed) return Outcome::Failed;
        if (given == Given::NotAll) return Outcome::InPlace;
    }
    if (sys.fsync(tmp.fd()) != 0 || !tmp.closeWritten()) {
        err = errno;
        return Outcome::Failed;
    }
    if (!tmp.renameTo(t.name, err)) return Outcome::Failed;
    return Outcome::Done;
}

} // namespace

int openFolderOf(SystemCalls& sys, const std::string& full, int fd, const struct stat& st,
                 std::string& name, int& err) {
    int dirfd = openIfNamed(sys, full, st, err);
    if (dirfd >= 0) {
        name = baseName(full);
        return dirfd;
    }
    // Reached through a link: the name the system itself gives the open file, provided that
    // name is still this file.
    char buf[PATH_MAX];
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = sys.readlinkat(AT_FDCWD, self.c_str(), buf, sizeof buf);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buf || buf[0] != '/') {
        err = n < 0 ? errno : ENOENT;
        return -1;
    }
    const std::string real(buf, static_cast<std::size_t>(n));
    dirfd = openIfNamed(sys, real, st, err);
    if (dirfd >= 0) name = baseName(real);
    return dirfd;
}

namespace {

// TRIES: how many more times the file may be looked for again when another save renamed a new
// file into its place between the open and the look at its folder.
WriteResult replaceFound(const FileContext& ctx, std::string_view path, std::string_view bytes,
                         int tries) {
    SystemCalls& sys = ctx.sys();
    WriteResult r;
    r.path = ctx.resolve(path);
    if (path.find('\0') != std::string_view::npos || path.empty()) {
        r.fault = Fault::system(EINVAL);
        return r;
    }
    const auto fail = [&](int err) {
        r.fault = Fault::system(err);
        return r;
    };
    // The file as the system opens it for this user: a link it follows is followed, one it
    // refuses to follow (another user's link in a shared sticky folder) refuses the save.
    Descriptor old(
        sys, sys.openat(AT_FDCWD, r.path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0));
    if (!old.valid() && errno == ENOENT) {
        // Nothing there, or a link to nothing: the system's rules for a new file decide.
        struct stat named {};
        const std::string dir = dirName(r.path);
        Descriptor dirfd(sys,
                         sys.openat(AT_FDCWD, dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
        if (!dirfd.valid()) return fail(errno);
        const std::string name = baseName(r.path);
        if (sys.fstatat(dirfd.get(), name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) return fail(errno);
            struct stat dst {};
            if (sys.fstat(dirfd.get(), &dst) != 0) return fail(errno);
            if (const int refusal = writeRefusal(sys, dirfd.get(), ".", dst)) return fail(refusal);
            removeLeftovers(sys, dirfd.get());
            const Target t{dirfd.get(), name};
            int err = 0;
            if (replaceByRename(sys, t, -1, bytes, err) != Outcome::Done) return fail(err);
            sys.fsync(dirfd.get());
            r.ok = true;
            return r;
        }
        // A link to nothing: made through it as the system makes it, then saved as a file.
        const int made = sys.openat(AT_FDCWD, r.path.c_str(),
                                    O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
        if (made < 0) return fail(errno);
        sys.close(made);
        return tries > 0 ? replaceFound(ctx, path, bytes, tries - 1) : fail(ENOENT);
    }
    if (!old.valid()) return fail(errno);
    Target t;
    if (sys.fstat(old.get(), &t.st) != 0) return fail(errno);
    if (S_ISDIR(t.st.st_mode)) return fail(EISDIR);
    if (!S_ISREG(t.st.st_mode)) {
        r.fault = Fault::of(FaultKind::NotRegularFile);
        return r;
    }
    int err = 0;
    Descriptor dirfd(sys, openFolderOf(sys, r.path, old.get(), t.st, t.name, err));
    if (!dirfd.valid())
        return err == ENOENT && tries > 0 ? replaceFound(ctx, path, bytes, tries - 1) : fail(err);
    t.dirfd = dirfd.get();
    t.exists = true;
    if (const int refusal = writeRefusal(sys, t.dirfd, t.name.c_str(), t.st)) return fail(refusal);
    struct stat dst {};
    if (sys.fstat(t.dirfd, &dst) != 0) return fail(errno);
    if (const int refusal = writeRefusal(sys, t.dirfd, ".", dst)) return fail(refusal);
    removeLeftovers(sys, t.dirfd);

    Outcome done = Outcome::InPlace;
    if (t.st.st_nlink <= 1) done = replaceByRename(sys, t, old.get(), bytes, err);
    if (done == Outcome::Failed) return fail(err);
    if (done == Outcome::InPlace) {
        Failure why;
        if (!saveInPlace(sys, t, bytes, why)) {
            r.fault = why.fault();
            return r;
        }
    } else {
        // The file the copy of a save in place cut off before stood for is gone from here.
        sys.unlinkat(t.dirfd, inPlaceCopyName(t.st.st_dev, t.st.st_ino).c_str(), 0);
    }
    // The rename must reach the disk too.
    sys.fsync(t.dirfd);
    r.ok = true;
    return r;
}

} // namespace
} // namespace save

WriteResult replaceFile(const FileContext& ctx, std::string_view path, std::string_view bytes) {
    return save::replaceFound(ctx, path, bytes, 20);
}

} // namespace quorlyn
