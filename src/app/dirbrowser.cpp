// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dirbrowser.h"

#include "core/paths.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <span>
#include <sys/stat.h>

namespace quorlyn {
namespace {

// Shares of other machines: the mount's source names a server, not a device of this one.
constexpr std::string_view kNetworkTypes[] = {
    "nfs",       "nfs4",           "cifs",       "smb3",     "smbfs",      "ncpfs", "afs",
    "ceph",      "glusterfs",      "9p",         "virtiofs", "fuse.sshfs", "davfs", "fuse.rclone",
    "fuse.s3fs", "fuse.glusterfs", "fuse.cephfs"};
// File systems on disks that are not named by a device path.
constexpr std::string_view kPooledDiskTypes[] = {"zfs"};
// Read-only images (snaps and other packed programs) and file systems made of other mounts.
constexpr std::string_view kImageTypes[] = {"squashfs", "overlay", "fuse.squashfuse"};

bool oneOf(std::string_view type, std::span<const std::string_view> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// Whole path parts are compared: "/run/media" is under "/run" but "/running" is not, as a slash
// must follow the prefix. With "/" as DIR only "/" itself matches.
bool under(std::string_view path, std::string_view dir) {
    return path == dir || (path.size() > dir.size() && path.compare(0, dir.size(), dir) == 0 &&
                           path[dir.size()] == '/');
}

// The mount table writes space, tab, newline and backslash as a backslash and three octal digits.
std::string unescapeMountField(std::string_view field) {
    const auto octal = [](char c) { return c >= '0' && c <= '7'; };
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // Three characters must follow the backslash, otherwise it is copied as it stands. "\040"
        // gives 0 * 64 + 4 * 8 + 0 = 32, a space.
        if (field[i] == '\\' && i + 3 < field.size() && octal(field[i + 1]) &&
            octal(field[i + 2]) && octal(field[i + 3])) {
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                     (field[i + 3] - '0'));
            i += 3;
            continue;
        }
        out += field[i];
    }
    return out;
}

std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t'))
            ++pos;
        const std::size_t start = pos;
        while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t')
            ++pos;
        if (pos > start) fields.push_back(line.substr(start, pos - start));
    }
    return fields;
}

// Names as people sort them: letters without regard to case, ties by their bytes.
bool nameOrder(const std::string& a, const std::string& b) {
    const auto lower = [](std::string s) {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return s;
    };
    // Two names tie only when their bytes are equal, so repeated mount points end up side by side
    // for unique. "Music" and "music" match in lower case, and then 'M' (77) goes before 'm'
    // (109).
    const std::string la = lower(a), lb = lower(b);
    return la != lb ? la < lb : a < b;
}

bool isDirectory(const FileContext& ctx, const std::string& path) {
    struct stat st {};
    return ctx.sys().stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Whether a mount is the root of a file system people keep files on.
bool keepsFiles(std::string_view point, std::string_view type, std::string_view source) {
    if (under(point, "/proc") || under(point, "/sys") || under(point, "/dev")) return false;
    // The runtime folders, but for removable media the desktop mounts there.
    if (under(point, "/run") && !(under(point, "/run/media") && point != "/run/media"))
        return false;
    // Must come before the source test: a squashfs image on "/dev/loop0" has a source under /dev/
    // and would otherwise pass for a disk.
    if (oneOf(type, kImageTypes)) return false;
    // The source of a share or a pool need not begin with "/dev/", so these are accepted by type
    // before the source is looked at.
    if (oneOf(type, kNetworkTypes) || oneOf(type, kPooledDiskTypes)) return true;
    // A disk, a partition, a memory card or a stick; FUSE drivers of disks say so in their type.
    return source.starts_with("/dev/") && (!type.starts_with("fuse") || type == "fuseblk");
}

} // namespace

std::vector<std::string> parseMountRoots(std::string_view mounts) {
    std::vector<std::string> roots;
    std::size_t pos = 0;
    while (pos < mounts.size()) {
        std::size_t end = mounts.find('\n', pos);
        if (end == std::string_view::npos) end = mounts.size();
        const auto fields = fieldsOf(mounts.substr(pos, end - pos));
        pos = end + 1;
        if (fields.size() < 3) continue;
        // Unescaped only after the split, so that a space inside a name cannot break it into two
        // fields.
        const std::string source = unescapeMountField(fields[0]);
        const std::string point = unescapeMountField(fields[1]);
        // The root is passed over here and put in front after the sort, so it stands in the result
        // exactly once.
        if (point.empty() || point[0] != '/' || point == "/") continue;
        if (keepsFiles(point, fields[2], source)) roots.push_back(point);
    }
    std::sort(roots.begin(), roots.end(), nameOrder);
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    roots.insert(roots.begin(), "/");
    return roots;
}

std::vector<std::string> mountedRoots(const FileContext& ctx) {
    const ReadResult table = readFile(ctx, "/proc/self/mounts", std::size_t{4} << 20);
    std::vector<std::string> roots = parseMountRoots(table.ok ? table.bytes : "");
    // The root is kept without a check, so the list is never empty.
    std::erase_if(roots, [&](const std::string& r) { return r != "/" && !isDirectory(ctx, r); });
    return roots;
}

std::string driveOf(const std::vector<std::string>& drives, std::string_view path) {
    // The root is the answer when no other drive holds the path. With drives "/mnt" and
    // "/mnt/data", "/mnt/data/x" gives "/mnt/data" and "/mnt/database" gives "/mnt".
    std::string best = "/";
    for (const std::string& d : drives)
        if (d != "/" && under(path, d) && d.size() > best.size()) best = d;
    return best;
}

