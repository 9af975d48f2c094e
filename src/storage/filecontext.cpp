// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/filecontext.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorlyn {
namespace {

std::string errorText(int err) {
    return std::strerror(err);
}

// Closes a descriptor on every path out of a scope.
struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    int release() {
        int f = fd;
        fd = -1;
        return f;
    }
};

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

bool hasNul(std::string_view s) {
    return s.find('\0') != std::string_view::npos;
}

// Root may write anything; a file or directory whose write bits are all off is still
// write-protected to the user, so the program leaves it alone for root too.
bool writeProtected(const std::string& path, const struct stat& st) {
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    return ::access(path.c_str(), W_OK) != 0;
}

// Follows symbolic links so that the file they point to is the one replaced.
std::string followLinks(const std::string& path) {
    std::string current = path;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        char buf[PATH_MAX];
        const ssize_t n = ::readlink(current.c_str(), buf, sizeof buf - 1);
        if (n < 0) return current;
        std::string target(buf, static_cast<std::size_t>(n));
        current = (!target.empty() && target[0] == '/') ? target : dirName(current) + "/" + target;
    }
    return current;
}

// A read that failed, with the system's reason.
ReadResult failedRead(ReadResult& r, int err) {
    r.error = err;
    r.reason = errorText(err);
    return r;
}

bool writeAll(int fd, std::string_view bytes, int& err) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace

FileContext::FileContext(std::string currentDirectory) : cwd_(std::move(currentDirectory)) {}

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

std::string temporaryPathFor(const std::string& target) {
    return dirName(target) + "/." + baseName(target) + ".quorlyn-tmp";
}

namespace {
constexpr std::size_t kReadShift = 64;

bool slowReadDestination(const char* p) {
    const auto inPage = reinterpret_cast<std::uintptr_t>(p) % 4096;
    return inPage != 0 && inPage < kReadShift;
}
} // namespace

ReadResult readFile(const FileContext& ctx, std::string_view path, std::size_t maxBytes) {
    std::string bytes;
    ReadResult r = readFileInto(ctx, path, maxBytes, bytes);
    if (r.ok) r.bytes = std::move(bytes);
    return r;
}

ReadResult readFileInto(const FileContext& ctx, std::string_view path, std::size_t maxBytes,
                        std::string& bytes) {
    ReadResult r;
    bytes.clear();
    if (hasNul(path) || path.empty()) {
        return failedRead(r, ENOENT);
    }
    const std::string full = ctx.resolve(path);
    // O_NONBLOCK: opening a FIFO with no writer must not hang the window.
    Fd fd(::open(full.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.fd < 0) {
        return failedRead(r, errno);
    }
    struct stat st {};
    if (::fstat(fd.fd, &st) != 0) {
        return failedRead(r, errno);
    }
    if (S_ISDIR(st.st_mode)) {
        return failedRead(r, EISDIR);
    }
    if (!S_ISREG(st.st_mode)) {
        r.reason = "Not a regular file";
        return r;
    }
    if (static_cast<std::size_t>(st.st_size) > maxBytes) {
        return failedRead(r, EFBIG);
    }
    // One byte more than fstat said, so that the end of the file is seen without growing; and
    // room for a shift, see below.
    bytes.resize(static_cast<std::size_t>(st.st_size) + 1 + kReadShift);
    // Some processors copy from the file's pages many times slower (seven times, measured here)
    // when the destination lies a few bytes past a page boundary, as a fresh allocation often
    // does. Then the bytes are read a little further in and moved down after.
    const std::size_t shift = slowReadDestination(bytes.data()) ? kReadShift : 0;
    std::size_t got = 0;
    for (;;) {
        if (shift + got == bytes.size()) {
            // The file may have grown since fstat; read on in steps, within the limit.
            if (got >= maxBytes + 1) break;
            bytes.resize(shift + std::min(maxBytes + 1, got + 65536));
        }
        const ssize_t n = ::read(fd.fd, bytes.data() + shift + got, bytes.size() - shift - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            bytes.clear();
            return failedRead(r, err);
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > maxBytes) {
        bytes.clear();
        return failedRead(r, EFBIG);
    }
    if (shift != 0) std::memmove(bytes.data(), bytes.data() + shift, got);
    bytes.resize(got);
    r.ok = true;
    return r;
}

WriteResult replaceFile(const FileContext& ctx, std::string_view path, std::string_view bytes) {
    WriteResult r;
    r.path = ctx.resolve(path);
    if (hasNul(path) || path.empty()) {
        r.reason = errorText(EINVAL);
        return r;
    }
    const std::string target = followLinks(r.path);
    const std::string dir = dirName(target);

    mode_t mode = 0666; // narrowed by the umask for a new file
    bool exists = false;
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            r.reason = errorText(EISDIR);
            return r;
        }
        if (!S_ISREG(st.st_mode)) {
            r.reason = "Not a regular file";
            return r;
        }
        if (writeProtected(target, st)) {
            r.reason = errorText(EACCES);
            return r;
        }
        exists = true;
        mode = st.st_mode & 07777;
    } else if (errno != ENOENT) {
        r.reason = errorText(errno);
        return r;
    }
    struct stat dst {};
    if (::stat(dir.c_str(), &dst) != 0) {
        r.reason = errorText(errno);
        return r;
    }
    if (!S_ISDIR(dst.st_mode)) {
        r.reason = errorText(ENOTDIR);
        return r;
    }
    if (writeProtected(dir, dst)) {
        r.reason = errorText(EACCES);
        return r;
    }

    const std::string tmp = temporaryPathFor(target);
    ::unlink(tmp.c_str()); // a temporary left by an earlier, interrupted save
    Fd fd(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (fd.fd < 0) {
        r.reason = errorText(errno);
        return r;
    }
    int err = 0;
    bool good = writeAll(fd.fd, bytes, err);
    if (good && exists && ::fchmod(fd.fd, mode) != 0) good = false, err = errno;
    if (good && ::fsync(fd.fd) != 0) good = false, err = errno;
    if (good && ::close(fd.release()) != 0) good = false, err = errno;
    if (good && ::rename(tmp.c_str(), target.c_str()) != 0) good = false, err = errno;
    if (!good) {
        ::unlink(tmp.c_str());
        r.reason = errorText(err);
        return r;
    }
    // The rename itself must reach the disk too.
    Fd dfd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dfd.fd >= 0) ::fsync(dfd.fd);
    r.ok = true;
    return r;
}

} // namespace quorlyn
