// SPDX-License-Identifier: GPL-3.0-or-later
// The temporaries a save writes before it renames them over their target, and the clean-up of
// what saves that were killed left behind.
#include "core/savework.h"

#include <cerrno>
#include <charconv>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <random>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace quorlyn {
namespace {

constexpr std::string_view kTempPrefix = ".quorlyn-";
constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::string_view kCopySuffix = ".old";
constexpr std::size_t kTempRandom = 8;
constexpr std::string_view kTempLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
// On a file system without locks nothing tells whether a leftover is in use; one this old is
// taken to be left by a save that ended long ago.
constexpr time_t kUnlockedLeftoverAge = 3600;

std::mt19937_64& randomSource() {
    static thread_local std::mt19937_64 rng{std::random_device{}()};
    return rng;
}

std::string randomName() {
    std::uniform_int_distribution<std::size_t> pick(0, kTempLetters.size() - 1);
    std::string name(kTempPrefix);
    for (std::size_t i = 0; i < kTempRandom; ++i)
        name += kTempLetters[pick(randomSource())];
    name += kTempSuffix;
    return name;
}

// Whether TEXT is digits only, spelling a number that fits, and VALUE that number.
bool wholeNumber(std::string_view text, unsigned long long& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end;
}

} // namespace

bool isTemporaryName(std::string_view name) {
    if (name.size() != kTempPrefix.size() + kTempRandom + kTempSuffix.size()) return false;
    if (!name.starts_with(kTempPrefix) || !name.ends_with(kTempSuffix)) return false;
    const std::string_view random = name.substr(kTempPrefix.size(), kTempRandom);
    return random.find_first_not_of(kTempLetters) == std::string_view::npos;
}

std::string inPlaceCopyName(unsigned long long device, unsigned long long inode,
                            std::string_view random) {
    std::string name = std::string(kTempPrefix) + std::to_string(device) + "-" +
                       std::to_string(inode);
    if (!random.empty()) name += "-" + std::string(random);
    return name + std::string(kCopySuffix);
}

bool isInPlaceCopyName(std::string_view name, unsigned long long& device,
                       unsigned long long& inode) {
    if (!name.starts_with(kTempPrefix) || !name.ends_with(kCopySuffix)) return false;
    name.remove_prefix(kTempPrefix.size());
    name.remove_suffix(kCopySuffix.size());
    const auto dash = name.find('-');
    if (dash == std::string_view::npos) return false;
    std::string_view rest = name.substr(dash + 1), random;
    if (const auto second = rest.find('-'); second != std::string_view::npos) {
        random = rest.substr(second + 1);
        rest = rest.substr(0, second);
        if (random.size() != kTempRandom ||
            random.find_first_not_of(kTempLetters) != std::string_view::npos)
            return false;
    }
    return wholeNumber(name.substr(0, dash), device) && wholeNumber(rest, inode) &&
           inPlaceCopyName(device, inode, random) ==
               std::string(kTempPrefix) + std::string(name) + std::string(kCopySuffix);
}

std::string randomCopyName(unsigned long long device, unsigned long long inode) {
    const std::string temporary = randomName();
    return inPlaceCopyName(device, inode,
                           std::string_view(temporary).substr(kTempPrefix.size(), kTempRandom));
}

namespace save {

TemporaryFile::TemporaryFile(SystemCalls& sys, int dirfd, mode_t mode) : sys_(sys), dirfd_(dirfd) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = randomName();
        const int fd = sys.openat(dirfd, name.c_str(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST) continue; // another save's, or something else of that name
            error_ = errno;
            return;
        }
        bool locked = true;
        if (sys.flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int err = errno;
            if (err == EWOULDBLOCK) {
                // Another save's clean-up holds it for the moment it takes to remove it.
                sys.close(fd);
                continue;
            }
            if (!locksUnsupported(err)) {
                error_ = err;
                sys.close(fd);
                sys.unlinkat(dirfd, name.c_str(), 0);
                return;
            }
            locked = false; // the name is ours all the same: O_EXCL made it
        }
        // A clean-up may have taken the name away between the create and the lock.
        struct stat mine {
        }, named{};
        if (sys.fstat(fd, &mine) != 0) {
            error_ = errno;
            sys.close(fd);
            sys.unlinkat(dirfd, name.c_str(), 0);
            return;
        }
        if (sys.fstatat(dirfd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0) {
            const int err = errno;
            sys.close(fd);
            if (err == ENOENT) continue;
            error_ = err;
            sys.unlinkat(dirfd, name.c_str(), 0);
            return;
        }
        if (!sameFile(mine, named)) {
            sys.close(fd);
            continue;
        }
        const int lock = locked ? sys.dup(fd) : -1;
        if (locked && lock < 0) {
            error_ = errno;
            sys.close(fd);
            sys.unlinkat(dirfd, name.c_str(), 0);
            return;
        }
        name_ = std::move(name);
        fd_ = fd;
        lock_ = lock;
        return;
    }
    error_ = EEXIST;
}

