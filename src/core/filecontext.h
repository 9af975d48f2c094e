// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// All file access of the program goes through here. The context knows the process's current
// directory, so relative paths (dir.dat, lists after New) resolve against it, and tests can
// give it a temporary directory instead of changing the process's own. It also carries the
// system calls the file access goes through (systemcalls.h).
#include "core/systemcalls.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace quorlyn {

class FileContext {
  public:
    explicit FileContext(std::string currentDirectory);
    FileContext(std::string currentDirectory, SystemCalls& sys);
    // The process's current directory at the moment of the call.
    static FileContext ofProcess();

    const std::string& currentDirectory() const { return cwd_; }
    // Where dir.dat is: "dir.dat" in the current directory, unless the program keeps it
    // elsewhere (its state folder, when the desktop started it).
    const std::string& workDirFile() const { return workDirFile_; }
    void keepWorkDirFileAt(std::string path) { workDirFile_ = std::move(path); }
    // An absolute path stays as it is; a relative one is taken from the current directory.
    std::string resolve(std::string_view path) const;
    SystemCalls& sys() const { return *sys_; }

  private:
    std::string cwd_;
    SystemCalls* sys_;
    std::string workDirFile_ = "dir.dat";
};

// Whether two paths name one file: the same path, or the same file through a link.
bool namesOneFile(const FileContext& ctx, std::string_view a, std::string_view b);

// Why a file could not be read or written. The windows word it; nothing here is a sentence.
enum class FaultKind {
    None,
    System,               // the system refused: error holds its errno
    NotRegularFile,       // a FIFO, a device or a socket where a file was wanted
    EndsEarly,            // a list file that ends before the list does
    NoWorkDirFile,        // dir.dat cannot be read, so no list path can be formed
    UncarriableDirectory, // dir.dat cannot carry the directory (a quote or a NUL in its name)
    QuoteInFolder,        // the folder chosen has a double quote in its name (folder says which)
    LinkElsewhere,        // the list has another name in another folder, which a save in place cut
                          // off could leave damaged
    Locked,               // another process holds a lock on the file for longer than a save waits
    OthersLink,           // a link another user made in a folder others may write: not followed
    OthersFile,           // another user's file in a shared sticky folder: not written
    OthersWorkDirFile,    // dir.dat is not a file of the user's own: neither read nor written into
    KeepsChanging,        // the file changed under every read of it: another program rewrites it
    // The last one: keep it last (the translations are checked for each kind up to it).
};

struct Fault {
    FaultKind kind = FaultKind::None;
    int error = 0;                     // System, or NoWorkDirFile whose cause is System
    FaultKind cause = FaultKind::None; // NoWorkDirFile: why dir.dat cannot be read, if it is there
    std::string folder;                // QuoteInFolder: the folder
    static Fault system(int err) { return {FaultKind::System, err, FaultKind::None, {}}; }
    static Fault of(FaultKind kind) { return {kind, 0, FaultKind::None, {}}; }
    bool operator==(const Fault&) const = default;
};

struct ReadResult {
    bool ok = false;
    std::string bytes;
    Fault fault; // why not, when !ok
    uid_t owner = 0;  // the file's, when ok
    mode_t mode = 0;  // the file's permissions, when ok
};

struct WriteResult {
    bool ok = false;
    std::string path; // the file that was (or could not be) written, resolved
    Fault fault;      // why not, when !ok
    explicit operator bool() const { return ok; }
};

// Reads a whole regular file. Directories, FIFOs and devices are refused without blocking,
// and so is a file larger than maxBytes. The file is opened as the system opens it for this
// user, links and the system's rules for them included.
ReadResult readFile(const FileContext& ctx, std::string_view path, std::size_t maxBytes);

// Reads a file replaceFile writes (a list, dir.dat) as readFile does, and never half of a
// save in place: the read waits for such a save (through any name of the file), and a file a
// save in place left torn when it was cut off is read from the copy of its old bytes that
// save made, when that copy provably is one (see saveinplace.cpp). A whole file is never
// replaced by a copy, and nothing else beside a file is ever read as the file.
ReadResult readSavedFile(const FileContext& ctx, std::string_view path, std::size_t maxBytes);

// Replaces a file so that no moment leaves it half written. The file is the one the system
// opens for PATH for this user: a link is followed where the system follows it, and where it
// refuses (another user's link in a shared sticky folder) the save fails with its reason and
// writes nothing. Usually the bytes go to a fresh temporary file beside the file, readable by
// its owner only until it is whole, then given exactly the file's owner, group, mode, access
// ACL and extended attributes (whatever the folder's default ACL would give a new file),
// flushed and renamed over it. A file with more than one hard link, or whose owner, group or
// attributes a new file could not be given, is written in place instead, beside a whole copy
// of its old bytes, under a lock that keeps reads out; it is refused when a name of the file
// in another folder could not be covered by that copy. On failure the old file is whole and
// nothing is left beside it.
//
// Links are followed as the system follows them, and further: in any folder others than its
// owner may write (its group too, not only everyone), a link is followed only when it is the
// user's own or the folder owner's (OthersLink otherwise). In a shared sticky folder a file
// that is neither the user's nor the folder owner's is not written (OthersFile). A file the
// user may write in a folder the user may not is written in place, the copy of its old bytes
// in the user's own state folder (XDG_STATE_HOME/quorlyn), where a read of the file by the
// same user finds it. Nothing larger than a list
// may be (kMaxListFileBytes) is written: what the reader would refuse is refused (EFBIG).
struct SaveRules {
    mode_t newFileMode = 0666; // a new file's mode, less the umask
    // A file of the user's own (dir.dat): always made afresh, NEWFILEMODE, never in place;
    // another user's file there is replaced by it (OthersWorkDirFile where a sticky folder
    // does not let it go).
    bool privateFile = false;
};
WriteResult replaceFile(const FileContext& ctx, std::string_view path, std::string_view bytes,
                        const SaveRules& rules = {});

// Whether a name in a folder has the form of replaceFile's temporaries, ".quorlyn-" with
// eight letters or digits and ".tmp": hidden, never "*.lst". One left by a killed save is
// removed by the next save into that folder; files of any other name are never touched.
bool isTemporaryName(std::string_view name);
// The name of the copy a save in place keeps of the file with DEVICE and INODE while it
// writes, and whether NAME is one such (giving them back).
// A copy's name may carry eight random letters or digits after the inode, where another
// user took the plain name first in a shared folder.
std::string inPlaceCopyName(unsigned long long device, unsigned long long inode,
                            std::string_view random = {});
std::string randomCopyName(unsigned long long device, unsigned long long inode);
bool isInPlaceCopyName(std::string_view name, unsigned long long& device,
                       unsigned long long& inode);

} // namespace quorlyn
