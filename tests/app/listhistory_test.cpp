// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/listhistory.h"

#include "app/aliascommands.h"
#include "app/fieldsdialog.h"
#include "app/filecommands.h"
#include "app/layoutdialog.h"
#include "app/namecommands.h"
#include "app/savedfields.h"
#include "core/systemcalls.h"

#include "listfixture.h"
#include "support/outcomes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

namespace quorlyn {
namespace {

using testing::CommandWindow;
using testing::giveAliases;
using testing::listOf;
using testing::readBytes;
using testing::writeBytes;

// Slot 3 is free, and Bob has three aliases and two fields, so deleting him loses something of
// each sort that Undo must bring back. Without him two names and one alias remain, the counts
// checked further down.
ListData startList() {
    ListData d = listOf({"Ann", "Bob", "", "Dee"});
    giveAliases(d.slot(2), {"bobby", "rob", "bert"});
    d.slot(2).setField(1, "Bobster");
    d.slot(2).setField(5, "bob@example.org");
    giveAliases(d.slot(4), {"dd"});
    return d;
}

// One command as the window runs it, with the texts typed before it.
struct Command {
    // Picks the branch in runRecorded, which also decides how the other texts are used.
    ListStepKind kind;
    // These are plain pointers, so a text built at run time must live until runRecorded returns.
    const char* name;
    const char* alias = "";
    const char* text = ""; // a rename's new text, Save's first field, Fields' first caption
};

// Undo or Redo with the field boxes as the file last gave them: nothing typed to keep.
bool untyped(ListHistory& h, CommandWindow& s,
             bool (ListHistory::*step)(MainWindowState&, const FileContext&, SavedFields&)) {
    // Taken anew for each call, so the boxes never differ from what is saved and Undo and Redo are
    // free to refill them.
    SavedFields saved;
    saved.take(s.w);
    return (h.*step)(s.w, s.ctx, saved);
}

// Runs the command as the window does: each keeps its own step in H.
void runRecorded(CommandWindow& s, ListHistory& h, const Command& c) {
    // Both boxes are set for each command, needed or not, so that no text from the command before
    // is left in them.
    s.w.setNameText(c.name);
    s.w.setAliasText(c.alias);
    switch (c.kind) {
    case ListStepKind::AddName:
        addName(s.w, s.ctx, &h);
        return;
    case ListStepKind::DeleteName:
        deleteName(s.w, s.ctx, &h);
        return;
    case ListStepKind::AddAlias:
        addAlias(s.w, s.ctx, &h);
        return;
    case ListStepKind::DeleteAlias:
        deleteAlias(s.w, s.ctx, &h);
        return;
    case ListStepKind::Fields: {
        FieldsDialog d;
        d.txtNewValues[0] = c.text;
        d.ok(s.ctx, s.w, &h);
        return;
    }
    case ListStepKind::Layout: {
        LayoutDialog d;
        // The dialog is filled from the list and window first, so only the first label size
        // differs when OK is pressed.
        d.load(s.ctx, s.w);
        d.txtLabelSize[0] = c.text;
        d.ok(s.ctx, s.w, &h);
        return;
    }
    case ListStepKind::RenameName:
        renameName(s.w, s.ctx, c.text, &h);
        return;
    case ListStepKind::RenameAlias:
        renameAlias(s.w, s.ctx, c.text, &h);
        return;
    case ListStepKind::Save:
        // Only the first box is typed into; the others go to Save as the window has them.
        s.w.field(1).text = c.text;
        saveCurrentList(s.w, s.ctx, &h);
        return;
    case ListStepKind::MergeDuplicates: // its own tests run it (duplicatemerge_test.cpp)
        return;
    }
}

// One entry of a sequence: a command, Undo or Redo, and the file it should leave: the bytes
// the file held after that many commands of the sequence (0: the list the case began with).
enum class Op { Do, Undo, Redo };
// After it, the steps Undo and Redo would take (nothing: there is none).
using Step = std::optional<ListStepKind>;
constexpr Step kNone = std::nullopt;
struct Entry {
    Op op;
    Command command;
    // An index into the files that the test collects. A command whose number equals the count so
    // far adds its result as a new file; a smaller number says that the file must match an earlier
    // one.
    int file;
    Step undo;
    Step redo;
};

// Redo defaults to nothing because a new change clears the steps that could be redone.
Entry doing(Command c, int file, Step undo, Step redo = kNone) {
    return {Op::Do, c, file, undo, redo};
}
Entry undoing(int file, Step undo, Step redo) {
    // The empty command has a null name, which is harmless because the test reads the command only
    // for Op::Do.
    return {Op::Undo, {}, file, undo, redo};
}
Entry redoing(int file, Step undo, Step redo) {
    return {Op::Redo, {}, file, undo, redo};
}

struct Sequence {
    const char* title;
    std::vector<Entry> entries;
};

const Command kDeleteBob{ListStepKind::DeleteName, "Bob"};
const Command kAddAliasAnn{ListStepKind::AddAlias, "Ann", "annie"};
const Command kAddNameCy{ListStepKind::AddName, "Cy"};

// The numbers follow the files, not the depth of the history. In the third sequence adding Cy
// gives file 1, Undo returns to 0, and adding the alias gives file 2, made from 0; the last Undo
// therefore goes to 0. In the fourth the order matters, since the later commands look for
// "Robert", the name the first one gives. In the last, the second Save and the delete of "Nobody"
// both leave file 1, so one Undo reaches the start.
const Sequence kSequences[] = {
    {"a deleted name comes back with its aliases and fields, and goes again",
     {doing(kDeleteBob, 1, ListStepKind::DeleteName), undoing(0, kNone, ListStepKind::DeleteName),
      redoing(1, ListStepKind::DeleteName, kNone)}},
    {"steps are undone last first and redone first first",
     {doing(kAddAliasAnn, 1, ListStepKind::AddAlias),
      doing(kDeleteBob, 2, ListStepKind::DeleteName),
      undoing(1, ListStepKind::AddAlias, ListStepKind::DeleteName),
      undoing(0, kNone, ListStepKind::AddAlias),
      redoing(1, ListStepKind::AddAlias, ListStepKind::DeleteName),
      redoing(2, ListStepKind::DeleteName, kNone)}},
    {"a new change after Undo leaves nothing to redo",
     {doing(kAddNameCy, 1, ListStepKind::AddName), undoing(0, kNone, ListStepKind::AddName),
      doing(kAddAliasAnn, 2, ListStepKind::AddAlias, kNone),
      undoing(0, kNone, ListStepKind::AddAlias)}},
    {"every command that writes the list is a step",
     {doing({ListStepKind::RenameName, "Bob", "", "Robert"}, 1, ListStepKind::RenameName),
      doing({ListStepKind::RenameAlias, "Robert", "rob", "robbie"}, 2, ListStepKind::RenameAlias),
      doing({ListStepKind::DeleteAlias, "Robert", "bert"}, 3, ListStepKind::DeleteAlias),
      doing({ListStepKind::Save, "Robert", "", "Bobby Tables"}, 4, ListStepKind::Save),
      doing({ListStepKind::Fields, "", "", "Handle"}, 5, ListStepKind::Fields),
      doing({ListStepKind::Layout, "", "", "1000"}, 6, ListStepKind::Layout),
      undoing(5, ListStepKind::Fields, ListStepKind::Layout),
      undoing(4, ListStepKind::Save, ListStepKind::Fields),
      undoing(3, ListStepKind::DeleteAlias, ListStepKind::Save),
      undoing(2, ListStepKind::RenameAlias, ListStepKind::DeleteAlias),
      undoing(1, ListStepKind::RenameName, ListStepKind::RenameAlias),
      undoing(0, kNone, ListStepKind::RenameName),
      redoing(1, ListStepKind::RenameName, ListStepKind::RenameAlias),
      redoing(2, ListStepKind::RenameAlias, ListStepKind::DeleteAlias)}},
    {"a command that leaves the file as it was is no step",
     {doing({ListStepKind::Save, "Ann", "", "Annie"}, 1, ListStepKind::Save),
      doing({ListStepKind::Save, "Ann", "", "Annie"}, 1, ListStepKind::Save),
      doing({ListStepKind::DeleteName, "Nobody"}, 1, ListStepKind::Save),
      undoing(0, kNone, ListStepKind::Save)}},
};

TEST(ListHistory, SequencesLeaveTheFilesOfTheirSteps) {
    for (const Sequence& seq : kSequences) {
        SCOPED_TRACE(seq.title);
        CommandWindow s;
        s.show(startList(), "");
        ListHistory h;
        std::vector<std::string> files = {readBytes(s.file())};
        // Undo will be compared with these bytes, so the starting file must be exactly what the
        // encoder gives.
        ASSERT_EQ(files[0], encodeList(startList()));
        for (std::size_t i = 0; i < seq.entries.size(); ++i) {
            const Entry& e = seq.entries[i];
            SCOPED_TRACE("entry " + std::to_string(i));
            switch (e.op) {
            case Op::Do:
                runRecorded(s, h, e.command);
                // Commands that are expected to change nothing name an earlier file and add none,
                // so their result is compared with that file below.
                if (static_cast<std::size_t>(e.file) == files.size())
                    files.push_back(readBytes(s.file()));
                break;
            case Op::Undo:
                EXPECT_TRUE(untyped(h, s, &ListHistory::undo));
                break;
            case Op::Redo:
                EXPECT_TRUE(untyped(h, s, &ListHistory::redo));
                break;
            }
            // Guards the index used next: a wrong number in the table stops the test instead of
            // reading past the end.
            ASSERT_LT(static_cast<std::size_t>(e.file), files.size());
            EXPECT_TRUE(readBytes(s.file()) == files[static_cast<std::size_t>(e.file)])
                << "the file should be as after " << e.file << " commands";
            // The kind of step is asked for only when there is one, and becomes kNone otherwise.
            EXPECT_EQ(h.canUndo() ? Step(h.undoStep()) : kNone, e.undo);
            EXPECT_EQ(h.canRedo() ? Step(h.redoStep()) : kNone, e.redo);
            // This holds for the delete of "Nobody" too: finding nothing to delete counts as
            // success.
            EXPECT_TRUE(s.w.status.success());
        }
    }
}

TEST(ListHistory, UndoShowsTheNameChosenBeforeTheStep) {
    CommandWindow s;
    s.show(startList(), "");
    // Bob is chosen as a user would do it, so the alias list and field boxes hold his data before
    // the delete.
    s.w.chooseName("Bob");
    selectName(s.w, s.ctx);
    ListHistory h;
    runRecorded(s, h, kDeleteBob);
    ASSERT_EQ(s.w.nameText(), "");

    ASSERT_TRUE(untyped(h, s, &ListHistory::undo));
    EXPECT_EQ(s.w.nameText(), "Bob");
    EXPECT_EQ(s.w.nameItems().size(), 3u);
    // With a name chosen the window lists that name's aliases alone. They stand in slot order:
    // "rob" is second after "bobby", where sorting would put "bobby" second after "bert".
    EXPECT_EQ(s.w.aliasItems().size(), 3u);
    EXPECT_EQ(s.w.aliasItems()[1], "rob");
    EXPECT_EQ(s.w.field(1).text, "Bobster");
    EXPECT_EQ(s.w.field(5).text, "bob@example.org");
    // A name is shown but no alias, so only the commands that need a name are enabled.
    s.expectFlags(true, false);

    // Redo leaves the window as Delete Name did: no name chosen, every alias listed, the
    // field boxes as they were.
    ASSERT_TRUE(untyped(h, s, &ListHistory::redo));
    EXPECT_EQ(s.w.nameText(), "");
    EXPECT_EQ(s.w.nameItems().size(), 2u);
    // With no name chosen the aliases of the whole list are shown, and after the delete that is
    // only Dee's "dd".
    EXPECT_EQ(s.w.aliasItems().size(), 1u);
    EXPECT_EQ(s.w.field(1).text, "Bobster");
    s.expectFlags(false, false);
}

TEST(ListHistory, UndoOfFieldsShowsTheCaptionsOfTheFile) {
    CommandWindow s;
    s.show(startList(), "");
    ListHistory h;
    runRecorded(s, h, {ListStepKind::Fields, "", "", "Handle"});
    // Makes sure that the command changed the caption on screen, or the check after Undo could
    // pass without Undo having done anything.
    ASSERT_EQ(s.w.field(1).caption, "Handle");
    ASSERT_TRUE(untyped(h, s, &ListHistory::undo));
    EXPECT_EQ(s.w.field(1).caption, startList().layout(1).fieldName);
}

// A step puts back what it changed and nothing else: colors chosen and not saved stay through
// Undo and Redo of Fields and Layout, and so do the widths through Fields and the captions
// through Layout, as the window showed them.
TEST(ListHistory, UndoOfALookStepPutsBackOnlyWhatItChanged) {
    for (const ListStepKind kind : {ListStepKind::Fields, ListStepKind::Layout}) {
        SCOPED_TRACE(kind == ListStepKind::Fields ? "Fields" : "Layout");
        CommandWindow s;
        s.show(startList(), "");
        ListHistory h;
        // Not saved: a yellow window, a caption and a width that differ from the file's.
        s.w.colors.back = 0x00FFFF;
        s.w.field(2).caption = "shown";
        s.w.field(2).labelWidth = 77;
        // The same text serves both kinds: a caption reading "1000" for Fields, a label size of
        // 1000 for Layout.
        runRecorded(s, h, {kind, "", "", "1000"});
        // Taken after the command, so it holds the unsaved colors together with what the command
        // changed, which is the state that Redo must bring back.
        const MainWindowState after = s.w;
        ASSERT_TRUE(untyped(h, s, &ListHistory::undo));
        EXPECT_EQ(s.w.colors, after.colors);
        // Each kind is checked twice: what it changed returns to the file's value, and what the
        // other kind would change stays. For Fields that is the unsaved width of 77.
        if (kind == ListStepKind::Fields) {
            EXPECT_EQ(s.w.field(1).caption, startList().layout(1).fieldName);
            EXPECT_EQ(s.w.field(2).labelWidth, 77);
        } else {
            EXPECT_EQ(s.w.field(1).labelWidth, *widthOf(startList().layout(1).labelWidth));
            EXPECT_EQ(s.w.field(2).caption, after.field(2).caption);
        }
        ASSERT_TRUE(untyped(h, s, &ListHistory::redo));
        EXPECT_EQ(s.w.colors, after.colors);
        EXPECT_EQ(s.w.field(1).caption, after.field(1).caption);
        EXPECT_EQ(s.w.field(1).labelWidth, after.field(1).labelWidth);
    }
}

TEST(ListHistory, AFileChangedOutsideIsNeverWrittenOver) {
    // Another list, and one byte changed in the same number of bytes.
    const std::function<std::string(std::string)> changes[] = {
        [](std::string) {
            return encodeList(listOf({"Somebody", "Else"}));
        },
        [](std::string bytes) {
            // Flipping one bit in the middle keeps the length, so comparing sizes alone would miss
            // this change.
            bytes[bytes.size() / 2] ^= 1;
            return bytes;
        }};
    for (const auto& change : changes)
        for (const bool redoing : {false, true}) {
            SCOPED_TRACE(redoing ? "Redo" : "Undo");
            CommandWindow s;
            s.show(startList(), "");
            ListHistory h;
            runRecorded(s, h, kDeleteBob);
            // A step can be redone only after it was undone, so the Redo case first goes back; the
            // file changed below is then the starting list, not the one without Bob.
            if (redoing) {
                ASSERT_TRUE(untyped(h, s, &ListHistory::undo));
            }
            const std::string other = change(readBytes(s.file()));
            writeBytes(s.file(), other);
            // Copied after the file was changed but before the step, so the later comparison
            // covers just what the refused step did to the window.
            const MainWindowState shown = s.w;

            EXPECT_FALSE(redoing ? untyped(h, s, &ListHistory::redo)
                                 : untyped(h, s, &ListHistory::undo));
            EXPECT_TRUE(readBytes(s.file()) == other);
            // The message names the kind of step, its direction and the resolved path of the file.
            EXPECT_EQ(s.w.status, Outcome::ofStep(Happened::StepChangedOutside, kDeleteBob.kind,
                                                  redoing, s.ctx.resolve(s.file())));
            // Apart from the status the window must be untouched.
            MainWindowState unchanged = s.w;
            unchanged.status = shown.status;
            EXPECT_EQ(unchanged, shown);
            // A refused step stays where it was: it can still be undone in the Undo case and
            // redone in the Redo case, and does not move across.
            EXPECT_EQ(h.canUndo(), !redoing);
            EXPECT_EQ(h.canRedo(), redoing);
        }
    // A file that has gone is changed too; nothing is written in its place.
    CommandWindow s;
    s.show(startList(), "");
    ListHistory h;
    runRecorded(s, h, kDeleteBob);
    std::filesystem::remove(s.file());
    EXPECT_FALSE(untyped(h, s, &ListHistory::undo));
    EXPECT_FALSE(testing::exists(s.file()));
}

TEST(ListHistory, AFailedWriteDuringUndoChangesNothing) {
    CommandWindow s;
    s.show(startList(), "");
    ListHistory h;
    runRecorded(s, h, kDeleteBob);
    const std::string deleted = readBytes(s.file());
    s.writeProtect();
    const MainWindowState shown = s.w;

    EXPECT_FALSE(untyped(h, s, &ListHistory::undo));
    EXPECT_TRUE(readBytes(s.file()) == deleted);
    EXPECT_EQ(s.w.status, Outcome::ofStep(Happened::StepNotSaved, ListStepKind::DeleteName, false,
                                          s.ctx.resolve(s.file()), Fault::system(EACCES)));
    // The names shown must still match the file, which is without Bob since nothing was written.
    EXPECT_EQ(s.w.nameItems(), shown.nameItems());
    // The step moves to the redo side only once its write succeeds, which is what lets the same
    // Undo be tried again below.
    EXPECT_EQ(h.undoSteps(), 1u);
    EXPECT_EQ(h.redoSteps(), 0u);

    // Once the file may be written again, the same Undo goes through.
    ::chmod(s.file().c_str(), 0644);
    EXPECT_TRUE(untyped(h, s, &ListHistory::undo));
    EXPECT_TRUE(readBytes(s.file()) == encodeList(startList()));
    EXPECT_TRUE(s.w.status.success());
}

// Reads of the list that come in short pieces, or fail, once armed.
class ReadsOfTheList : public SystemCalls {
  public:
    int error = -1; // -1: unarmed; 0: at most 1000 bytes a read; else the read fails with it
    // Once armed this applies to every descriptor read through the context, so a test arms it just
    // before the step it is meant for.
    ssize_t read(int fd, void* b, std::size_t n) override {
        if (error < 0) return SystemCalls::read(fd, b, n);
        // A short read is allowed by the system and is no end of file; a reader that took the
        // first piece for the whole would see a longer list as changed.
        if (error == 0) return SystemCalls::read(fd, b, std::min<std::size_t>(n, 1000));
        errno = error;
        return -1;
    }
};

TEST(ListHistory, TheCheckReadsAsTheFileComesAndSaysWhenItCannot) {
    // Declared before the window, whose context uses it, so that it is destroyed after it.
    ReadsOfTheList reads;
    CommandWindow s;
    // Replaces the context before the first file is written, so the commands and the undo steps go
    // through the same object. It is still unarmed and passes reads on.
    s.ctx = FileContext(s.dir.str(), reads);
    s.show(startList(), "");
    ListHistory h;
    runRecorded(s, h, kDeleteBob);
    const std::string deleted = readBytes(s.file());

    // A file that cannot be read is reported apart from one that was changed, with the system's
    // error, and the step is kept for another try.
    reads.error = EIO;
    EXPECT_FALSE(untyped(h, s, &ListHistory::undo));
    EXPECT_TRUE(readBytes(s.file()) == deleted);
    EXPECT_EQ(s.w.status, Outcome::ofStep(Happened::StepUnreadable, ListStepKind::DeleteName, false,
                                          s.ctx.resolve(s.file()), Fault::system(EIO)));
    EXPECT_TRUE(h.canUndo());

    reads.error = 0;
    EXPECT_TRUE(untyped(h, s, &ListHistory::undo));
    EXPECT_TRUE(readBytes(s.file()) == encodeList(startList()));
    EXPECT_TRUE(untyped(h, s, &ListHistory::redo));
    EXPECT_TRUE(readBytes(s.file()) == deleted);
}

TEST(ListHistory, KeepsTheLastHundredSteps) {
    CommandWindow s;
    s.show(startList(), "");
    ListHistory h;
    std::vector<std::string> files = {readBytes(s.file())};
    // 103 different aliases, so that each command changes the file. Odd numbers go to Ann and even
    // ones to Dee, 52 and 51.
    for (int i = 1; i <= 103; ++i) {
        // Kept in a variable because the command holds only a pointer to its text.
        const std::string alias = "a" + std::to_string(i);
        runRecorded(s, h, {ListStepKind::AddAlias, i % 2 ? "Ann" : "Dee", alias.c_str()});
        files.push_back(readBytes(s.file()));
    }
    EXPECT_EQ(h.undoSteps(), ListHistory::kMaxSteps);
    // The 101 files from the one after the third step on, each held once.
    std::size_t held = 0;
    for (std::size_t i = 3; i < files.size(); ++i)
        held += files[i].size();
    // The file after one step is the file before the next, so 100 steps in a row need 101 files;
    // holding both ends of each step would take 200 and fail here.
    EXPECT_EQ(h.bytesHeld(), held);
    while (h.canUndo())
        ASSERT_TRUE(untyped(h, s, &ListHistory::undo));
    // Undoing what is left ends at the file after the third command: the three oldest steps have
    // gone and cannot be reached.
    EXPECT_TRUE(readBytes(s.file()) == files[3]);
}

TEST(ListHistory, HoldsNoMoreThanItsBytes) {
    // Lists with long fields, some 2 MB each: the oldest steps go before the bound is passed.
    CommandWindow s;
    ListData big = startList();
    // Four slots with nine fields of 60000 bytes make 2160000 bytes, just over the 2097152 checked
    // below.
    for (int n = 1; n <= 4; ++n)
        for (int k = 1; k <= kFieldCount; ++k)
            big.slot(n).setField(k, std::string(60000, static_cast<char>('a' + k)));
    s.show(big, "");
    const std::size_t size = readBytes(s.file()).size();
    ASSERT_GT(size, std::size_t{2} << 20);
    ListHistory h;
    // Steps in a row hold one file more than their number, so this is enough to pass the bound
    // whatever its size, and old steps have to go.
    const std::size_t steps = ListHistory::kMaxBytes / size + 3;
    for (std::size_t i = 0; i < steps; ++i) {
        const std::string alias = "a" + std::to_string(i);
        runRecorded(s, h, {ListStepKind::AddAlias, "Ann", alias.c_str()});
    }
    EXPECT_LE(h.bytesHeld(), ListHistory::kMaxBytes);
    // The lower bound shows that the history drops no more than it needs: what it holds stays
    // within two lists of the limit.
    EXPECT_GT(h.bytesHeld(), ListHistory::kMaxBytes - 2 * size);
    EXPECT_LT(h.undoSteps(), steps);
}

TEST(ListHistory, ACreatedOrUnwrittenFileIsNoStep) {
    CommandWindow s;
    s.show(startList(), "");
    // With the file gone, Save creates it, and there are no earlier bytes that an Undo could put
    // back.
    std::filesystem::remove(s.file());
    ListHistory h;
    runRecorded(s, h, {ListStepKind::Save, ""});
    ASSERT_TRUE(testing::exists(s.file()));
    EXPECT_FALSE(h.canUndo());

    // The second half of the rule: this file exists, but the write fails, so again there is no
    // step.
    s.writeProtect();
    runRecorded(s, h, kDeleteBob);
    EXPECT_FALSE(s.w.status.success());
    EXPECT_FALSE(h.canUndo());
}

TEST(ListHistory, AnotherListFileStartsAFreshHistory) {
    CommandWindow s;
    s.show(startList(), "");
    ListHistory h;
    runRecorded(s, h, kDeleteBob);
    // Changing listName moves file() too, so the next show() saves and shows a second list in the
    // same folder while the history still holds the step of the first.
    s.listName = "Other.lst";
    s.show(startList(), "");
    runRecorded(s, h, kAddAliasAnn);
    // One step, not two: the step of the first file is dropped when a change to another file is
    // kept, so Undo cannot write one list's bytes into the other.
    EXPECT_EQ(h.undoSteps(), 1u);
    EXPECT_EQ(h.undoStep(), ListStepKind::AddAlias);
}

TEST(SavedFields, DifferWhileTheBoxesHoldOtherTexts) {
    MainWindowState w;
    // A new SavedFields stands for empty boxes, which is what a new window has.
    SavedFields saved;
    EXPECT_FALSE(saved.differ(w));
    w.field(3).text = "typed";
    EXPECT_TRUE(saved.differ(w));
    w.field(3).text = "";
    EXPECT_FALSE(saved.differ(w)); // typed back as it was
    // Emptied boxes differ, but hold no typing to keep.
    w.field(9).text = "was";
    saved.take(w);
    w.field(9).text = "";
    EXPECT_TRUE(saved.differ(w));
    // differ() compares the texts, while typing() also asks whether a changed box holds text that
    // could be lost; an emptied one does not.
    EXPECT_FALSE(saved.typing(w));
    w.field(9).text = "typed";
    EXPECT_TRUE(saved.typing(w));
    saved.take(w);
    EXPECT_FALSE(saved.differ(w));

    // Add Name empties the boxes; one that could not read the list leaves them.
    w.field(2).text = "typed";
    // Takes the boxes only when they are all empty. Box 2 holds text here, so the saved texts stay
    // as they were and still differ.
    saved.takeEmptied(w);
    EXPECT_TRUE(saved.differ(w));
    for (int k = 1; k <= kFieldCount; ++k)
        w.field(k).text.clear();
    // Box 9 was saved as "typed" and is empty now, so the check below can only hold if this call
    // really took the emptied boxes.
    saved.takeEmptied(w);
    EXPECT_FALSE(saved.differ(w));
}

} // namespace
} // namespace quorlyn
