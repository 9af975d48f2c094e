// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include "core/listfile.h"
#include "core/workdir.h"

#include "support/outcomes.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace quorlyn {
namespace {

using testing::readBytes;
using testing::TempDir;
using testing::writeBytes;

// ---- the arguments ----

enum class Answer { Run, Help, Version, Usage };

// One row of arguments with the answer they must get. list is checked only for Run and error only
// for Usage, so the other rows leave them empty.
struct ArgsCase {
    std::vector<std::string> args;
    Answer answer;
    std::string list;  // Run: the list named ("" for none)
    std::string error; // Usage: what the message says before its usage part
};

// Sorts a parsed result into one of four answers. The order matters: exitCode is looked at only
// when the program is not to run, and 2 means a usage error. Help and version both end with 0, so
// only the start of the text tells them apart.
Answer answerOf(const CommandLine& c) {
    if (c.run) return Answer::Run;
    if (c.exitCode == 2) return Answer::Usage;
    return c.out.starts_with("Usage: ") ? Answer::Help : Answer::Version;
}

// Counts line ends, so a last line without one is not counted.
std::size_t lineCount(const std::string& s) {
    return static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n'));
}

// Long options may be shortened, as --he for --help, and after "--" even --help is a list name.
// Two lists are an error only if no option has answered before: a.lst b.lst --help still shows the
// help. A lone "-" is an ordinary list name.
TEST(CommandLineArgs, EachVectorGetsItsAnswer) {
    // In the file: rows the host must be empty or localhost, and the scheme may be in capitals.
    // Escapes are decoded byte by byte, so %C3%A9 becomes é, but "%2." stays as written because it
    // is not two hex digits. The query and the fragment are dropped: a%2.lst?x=1#top gives
    // a%2.lst. A relative file:a.lst is refused.
    const std::vector<ArgsCase> cases = {
        {{}, Answer::Run, "", ""},
        {{"Friends.lst"}, Answer::Run, "Friends.lst", ""},
        {{"../my lists/Friends"}, Answer::Run, "../my lists/Friends", ""},
        {{"-"}, Answer::Run, "-", ""},
        {{"--", "--help"}, Answer::Run, "--help", ""},
        {{"--", "-x.lst"}, Answer::Run, "-x.lst", ""},
        {{"--help"}, Answer::Help, "", ""},
        {{"--he"}, Answer::Help, "", ""},
        {{"--version"}, Answer::Version, "", ""},
        {{"--v"}, Answer::Version, "", ""},
        // Options count wherever they stand, and the first one answers.
        {{"Friends.lst", "--version"}, Answer::Version, "", ""},
        {{"a.lst", "b.lst", "--help"}, Answer::Help, "", ""},
        {{"--help", "--bogus"}, Answer::Help, "", ""},
        {{"--version", "--help"}, Answer::Version, "", ""},
        {{"--bogus", "--help"}, Answer::Usage, "", "unrecognized option '--bogus'"},
        {{"--helpme"}, Answer::Usage, "", "unrecognized option '--helpme'"},
        {{"--"}, Answer::Run, "", ""},
        {{"-h"}, Answer::Usage, "", "invalid option -- 'h'"},
        {{"-platform", "offscreen"}, Answer::Usage, "", "invalid option -- 'p'"},
        {{"--desktop"}, Answer::Run, "", ""},
        {{"--desk", "Friends.lst"}, Answer::Run, "Friends.lst", ""},
        {{"--desktop=yes"}, Answer::Usage, "", "option '--desktop' doesn't allow an argument"},
        {{"--help=yes"}, Answer::Usage, "", "option '--help' doesn't allow an argument"},
        {{"--vers=2"}, Answer::Usage, "", "option '--version' doesn't allow an argument"},
        {{"a.lst", "b.lst"}, Answer::Usage, "", "more than one list given"},
        {{"--", "a.lst", "b.lst"}, Answer::Usage, "", "more than one list given"},
        // A file: URL, as launchers and file managers hand a file over, is the file's path.
        {{"file:///home/ann/My%20lists/Fr%C3%A9d%C3%A9ric.lst"},
         Answer::Run,
         "/home/ann/My lists/Frédéric.lst",
         ""},
        {{"file://localhost/tmp/a.lst"}, Answer::Run, "/tmp/a.lst", ""},
        {{"FILE:///tmp/a.lst"}, Answer::Run, "/tmp/a.lst", ""},
        {{"file:/tmp/a.lst"}, Answer::Run, "/tmp/a.lst", ""},
        {{"file:///tmp/a%2.lst?x=1#top"}, Answer::Run, "/tmp/a%2.lst", ""},
        {{"--", "file:///tmp/a.lst"}, Answer::Run, "/tmp/a.lst", ""},
        {{"filed.lst"}, Answer::Run, "filed.lst", ""},
        {{"file://server/share/a.lst"},
         Answer::Usage,
         "",
         "'file://server/share/a.lst' is no file of this computer"},
        {{"file:a.lst"}, Answer::Usage, "", "'file:a.lst' is no file of this computer"},
    };
    for (const ArgsCase& k : cases) {
        // The brackets keep the arguments apart in a failure message, so one argument with a space
        // does not look like two.
        std::string shown;
        for (const std::string& a : k.args)
            shown += "[" + a + "]";
        const CommandLine c = parseCommandLine(k.args);
        // Stops the test here on a wrong answer, since the checks below are chosen by the expected
        // one and would only add noise.
        ASSERT_EQ(answerOf(c), k.answer) << shown;
        switch (k.answer) {
        case Answer::Run:
            EXPECT_EQ(c.list.value_or(""), k.list) << shown;
            // value_or hides the difference between no list and a list with an empty name, so the
            // presence of the value is checked separately.
            EXPECT_EQ(c.list.has_value(), !k.list.empty()) << shown;
            EXPECT_TRUE(c.out.empty() && c.err.empty()) << shown;
            break;
        case Answer::Help:
        case Answer::Version:
            EXPECT_EQ(c.exitCode, 0) << shown;
            EXPECT_TRUE(c.err.empty()) << shown;
            break;
        case Answer::Usage:
            // The message is compared whole, down to its single line end, and nothing may go to
            // standard output with it.
            EXPECT_EQ(c.err, "quorlyn: " + k.error +
                                 "; usage: quorlyn [--help] [--version] [--desktop] [LIST]\n")
                << shown;
            EXPECT_TRUE(c.out.empty()) << shown;
            break;
        }
    }
}

// The option works before or after the list. Behind "--" the same word is a list name and leaves
// the flag off.
TEST(CommandLineArgs, DesktopIsSaidByTheOptionAlone) {
    EXPECT_FALSE(parseCommandLine({"Friends.lst"}).desktop);
    EXPECT_TRUE(parseCommandLine({"--desktop", "Friends.lst"}).desktop);
    EXPECT_TRUE(parseCommandLine({"Friends.lst", "--desktop"}).desktop);
    EXPECT_FALSE(parseCommandLine({"--", "--desktop"}).desktop);
}

// Options of the toolkit go to it with their values; everything else is as without them.
TEST(CommandLineArgs, ToolkitOptionsAreHandedOn) {
    // The bool says whether the option takes a value. With true a missing value is an error, and
    // with false a value given after "=" is one.
    const std::vector<ToolkitOption> toolkit = {
        {"style", true}, {"platform", true}, {"reverse", false}};
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> toolkitArgs; // Run: what the toolkit gets
        std::string list;                     // Run: the list named
        std::string error;                    // not "": the usage message's start
    };
    // Whatever way an option is typed, it is handed on with one dash and its value as a separate
    // argument: --platform=offscreen becomes -platform, offscreen. After "--" nothing is a toolkit
    // option, so -style fusion counts as two lists and is refused.
    const std::vector<Case> cases = {
        {{"-style", "fusion"}, {"-style", "fusion"}, "", ""},
        {{"--style", "fusion", "a.lst"}, {"-style", "fusion"}, "a.lst", ""},
        {{"-style=fusion"}, {"-style", "fusion"}, "", ""},
        {{"--platform=offscreen", "-reverse"}, {"-platform", "offscreen", "-reverse"}, "", ""},
        // A value that looks like a list or an option is the option's value.
        {{"a.lst", "-platform", "a.lst"}, {"-platform", "a.lst"}, "a.lst", ""},
        {{"-style", "--help"}, {"-style", "--help"}, "", ""},
        {{"--", "-style", "fusion"}, {}, "", "more than one list given"},
        {{"--", "-reverse"}, {}, "-reverse", ""},
        {{"-style"}, {}, "", "option '-style' requires an argument"},
        {{"-reverse=yes"}, {}, "", "option '-reverse' doesn't allow an argument"},
        // Names are matched whole, never by their start.
        {{"-rev"}, {}, "", "invalid option -- 'r'"},
        {{"-styles", "x"}, {}, "", "invalid option -- 's'"},
        {{"--plat", "x"}, {}, "", "unrecognized option '--plat'"},
    };
    for (const Case& k : cases) {
        std::string shown;
        for (const std::string& a : k.args)
            shown += "[" + a + "]";
        const CommandLine c = parseCommandLine(k.args, toolkit);
        // Only the start of the message is compared here, because the text after "usage: " is not
        // what these rows are about. The continue skips the checks that need a successful parse.
        if (!k.error.empty()) {
            EXPECT_FALSE(c.run) << shown;
            EXPECT_EQ(c.exitCode, 2) << shown;
            EXPECT_TRUE(c.err.starts_with("quorlyn: " + k.error + "; usage: ")) << shown << c.err;
            continue;
        }
        // Without a run, toolkitArgs and list mean nothing, so the test ends here and prints the
        // error instead.
        ASSERT_TRUE(c.run) << shown << c.err;
        EXPECT_EQ(c.toolkitArgs, k.toolkitArgs) << shown;
        EXPECT_EQ(c.list.value_or(""), k.list) << shown;
    }
}

