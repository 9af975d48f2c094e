// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/filecontext.h"

#include "core/savework.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorlyn {
namespace {

bool hasNul(std::string_view s) {
    return s.find('\0') != std::string_view::npos;
}

// A read that failed, with the system's reason.
ReadResult failedRead(ReadResult& r, int err) {
    r.fault = Fault::system(err);
    return r;
}

ReadResult readWhole(const FileContext& ctx, std::string_view path, std::size_t maxBytes, bool lock,
                     bool& unlocked) {
    ReadResult r;
    if (hasNul(path) || path.empty()) {
        return failedRead(r, ENOENT);
    }
    const std::string full = ctx.resolve(path);
    // Opened as the system opens it for this user, links and all (and its rules for links in
    // shared folders). O_NONBLOCK: opening a FIFO with no writer must not hang the window.
    SystemCalls& sys = ctx.sys();
    Descriptor fd(
        sys, sys.openat(AT_FDCWD, full.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0));
    if (!fd.valid()) {
        return failedRead(r, errno);
    }
    struct stat st {};
    if (sys.fstat(fd.get(), &st) != 0) {
        return failedRead(r, errno);
    }
    if (S_ISDIR(st.st_mode)) {
        return failedRead(r, EISDIR);
    }
    if (!S_ISREG(st.st_mode)) {
        r.fault = Fault::of(FaultKind::NotRegularFile);
        return r;
    }
    if (static_cast<std::size_t>(st.st_size) > maxBytes) {
        return failedRead(r, EFBIG);
    }
    if (lock && lockWaiting(sys, fd.get(), LOCK_SH) != 0) {
        if (!locksUnsupported(errno)) return failedRead(r, errno);
        unlocked = true;
    }
    std::string bytes;
    int err = 0;
    bool tooLarge = false;
    // The file may have grown since fstat: read on within the limit.
    const bool read = readAll(sys, fd.get(), static_cast<std::size_t>(st.st_size), maxBytes,
                              bytes, tooLarge, err);
    if (!read) return failedRead(r, err);
    if (tooLarge) return failedRead(r, EFBIG);
    // With no lock to keep a save in place out, a change while this read went on shows in the
    // file's change time or size; what was read is then taken as torn.
    struct stat after {};
    if (unlocked && (sys.fstat(fd.get(), &after) != 0 || after.st_size != st.st_size ||
                     after.st_ctim.tv_sec != st.st_ctim.tv_sec ||
                     after.st_ctim.tv_nsec != st.st_ctim.tv_nsec))
        bytes.clear();
    r.bytes = std::move(bytes);
    r.ok = true;
    return r;
}

} // namespace

FileContext::FileContext(std::string currentDirectory)
    : cwd_(std::move(currentDirectory)), sys_(&systemCalls()) {}

FileContext::FileContext(std::string currentDirectory, SystemCalls& sys)
    : cwd_(std::move(currentDirectory)), sys_(&sys) {}

FileContext FileContext::ofProcess() {
    char buf[PATH_MAX];
    if (::getcwd(buf, sizeof buf) == nullptr) return FileContext(".");
    return FileContext(buf);
}

std::string FileContext::resolve(std::string_view path) const {
    if (!path.empty() && path[0] == '/') return std::string(path);
    if (cwd_.empty() || cwd_.back() == '/') return cwd_ + std::string(path);
    return cwd_ + "/" + std::string(path);
}

ReadResult readFile(const FileContext& ctx, std::string_view path, std::size_t maxBytes) {
    bool unlocked = false;
    return readWhole(ctx, path, maxBytes, false, unlocked);
}

ReadResult save::readLocked(const FileContext& ctx, std::string_view path, std::size_t maxBytes,
                            bool& unlocked) {
    return readWhole(ctx, path, maxBytes, true, unlocked);
}

} // namespace quorlyn
