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

struct ReadResult {
    bool ok = false;
    std::string bytes;
    std::string reason; // the system's text when !ok
    int error = 0;      // its errno value (0 for a refusal of the program's own)
};

struct WriteResult {
    bool ok = false;
    std::string path;   // the file that was (or could not be) written, resolved
    std::string reason; // the system's text when !ok
    explicit operator bool() const { return ok; }
};

// Reads a whole regular file. Directories, FIFOs and devices are refused without blocking,
// and so is a file larger than maxBytes.
ReadResult readFile(const FileContext& ctx, std::string_view path, std::size_t maxBytes);

// Replaces a file so that no moment leaves it half written. Usually the bytes go to a fresh
// temporary file beside the target, which is given the target's owner, group, permissions,
// access ACL and extended attributes, flushed to disk and renamed over it. A target with more
// than one hard link, or whose owner, group or attributes the new file could not be given, is
// written in place instead: first a complete copy of its old bytes goes beside it, then the
// target is overwritten and flushed, then the copy is removed. A symbolic link is written
// through to its target; a file or directory that is write-protected is refused. On failure
// the old file is whole (or its copy is, see readablePath) and no temporary is left.
WriteResult replaceFile(const FileContext& ctx, std::string_view path, std::string_view bytes);

// The file to read for PATH: PATH itself, or the copy of its old bytes when a save in place
// was cut off (the program killed, the machine down) before it removed that copy. Until the
// next save of the file goes through, the copy is the file: it holds the last whole version,
// while the file itself may be half overwritten.
std::string readablePath(const FileContext& ctx, std::string_view path);

// Whether a name in a folder has the form of replaceFile's temporaries, ".quorlyn-" with
// eight letters or digits and ".tmp": hidden, never "*.lst". One left by a killed save is
// removed by the next save into that folder; files of any other name are never touched.
bool isTemporaryName(std::string_view name);
// The name of the copy a save in place keeps of the file with inode INODE while it writes.
std::string inPlaceCopyName(unsigned long long inode);

} // namespace quorlyn