TEST(CommandLineArgs, HelpNamesTheToolkitOptionsAndWhereDirDatIs) {
    const std::vector<ToolkitOption> toolkit = {
        {"display", true},       {"geometry", true},
        {"platform", true},      {"platformpluginpath", true},
        {"platformtheme", true}, {"qwindowgeometry", true},
        {"reverse", false},      {"style", true},
        {"stylesheet", true}};
    const std::string help = parseCommandLine({"--help"}, toolkit).out;
    // The expected text fixes the order of the names, the places where the lines wrap and the
    // blank line after the list. A change to the wrapping must be made here as well.
    EXPECT_NE(help.find("\nQt's own options are passed on to it: -display, -geometry, -platform,\n"
                        "-platformpluginpath, -platformtheme, -qwindowgeometry, -reverse, -style,\n"
                        "-stylesheet.\n\n"),
              std::string::npos)
        << help;
    EXPECT_NE(help.find("\n      --desktop  "), std::string::npos);
    EXPECT_NE(help.find("$XDG_STATE_HOME/quorlyn"), std::string::npos);
    std::size_t start = 0;
    // Walks the help line by line: end is the next line end, and start moves to just behind it.
    // The length leaves out the line end itself, so 79 bytes pass and 80 fail. An empty line has
    // length 0.
    for (std::size_t end; (end = help.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_LT(end - start, 80u) << help.substr(start, end - start);
    // Without toolkit options there is no line for them.
    EXPECT_EQ(parseCommandLine({"--help"}).out.find("Qt's own"), std::string::npos);
}

TEST(CommandLineArgs, HelpAndVersionSayWhatGnuProgramsSay) {
    const CommandLine help = parseCommandLine({"--help"});
    EXPECT_TRUE(help.out.starts_with("Usage: quorlyn [OPTION]... [LIST]\n"));
    // The spaces are part of the match, so the column in which the descriptions begin is fixed
    // too.
    EXPECT_NE(help.out.find("\n      --help     display this help and exit\n"), std::string::npos);
    EXPECT_NE(help.out.find("\n      --version  output version information and exit\n"),
              std::string::npos);
    EXPECT_NE(help.out.find("\nReport bugs to: "), std::string::npos);
    EXPECT_NE(help.out.find("\nQuorlyn home page: <https://"), std::string::npos);

    const CommandLine version = parseCommandLine({"--version"});
    EXPECT_TRUE(version.out.starts_with("quorlyn 2.1\nCopyright (C) "));
    EXPECT_NE(version.out.find("\nLicense GPLv3+: GNU GPL version 3 or later"), std::string::npos);
    EXPECT_GE(lineCount(version.out), 5u);
}

// ---- opening the list given ----

class ListAtStart : public ::testing::Test {
  protected:
    // Must stay declared before ctx and folder, since members are set up in the order of
    // declaration and both take their path from dir.
    TempDir dir; // the folder the program was started from
    FileContext ctx{dir.str()};
    MainWindowState w;
    std::string folder = dir / "my lists";

    // Both files hold the same list, so cases that open one or the other can expect the same
    // window. The field name Years shows that the layout was applied and not only the names.
    // Saving this way writes no dir.dat, which the later tests rely on.
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::create_directory(folder));
        ListData list;
        list.slot(1).name = "Ann";
        list.slot(4).name = "Bob";
        list.layout(2).fieldName = "Years";
        ASSERT_TRUE(saveList(ctx, folder + "/Friends.lst", list));
        ASSERT_TRUE(saveList(ctx, dir / "Here.lst", list));
    }
    // Gives the raw bytes, so the tests also check the quotes around the folder and the CR LF at
    // the end.
    std::string dirDat() { return readBytes(dir / "dir.dat"); }
};

