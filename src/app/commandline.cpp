// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include "app/about.h"
#include "app/currentlist.h"
#include "app/dirbrowser.h"
#include "app/filecommands.h"
#include "app/translate.h"
#include "core/listfile.h"
#include "core/paths.h"
#include "core/workdir.h"

#include <cctype>
#include <optional>

namespace quorlyn {
namespace {

// parseCommandLine needs a branch for each name here: one that no branch takes would be answered
// with the version text. No name may be the start of another, because an exact match gets no
// preference in optionsStartingWith and the shorter one would be refused as ambiguous.
constexpr std::string_view kOptions[] = {"--help", "--version", "--desktop", "--export",
                                         "--import", "--duplicates"};

// The toolkit's options for --help, in lines of fewer than 80 columns.
std::string toolkitLines(std::span<const ToolkitOption> toolkit) {
    // Without toolkit options the heading goes too. The blank line after the paragraph is part of
    // the result for the same reason, so helpText can append it unconditionally.
    if (toolkit.empty()) return {};
    std::string t = translate("CommandLine", "Qt's own options are passed on to it:");
    // Where the current line begins in `t`, so that t.size() - lineStart is the length of that
    // line so far, in bytes.
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < toolkit.size(); ++i) {
        const std::string word =
            "-" + std::string(toolkit[i].name) + (i + 1 < toolkit.size() ? "," : ".");
        // The 1 is the space before the word. With 74 bytes on the line and a word of 7, 74 + 1 +
        // 7 is 82, so the word starts a new line; a sum of 79 still fits.
        if (t.size() - lineStart + 1 + word.size() >= 80) {
            t += "\n";
            lineStart = t.size();
        } else {
            t += " ";
        }
        t += word;
    }
    return t + "\n\n";
}

std::string helpText(std::span<const ToolkitOption> toolkit) {
    // Line ends inside a paragraph belong to the translated texts, while the blank lines between
    // paragraphs are added here, so a translation can't lose them.
    std::string t =
        replaceArg(translate("CommandLine", "Usage: %1 [OPTION]... [LIST]\n"), kProgramName);
    t += translate("CommandLine", "Keep lists of people who go by several names.\n");
    t += "\n";
    t += translate("CommandLine",
                   "With LIST, start with that list file open, just as File, Open would open it;\n"
                   "a relative LIST is taken from the current directory.  A list that cannot be\n"
                   "read is named on the status line, and the program starts without it.\n");
    t += "\n";
    t += translate("CommandLine",
                   "      --desktop  keep dir.dat in the program's state folder, as the desktop\n"
                   "                 entry starts it\n"
                   "      --help     display this help and exit\n"
                   "      --version  output version information and exit\n");
    t += "\n";
    t += replaceArg(
        translate("CommandLine",
                  "Without windows, for scripts:\n"
                  "  %1 --export=vcard|csv LIST [OUTPUT]\n"
                  "                 write LIST as vCard 4.0 cards or as a CSV table (UTF-8) to\n"
                  "                 OUTPUT, replacing it safely, or to standard output when\n"
                  "                 OUTPUT is absent or -\n"),
        kProgramName);
    t += replaceArg(
        translate("CommandLine",
                  "  %1 --import=FILE LIST\n"
                  "                 merge the vCard or CSV FILE into LIST and print what was\n"
                  "                 added, merged and left out\n"),
        kProgramName);
    t += replaceArg(
        translate("CommandLine",
                  "  %1 --duplicates LIST...\n"
                  "                 print the names that are the same or alike (differing only\n"
                  "                 in case, spacing, accents or punctuation) and the aliases\n"
                  "                 held twice or under several names, in all the LISTs, a\n"
                  "                 group a paragraph\n"),
        kProgramName);
    t += "\n";
    t += toolkitLines(toolkit);
    t += translate("CommandLine",
                   "The folder of the list opened or saved last is kept in the file dir.dat: in\n"
                   "the current directory, or with --desktop in $XDG_STATE_HOME/quorlyn\n"
                   "(~/.local/state/quorlyn when XDG_STATE_HOME is not set).\n");
    t += "\n";
    t += translate("CommandLine",
                   "Exit status is 0, 1 if a file could not be read or written, or 2 if the\n"
                   "command line could not be understood.\n");
    t += "\n";
    t += replaceArg(translate("CommandLine", "Report bugs to: %1\n"), kBugAddress);
    t += replaceArg(translate("CommandLine", "Quorlyn home page: <%1>\n"), kHomePage);
    return t;
}

std::string versionText() {
    std::string t;
    t += std::string(kProgramName) + " " + std::string(kProgramVersion) + "\n";
    t += std::string(kCopyright) + "\n";
    t += translate(
        "CommandLine",
        "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
        "This is free software: you are free to change and redistribute it.\n"
        "There is NO WARRANTY, to the extent permitted by law.\n");
    return t;
}

// A result that starts no windows and only has text for the output; exitCode keeps its initial
// value.
CommandLine answer(std::string out) {
    CommandLine c;
    c.run = false;
    c.out = std::move(out);
    return c;
}

// `what` comes without a full stop, since the usage follows it on the same line: "quorlyn: more
// than one list given; usage: quorlyn [--help] ...". Status 2 is the one --help promises for a
// command line that could not be understood.
CommandLine usageError(const std::string& what) {
    CommandLine c;
    c.run = false;
    c.exitCode = 2;
    c.err =
        std::string(kProgramName) + ": " + what + "; " +
        replaceArg(translate("CommandLine", "usage: %1 [--help] [--version] [--desktop] [LIST]"),
                   kProgramName) +
        "\n";
    return c;
}

// The long options that START begins, as getopt_long matches them.
std::vector<std::string_view> optionsStartingWith(std::string_view start) {
    // "--de" finds only --desktop, "--d" finds --desktop and --duplicates, and a start longer than
    // an option never matches it. The caller accepts exactly one find.
    std::vector<std::string_view> found;
    for (std::string_view o : kOptions)
        if (o.substr(0, start.size()) == start) found.push_back(o);
    return found;
}

// The toolkit's option that A names (with one dash or two, before any "="), or null.
const ToolkitOption* toolkitOption(std::string_view a, std::span<const ToolkitOption> toolkit) {
    // The caller has made sure that A begins with a dash, has at least two characters and is not
    // "--" alone. Unlike the program's own options, these must be spelled in full.
    a.remove_prefix(a.starts_with("--") ? 2 : 1);
    a = a.substr(0, a.find('='));
    for (const ToolkitOption& o : toolkit)
        if (o.name == a) return &o;
    return nullptr;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // No digit. localPath tests for this before it computes a byte from two digits.
    return -1;
}

// A file: URL of this computer as its path ("file:///home/ann/My%20lists/Friends.lst" is
// "/home/ann/My lists/Friends.lst"), a URL of another computer as nullopt; anything else as
// it is.
std::optional<std::string> localPath(const std::string& arg) {
    constexpr std::string_view scheme = "file:";
    if (arg.size() < scheme.size()) return arg;
    // The scheme counts in upper or lower case. The cast to unsigned char is needed because
    // std::tower on a negative char is undefined, and bytes of a UTF-8 name can be negative.
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (static_cast<char>(std::tolower(static_cast<unsigned char>(arg[i]))) != scheme[i])
            return arg;
    std::string_view rest = std::string_view(arg).substr(scheme.size());
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const auto slash = rest.find('/');
        const std::string_view host = rest.substr(0, slash);
        if (!host.empty() && host != "localhost") return std::nullopt;
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    }
    // Also catches a URL that has a host but no path, whose rest was made empty above, and a
    // relative one such as "file:Friends.lst".
    if (!rest.starts_with('/')) return std::nullopt;
    // A query or a fragment is no part of the file's name.
    rest = rest.substr(0, rest.find_first_of("?#"));
    std::string path;
    // Decoding comes after the cut at "?" and "#", so that "%3F" and "%23" can still put these
    // characters into a file name.
    for (std::size_t i = 0; i < rest.size(); ++i) {
        // Both digits must lie within the text. A "%" without two hex digits after it, as in
        // "100%", is kept as it stands.
        if (rest[i] == '%' && i + 2 < rest.size() && hexDigit(rest[i + 1]) >= 0 &&
            hexDigit(rest[i + 2]) >= 0) {
            // "%20" gives 2 * 16 + 0 = 32, a space. The loop's own step passes the second digit.
            path += static_cast<char>(hexDigit(rest[i + 1]) * 16 + hexDigit(rest[i + 2]));
            i += 2;
        } else {
            path += rest[i];
        }
    }
    return path;
}

} // namespace

