// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/filecontext.h"

#include "core/savework.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace quorlyn {
namespace {

// How many reads a file that changes under each of them is given before the read gives up.
constexpr int kChangedReads = 8;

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
    if (lock && lockBounded(sys, fd.get(), LOCK_SH) != 0) {
        if (errno == EWOULDBLOCK) {
            r.fault = Fault::of(FaultKind::Locked);
            return r;
        }
        if (!locksUnsupported(errno)) return failedRead(r, errno);
        unlocked = true;
    }
    // A file another program rewrites in place (without locks) while this read goes on shows
    // it in its change time or size: it is read again until a read sees no change.
    // The system stamps a change with a coarse clock: two writes in one tick of it leave the
    // same stamp. A file changed so lately is read twice, and taken when both reads agree.
    const auto lately = [](const struct stat& s) {
        struct timespec now {};
        ::clock_gettime(CLOCK_REALTIME, &now);
        const long long ms = (now.tv_sec - s.st_ctim.tv_sec) * 1000LL +
                             (now.tv_nsec - s.st_ctim.tv_nsec) / 1000000;
        return ms < 50;
    };
    std::string bytes, before;
    bool twice = false;
    for (int attempt = 1;; ++attempt) {
        if (twice) before = std::move(bytes);
        int err = 0;
        bool tooLarge = false;
        // The file may have grown since fstat: read on within the limit.
        if (sys.lseek(fd.get(), 0, SEEK_SET) != 0) return failedRead(r, errno);
        const bool read = readAll(sys, fd.get(), static_cast<std::size_t>(st.st_size), maxBytes,
                                  bytes, tooLarge, err);
        if (!read) return failedRead(r, err);
        if (tooLarge) return failedRead(r, EFBIG);
        struct stat after {};
        if (sys.fstat(fd.get(), &after) != 0) return failedRead(r, errno);
        const bool changed = after.st_size != st.st_size ||
                             after.st_ctim.tv_sec != st.st_ctim.tv_sec ||
                             after.st_ctim.tv_nsec != st.st_ctim.tv_nsec ||
                             after.st_mtim.tv_sec != st.st_mtim.tv_sec ||
                             after.st_mtim.tv_nsec != st.st_mtim.tv_nsec;
        if (!changed && (!lately(after) || (twice && bytes == before))) break;
        twice = !changed;
        if (attempt == kChangedReads) {
            // Without locks it may be a save in place of this program's own: taken as torn,
            // so that the read waits for it or takes its copy.
            if (unlocked) {
                bytes.clear();
                break;
            }
            r.fault = Fault::of(FaultKind::KeepsChanging);
            return r;
        }
        st = after;
        if (static_cast<std::size_t>(st.st_size) > maxBytes) return failedRead(r, EFBIG);
        if (changed) std::this_thread::sleep_for(std::chrono::milliseconds(2 * attempt));
    }
    r.bytes = std::move(bytes);
    r.owner = st.st_uid;
    r.mode = st.st_mode & 07777;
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

bool namesOneFile(const FileContext& ctx, std::string_view a, std::string_view b) {
    const std::string ra = ctx.resolve(a);
    const std::string rb = ctx.resolve(b);
    if (ra == rb) return true;
    struct stat sa {}, sb {};
    return ctx.sys().stat(ra.c_str(), &sa) == 0 && ctx.sys().stat(rb.c_str(), &sb) == 0 &&
           save::sameFile(sa, sb);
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
