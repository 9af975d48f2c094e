// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system calls with which the program reads and replaces files and reads directories, in
// one place. Each is the POSIX call of the same name (-1 and errno on failure); a FileContext
// carries the instance it uses, so a test can hand in one that fails a chosen call.
#include <cstddef>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>

namespace quorlyn {

class SystemCalls {
  public:
    virtual ~SystemCalls() = default;

    virtual int openat(int dirfd, const char* path, int flags, mode_t mode);
    virtual int close(int fd);
    virtual int dup(int fd);
    virtual ssize_t read(int fd, void* buf, std::size_t count);
    virtual ssize_t write(int fd, const void* buf, std::size_t count);
    virtual off_t lseek(int fd, off_t offset, int whence);
    virtual ssize_t pwrite(int fd, const void* buf, std::size_t count, off_t offset);
    virtual int fstat(int fd, struct stat* st);
    virtual int fstatat(int dirfd, const char* path, struct stat* st, int flags);
    virtual int statx(int dirfd, const char* path, int flags, unsigned int mask,
                      struct statx* st);
    virtual int faccessat(int dirfd, const char* path, int mode, int flags);
    virtual ssize_t readlinkat(int dirfd, const char* path, char* buf, std::size_t size);
    virtual int fsync(int fd);
    virtual int ftruncate(int fd, off_t length);
    virtual int fchown(int fd, uid_t owner, gid_t group);
    virtual int fchmod(int fd, mode_t mode);
    virtual ssize_t flistxattr(int fd, char* list, std::size_t size);
    virtual ssize_t fgetxattr(int fd, const char* name, void* value, std::size_t size);
    virtual int fsetxattr(int fd, const char* name, const void* value, std::size_t size, int flags);
    virtual int fremovexattr(int fd, const char* name);
    virtual int flock(int fd, int operation);
    virtual int renameat(int olddirfd, const char* oldpath, int newdirfd, const char* newpath);
    virtual int unlinkat(int dirfd, const char* path, int flags);
    virtual DIR* opendir(const char* path);
    virtual DIR* fdopendir(int fd);
    virtual struct dirent* readdir(DIR* dir);
    virtual int closedir(DIR* dir);
    virtual int stat(const char* path, struct stat* st);
    virtual int mkdir(const char* path, mode_t mode);
    // Whether the account UID belongs to group GID, as its primary group or a further one (the
    // system's user and group tables; false for a number no account has).
    virtual bool inGroup(uid_t uid, gid_t gid);
};

// The calls as the system makes them.
SystemCalls& systemCalls();

// A descriptor closed on every way out of a scope, through the calls it was opened with.
class Descriptor {
  public:
    Descriptor(SystemCalls& sys, int fd) : sys_(&sys), fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) sys_->close(fd_);
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now and says whether the close went through (the place where a file system may
    // report a write it could not complete).
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return sys_->close(fd) == 0;
    }

  private:
    SystemCalls* sys_;
    int fd_;
};

// The one loop that reads an open file to its end: each piece read goes to TAKE, which may end
// the reading early by returning false. A read cut by a signal goes on. False with ERR set
// when a read fails.
bool readThrough(SystemCalls& sys, int fd, const std::function<bool(std::string_view)>& take,
                 int& err);

// Reads an open file of about EXPECTED bytes to its end into BYTES, which is sized for it once
// and read into directly; a file that grew since it was measured is read on as far as
// MAXBYTES. TOOLARGE is set (and the reading stops) when it holds more than that. A read cut by
// a signal goes on. False with ERR set when a read fails.
bool readAll(SystemCalls& sys, int fd, std::size_t expected, std::size_t maxBytes,
             std::string& bytes, bool& tooLarge, int& err);

// Takes a lock on FD (flock's OPERATION) without blocking: while another process holds one
// that stands in the way it tries again for kLockPatience at most, waiting through the wait
// hook in between, then gives up with EWOULDBLOCK. -1 and errno as flock.
constexpr int kLockPatienceMs = 600;
int lockBounded(SystemCalls& sys, int fd, int operation);

// What a wait for a lock does meanwhile, for up to MS milliseconds: the window sets one that
// keeps it painting and answering (without taking input); by default it sleeps.
void setWaitHook(std::function<void(int ms)> hook);

// Whether a lock could not be had because the file system keeps none (a network file system
// without its lock service, for one), rather than because another process holds it.
bool locksUnsupported(int err);

} // namespace quorlyn
