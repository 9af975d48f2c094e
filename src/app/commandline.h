// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program makes of its command line: `quorlyn [LIST]`, with --help and --version as
// GNU programs have them, --desktop, the toolkit's own options, and opening the list it was
// given.
#include "app/listexport.h"
#include "app/mainwindowstate.h"
#include "core/filecontext.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorlyn {

// An option of the window toolkit, named without its dash, and whether a value follows it.
struct ToolkitOption {
    std::string_view name;
    bool takesValue = false;
};

struct CommandLine {
    bool run = true;                 // false: print out and err, then end with exitCode
    std::optional<std::string> list; // run: the list to open at start, as given (a file: URL
                                     // of this computer as its path)
    bool desktop = false;            // run: started by the desktop entry (--desktop)
    // run: the toolkit's options in the order given, each as "-name" and then its value, for
    // the toolkit to read after the program's name.
    std::vector<std::string> toolkitArgs;
    // --export=FORMAT LIST [OUTPUT]: no window, the list exported (run is false then too).
    std::optional<ExportFormat> exportAs;
    std::string exportList;
    std::optional<std::string> exportOutput; // absent: standard output
    // --import=FILE LIST: no window, FILE merged into LIST (run is false then too).
    std::optional<std::string> importFile;
    std::string importList;
    // --duplicates LIST...: no window, the duplicates of the lists printed (run is false then).
    bool duplicates = false;
    std::vector<std::string> duplicateLists;
    std::string out; // for standard output
    std::string err; // for standard error
    int exitCode = 0;
};

// The arguments after the program's name. Options are read first wherever they stand, up to
// a "--" after which everything is a list; the first --help or --version (or an unambiguous
// start of one, such as --vers) answers and ends. An option of TOOLKIT, written with one dash
// or two, is handed on with its value (the next argument, or after "=" in the same one); the
// toolkit's names are matched whole. An unknown option, an option given a value it does not
// take or missing one it needs, more than one list, and a file: URL of another computer are a
// one-line usage message on standard error and exit status 2. --export=FORMAT (or --export
// FORMAT) takes LIST and an optional OUTPUT instead of the one list, and shows no window. A list given as a file: URL
// (file:///path or file://localhost/path, as file managers and launchers hand files over) is
// its path, with its %-escapes decoded.
CommandLine parseCommandLine(const std::vector<std::string>& args,
                             std::span<const ToolkitOption> toolkit = {});

// Opens the list at PATH (relative to the current directory) with Open's own steps: its
// folder goes into dir.dat, its file name as given becomes the list name. A list that cannot
// be read leaves the window as it was, with the reason on the status line.
void openListAtStart(MainWindowState& w, const FileContext& ctx, std::string_view path);

// The one line the program says when it cannot show its windows, before it ends with exit
// status 1: DISPLAYNAMED tells whether a display was named (DISPLAY, WAYLAND_DISPLAY or the
// toolkit's -display or -platform) and could not be opened, or none was.
std::string noDisplayText(bool displayNamed);

// A file dropped on the window, at PATH ("" where what was dropped is no file of this
// computer; SHOWN names it then): a list file, named *.lst, opens as openListAtStart opens it;
// anything else is refused on the status line, and the window stays as it was.
void openDroppedFile(MainWindowState& w, const FileContext& ctx, std::string_view path,
                     std::string_view shown);

} // namespace quorlyn