// One pass over the arguments gathers options and names, which may come in any order; what goes
// together is checked only after it. The first error ends the pass, and so does --help or
// --version, so whatever follows those is not looked at.
CommandLine parseCommandLine(const std::vector<std::string>& args,
                             std::span<const ToolkitOption> toolkit) {
    std::vector<std::string> lists;
    std::vector<std::string> toolkitArgs;
    bool desktop = false;
    bool optionsEnded = false;
    std::optional<ExportFormat> exportAs;
    std::optional<std::string> importFile;
    bool duplicates = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A lone "-" is a name, as in other programs that take files.
        if (optionsEnded || a.size() < 2 || a[0] != '-') {
            lists.push_back(a);
            continue;
        }
        // From here on everything is a name, even "--help", so a list whose name begins with a
        // dash can be given.
        if (a == "--") {
            optionsEnded = true;
            continue;
        }
        // The toolkit's options are looked up before the program's own, so a toolkit option of the
        // same name would win. They also have to come before the test that refuses a single dash.
        if (const ToolkitOption* o = toolkitOption(a, toolkit)) {
            const std::string shown = "-" + std::string(o->name);
            const auto eq = a.find('=');
            // Passed on in one form however it was typed: one dash, with the value as an argument
            // of its own. For an option "style" that takes a value, "--style=x" becomes "-style"
            // and "x".
            toolkitArgs.push_back(shown);
            if (!o->takesValue) {
                if (eq != std::string::npos)
                    return usageError(replaceArg(
                        translate("CommandLine", "option '%1' doesn't allow an argument"), shown));
            } else if (eq != std::string::npos) {
                toolkitArgs.push_back(a.substr(eq + 1));
            } else if (i + 1 < args.size()) {
                // The next argument is the value even when it begins with a dash, and stepping `i`
                // keeps it from being read again as an option or a list.
                toolkitArgs.push_back(args[++i]);
            } else {
                return usageError(replaceArg(
                    translate("CommandLine", "option '%1' requires an argument"), shown));
            }
            continue;
        }
        // The program's own options have no short forms. Only the first letter is named: "-xyz" is
        // refused for "x".
        if (a[1] != '-')
            return usageError(
                replaceArg(translate("CommandLine", "invalid option -- '%1'"), a.substr(1, 1)));
        const auto eq = a.find('=');
        const std::string_view name = std::string_view(a).substr(0, eq);
        const std::vector<std::string_view> found = optionsStartingWith(name);
        // No match and several matches are refused with the same words, so "--d" is as
        // unrecognized as "--nothing".
        if (found.size() != 1)
            return usageError(replaceArg(translate("CommandLine", "unrecognized option '%1'"), a));
        if (found[0] == "--export") {
            std::string value;
            if (eq != std::string::npos)
                value = a.substr(eq + 1);
            else if (i + 1 < args.size())
                value = args[++i];
            else
                return usageError(replaceArg(
                    translate("CommandLine", "option '%1' requires an argument"), found[0]));
            // The format is checked at once, so a wrong one is reported even if a later argument
            // is wrong too. When --export is given twice, the last one counts.
            exportAs = exportFormatNamed(value);
            if (!exportAs)
                return usageError(replaceArg(
                    translate("CommandLine", "'%1' is no format to export to (vcard or csv)"),
                    value));
            continue;
        }
        if (found[0] == "--import") {
            if (eq != std::string::npos)
                importFile = a.substr(eq + 1);
            else if (i + 1 < args.size())
                importFile = args[++i];
            else
                return usageError(replaceArg(
                    translate("CommandLine", "option '%1' requires an argument"), found[0]));
            continue;
        }
        // The two options with a value have gone on to the next argument by now; those left take
        // none, so "--desktop=yes" ends here.
        if (eq != std::string::npos)
            return usageError(replaceArg(
                translate("CommandLine", "option '%1' doesn't allow an argument"), found[0]));
        if (found[0] == "--desktop") {
            desktop = true;
            continue;
        }
        if (found[0] == "--duplicates") {
            duplicates = true;
            continue;
        }
        // Only --help and --version get this far.
        return answer(found[0] == "--help" ? helpText(toolkit) : versionText());
    }
    if (duplicates && exportAs)
        return usageError(translate("CommandLine", "--duplicates and --export go one at a time"));
    if (importFile && (duplicates || exportAs))
        return usageError(
            translate("CommandLine", "--import, --export and --duplicates go one at a time"));
    // The three modes for scripts return a fresh CommandLine with `run` off. The toolkit's
    // arguments and --desktop are left out of it, as they concern only a start with windows.
    if (importFile) {
        if (lists.size() != 1)
            return usageError(translate("CommandLine", "--import takes one list to merge into"));
        const std::optional<std::string> file = localPath(*importFile);
        const std::optional<std::string> path = localPath(lists.front());
        // The message names the argument that is at fault, the imported file first when both are.
        if (!file || !path)
            return usageError(replaceArg(translate("CommandLine", "'%1' is no file of this computer"),
                                         file ? lists.front() : *importFile));
        CommandLine c;
        c.run = false;
        c.importFile = *file;
        c.importList = *path;
        return c;
    }
    if (duplicates) {
        if (lists.empty())
            return usageError(translate("CommandLine", "no list to search for duplicates given"));
        CommandLine c;
        c.run = false;
        c.duplicates = true;
        // One URL of another computer refuses the whole command; the lists before it are not
        // searched on their own.
        for (const std::string& given : lists) {
            const std::optional<std::string> path = localPath(given);
            if (!path)
                return usageError(replaceArg(
                    translate("CommandLine", "'%1' is no file of this computer"), given));
            c.duplicateLists.push_back(*path);
        }
        return c;
    }
    if (exportAs) {
        if (lists.empty()) return usageError(translate("CommandLine", "no list to export given"));
        if (lists.size() > 2)
            return usageError(translate("CommandLine", "more than a list and an output given"));
        CommandLine c;
        c.run = false;
        c.exportAs = exportAs;
        // The first name is the list, the second the output. localPath leaves "-" as it is, and
        // without a second name exportOutput keeps its initial value.
        for (std::size_t k = 0; k < lists.size(); ++k) {
            const std::optional<std::string> path = localPath(lists[k]);
            if (!path)
                return usageError(replaceArg(
                    translate("CommandLine", "'%1' is no file of this computer"), lists[k]));
            if (k == 0)
                c.exportList = *path;
            else
                c.exportOutput = *path;
        }
        return c;
    }
    if (lists.size() > 1) return usageError(translate("CommandLine", "more than one list given"));
    CommandLine c;
    if (!lists.empty()) {
        // A null `list` also stands for no list given, so the URL of another computer has to be
        // caught here, where the two can still be told apart.
        c.list = localPath(lists.front());
        if (!c.list)
            return usageError(replaceArg(
                translate("CommandLine", "'%1' is no file of this computer"), lists.front()));
    }
    c.desktop = desktop;
    c.toolkitArgs = std::move(toolkitArgs);
    return c;
}