std::string normalDirectory(const FileContext& ctx, std::string_view path) {
    return lexicallyNormal(ctx.resolve(path));
}

DirListing readDirectory(const FileContext& ctx, const std::string& path,
                         std::string_view suffix) {
    DirListing listing;
    const std::string dir = ctx.resolve(path);
    SystemCalls& sys = ctx.sys();
    const auto close = [&sys](DIR* d) { sys.closedir(d); };
    // Closes the directory on every way out, through the same SystemCalls that opened it;
    // unique_ptr does not call the closer when opendir gave null.
    std::unique_ptr<DIR, decltype(close)> d(sys.opendir(dir.c_str()), close);
    if (!d) {
        listing.error = errno;
        return listing;
    }
    while (const dirent* e = sys.readdir(d.get())) {
        // Copied because the next readdir may overwrite the entry.
        const std::string name = e->d_name;
        // Hidden entries (and "." and "..") stay hidden, as in the desktop's own file windows.
        if (name.empty() || name[0] == '.') continue;
        struct stat st {};
        if (sys.stat(joinPath(dir, name).c_str(), &st) != 0) continue; // a dangling link
        // stat follows links, so a link is listed as what it points to. The suffix binds files
        // only and by exact case: ".lst" leaves out "A.LST".
        if (S_ISDIR(st.st_mode))
            listing.directories.push_back(name);
        else if (S_ISREG(st.st_mode) && name.ends_with(suffix))
            listing.listFiles.push_back(name);
    }
    std::sort(listing.directories.begin(), listing.directories.end(), nameOrder);
    std::sort(listing.listFiles.begin(), listing.listFiles.end(), nameOrder);
    listing.ok = true;
    return listing;
}

// CTX is copied, not moved, because mountedRoots reads it in the same argument list and the order
// of evaluation there is not fixed.
DirBrowser::DirBrowser(FileContext ctx, std::string_view start)
    : DirBrowser(ctx, start, mountedRoots(ctx)) {}

DirBrowser::DirBrowser(FileContext ctx, std::string_view start, std::vector<std::string> drives)
    : ctx_(std::move(ctx)), drives_(std::move(drives)) {
    // The drive follows the current directory, not START, so drive() and path() can differ at
    // first. From here on ctx_ is used, as the parameter has been moved from.
    drive_ = driveOf(drives_, normalDirectory(ctx_, ctx_.currentDirectory()));
    // The tries stop at the first directory that can be read. If none can, the list still gets its
    // root line, with current_ at 0 and no files.
    if (!setPath(start) && !setPath(ctx_.currentDirectory()) && !setPath("/")) {
        path_ = "/";
        entries_ = {{"/", "/", 0, true}};
    }
}

bool DirBrowser::setPath(std::string_view directory) {
    const std::string path = normalDirectory(ctx_, directory);
    // Read into a local before a member changes, so that a failure leaves path, entries and files
    // as they were.
    DirListing listing = readDirectory(ctx_, path, suffix_);
    if (!listing.ok) return false;
    path_ = path;
    files_ = std::move(listing.listFiles);
    entries_.clear();
    entries_.push_back({"/", "/", 0, true});
    std::string at;
    int depth = 0;
    // Starts at 1 to skip the leading slash. "/home/ana" adds "home" (depth 1, "/home") and "ana"
    // (depth 2, "/home/ana"), then pos is 10, past the size of 9. For "/" the loop must not run,
    // or it would add an empty part.
    for (std::size_t pos = 1; pos <= path_.size() && path_ != "/";) {
        std::size_t end = path_.find('/', pos);
        if (end == std::string::npos) end = path_.size();
        const std::string part = path_.substr(pos, end - pos);
        at += "/" + part;
        entries_.push_back({part, at, ++depth, true});
        pos = end + 1;
    }
    // Taken before the subdirectories are added, while the last line is still the directory
    // itself: for "/home/ana" 3 - 1 = 2.
    current_ = static_cast<int>(entries_.size()) - 1;
    for (const std::string& sub : listing.directories)
        entries_.push_back({sub, joinPath(path_, sub), depth + 1, false});
    return true;
}

bool DirBrowser::enter(int entry) {
    if (entry < 0 || entry >= static_cast<int>(entries_.size())) return false;
    // A copy, because setPath takes a view and clears the entries this path comes from.
    const std::string target = entries_[static_cast<std::size_t>(entry)].path;
    return setPath(target);
}

void DirBrowser::chooseDrive(int index) {
    if (index < 0 || index >= static_cast<int>(drives_.size())) return;
    const std::string chosen = drives_[static_cast<std::size_t>(index)];
    if (setPath(chosen)) {
        drive_ = chosen;
        return;
    }
    // drive_ was not set to the unreadable drive, but it may still name the earlier one, so it is
    // put back to the root explicitly.
    drive_ = "/";
    setPath("/");
}

void DirBrowser::showFilesEnding(std::string suffix) {
    // Stored first, so later setPath calls filter by it too. Only the file list is replaced; if
    // the directory can no longer be read it becomes empty, while path and entries stay.
    suffix_ = std::move(suffix);
    const DirListing listing = readDirectory(ctx_, path_, suffix_);
    files_ = listing.ok ? listing.listFiles : std::vector<std::string>{};
}

} // namespace quorlyn
