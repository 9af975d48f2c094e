// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// All file access of the program goes through here. The context knows the process's current
// directory, so relative paths (dir.dat, lists after New) resolve against it, and tests can
// give it a temporary directory instead of changing the process's own.
#include <cstddef>
#include <string>
#include <string_view>

namespace quorlyn {

class FileContext {
  public:
    explicit FileContext(std::string currentDirectory);
    // The process's current directory at the moment of the call.
    static FileContext ofProcess();

    const std::string& currentDirectory() const { return cwd_; }
    // An absolute path stays as it is; a relative one is taken from the current directory.
    std::string resolve(std::string_view path) const;

  private:
    std::string cwd_;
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
// The same into a buffer the caller keeps (its capacity is reused); r.bytes stays empty.
ReadResult readFileInto(const FileContext& ctx, std::string_view path, std::size_t maxBytes,
                        std::string& bytes);

// Replaces a file so that it is never seen half written: the bytes go to a temporary file
// beside the target, which is flushed to disk and renamed over it. The target keeps its
// permissions; a symbolic link is written through to its target; a file or directory that
// is write-protected is refused. On failure the old file is untouched and no temporary is left.
WriteResult replaceFile(const FileContext& ctx, std::string_view path, std::string_view bytes);

// The name of the temporary file replaceFile uses for a target (hidden, never "*.lst").
std::string temporaryPathFor(const std::string& target);

} // namespace quorlyn