TEST_F(ListAtStart, OpensTheListAsOpenDoesWithItsFolderInDirDat) {
    struct Case {
        std::string path, listName, workDir;
    };
    // Relative paths start from the program's folder, and dots and doubled slashes are resolved
    // before the folder is stored: "./my lists/../my lists//Friends.lst" gives the same entry as
    // the plain path. The stored folder ends with a slash.
    const std::vector<Case> cases = {
        {"my lists/Friends.lst", "Friends.lst", folder + "/"},
        {"./my lists/../my lists//Friends.lst", "Friends.lst", folder + "/"},
        {folder + "/Friends.lst", "Friends.lst", folder + "/"},
        {"Here.lst", "Here.lst", dir.str() + "/"},
    };
    for (const Case& k : cases) {
        // The window is new for each case but dir.dat stays from the one before, so the last row
        // also shows that opening a list elsewhere replaces the stored folder.
        MainWindowState fresh;
        openListAtStart(fresh, ctx, k.path);
        EXPECT_EQ(fresh.nameItems(), (std::vector<std::string>{"Ann", "Bob"})) << k.path;
        EXPECT_EQ(fresh.listName(), k.listName) << k.path;
        EXPECT_EQ(fresh.field(2).caption, "Years") << k.path;
        EXPECT_TRUE(fresh.enabled(Control::menuSave)) << k.path;
        EXPECT_TRUE(fresh.status.success()) << k.path;
        EXPECT_EQ(dirDat(), "\"" + k.workDir + "\"\r\n") << k.path;
    }
}