void openListAtStart(MainWindowState& w, const FileContext& ctx, std::string_view path) {
    // The folder and the file name, as the Open window's directory list and txtList give them.
    const auto slash = path.find_last_of(kPathSeparator);
    // "Friends.lst" gives ".", "/Friends.lst" gives "/" and "/home/ann/Friends.lst" gives
    // "/home/ann". The root is a case of its own because cutting before its slash would leave an
    // empty folder.
    const std::string_view folder = slash == std::string_view::npos ? std::string_view(".")
                                    : slash == 0                    ? path.substr(0, 1)
                                                                    : path.substr(0, slash);
    const std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    const std::string directory = normalDirectory(ctx, folder);
    const std::string shown = plainListPath(withSeparator(directory), name);

    switch (openList(w, ctx, directory, name)) {
    case OpenOutcome::Opened:
    case OpenOutcome::Stopped:
        // dir.dat could not be written, or the list's look is only partly shown: Open has
        // said which record stopped it.
        return;
    case OpenOutcome::NotRead:
        // Said as Open says it, with the path as given even when it names no file (a folder).
        w.status = readFailure(ctx, shown, loadList(ctx, shown));
        return;
    }
}

std::string noDisplayText(bool displayNamed) {
    // The second text says that DISPLAY is not set, so `displayNamed` may be false only when no
    // display was given at all.
    return replaceArg(
        displayNamed
            ? translate("CommandLine", "%1: could not open the display to show the windows on\n")
            : translate("CommandLine",
                        "%1: no display to show the windows on (DISPLAY is not set)\n"),
        kProgramName);
}

void openDroppedFile(MainWindowState& w, const FileContext& ctx, std::string_view path,
                     std::string_view shown) {
    const auto slash = path.find_last_of(kPathSeparator);
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // ".lst" is tested by itself because it has the suffix but no name before it. A refused drop
    // changes only the status line; the open list stays.
    if (path.empty() || name == ".lst" || !hasListSuffix(name)) {
        // An empty path has nothing to resolve, so `shown` stands in for it in the message.
        w.status = Outcome::about(Happened::NotAListFile,
                                  path.empty() ? std::string(shown) : ctx.resolve(path));
        return;
    }
    openListAtStart(w, ctx, path);
}

} // namespace quorlyn
