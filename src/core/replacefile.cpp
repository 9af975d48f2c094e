// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file so that no moment loses it: the file is found by a walk of its path that
// follows only the links it may (openFolderOf), then replaced by a temporary renamed over it,
// or, where a rename would split it from its other names or its owner, in place
// (saveinplace.cpp).
#include "core/savework.h"

#include "core/listfile.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace quorlyn {
namespace save {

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

bool othersMayWrite(const struct stat& folder) {
    return (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

namespace {

// The system's rule for links in shared sticky folders, taken to every folder that others
// than its owner may write: such a folder's links are followed only when they are the user's
// own or the folder owner's, since anyone else who may write there could aim one at the
// user's files.
bool mayFollow(const struct stat& folder, const struct stat& link) {
    return !othersMayWrite(folder) || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

// The parts of PATH between separators, last first.
void pushParts(std::string_view path, std::vector<std::string>& parts) {
    std::vector<std::string> in;
    for (std::size_t at = 0; at <= path.size();) {
        std::size_t end = path.find('/', at);
        if (end == std::string_view::npos) end = path.size();
        if (end > at) in.emplace_back(path.substr(at, end - at));
        at = end + 1;
    }
    parts.insert(parts.end(), in.rbegin(), in.rend());
}

} // namespace

int openFolderOf(SystemCalls& sys, const std::string& path, std::string& name, Failure& why,
                 bool followLast) {
    const auto failed = [&](int err) {
        why.error = err;
        return -1;
    };
    if (path.empty() || path.back() == '/') return failed(EISDIR);
    std::vector<std::string> parts;
    pushParts(path, parts);
    int dir = sys.openat(AT_FDCWD, path[0] == '/' ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC, 0);
    if (dir < 0) return failed(errno);
    const auto moveTo = [&](int to) {
        sys.close(dir);
        dir = to;
    };
    int links = 0;
    while (!parts.empty()) {
        const std::string part = std::move(parts.back());
        parts.pop_back();
        const int at = sys.openat(dir, part.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC, 0);
        struct stat st {};
        if (at < 0 || sys.fstat(at, &st) != 0) {
            const int err = errno;
            if (at >= 0) sys.close(at);
            if (err == ENOENT && parts.empty()) { // a new file
                name = part;
                break;
            }
            moveTo(-1);
            return failed(err);
        }
        if (S_ISLNK(st.st_mode) && (followLast || !parts.empty())) {
            const auto refused = [&](int err, FaultKind kind) {
                sys.close(at);
                moveTo(-1);
                why.refusal = kind;
                return failed(err);
            };
            struct stat folder {};
            if (sys.fstat(dir, &folder) != 0) return refused(errno, FaultKind::None);
            if (!mayFollow(folder, st)) return refused(0, FaultKind::OthersLink);
            if (++links > 40) return refused(ELOOP, FaultKind::None);
            char target[PATH_MAX];
            const ssize_t n = sys.readlinkat(at, "", target, sizeof target);
            if (n < 0) return refused(errno, FaultKind::None);
            if (n == 0 || static_cast<std::size_t>(n) >= sizeof target)
                return refused(ENAMETOOLONG, FaultKind::None);
            sys.close(at);
            const std::string_view to(target, static_cast<std::size_t>(n));
            if (to.back() == '/' && parts.empty()) return moveTo(-1), failed(EISDIR);
            pushParts(to, parts);
            if (to.front() == '/') {
                const int root = sys.openat(AT_FDCWD, "/", O_PATH | O_DIRECTORY | O_CLOEXEC, 0);
                if (root < 0) return moveTo(-1), failed(errno);
                moveTo(root);
            }
            continue;
        }
        if (parts.empty()) {
            sys.close(at);
            name = part;
            break;
        }
        if (!S_ISDIR(st.st_mode)) {
            sys.close(at);
            moveTo(-1);
            return failed(ENOTDIR);
        }
        moveTo(at);
    }
    if (name.empty()) return moveTo(-1), failed(EISDIR);
    // The folder opened for reading, which its scan and its flush need.
    const int open = sys.openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    const int err = errno;
    sys.close(dir);
    return open < 0 ? failed(err) : open;
}

namespace {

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
// ACL and mode once it is whole; one for a new file gets MODE (less the umask). It is flushed
// once, when it has all of them.
Outcome replaceByRename(SystemCalls& sys, const Target& t, int old, std::string_view bytes,
                        mode_t mode, int& err) {
    TemporaryFile tmp(sys, t.dirfd, old >= 0 ? 0600 : mode);
    if (!tmp.valid()) {
        err = tmp.error();
        return Outcome::Failed;
    }
    if (!writeAll(sys, tmp.fd(), bytes, err)) return Outcome::Failed;
    if (old >= 0) {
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

// Whether the folder (stat DIR) is sticky and shared and the file (stat ST) in it is neither
// the user's nor the folder owner's: the system's rule for files made first by someone else
// in such folders (a program that meant to make its own file would write into theirs).
bool othersFileInStickyFolder(const struct stat& dir, const struct stat& st) {
    return (dir.st_mode & S_ISVTX) != 0 && othersMayWrite(dir) && st.st_uid != ::geteuid() &&
           st.st_uid != dir.st_uid;
}

struct Saving {
    const FileContext& ctx;
    std::string_view bytes;
    const SaveRules& rules;
};

// TRIES: how many more times the file may be looked for again when another save renamed a new
// file into its place meanwhile.
WriteResult replaceFound(const Saving& s, std::string_view path, int tries) {
    SystemCalls& sys = s.ctx.sys();
    WriteResult r;
    r.path = s.ctx.resolve(path);
    const auto fail = [&](const Failure& why) {
        r.fault = why.fault();
        return r;
    };
    const auto failed = [&](int err) { return fail(Failure{err}); };
    const auto again = [&] { return replaceFound(s, path, tries - 1); };
    if (path.find('\0') != std::string_view::npos || path.empty()) return failed(EINVAL);
    // What the reader takes is all a save writes.
    if (s.bytes.size() > kMaxListFileBytes) return failed(EFBIG);
    Failure why;
    Target t;
    Descriptor dirfd(sys, openFolderOf(sys, r.path, t.name, why, !s.rules.privateFile));
    if (!dirfd.valid()) return fail(why);
    t.dirfd = dirfd.get();
    struct stat dst {};
    if (sys.fstat(t.dirfd, &dst) != 0) return failed(errno);
    if (s.rules.privateFile) {
        // Whatever stands under the name (a link too) is replaced, unless a shared sticky
        // folder keeps it for another user.
        struct stat named {};
        if (sys.fstatat(t.dirfd, t.name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISDIR(named.st_mode)) return failed(EISDIR);
            if (othersFileInStickyFolder(dst, named))
                return fail(Failure{0, FaultKind::OthersWorkDirFile});
        }
        if (const int refusal = writeRefusal(sys, t.dirfd, ".", dst)) return failed(refusal);
        removeLeftovers(sys, t.dirfd);
        int err = 0;
        if (replaceByRename(sys, t, -1, s.bytes, s.rules.newFileMode, err) != Outcome::Done)
            return failed(err);
        if (sys.fsync(t.dirfd) != 0 && errno != EINVAL) return failed(errno);
        r.ok = true;
        return r;
    }
    Descriptor old(sys, sys.openat(t.dirfd, t.name.c_str(),
                                   O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0));
    if (!old.valid()) {
        // A link put there since the walk: walked again.
        if (errno == ELOOP && tries > 0) return again();
        if (errno != ENOENT) return failed(errno);
    } else {
        if (sys.fstat(old.get(), &t.st) != 0) return failed(errno);
        if (S_ISDIR(t.st.st_mode)) return failed(EISDIR);
        if (!S_ISREG(t.st.st_mode)) return fail(Failure{0, FaultKind::NotRegularFile});
        t.exists = true;
        if (othersFileInStickyFolder(dst, t.st)) return fail(Failure{0, FaultKind::OthersFile});
    }
    if (t.exists)
        if (const int refusal = writeRefusal(sys, t.dirfd, t.name.c_str(), t.st))
            return failed(refusal);
    // A file the user may write in a folder the user may not: only in place, its copy in the
    // user's own folder.
    const int folderRefusal = writeRefusal(sys, t.dirfd, ".", dst);
    const bool inPlaceOnly = folderRefusal != 0 && t.exists;
    if (folderRefusal != 0 && !inPlaceOnly) return failed(folderRefusal);
    if (!inPlaceOnly) removeLeftovers(sys, t.dirfd);

    Outcome done = Outcome::InPlace;
    int err = 0;
    if (!inPlaceOnly && (!t.exists || t.st.st_nlink <= 1))
        done = replaceByRename(sys, t, t.exists ? old.get() : -1, s.bytes, s.rules.newFileMode, err);
    if (done == Outcome::Failed) return failed(err);
    if (done == Outcome::InPlace) {
        if (!saveInPlace(sys, t, s.bytes, inPlaceOnly, why)) {
            // Another save renamed a new file into its place meanwhile: that one is saved.
            if (why.error == ENOENT && tries > 0) return again();
            return fail(why);
        }
    } else if (t.exists) {
        // The file the copy of a save in place cut off before stood for is gone from here.
        sys.unlinkat(t.dirfd, inPlaceCopyName(t.st.st_dev, t.st.st_ino).c_str(), 0);
    }
    // The rename must reach the disk too; a file system that cannot flush a folder says EINVAL.
    if (!inPlaceOnly && sys.fsync(t.dirfd) != 0 && errno != EINVAL) return failed(errno);
    r.ok = true;
    return r;
}

} // namespace
} // namespace save

WriteResult replaceFile(const FileContext& ctx, std::string_view path, std::string_view bytes,
                        const SaveRules& rules) {
    return save::replaceFound(save::Saving{ctx, bytes, rules}, path, 20);
}

} // namespace quorlyn
