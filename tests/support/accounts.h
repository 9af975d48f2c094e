// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Other users for the tests of shared folders: a child process that acts as one, and scratch
// accounts (made for this test process and removed when it ends) where a test needs users the
// system knows by name, in a group of their own.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace quorlyn::testing {

// Runs STEP in a child process as UID with GID as its group and only supplementary group;
// the child's exit code is STEP's answer.
inline bool runAs(uid_t uid, gid_t gid, const std::function<bool()>& step) {
    const pid_t child = ::fork();
    if (child == 0) {
        const gid_t groups[] = {gid};
        if (::setgroups(1, groups) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(2);
        ::_exit(step() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// An owner and a member of one group, and an outsider who is not in it.
struct Accounts {
    uid_t owner = 0, member = 0, outsider = 0;
    gid_t group = 0;
};

namespace detail {
inline std::string accountPrefix() {
    return "qz" + std::to_string(::getpid());
}
inline bool runTool(const std::string& command) {
    // The account tools lock the system's tables; another test process may hold them a moment.
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (std::system((command + " >/dev/null 2>&1").c_str()) == 0) return true;
        ::usleep(100000);
    }
    return false;
}
inline void removeAccounts() {
    const std::string p = accountPrefix();
    for (const char* who : {"o", "m", "x"})
        runTool("userdel " + p + who);
    runTool("groupdel " + p + "g");
}
} // namespace detail

// The scratch accounts, or nothing (with WHY) where they cannot be made: not root, or no
// useradd.
inline std::optional<Accounts> scratchAccounts(std::string& why) {
    static std::optional<Accounts> made;
    static std::string failure;
    static bool tried = false;
    if (!tried) {
        tried = true;
        const std::string p = detail::accountPrefix();
        if (::geteuid() != 0) {
            failure = "making scratch accounts needs root";
        } else if (std::system("command -v useradd >/dev/null 2>&1") != 0) {
            failure = "useradd is missing";
        } else if (!detail::runTool("groupadd " + p + "g") ||
                   !detail::runTool("useradd -M -N -s /usr/sbin/nologin -G " + p + "g " + p + "o") ||
                   !detail::runTool("useradd -M -N -s /usr/sbin/nologin -G " + p + "g " + p + "m") ||
                   !detail::runTool("useradd -M -N -s /usr/sbin/nologin " + p + "x")) {
            failure = "useradd or groupadd failed";
            detail::removeAccounts();
        } else {
            std::atexit(detail::removeAccounts);
            const auto uid = [&](const char* who) { return ::getpwnam((p + who).c_str())->pw_uid; };
            made = Accounts{uid("o"), uid("m"), uid("x"), ::getgrnam((p + "g").c_str())->gr_gid};
        }
    }
    why = failure;
    return made;
}

} // namespace quorlyn::testing
