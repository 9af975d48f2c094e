// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/filecontext.h"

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

bool hasNul(std::string_view s) {
    return s.find('\0') != std::string_view::npos;
}

// A read that failed, with the system's reason.
ReadResult failedRead(ReadResult& r, int err) {
    r.error = err;
    r.reason = errorText(err);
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
    ReadResult r;
    if (hasNul(path) || path.empty()) {
        return failedRead(r, ENOENT);
    }
    const std::string full = ctx.resolve(path);
    // O_NONBLOCK: opening a FIFO with no writer must not hang the window.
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
        r.reason = "Not a regular file";
        return r;
    }
    if (static_cast<std::size_t>(st.st_size) > maxBytes) {
        return failedRead(r, EFBIG);
    }
    // One byte more than fstat said, so that the end of the file is seen without growing.
    std::string bytes(static_cast<std::size_t>(st.st_size) + 1, '\0');
    std::size_t got = 0;
    for (;;) {
        if (got == bytes.size()) {
            // The file may have grown since fstat; read on in steps, within the limit.
            if (got >= maxBytes + 1) break;
            bytes.resize(std::min(maxBytes + 1, got + 65536));
        }
        const ssize_t n = sys.read(fd.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            return failedRead(r, err);
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > maxBytes) {
        return failedRead(r, EFBIG);
    }
    bytes.resize(got);
    r.bytes = std::move(bytes);
    r.ok = true;
    return r;
}

} // namespace quorlyn
