// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// dir.dat, the one-line file that holds the directory of the current list (in the process's
// current directory, or in the program's state folder when the desktop started it). A list's
// path is formed from that directory and its name as core/paths.h says.
#include "core/filecontext.h"
#include "core/paths.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorlyn {

constexpr const char* kWorkDirFile = "dir.dat";

// Where dir.dat is kept when the desktop started the program, whose working directory is then
// the home folder: in the program's state folder, XDG_STATE_HOME/quorlyn, or
// HOME/.local/state/quorlyn when XDG_STATE_HOME is unset, empty or relative (as the XDG base
// directories have it). Nothing when HOME is unset or relative too. Either may be null.
std::optional<std::string> stateWorkDirFile(const char* xdgStateHome, const char* home);

// dir.dat, read once: the directory it holds (in the file system's own encoding, with a
// separator at its end; "" after New), or why it gives none. dir.dat may be missing (no
// fault), unreadable (the fault), empty or hold no usable path (no fault), or name a directory
// that does not exist (gone holds it, fault the system's errno).
struct WorkingDirectory {
    std::optional<std::string> folder;
    Fault fault;
    std::optional<std::string> gone;
};
WorkingDirectory workingDirectory(const FileContext& ctx);
// The directory alone.
std::optional<std::string> readWorkingDirectory(const FileContext& ctx);
// The same from the bytes of a dir.dat, whether or not the directory exists.
std::optional<std::string> workingDirectoryOf(std::string_view bytes);

// Writes dir.dat as one record with one quoted text: the directory, "" after New. A directory
// whose name holds a double quote or a NUL is refused (a failed write): the record cannot
// carry it, and reading it back would name another directory. A dir.dat kept outside the
// current directory gets its folders made, for the user alone, when they are not there yet.
WriteResult writeWorkingDirectory(const FileContext& ctx, std::string_view directory);

} // namespace quorlyn
