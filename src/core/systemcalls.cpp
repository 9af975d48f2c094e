// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/systemcalls.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace quorlyn {

int SystemCalls::openat(int dirfd, const char* path, int flags, mode_t mode) {
    return ::openat(dirfd, path, flags, mode);
}
int SystemCalls::close(int fd) {
    return ::close(fd);
}
int SystemCalls::dup(int fd) {
    return ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
}
ssize_t SystemCalls::read(int fd, void* buf, std::size_t count) {
    return ::read(fd, buf, count);
}
ssize_t SystemCalls::write(int fd, const void* buf, std::size_t count) {
    return ::write(fd, buf, count);
}
int SystemCalls::fstat(int fd, struct stat* st) {
    return ::fstat(fd, st);
}
int SystemCalls::fstatat(int dirfd, const char* path, struct stat* st, int flags) {
    return ::fstatat(dirfd, path, st, flags);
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

SystemCalls& systemCalls() {
    static SystemCalls real;
    return real;
}

} // namespace quorlyn
