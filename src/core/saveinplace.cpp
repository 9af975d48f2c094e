// SPDX-License-Identifier: GPL-3.0-or-later
// The save in place, for a file a rename would split from its other names or from its owner:
// a whole copy of the old bytes goes beside it, then the file itself is overwritten under an
// exclusive lock, in an order that leaves it recognisably torn (empty, or a zero first byte)
// until the last byte is down. A read takes the shared lock, and takes the copy only for a
// torn file and only when the copy is provably one such a save made for that very file.
#include "core/savework.h"

#include "core/workdir.h"

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <vector>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace quorlyn {
namespace save {
namespace {

// How many names in the folder are the file ST.
nlink_t namesInFolder(SystemCalls& sys, int dirfd, const struct stat& st) {
    const int scan = sys.openat(dirfd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (scan < 0) return 0;
    DIR* d = sys.fdopendir(scan);
    if (d == nullptr) {
        sys.close(scan);
        return 0;
    }
    nlink_t found = 0;
    while (const dirent* e = sys.readdir(d)) {
        struct stat named {};
        if (e->d_ino == st.st_ino &&
            sys.fstatat(dirfd, e->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(named, st))
            ++found;
    }
    sys.closedir(d);
    return found;
}

// Writes BYTES over the open file FD: cut to nothing, everything after the first byte, then
// the first byte, each step flushed, so that until the end the file is empty or starts with
// a zero byte and is seen to be torn.
bool writeOver(SystemCalls& sys, int fd, std::string_view bytes, int& err) {
    auto writeAt = [&](std::string_view piece, off_t at) {
        while (!piece.empty()) {
            const ssize_t n = sys.pwrite(fd, piece.data(), piece.size(), at);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                err = n < 0 ? errno : EIO;
                return false;
            }
            piece.remove_prefix(static_cast<std::size_t>(n));
            at += n;
        }
        return true;
    };
    if (sys.ftruncate(fd, 0) != 0 || sys.fsync(fd) != 0) {
        err = errno;
        return false;
    }
    if (bytes.empty()) return true;
    if (!writeAt(bytes.substr(1), 1)) return false;
    if (sys.fsync(fd) != 0) {
        err = errno;
        return false;
    }
    if (!writeAt(bytes.substr(0, 1), 0)) return false;
    if (sys.fsync(fd) != 0) {
        err = errno;
        return false;
    }
    return true;
}

// Opens the file T names for writing, and writes BYTES over it (see writeOver).
bool overwrite(SystemCalls& sys, const Target& t, std::string_view bytes, int& err) {
    Descriptor fd(sys, sys.openat(t.dirfd, t.name.c_str(),
                                  O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0));
    struct stat st {};
    if (!fd.valid() || sys.fstat(fd.get(), &st) != 0) {
        err = errno;
        return false;
    }
    if (!sameFile(st, t.st)) {
        err = ENOENT; // the name went to another file meanwhile
        return false;
    }
    if (!writeOver(sys, fd.get(), bytes, err)) return false;
    // A write by anyone without the right to keep them clears the set-id bits; where the
    // system lets the owner (or root) have them back, they go back.
    if ((t.st.st_mode & (S_ISUID | S_ISGID)) != 0 && sys.fstat(fd.get(), &st) == 0 &&
        (st.st_mode & 07777) != (t.st.st_mode & 07777))
        sys.fchmod(fd.get(), t.st.st_mode & 07777);
    if (!fd.close()) {
        err = errno;
        return false;
    }
    return true;
}

// A whole copy of OLD under the copy's name beside the file: written to a temporary only its
// owner may read, flushed, then given the file's group, ACL and mode (never writable by
// others), renamed into place and the folder flushed, so that the name stands only for a
// whole copy.
bool writeCopy(SystemCalls& sys, const Target& t, int folder, int file, std::string& copyName,
               std::string_view old, int& err) {
    TemporaryFile tmp(sys, folder, 0600);
    if (!tmp.valid()) {
        err = tmp.error();
        return false;
    }
    if (!writeAll(sys, tmp.fd(), old, err)) return false;
    // The group where the saver is in it; the ACL and mode only with it, so that the copy is
    // never open to more than the file is. The copy is flushed once it has them.
    const bool grouped = sys.fchown(tmp.fd(), static_cast<uid_t>(-1), t.st.st_gid) == 0;
    if (grouped && sameAttributes(sys, file, tmp.fd()) &&
        sys.fchmod(tmp.fd(), t.st.st_mode & 0664) != 0) {
        err = errno;
        return false;
    }
    if (sys.fsync(tmp.fd()) != 0 || !tmp.closeWritten()) {
        err = errno;
        return false;
    }
    // Another user's file under the plain name (taken first in a shared folder, say) stays
    // theirs: the copy takes a name nobody can take first.
    struct stat taken {};
    if (sys.fstatat(folder, copyName.c_str(), &taken, AT_SYMLINK_NOFOLLOW) == 0 &&
        taken.st_uid != ::geteuid())
        copyName = randomCopyName(t.st.st_dev, t.st.st_ino);
    if (!tmp.renameTo(copyName, err)) return false;
    if (sys.fsync(folder) != 0 && errno != EINVAL) {
        err = errno;
        sys.unlinkat(folder, copyName.c_str(), 0);
        return false;
    }
    return true;
}

// Whether the account UID may write the file LIST (stat LST), decided as the system decides
// for it: the owner by the owner's bits, then a named entry of the ACL (within its mask), then
// the groups the account is in (the file's and the ACL's named ones, within the mask), then
// everyone's bits. Root may write every file.
bool mayWrite(SystemCalls& sys, int list, const struct stat& lst, uid_t uid) {
    if (uid == 0) return true;
    if (uid == lst.st_uid) return (lst.st_mode & S_IWUSR) != 0;
    std::string acl;
    if (!attributeValue(sys, list, "system.posix_acl_access", acl) || acl.size() < 4)
        return (lst.st_mode & (sys.inGroup(uid, lst.st_gid) ? S_IWGRP : S_IWOTH)) != 0;
    struct Entry {
        unsigned tag, perm, id;
    };
    std::vector<Entry> entries;
    for (std::size_t at = 4; at + 8 <= acl.size(); at += 8) {
        const auto byte = [&](std::size_t i) { return unsigned{static_cast<unsigned char>(acl[at + i])}; };
        entries.push_back({byte(0) | byte(1) << 8u, byte(2) | byte(3) << 8u,
                           byte(4) | byte(5) << 8u | byte(6) << 16u | byte(7) << 24u});
    }
    constexpr unsigned kUser = 0x02, kGroupObj = 0x04, kGroup = 0x08, kMask = 0x10,
                       kOther = 0x20, kWrite = 2;
    unsigned mask = 7, other = 0;
    for (const Entry& e : entries) {
        if (e.tag == kMask) mask = e.perm;
        if (e.tag == kOther) other = e.perm;
    }
    for (const Entry& e : entries)
        if (e.tag == kUser && e.id == uid) return (e.perm & mask & kWrite) != 0;
    bool inAGroup = false;
    for (const Entry& e : entries)
        if ((e.tag == kGroupObj || e.tag == kGroup) &&
            sys.inGroup(uid, e.tag == kGroupObj ? lst.st_gid : e.id)) {
            if ((e.perm & mask & kWrite) != 0) return true;
            inAGroup = true;
        }
    return !inAGroup && (other & kWrite) != 0;
}

// Whether COPY (stat CST) may stand for the file LIST (stat LST): a plain file with one name,
// writable by nobody who could not write the file, made by someone who may write the file
// (as the system decides it, ACL entries included), and made after the file came to be (a
// file with an inode reused from a deleted one never takes the deleted one's copy).
bool trustedCopy(SystemCalls& sys, int copy, const struct stat& cst, int list,
                 const struct stat& lst) {
    if (!S_ISREG(cst.st_mode) || cst.st_nlink != 1 || (cst.st_mode & S_IWOTH) != 0) return false;
    if ((cst.st_mode & S_IWGRP) != 0 && cst.st_gid != lst.st_gid) return false;
    if (!mayWrite(sys, list, lst, cst.st_uid)) return false;
    struct statx born {
    }, made{};
    if (sys.statx(list, "", AT_EMPTY_PATH, STATX_BTIME, &born) == 0 &&
        (born.stx_mask & STATX_BTIME) != 0 &&
        sys.statx(copy, "", AT_EMPTY_PATH, STATX_MTIME, &made) == 0) {
        const auto before = [](const statx_timestamp& a, const statx_timestamp& b) {
            return a.tv_sec != b.tv_sec ? a.tv_sec < b.tv_sec : a.tv_nsec < b.tv_nsec;
        };
        if (before(made.stx_mtime, born.stx_btime)) return false;
    }
    return true;
}

// The user's own folder for the copies of files in folders the user may not write (the
// program's state folder), open, made for the user alone when MAKE; -1 when there is none
// or it is not the user's alone.
int openOwnFolder(SystemCalls& sys, bool make) {
    const std::optional<std::string> file =
        stateWorkDirFile(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
    if (!file) return -1;
    const std::string folder = file->substr(0, file->find_last_of('/'));
    if (make)
        for (std::size_t at = folder.find('/', 1);; at = folder.find('/', at + 1)) {
            sys.mkdir(folder.substr(0, at).c_str(), 0700);
            if (at == std::string::npos) break;
        }
    const int fd = sys.openat(AT_FDCWD, folder.c_str(),
                              O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC, 0);
    struct stat st {};
    if (fd >= 0 && sys.fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && !othersMayWrite(st))
        return fd;
    if (fd >= 0) sys.close(fd);
    return -1;
}

// Opens the copy a save in place of the file LIST (stat LST) left in DIRFD (under its plain
// name or a random one), or in the user's own folder, when it is one that may stand for it,
// and sets NAME to its name; -1 otherwise.
int openTrustedCopy(SystemCalls& sys, int dirfd, int list, const struct stat& lst,
                    std::string& name) {
    const auto openIn = [&](int folder, const std::string& copy) {
        const int fd = sys.openat(folder, copy.c_str(),
                                  O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
        struct stat cst {};
        if (fd >= 0 && sys.fstat(fd, &cst) == 0 && trustedCopy(sys, fd, cst, list, lst)) {
            name = copy;
            return fd;
        }
        if (fd >= 0) sys.close(fd);
        return -1;
    };
    const std::string plain = inPlaceCopyName(lst.st_dev, lst.st_ino);
    if (const int fd = openIn(dirfd, plain); fd >= 0) return fd;
    // Only a torn file comes here: the folder is looked through for the other names.
    std::vector<std::string> others;
    if (const int scan = sys.openat(dirfd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0); scan >= 0) {
        if (DIR* d = sys.fdopendir(scan)) {
            const std::string stem = plain.substr(0, plain.size() - 4) + "-";
            while (const dirent* e = sys.readdir(d))
                if (std::string_view(e->d_name).starts_with(stem)) others.emplace_back(e->d_name);
            sys.closedir(d);
        } else {
            sys.close(scan);
        }
    }
    unsigned long long device = 0, inode = 0;
    for (const std::string& other : others)
        if (isInPlaceCopyName(other, device, inode))
            if (const int fd = openIn(dirfd, other); fd >= 0) return fd;
    const Descriptor own(sys, openOwnFolder(sys, false));
    return own.valid() ? openIn(own.get(), plain) : -1;
}

bool readAll(SystemCalls& sys, int fd, std::string& out, int& err) {
    out.clear();
    return readThrough(
        sys, fd,
        [&](std::string_view piece) {
            out.append(piece);
            return true;
        },
        err);
}

} // namespace

bool looksTorn(std::string_view bytes) {
    return bytes.empty() || bytes.front() == '\0';
}

bool saveInPlace(SystemCalls& sys, const Target& t, std::string_view bytes, bool readOnlyFolder,
                 Failure& why) {
    // The copy stands beside this name only: a name in another folder would read the torn
    // file if the save were cut off, so the save is not made.
    if (t.st.st_nlink > 1 && namesInFolder(sys, t.dirfd, t.st) < t.st.st_nlink) {
        why.refusal = FaultKind::LinkElsewhere;
        return false;
    }
    const Descriptor own(sys, readOnlyFolder ? openOwnFolder(sys, true) : -1);
    const int copyFolder = readOnlyFolder ? own.get() : t.dirfd;
    if (copyFolder < 0) {
        why.error = EACCES; // the folder refuses, and there is no folder of the user's own
        return false;
    }
    if (readOnlyFolder) removeLeftovers(sys, copyFolder);
    // The lock keeps reads (through any name) and other saves in place out until the file is
    // whole again; it goes with the process however that ends.
    Descriptor held(sys, sys.openat(t.dirfd, t.name.c_str(),
                                    O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0));
    struct stat st {};
    if (!held.valid() || sys.fstat(held.get(), &st) != 0) {
        why.error = errno;
        return false;
    }
    if (!sameFile(st, t.st)) {
        why.error = ENOENT;
        return false;
    }
    if (lockBounded(sys, held.get(), LOCK_EX) != 0 && !locksUnsupported(errno)) {
        if (errno == EWOULDBLOCK)
            why.refusal = FaultKind::Locked;
        else
            why.error = errno;
        return false;
    }
    std::string old;
    if (!readAll(sys, held.get(), old, why.error)) return false;
    std::string copyName = inPlaceCopyName(t.st.st_dev, t.st.st_ino);
    const bool whole = !looksTorn(old);
    if (whole) {
        if (!writeCopy(sys, t, copyFolder, held.get(), copyName, old, why.error)) return false;
    }
    // A torn file: a save cut off before left it so, and its copy, where there is one, holds
    // the last whole version; it stays as it is until this save is through.
    if (!overwrite(sys, t, bytes, why.error)) {
        int ignored = 0;
        if (whole && overwrite(sys, t, old, ignored)) sys.unlinkat(copyFolder, copyName.c_str(), 0);
        return false;
    }
    sys.unlinkat(copyFolder, copyName.c_str(), 0);
    return true;
}

namespace {

// Puts the copy's BYTES back over the torn file NAME (stat ST) in DIRFD, for a reader who may
// write it, under the lock a save in place takes; the copy goes once the file is whole.
void restore(SystemCalls& sys, int dirfd, const std::string& name, const struct stat& st,
             std::string_view bytes, const std::string& copyName) {
    if (sys.faccessat(dirfd, name.c_str(), W_OK, 0) != 0) return;
    Descriptor held(sys, sys.openat(dirfd, name.c_str(),
                                    O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0));
    struct stat now {};
    if (!held.valid() || sys.fstat(held.get(), &now) != 0 || !sameFile(now, st)) return;
    if (sys.flock(held.get(), LOCK_EX | LOCK_NB) != 0 && !locksUnsupported(errno)) return;
    std::string still;
    int err = 0;
    if (!readAll(sys, held.get(), still, err) || !looksTorn(still)) return;
    const Target t{dirfd, name, true, st};
    if (!overwrite(sys, t, bytes, err)) return;
    if (sys.unlinkat(dirfd, copyName.c_str(), 0) != 0) {
        const Descriptor own(sys, openOwnFolder(sys, false));
        if (own.valid()) sys.unlinkat(own.get(), copyName.c_str(), 0);
    }
}

} // namespace

} // namespace save

ReadResult readSavedFile(const FileContext& ctx, std::string_view path, std::size_t maxBytes) {
    SystemCalls& sys = ctx.sys();
    // A save in place of it without locks to keep this read out: a few more tries while it
    // writes, then its copy.
    constexpr int kTries = 5;
    for (int attempt = 1;; ++attempt) {
        bool unlocked = false;
        ReadResult r = save::readLocked(ctx, path, maxBytes, unlocked);
        if (!r.ok || !save::looksTorn(r.bytes)) return r;
        if (!unlocked || attempt == kTries) {
            // A torn file is never read as a whole one: nothing, unless the copy a cut off
            // save in place left stands for it, which a reader who may write puts back.
            r.bytes.clear();
            std::string name;
            save::Failure why;
            Descriptor dirfd(sys, save::openFolderOf(sys, ctx.resolve(path), name, why));
            if (!dirfd.valid()) return r;
            Descriptor fd(sys, sys.openat(dirfd.get(), name.c_str(),
                                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                                          0));
            struct stat st {};
            if (!fd.valid() || sys.fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return r;
            std::string copyName;
            Descriptor copy(sys, save::openTrustedCopy(sys, dirfd.get(), fd.get(), st, copyName));
            std::string bytes;
            int err = 0;
            if (!copy.valid() || !save::readAll(sys, copy.get(), bytes, err) ||
                save::looksTorn(bytes) || bytes.size() > maxBytes)
                return r;
            save::restore(sys, dirfd.get(), name, st, bytes, copyName);
            r.bytes = std::move(bytes);
            return r;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20 * attempt));
    }
}

} // namespace quorlyn
