// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/workdir.h"

#include "storage/record.h"

namespace quorlyn {

namespace {
// A path is a few thousand bytes at most; a larger dir.dat is not ours.
constexpr std::size_t kMaxWorkDirBytes = 64 * 1024;
} // namespace

// A failed read and contents without a usable item both give nullopt, so a caller cannot tell them
// apart.
std::optional<std::string> readWorkingDirectory(const FileContext& ctx) {
    const ReadResult file = readFile(ctx, readablePath(ctx, kWorkDirFile), kMaxWorkDirBytes);
    if (!file.ok) return std::nullopt;
    return workingDirectoryOf(file.bytes);
}

std::optional<std::string> workingDirectoryOf(std::string_view bytes) {
    InputRecord in(bytes);
    // Only the first item counts, quoted or bare; a quoted empty one gives an empty string, not
    // nullopt.
    const auto item = in.next();
    if (!item) return std::nullopt;
    // A NUL byte would silently cut the path short when it is opened.
    if (item->bytes.find('\0') != std::string_view::npos) return std::nullopt;
    return std::string(item->bytes);
}

WriteResult writeWorkingDirectory(const FileContext& ctx, std::string_view directory) {
    // The explicit length 2 keeps the NUL in the search set. A quote would end the item early: a"b
    // would read back as a.
    if (directory.find_first_of(std::string_view("\"\0", 2)) != std::string_view::npos) {
        WriteResult r;
        r.path = ctx.resolve(kWorkDirFile);
        r.reason = "the directory name holds a character dir.dat cannot carry";
        return r;
    }
    std::string out;
    WriteRecord(out, {quotedItem(directory)});
    return replaceFile(ctx, kWorkDirFile, out);
}

// Joins without a separator: "/data" and "x" give "/datax", so the directory must already end in
// one.
std::string plainListPath(std::string_view directory, std::string_view listName) {
    std::string p(directory);
    p.append(listName);
    return p;
}

std::string listFilePath(std::string_view directory, std::string_view listName) {
    std::string p = plainListPath(directory, listName);
    // The size test keeps size() - 4 from wrapping. Case counts: "a.LST" becomes "a.LST.lst".
    if (p.size() < 4 || p.compare(p.size() - 4, 4, ".lst") != 0) p += ".lst";
    return p;
}

// Appends unconditionally, so a directory already ending in a separator gets a second.
std::string withSeparator(std::string_view directory) {
    std::string d(directory);
    d += kPathSeparator;
    return d;
}

} // namespace quorlyn
