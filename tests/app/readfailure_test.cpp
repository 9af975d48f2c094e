// SPDX-License-Identifier: GPL-3.0-or-later
// A command that cannot read the list says so on the status line, with the path and the
// reason, and otherwise does what it always did on a failed read; the next command that
// succeeds takes the line back.
#include "app/aliascommands.h"
#include "app/currentlist.h"
#include "app/filecommands.h"
#include "app/namecommands.h"

#include "listfixture.h"
#include "support/outcomes.h"

#include <filesystem>
#include <functional>

namespace quorlyn {
namespace {

using testing::listOf;
using testing::readBytes;
using testing::TempDir;

using Run = std::function<void(MainWindowState&, const FileContext&)>;

const std::pair<const char*, Run> kCommands[] = {
    {"Add Name", [](MainWindowState& w, const FileContext& ctx) { addName(w, ctx); }},
    {"Delete Name", [](MainWindowState& w, const FileContext& ctx) { deleteName(w, ctx); }},
    {"Rename Name", [](MainWindowState& w, const FileContext& ctx) { renameName(w, ctx, "Anne"); }},
    {"Add Alias", [](MainWindowState& w, const FileContext& ctx) { addAlias(w, ctx); }},
    {"Delete Alias", [](MainWindowState& w, const FileContext& ctx) { deleteAlias(w, ctx); }},
    {"Rename Alias", [](MainWindowState& w, const FileContext& ctx) { renameAlias(w, ctx, "b1"); }},
    {"choosing a name", selectName},
};

TEST(ReadFailures, EachCommandSaysWhyAndChangesNothingElse) {
    struct Case {
        const char* title;
        // Makes the list the window shows unreadable; gives the status line expected.
        std::function<Outcome(TempDir&, const FileContext&, MainWindowState&)> spoil;
    };
    const Case cases[] = {
        {"right after New: not saved yet",
         [](TempDir&, const FileContext& ctx, MainWindowState& w) {
             newList(w, ctx);
             return Outcome::about(Happened::NotSavedYet, "List.lst");
         }},
        {"a name typed after New: not saved yet either",
         [](TempDir&, const FileContext& ctx, MainWindowState& w) {
             newList(w, ctx);
             w.setListName("Family");
             return Outcome::about(Happened::NotSavedYet, "Family.lst");
         }},
        {"deleted behind the program's back",
         [](TempDir& dir, const FileContext&, MainWindowState&) {
             std::filesystem::remove(dir / "lists/x.lst");
             return couldNotRead(dir / "lists/x.lst", ENOENT);
         }},
        {"cut short",
         [](TempDir& dir, const FileContext&, MainWindowState&) {
             const std::string bytes = readBytes(dir / "lists/x.lst");
             testing::writeBytes(dir / "lists/x.lst", bytes.substr(0, 9000));
             return couldNotRead(dir / "lists/x.lst", FaultKind::EndsEarly);
         }},
        {"not a list at all",
         [](TempDir& dir, const FileContext&, MainWindowState&) {
             testing::writeBytes(dir / "lists/x.lst", "Dear Ann,\r\nthanks for the cake.\r\n");
             return couldNotRead(dir / "lists/x.lst", FaultKind::EndsEarly);
         }},
        {"a folder in its place",
         [](TempDir& dir, const FileContext&, MainWindowState&) {
             std::filesystem::remove(dir / "lists/x.lst");
             std::filesystem::create_directory(dir / "lists/x.lst");
             return couldNotRead(dir / "lists/x.lst", EISDIR);
         }},
        {"no dir.dat",
         [](TempDir& dir, const FileContext&, MainWindowState&) {
             std::filesystem::remove(dir / "dir.dat");
             return couldNotRead(dir / "x.lst", FaultKind::NoWorkDirFile);
         }},
        {"dir.dat names a folder that has gone",
         [](TempDir& dir, const FileContext&, MainWindowState&) {
             std::filesystem::rename(dir / "lists", dir / "moved");
             return couldNotRead(dir / "lists/x.lst", ENOENT);
         }},
    };
    for (const Case& c : cases) {
        for (const auto& [command, run] : kCommands) {
            SCOPED_TRACE(std::string(c.title) + ", " + command);
            TempDir dir;
            const FileContext ctx(dir.str());
            std::filesystem::create_directory(dir / "lists");
            ASSERT_TRUE(writeWorkingDirectory(ctx, withSeparator(dir / "lists")));
            ListData list = listOf({"Ann"});
            list.slot(1).setAlias(1, "a1");
            ASSERT_TRUE(saveList(ctx, dir / "lists/x.lst", list));
            MainWindowState w;
            w.setListName("x");
            const Outcome line = c.spoil(dir, ctx, w);
            w.addNameItem("Ann");
            w.chooseName("Ann");
            w.chooseAlias("a1");
            w.field(1).text = "typed";
            w.status = couldNotSave("somewhere", EIO);
            const auto files = testing::snapshot(dir.path());

            MainWindowState expected = w;
            run(w, ctx);
            expected.status = line;
            EXPECT_EQ(w, expected);
            EXPECT_EQ(testing::snapshot(dir.path()), files);
        }
    }
}

TEST(ReadFailures, TheNextCommandThatSucceedsTakesTheLineBack) {
    TempDir dir;
    const FileContext ctx(dir.str());
    MainWindowState w;
    newList(w, ctx);
    w.setNameText("Ann");
    addName(w, ctx);
    EXPECT_EQ(w.status, Outcome::about(Happened::NotSavedYet, "List.lst"));
    EXPECT_FALSE(testing::exists(dir / "List.lst"));

    // Save creates it; from then on a missing file is one that has gone.
    saveCurrentList(w, ctx);
    EXPECT_TRUE(w.status.success());
    addName(w, ctx);
    EXPECT_TRUE(w.status.success());
    std::filesystem::remove(dir / "List.lst");
    w.setNameText("Bob");
    addName(w, ctx);
    EXPECT_EQ(w.status, couldNotRead(dir / "List.lst", ENOENT));
    const MainWindowState told = w;

    // Saved again (by another copy of the program, say): the next command goes through.
    ASSERT_TRUE(saveList(ctx, dir / "List.lst", listOf({"Ann"})));
    addName(w, ctx);
    EXPECT_TRUE(w.status.success());
    EXPECT_EQ(loadList(ctx, dir / "List.lst").data.slot(2).name, "Bob");

    // Choosing a name reads without writing, and takes the line back too.
    w = told;
    w.chooseName("Ann");
    selectName(w, ctx);
    EXPECT_TRUE(w.status.success());

    // A read that works leaves news of other kinds alone.
    CurrentList read = loadCurrentList(ctx, w);
    w.status = couldNotSave(dir / "List.lst", ENOSPC);
    EXPECT_TRUE(reportRead(w, ctx, read));
    EXPECT_EQ(w.status, couldNotSave(dir / "List.lst", ENOSPC));

    // Close forgets the list; New after it starts an unsaved one again.
    closeList(w);
    EXPECT_FALSE(w.unsavedNewList);
    newList(w, ctx);
    EXPECT_TRUE(w.unsavedNewList);
}

} // namespace
} // namespace quorlyn
