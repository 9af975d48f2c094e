// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/paths.h"

#include <vector>

namespace quorlyn {

// Builds and takes apart paths purely as text, without asking the file system whether a name
// exists or is a link. The list path helpers join folder and name as they stand, so the folder
// must already end in a separator, which withSeparator supplies. An empty directory stays empty
// there, while joinPath makes it the root.
std::string withSeparator(std::string_view directory) {
    std::string d(directory);
    if (!d.empty() && d.back() != kPathSeparator) d += kPathSeparator;
    return d;
}

std::string plainListPath(std::string_view folder, std::string_view listName) {
    std::string p(folder);
    p.append(listName);
    return p;
}

bool hasListSuffix(std::string_view name) {
    return name.ends_with(".lst");
}

// The suffix test is case-sensitive: "a.lst" stays, but "A.LST" becomes "A.LST.lst".
std::string listFilePath(std::string_view folder, std::string_view listName) {
    std::string p = plainListPath(folder, listName);
    if (!hasListSuffix(p)) p += ".lst";
    return p;
}

std::string joinPath(std::string_view directory, std::string_view name) {
    std::string p(directory);
    if (p.empty() || p.back() != kPathSeparator) p += kPathSeparator;
    p.append(name);
    return p;
}

std::string_view fileNameOf(std::string_view path) {
    const auto slash = path.rfind(kPathSeparator);
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The result is always absolute: even a relative "a/./b/../c" comes out as "/a/c".
std::string lexicallyNormal(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t pos = 0;
    while (pos <= path.size()) {
        std::size_t end = path.find(kPathSeparator, pos);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(pos, end - pos);
        pos = end + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // With no part left to drop, ".." is ignored, so "/../a" gives "/a".
            if (!parts.empty()) parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    std::string out;
    for (const std::string_view p : parts) {
        out += kPathSeparator;
        out += p;
    }
    return out.empty() ? std::string(1, kPathSeparator) : out;
}

} // namespace quorlyn
