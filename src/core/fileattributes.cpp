// SPDX-License-Identifier: GPL-3.0-or-later
// What a fresh file takes over from the file it replaces: owner, group, extended attributes
// (the access ACL among them) and mode, exactly, whatever its folder gave it when it was made.
#include "core/savework.h"

#include <algorithm>
#include <cerrno>
#include <vector>

namespace quorlyn::save {
namespace {

// The names of FD's extended attributes that this process can see. A file system that keeps
// none has none.
bool attributeNames(SystemCalls& sys, int fd, std::vector<std::string>& out) {
    out.clear();
    for (;;) {
        ssize_t size = sys.flistxattr(fd, nullptr, 0);
        if (size < 0) return errno == ENOTSUP;
        std::string names(static_cast<std::size_t>(size), '\0');
        size = sys.flistxattr(fd, names.data(), names.size());
        if (size < 0) {
            if (errno == ERANGE) continue; // one was added in between
            return false;
        }
        names.resize(static_cast<std::size_t>(size));
        for (std::size_t pos = 0; pos < names.size();) {
            std::size_t end = names.find('\0', pos);
            if (end == std::string::npos) end = names.size();
            if (end > pos) out.push_back(names.substr(pos, end - pos));
            pos = end + 1;
        }
        return true;
    }
}

} // namespace

bool attributeValue(SystemCalls& sys, int fd, const std::string& name, std::string& value) {
    for (;;) {
        const ssize_t n = sys.fgetxattr(fd, name.c_str(), nullptr, 0);
        if (n < 0) return false;
        value.assign(static_cast<std::size_t>(n), '\0');
        const ssize_t got = sys.fgetxattr(fd, name.c_str(), value.data(), value.size());
        if (got < 0) {
            if (errno == ERANGE) continue;
            return false;
        }
        value.resize(static_cast<std::size_t>(got));
        return true;
    }
}

bool sameAttributes(SystemCalls& sys, int from, int to) {
    std::vector<std::string> wanted, present;
    if (!attributeNames(sys, from, wanted) || !attributeNames(sys, to, present)) return false;
    // What the folder gave the new file (its default ACL as the file's access ACL) goes first.
    for (const std::string& name : present)
        if (std::find(wanted.begin(), wanted.end(), name) == wanted.end() &&
            sys.fremovexattr(to, name.c_str()) != 0 && errno != ENODATA)
            return false;
    std::string value;
    for (const std::string& name : wanted)
        if (!attributeValue(sys, from, name, value) ||
            sys.fsetxattr(to, name.c_str(), value.data(), value.size(), 0) != 0)
            return false;
    return true;
}

Given giveEverything(SystemCalls& sys, int from, const struct stat& fromSt, int to, int& err) {
    struct stat now {};
    if (sys.fstat(to, &now) != 0) {
        err = errno;
        return Given::Failed;
    }
    if ((now.st_uid != fromSt.st_uid || now.st_gid != fromSt.st_gid) &&
        sys.fchown(to, fromSt.st_uid, fromSt.st_gid) != 0) {
        if (errno == EPERM) return Given::NotAll; // someone else's file, or a group we are not in
        err = errno;
        return Given::Failed;
    }
    if (!sameAttributes(sys, from, to)) return Given::NotAll;
    // After the owner and the ACL: a change of owner clears the set-id bits, and the ACL's
    // mask is the group's bits of the mode.
    if (sys.fchmod(to, fromSt.st_mode & 07777) != 0) {
        err = errno;
        return Given::Failed;
    }
    return Given::All;
}

} // namespace quorlyn::save
