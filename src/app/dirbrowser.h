// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drive list, directory list and file list of the Open and Save As dialogs. The drives are
// the roots of the mounted file systems, "/" first; the directory list shows the way from "/"
// down to its directory and that directory's subdirectories; the file list the "*.lst" files
// in it. Moving around never changes the process's current directory.
#include "core/filecontext.h"

#include <string>
#include <string_view>
#include <vector>

namespace quorlyn {

// One line of the directory list.
struct DirEntry {
    std::string name;  // "/" for the root, otherwise the last part of the path
    std::string path;  // the directory it stands for
    int depth = 0;     // 0 for the root
    bool open = false; // the root, the directories on the way and the directory itself
    bool operator==(const DirEntry&) const = default;
};

// The mount points in the text of /proc/self/mounts that people keep files on, "/" first and
// the rest sorted: mounts of block devices (disks, partitions, removable media) and network
// shares. Left out are the kernel's own file systems (proc, sysfs, cgroups, devtmpfs and the
// like), memory file systems (tmpfs), read-only images (squashfs, as snaps are), overlays
// other than "/", and whatever is mounted under /proc, /sys, /dev and /run, except removable
// media under /run/media.
std::vector<std::string> parseMountRoots(std::string_view mounts);

// The mount points of this system that are directories; just "/" when none can be read.
std::vector<std::string> mountedRoots(const FileContext& ctx);

// The drive a path lies on: the longest root that holds it.
std::string driveOf(const std::vector<std::string>& drives, std::string_view path);

// An absolute path, relative ones taken from the context's current directory, with "." and
// ".." parts and doubled separators gone and no separator at the end except for "/".
std::string normalDirectory(const FileContext& ctx, std::string_view path);

struct DirListing {
    bool ok = false;
    int error = 0;                        // why the directory could not be read (errno)
    std::vector<std::string> directories; // subdirectory names, sorted, hidden ones left out
    std::vector<std::string> listFiles;   // plain file names matching "*" + suffix, sorted
};
DirListing readDirectory(const FileContext& ctx, const std::string& path,
                         std::string_view suffix = ".lst");

class DirBrowser {
  public:
    // Starts in START (a directory as given or as dir.dat holds it); when it cannot be read,
    // in the process's current directory, and failing that in "/". The drive list shows the
    // drive of the process's current directory.
    DirBrowser(FileContext ctx, std::string_view start);
    // The same with the drives given (the system's are mountedRoots).
    DirBrowser(FileContext ctx, std::string_view start, std::vector<std::string> drives);

    const std::vector<std::string>& drives() const { return drives_; }
    const std::string& drive() const { return drive_; }
    // The directory list's path: no separator at its end except at the root.
    const std::string& path() const { return path_; }
    const std::vector<DirEntry>& directories() const { return entries_; }
    int currentEntry() const { return current_; } // the line of path() in directories()
    const std::vector<std::string>& files() const { return files_; }

    // The directory list moves to a directory, and the file list with it. A directory that
    // cannot be read leaves both as they were (false).
    bool setPath(std::string_view directory);
    // A double click or Enter on a line of the directory list.
    bool enter(int entry);
    // drvDrive Change: the directory list moves to the drive's root; a drive that cannot be
    // read sets the drive list back to "/", and the directory list with it.
    void chooseDrive(int index);
    // The file list shows the files whose names end in SUFFIX (".lst" until told otherwise).
    void showFilesEnding(std::string suffix);

  private:
    FileContext ctx_;
    std::vector<std::string> drives_;
    std::string drive_;
    std::string path_;
    std::vector<DirEntry> entries_;
    int current_ = 0;
    std::vector<std::string> files_;
    std::string suffix_ = ".lst";
};

} // namespace quorlyn