TEST_F(ListAtStart, AListThatCannotBeReadIsNamedOnTheStatusLine) {
    const std::string full = readBytes(folder + "/Friends.lst");
    // A third of a valid list starts like a good one and then stops, so the read fails partway and
    // not at the opening of the file.
    writeBytes(folder + "/Short.lst", full.substr(0, full.size() / 3));
    struct Case {
        std::string path;
        Outcome status;
    };
    // The path is used as given: "my lists/Friends" is not found although Friends.lst is there,
    // because no extension is added. A folder fails with EISDIR, and its message keeps a trailing
    // slash if one was typed.
    const std::vector<Case> cases = {
        {"my lists/Missing.lst", couldNotRead(folder + "/Missing.lst", ENOENT)},
        {"my lists/Friends", couldNotRead(folder + "/Friends", ENOENT)},
        {"my lists/Short.lst", couldNotRead(folder + "/Short.lst", FaultKind::EndsEarly)},
        {"my lists", couldNotRead(dir.str() + "/my lists", EISDIR)},
        {"my lists/", couldNotRead(folder + "/", EISDIR)},
    };
    const MainWindowState before = w;
    for (const Case& k : cases) {
        MainWindowState shown = before;
        openListAtStart(shown, ctx, k.path);
        EXPECT_EQ(shown.status, k.status) << k.path;
        // With the status checked and cleared, the rest of the window can be compared in one step.
        // A list that cannot be read must leave it as it was.
        shown.status = {};
        EXPECT_EQ(shown, before) << k.path;
        // The folder may be stored only once the list has been read. Written earlier, a mistyped
        // path would change the working directory.
        EXPECT_FALSE(testing::exists(dir / "dir.dat")) << k.path;
    }
}

