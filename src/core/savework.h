// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the pieces of a save share, inside the core only: the file as found in its folder, the
// temporaries (temporaries.cpp), the owner, mode and attributes a new file is given
// (fileattributes.cpp) and the save in place with its copy of the old bytes (saveinplace.cpp).
// replacefile.cpp puts them together. Every call goes through the context's SystemCalls.
#include "core/filecontext.h"

#include <string>
#include <string_view>
#include <sys/stat.h>

namespace quorlyn::save {

// Why a save did not go through: the system's errno, or a refusal of the program's own.
struct Failure {
    int error = 0;
    FaultKind refusal = FaultKind::None;
    Fault fault() const {
        return refusal == FaultKind::None ? Fault::system(error) : Fault::of(refusal);
    }
};

// An existing file to be replaced, as found: its folder open, its name in that folder (where
// it lives, wherever the path given reached it through a link) and what fstat said of it.
struct Target {
    int dirfd = -1;
    std::string name;
    bool exists = false;
    struct stat st {};
};

// Whether two fstat results are one file.
inline bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_ino == b.st_ino && a.st_dev == b.st_dev;
}

// Whether others than its owner may write the folder (stat ST): its group or everyone (an
// ACL's entries show in the group's bits).
bool othersMayWrite(const struct stat& st);

// Walks PATH from the root (or the current directory) one name at a time, each opened without
// following it, and opens the folder in which the file it names is; NAME is the file's name
// there, never a link (the file need not exist). A link on the way is followed only where it
// may be: in a folder others than its owner may write, only the user's own link or the folder
// owner's (another's is refused as OthersLink). Unless FOLLOWLAST, a link at the end is
// itself the name. -1 with WHY set when there is no such folder.
int openFolderOf(SystemCalls& sys, const std::string& path, std::string& name, Failure& why,
                 bool followLast = true);

// Writes all of BYTES at the descriptor's position: a write cut short by a signal or taking
// fewer bytes goes on.
bool writeAll(SystemCalls& sys, int fd, std::string_view bytes, int& err);

// A file of the temporaries' form, created in a folder with O_EXCL and removed again when the
// object goes unless it was renamed to its target. While it exists a lock on it tells another
// save's clean-up that it is in use (where the file system keeps locks).
class TemporaryFile {
  public:
    TemporaryFile(SystemCalls& sys, int dirfd, mode_t mode);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool valid() const { return fd_ >= 0; }
    int error() const { return error_; }
    int fd() const { return fd_; }
    // Closes the descriptor written through; false (errno set) when the close reports an
    // error. The lock stays held by a second descriptor up to the rename.
    bool closeWritten();
    // Renames the temporary to TARGET in its folder; from then on nothing is removed.
    bool renameTo(const std::string& target, int& err);

  private:
    SystemCalls& sys_;
    int dirfd_;
    std::string name_;
    int fd_ = -1;
    int lock_ = -1;
    int error_ = 0;
};

// Removes what killed saves left in the folder: temporaries no process holds, and copies of
// saves in place this user made that stand for no file in need of them (the file is whole
// again, or no name in the folder has the inode any more).
void removeLeftovers(SystemCalls& sys, int dirfd);

// Gives the fresh file TO the owner, group, extended attributes (the access ACL among them)
// and mode of FROM (stat FROM_ST): exactly those, whatever TO got from its folder.
enum class Given { All, NotAll, Failed };
Given giveEverything(SystemCalls& sys, int from, const struct stat& fromSt, int to, int& err);
// The value of FD's extended attribute NAME; false when it has none or it cannot be read.
bool attributeValue(SystemCalls& sys, int fd, const std::string& name, std::string& value);
// Gives TO exactly FROM's extended attributes; false when one cannot be read or given.
bool sameAttributes(SystemCalls& sys, int from, int to);

// Writes BYTES over the file T names, in place, beside a whole copy of its old bytes; refused
// where that copy could not stand for every name of the file. A folder the user may not write
// (READONLYFOLDER) cannot hold the copy: it goes to the user's own state folder instead, and
// without one the save is refused.
bool saveInPlace(SystemCalls& sys, const Target& t, std::string_view bytes, bool readOnlyFolder,
                 Failure& why);

// Reads a whole regular file as readFile does, under a shared lock on it, which a save in
// place holds exclusively while it writes. UNLOCKED tells that the file system keeps no locks;
// a file that changed while it was read then comes back empty, as torn.
ReadResult readLocked(const FileContext& ctx, std::string_view path, std::size_t maxBytes,
                      bool& unlocked);

// Whether BYTES are what a save in place leaves while it writes: nothing yet, or everything
// but the first byte. No whole list or dir.dat is empty or starts with a zero byte.
bool looksTorn(std::string_view bytes);

} // namespace quorlyn::save