TemporaryFile::~TemporaryFile() {
    if (fd_ >= 0) sys_.close(fd_);
    if (!name_.empty()) sys_.unlinkat(dirfd_, name_.c_str(), 0);
    if (lock_ >= 0) sys_.close(lock_);
}

bool TemporaryFile::closeWritten() {
    const int fd = fd_;
    fd_ = -1;
    return sys_.close(fd) == 0;
}

bool TemporaryFile::renameTo(const std::string& target, int& err) {
    if (sys_.renameat(dirfd_, name_.c_str(), dirfd_, target.c_str()) != 0) {
        err = errno;
        return false;
    }
    name_.clear();
    return true;
}

namespace {

bool oldEnough(const struct stat& st) {
    return std::time(nullptr) - st.st_mtime > kUnlockedLeftoverAge;
}

// A temporary of the user's own of a save that is over: nobody holds its lock (or, with no
// locks, it is old). Another user's is theirs to remove.
void removeIfUnheld(SystemCalls& sys, int dirfd, const std::string& name) {
    struct stat held {
    }, named{};
    if (sys.fstatat(dirfd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        named.st_uid != ::geteuid())
        return;
    Descriptor fd(sys, sys.openat(dirfd, name.c_str(),
                                  O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0));
    if (!fd.valid()) return;
    if (sys.fstat(fd.get(), &held) != 0 || !S_ISREG(held.st_mode) || held.st_uid != ::geteuid())
        return;
    if (sys.flock(fd.get(), LOCK_EX | LOCK_NB) != 0 && !(locksUnsupported(errno) && oldEnough(held)))
        return;
    if (sys.fstatat(dirfd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(named, held))
        sys.unlinkat(dirfd, name.c_str(), 0);
}

// A copy of a save in place is needed while the file it was made for is torn, or while the
// save that made it still runs (holding the file's lock). NAMED is a name of that file in
// the folder; a copy whose file has no name here (moved away, or gone) stays, since it may
// be the only whole version of a file that is torn wherever it is now.
void removeIfNotNeeded(SystemCalls& sys, int dirfd, const std::string& copyName,
                       const std::string& named) {
    Descriptor copy(sys, sys.openat(dirfd, copyName.c_str(),
                                    O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0));
    struct stat cst {};
    if (!copy.valid() || sys.fstat(copy.get(), &cst) != 0 || !S_ISREG(cst.st_mode) ||
        cst.st_uid != ::geteuid())
        return; // another user's is his to remove
    Descriptor file(sys, sys.openat(dirfd, named.c_str(),
                                    O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0));
    struct stat st {};
    if (!file.valid() || sys.fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    if (sys.flock(file.get(), LOCK_SH | LOCK_NB) != 0 &&
        !(locksUnsupported(errno) && oldEnough(cst)))
        return; // a save in place of it is running
    char first = 0;
    const ssize_t n = sys.read(file.get(), &first, 1);
    if (n != 1 || first == '\0') return; // torn: the copy stands for it
    sys.unlinkat(dirfd, copyName.c_str(), 0);
}

} // namespace

void removeLeftovers(SystemCalls& sys, int dirfd) {
    struct stat folder {};
    if (sys.fstat(dirfd, &folder) != 0) return;
    const int scan = sys.openat(dirfd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (scan < 0) return;
    DIR* d = sys.fdopendir(scan);
    if (d == nullptr) {
        sys.close(scan);
        return;
    }
    std::vector<std::string> temporaries;
    std::vector<std::pair<std::string, unsigned long long>> copies;
    std::map<unsigned long long, std::string> byInode;
    while (const dirent* e = sys.readdir(d)) {
        unsigned long long device = 0, inode = 0;
        if (isTemporaryName(e->d_name))
            temporaries.emplace_back(e->d_name);
        else if (isInPlaceCopyName(e->d_name, device, inode)) {
            if (device == folder.st_dev) copies.emplace_back(e->d_name, inode);
        } else
            byInode.emplace(e->d_ino, e->d_name);
    }
    sys.closedir(d);
    // A save's clean-up costs a bounded time, however many leftovers a folder holds (another
    // user's pile of them, say): the rest go with later saves.
    // From a random place on, so that every leftover's turn comes.
    constexpr std::size_t kMostPerSave = 256;
    const std::size_t from =
        temporaries.empty() ? 0 : std::uniform_int_distribution<std::size_t>(
                                      0, temporaries.size() - 1)(randomSource());
    for (std::size_t i = 0; i < temporaries.size() && i < kMostPerSave; ++i)
        removeIfUnheld(sys, dirfd, temporaries[(from + i) % temporaries.size()]);
    for (const auto& [name, inode] : copies)
        if (const auto named = byInode.find(inode); named != byInode.end())
            removeIfNotNeeded(sys, dirfd, name, named->second);
}

} // namespace save
} // namespace quorlyn