TEST_F(ListAtStart, AListWhoseLookIsNoNumberIsShownInPartAndSaysSo) {
    ListData list;
    list.slot(1).name = "Ann";
    // A text where a width is expected can be saved and read back without an error. It fails only
    // when the layout is applied, which is why the names are already on the window by then.
    list.layout(2).textboxWidth = StoredValue::ofText("wide");
    ASSERT_TRUE(saveList(ctx, folder + "/Wide.lst", list));

    openListAtStart(w, ctx, "my lists/Wide.lst");
    // As Open leaves it: the names and the list name are there, dir.dat names the folder.
    EXPECT_EQ(w.nameItems(), std::vector<std::string>{"Ann"});
    EXPECT_EQ(w.listName(), "Wide.lst");
    EXPECT_EQ(dirDat(), "\"" + folder + "/\"\r\n");
    Outcome stopped = Outcome::about(Happened::UnusableLayoutRecord, folder + "/Wide.lst");
    stopped.count = 11002;
    EXPECT_EQ(w.status, stopped);
}

// ---- a file dropped on the window ----

TEST_F(ListAtStart, ADroppedListOpensAsOpenOpensIt) {
    // The call gets the local path and also the dropped item as text. With a usable path the text
    // is not needed, and the list opens under its plain file name.
    openDroppedFile(w, ctx, folder + "/Friends.lst", "file://" + folder + "/Friends.lst");
    EXPECT_EQ(w.nameItems(), (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(w.listName(), "Friends.lst");
    EXPECT_TRUE(w.status.none());
    EXPECT_EQ(dirDat(), "\"" + folder + "/\"\r\n");
}

TEST_F(ListAtStart, ADroppedFileThatIsNoListIsRefusedAndChangesNothing) {
    writeBytes(folder + "/notes.txt", "\"Ann\"\r\n");
    // The bytes are those of a valid list, here and in the next file, so only the name can be the
    // reason for the refusal. The extension must be in small letters and something must stand
    // before it.
    writeBytes(folder + "/UPPER.LST", readBytes(folder + "/Friends.lst"));
    writeBytes(folder + "/.lst", readBytes(folder + "/Friends.lst"));
    struct Case {
        std::string path, shown;
        Outcome status;
    };
    // The name is judged before the file is read. That is why the folder is called no list file
    // here, while openListAtStart reports EISDIR for it, and why Missing.lst passes the name check
    // and fails with ENOENT. With an empty path the message falls back on the second text.
    const std::vector<Case> cases = {
        {folder + "/notes.txt", "", Outcome::about(Happened::NotAListFile, folder + "/notes.txt")},
        // A list only where the program can work with it under that name.
        {folder + "/UPPER.LST", "", Outcome::about(Happened::NotAListFile, folder + "/UPPER.LST")},
        {folder + "/.lst", "", Outcome::about(Happened::NotAListFile, folder + "/.lst")},
        {folder, "", Outcome::about(Happened::NotAListFile, folder)},
        // Not a file of this computer: named as it was dropped.
        {"", "https://example.org/Friends.lst",
         Outcome::about(Happened::NotAListFile, "https://example.org/Friends.lst")},
        // A list's name, but no list to read there: said as Open says it.
        {folder + "/Missing.lst", "", couldNotRead(folder + "/Missing.lst", ENOENT)},
    };
    const MainWindowState before = w;
    for (const Case& k : cases) {
        // Each case starts from a copy of the untouched window, so a message or name left by one
        // row cannot hide a fault in the next.
        MainWindowState shown = before;
        openDroppedFile(shown, ctx, k.path, k.shown);
        EXPECT_EQ(shown.status, k.status) << k.path;
        shown.status = {};
        EXPECT_EQ(shown, before) << k.path;
        EXPECT_FALSE(testing::exists(dir / "dir.dat")) << k.path;
    }
}

} // namespace
} // namespace quorlyn
