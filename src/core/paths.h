// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the program joins and splits paths: a folder in the form lists are joined to (and dir.dat
// stores), a list's path from its folder and name, a name in a folder, a path's last part, and
// a path with its "." and ".." parts taken out. Text alone: nothing here asks the file system.
#include <string>
#include <string_view>

namespace quorlyn {

constexpr char kPathSeparator = '/';

// DIRECTORY with one separator at its end, as dir.dat stores it ("/" stays "/", "" stays "":
// the current directory).
std::string withSeparator(std::string_view directory);

// FOLDER (in the form above) followed by the list name, nothing appended.
std::string plainListPath(std::string_view folder, std::string_view listName);
// The same with ".lst" appended unless the joined text already ends in exactly ".lst"
// (case-sensitive).
std::string listFilePath(std::string_view folder, std::string_view listName);
// Whether NAME ends in exactly ".lst", as the file list shows only such files.
bool hasListSuffix(std::string_view name);

// NAME in DIRECTORY, a directory as the directory list gives it (no separator at its end but
// at the root).
std::string joinPath(std::string_view directory, std::string_view name);

// The part of PATH after its last separator (all of it when it has none).
std::string_view fileNameOf(std::string_view path);

// An absolute PATH with its empty and "." parts dropped and each ".." taking the part before
// it away (none above the root): "/a/./b/../c/" is "/a/c". The root is "/".
std::string lexicallyNormal(std::string_view path);

} // namespace quorlyn
