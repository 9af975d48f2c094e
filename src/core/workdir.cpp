// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/workdir.h"

#include "core/record.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorlyn {

namespace {
// A path is a few thousand bytes at most; a larger dir.dat is not ours.
constexpr std::size_t kMaxWorkDirBytes = 64 * 1024;
} // namespace

namespace {
// dir.dat as read, when it is a file of the user's own: anyone else's could name a folder of
// their choosing, where the user's next Save as Text would go.
ReadResult readOwn(const FileContext& ctx) {
    // Another user's link is not followed at all (where the system refuses it too, the reason
    // is still whose it is).
    struct stat named {};
    const bool othersLink =
        ctx.sys().fstatat(AT_FDCWD, ctx.resolve(ctx.workDirFile()).c_str(), &named,
                          AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISLNK(named.st_mode) && named.st_uid != ::geteuid();
    ReadResult file;
    if (!othersLink) file = readSavedFile(ctx, ctx.workDirFile(), kMaxWorkDirBytes);
    if (othersLink || (file.ok && file.owner != ::geteuid())) {
        file.ok = false;
        file.bytes.clear();
        file.fault = Fault::of(FaultKind::OthersWorkDirFile);
    }
    return file;
}

// Makes the folders above the absolute PATH that are missing, from the top down, each open to
// its owner alone. A failure names the folder that could not be made.
WriteResult makeFoldersFor(const FileContext& ctx, const std::string& path) {
    WriteResult r;
    const std::size_t end = path.find_last_of(kPathSeparator);
    struct stat st {};
    if (end == std::string::npos || end == 0 ||
        ctx.sys().stat(path.substr(0, end).c_str(), &st) == 0) {
        r.ok = true;
        return r;
    }
    for (std::size_t at = path.find(kPathSeparator, 1); at != std::string::npos && at <= end;
         at = path.find(kPathSeparator, at + 1)) {
        const std::string folder = path.substr(0, at);
        if (ctx.sys().mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            r.path = folder;
            r.fault = Fault::system(errno);
            return r;
        }
    }
    r.ok = true;
    return r;
}

// 0 when DIR is a folder (or empty: the current directory), otherwise the system's reason.
int folderError(const FileContext& ctx, const std::string& dir) {
    if (dir.empty()) return 0;
    struct stat st {};
    if (ctx.sys().stat(ctx.resolve(dir).c_str(), &st) != 0) return errno;
    return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}
} // namespace

WorkingDirectory workingDirectory(const FileContext& ctx) {
    WorkingDirectory w;
    const ReadResult file = readOwn(ctx);
    if (!file.ok) {
        // Missing is no fault: there is simply no folder yet.
        if (file.fault != Fault::system(ENOENT)) w.fault = file.fault;
        return w;
    }
    std::optional<std::string> dir = workingDirectoryOf(file.bytes);
    if (!dir) return w;
    // A folder that has gone (renamed, unmounted) names no list: as if dir.dat were missing.
    if (const int err = folderError(ctx, *dir); err != 0) {
        w.gone = std::move(dir);
        w.fault = Fault::system(err);
        return w;
    }
    w.folder = std::move(dir);
    return w;
}

std::optional<std::string> readWorkingDirectory(const FileContext& ctx) {
    return workingDirectory(ctx).folder;
}

std::optional<std::string> workingDirectoryOf(std::string_view bytes) {
    InputRecord in(bytes);
    RawItem item;
    if (!in.next(item)) return std::nullopt;
    // A NUL byte would silently cut the path short when it is opened.
    if (item.bytes.find('\0') != std::string_view::npos) return std::nullopt;
    std::string dir(item.bytes);
    // Written by hand or damaged, it may lack the separator at its end; it still names that
    // folder, not a prefix of the list's file name.
    if (!dir.empty() && dir.back() != kPathSeparator) dir += kPathSeparator;
    return dir;
}

WriteResult writeWorkingDirectory(const FileContext& ctx, std::string_view directory) {
    if (directory.find_first_of(std::string_view("\"\0", 2)) != std::string_view::npos) {
        WriteResult r;
        r.path = ctx.resolve(ctx.workDirFile());
        r.fault = Fault::of(FaultKind::UncarriableDirectory);
        return r;
    }
    if (ctx.workDirFile() != kWorkDirFile) {
        // A state folder that cannot be made fails the write of dir.dat, which the status
        // line names, with the reason the folder gave.
        WriteResult made = makeFoldersFor(ctx, ctx.resolve(ctx.workDirFile()));
        if (!made) {
            made.path = ctx.resolve(ctx.workDirFile());
            return made;
        }
    }
    std::string out;
    WriteRecord(out, {quotedItem(directory)});
    // A dir.dat of the user's own, closed to others, that already holds these bytes is left as
    // it is: no write, no flush to wait for, every time a list of the same folder is opened.
    const ReadResult now = readOwn(ctx);
    if (now.ok && now.bytes == out && (now.mode & 077) == 0) {
        WriteResult same;
        same.ok = true;
        same.path = ctx.resolve(ctx.workDirFile());
        return same;
    }
    // It tells where the user's lists are: for the user's eyes only, and made afresh whatever
    // stood there.
    return replaceFile(ctx, ctx.workDirFile(), out, SaveRules{0600, true});
}

std::optional<std::string> stateWorkDirFile(const char* xdgStateHome, const char* home) {
    const auto absolute = [](const char* p) { return p != nullptr && p[0] == '/'; };
    std::string folder;
    if (absolute(xdgStateHome))
        folder = xdgStateHome;
    else if (absolute(home))
        folder = std::string(home) + "/.local/state";
    else
        return std::nullopt;
    // One separator between the parts, however the variables end.
    std::string file;
    for (char c : folder + "/quorlyn/" + kWorkDirFile)
        if (c != kPathSeparator || file.empty() || file.back() != kPathSeparator) file += c;
    return file;
}

} // namespace quorlyn
