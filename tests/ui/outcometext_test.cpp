// SPDX-License-Identifier: GPL-3.0-or-later
// The status line's words for each outcome a command can come to.
#include "support/outcomes.h"
#include "ui/outcometext.h"
#include "uitest.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace quorlyn::ui {
namespace {

// Takes the outcome by value and hands the changed copy back, so it can wrap another builder
// within one table row. The folder goes into the fault and leaves the path alone: in the row that
// uses it, the file not saved is /x/dir.dat, while the reason names /x/say "hi".
Outcome withFolder(Outcome o, std::string folder) {
    o.fault.folder = std::move(folder);
    return o;
}

// A fault in two layers: the kind says dir.dat could not be read, cause and error say why. With
// EACCES the expected text ends in the system's reason in parentheses; the row made from the bare
// NoWorkDirFile kind has no parentheses.
Fault unreadableDirDat(int error) {
    Fault f = Fault::of(FaultKind::NoWorkDirFile);
    f.cause = FaultKind::System;
    f.error = error;
    return f;
}

Outcome refused(Happened what, char32_t c) {
    Outcome o = Outcome::about(what);
    o.character = c;
    return o;
}

Outcome counted(Outcome o, int count) {
    o.count = count;
    return o;
}

// Save As of a list read only in part: what it wrote, from which list, and how many names.
Outcome readInPart(int names) {
    // Both paths go in whole, but the text shows only the file names: /l/fresh.lst becomes
    // fresh.lst and /l/List.lst becomes List.lst. One name is a case of its own, "one name"
    // instead of "1 names".
    Outcome o = counted(Outcome::about(Happened::SavedWhatWasRead, "/l/fresh.lst"), names);
    o.detail = "/l/List.lst";
    return o;
}

// The detail is a name in some outcomes and the typed text in others. It may be empty:
// TypedFieldsDropped then reads "Typed fields were not saved", without the "of".
Outcome said(Happened what, std::string detail) {
    Outcome o = Outcome::about(what);
    o.detail = std::move(detail);
    return o;
}

// The field's number travels in count and the column separately. For (3, 2, "x") the 3 gives
// "Field #3", the 2 selects "Textbox Size", and the detail is the quoted 'x'.
Outcome notANumber(int field, int column, std::string text) {
    Outcome o = counted(said(Happened::NotANumber, std::move(text)), field);
    o.column = column;
    return o;
}

// Each print fault carries the printer's name, though only the NotSetUp and Stopped texts take it
// from there. A system text given with Refused replaces the general words about the spooler; left
// empty, the general words stand.
Outcome printFailed(PrintFault::Kind kind, std::string systemText = {}) {
    Outcome o = Outcome::about(Happened::PrintFailed);
    o.printFault = {kind, "Office", std::move(systemText)};
    return o;
}

// The number in the message is the one the caller passes, not a limit looked up here: "Ann" and
// 100 give "Ann has 100 aliases".
Outcome aliasesFull(std::string name, int count) {
    return counted(said(Happened::AliasesFull, std::move(name)), count);
}

// The default locale and the language are state of the whole process, so both are set before the
// first text is made and must hold until the last row is compared. The guards put them back when
// the test's scope ends, also after a failed row.
TEST(OutcomeText, EachOutcomeInWords) {
    // The words are English here; counts are grouped as the user's locale groups them, so
    // the English texts below are read with English numbers, whatever the desktop's language.
    const QLocale before;
    // A default-made QLocale takes the default of that moment, so the copy in before has to be
    // made ahead of this call. Without the call, a German desktop would write 11002 as 11.002 and
    // the rows with grouped counts would fail.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Restore {
        QLocale locale;
        ~Restore() { QLocale::setDefault(locale); }
    } restore{before};
    // The English words (the translations have tests of their own).
    const quorlyn::testing::InEnglish english;
    // The system's reasons come in the language of the messages' locale, as a user sees them.
    const auto sys = [](int error) { return std::string(std::strerror(error)); };
    // The text is the whole line expected, not a part of it, so a changed comma or quote in the
    // wording fails the row.
    struct Case {
        Outcome outcome;
        std::string text;
    };
    // Rows with a system reason build it through sys at run time, since strerror's words vary with
    // platform and locale. In the step rows the bool tells undo (false) from redo (true). The last
    // row guards the filling of places: put into "Could not save %1: %2" by one arg call after
    // another, the path /l/100%1 %2.lst would bring in a %1 of its own, and the reason would land
    // inside the path.
    const std::vector<Case> cases = {
        {{}, ""},
        {couldNotRead("/l/Missing.lst", ENOENT), "Could not read /l/Missing.lst: " + sys(ENOENT)},
        {couldNotRead("/l/Short.lst", FaultKind::EndsEarly),
         "Could not read /l/Short.lst: the file ends early"},
        {couldNotRead("/l/fifo.lst", FaultKind::NotRegularFile),
         "Could not read /l/fifo.lst: Not a regular file"},
        {couldNotRead("/x/Friends.lst", FaultKind::NoWorkDirFile),
         "Could not read /x/Friends.lst: the working directory file dir.dat cannot be read"},
        {Outcome::readFailed("/x/Friends.lst", unreadableDirDat(EACCES)),
         "Could not read /x/Friends.lst: the working directory file dir.dat cannot be read (" +
             sys(EACCES) + ")"},
        {couldNotSave("/l/Friends.lst", FaultKind::LinkElsewhere),
         "Could not save /l/Friends.lst: The list has another name in another folder, which a "
         "save cut off here could leave damaged; Save As saves it under a name of its own"},
        {Outcome::about(Happened::NotSavedYet, "List.lst"),
         "List.lst is not saved yet: File, Save creates it"},
        {couldNotSave("/l/Friends.lst", EACCES), "Could not save /l/Friends.lst: " + sys(EACCES)},
        {couldNotSave("/x/dir.dat", FaultKind::UncarriableDirectory),
         "Could not save /x/dir.dat: the directory name holds a character dir.dat cannot carry"},
        {withFolder(couldNotSave("/x/dir.dat", FaultKind::QuoteInFolder), "/x/say \"hi\""),
         "Could not save /x/dir.dat: the folder /x/say \"hi\" has a double quote in its name, "
         "which dir.dat cannot hold"},
        {Outcome::about(Happened::NoListToOpen),
         "Could not open: no list is named in the List box"},
        {Outcome::about(Happened::NoListToSave), "Could not save: no list is open"},
        {counted(Outcome::about(Happened::UnusableLayoutRecord, "/l/Wide.lst"), 11002),
         "Could not open /l/Wide.lst: line 11,002 is not a layout record"},
        {counted(Outcome::about(Happened::UnusableColorRecord, "/l/Odd.lst"), 11010),
         "Could not open /l/Odd.lst: line 11,010 is not a color record"},
        {readInPart(37), "Saved fresh.lst with what could be read of List.lst: 37 names"},
        {readInPart(1), "Saved fresh.lst with what could be read of List.lst: one name"},
        {counted(Outcome::about(Happened::ListFull), 100), "The list is full: it holds 100 names"},
        {aliasesFull("Ann", 100), "Ann has 100 aliases: no more can be added"},
        {Outcome::about(Happened::FieldsNotStored),
         "Fields not saved: no name of the list is chosen"},
        {Outcome::about(Happened::TypedFieldsFirst), "Save or clear the typed fields first"},
        {Outcome::about(Happened::NoPrinter), "Could not print: no printer is set up"},
        {Outcome::about(Happened::NoDefaultPrinter), "Could not print: no default printer is set"},
        {printFailed(PrintFault::Kind::None), "Could not print: the printer failed"},
        {printFailed(PrintFault::Kind::NotStarted),
         "Could not print: the printer could not start the document"},
        {printFailed(PrintFault::Kind::NoNewPage),
         "Could not print: the printer could not start a new page"},
        {printFailed(PrintFault::Kind::NotFinished),
         "Could not print: the printer could not finish the document"},
        {printFailed(PrintFault::Kind::Error), "Could not print: the printer reported an error"},
        {printFailed(PrintFault::Kind::NotSetUp),
         "Could not print: the printer Office is not set up any more"},
        {printFailed(PrintFault::Kind::Stopped), "Could not print: the printer Office is stopped"},
        {printFailed(PrintFault::Kind::Refused),
         "Could not print: the print spooler did not take the job"},
        {printFailed(PrintFault::Kind::Refused, "Destination \"Office\" is not accepting jobs."),
         "Could not print: Destination \"Office\" is not accepting jobs."},
        {Outcome::ofStep(Happened::StepUnreadable, ListStepKind::DeleteName, false,
                         "/l/Friends.lst", Fault::system(EIO)),
         "Could not undo Delete Name: could not read /l/Friends.lst: " + sys(EIO)},
        {Outcome::ofStep(Happened::StepNotSaved, ListStepKind::AddAlias, true, "/l/Friends.lst",
                         Fault::system(EACCES)),
         "Could not redo Add Alias: could not save /l/Friends.lst: " + sys(EACCES)},
        {Outcome::ofStep(Happened::StepChangedOutside, ListStepKind::Layout, false,
                         "/l/Friends.lst"),
         "Friends.lst was changed outside Quorlyn: not undone"},
        {Outcome::ofStep(Happened::StepChangedOutside, ListStepKind::Save, true, "/l/Friends.lst"),
         "Friends.lst was changed outside Quorlyn: not redone"},
        {refused(Happened::NotPasted, U'\u65e5'),
         "Not pasted: a list cannot keep \u201C\u65e5\u201D (U+65E5)"},
        {refused(Happened::NotTyped, U'\u00a0'),
         "Not typed: a list cannot keep \u201C\u00a0\u201D (U+00A0)"},
        {notANumber(3, 2, "x"), "Field #3 Textbox Size: 'x' is not a number"},
        {Outcome::done(ListStepKind::AddAlias), "Alias added"},
        {Outcome::done(ListStepKind::Save), "Saved"},
        {Outcome::done(ListStepKind::Fields), "Field names saved"},
        {Outcome::ofStep(Happened::Undone, ListStepKind::AddName, false, ""), "Undone: Add Name"},
        {Outcome::ofStep(Happened::Undone, ListStepKind::Layout, true, ""), "Redone: Layout"},
        {Outcome::found(0), "No matches"},
        {Outcome::found(1), "1 match"},
        {Outcome::found(12345), "12,345 matches"},
        {said(Happened::TypedFieldsDropped, "Ann"), "Typed fields of Ann were not saved"},
        {Outcome::nowTwice(ListStepKind::AddName, "Ann Smith", 2),
         "Ann Smith is now in the list twice"},
        {Outcome::nowTwice(ListStepKind::AddAlias, "annie", 3), "annie is now in the list 3 times"},
        {counted(said(Happened::Merged, "Ann Smith"), 3), "Ann Smith: 3 slots merged into one"},
        {Outcome::about(Happened::ChangedSinceRead),
         "Not merged: the list changed since the duplicates were read; read them again"},
        {said(Happened::TypedFieldsDropped, ""), "Typed fields were not saved"},
        // A path that holds what looks like a place for a word stays as it is.
        {couldNotSave("/l/100%1 %2.lst", ENOSPC), "Could not save /l/100%1 %2.lst: " + sys(ENOSPC)},
    };
    // EXPECT_EQ lets the remaining rows run after a mismatch. No row has a title, so the two texts
    // printed on failure are what identifies it.
    for (const Case& c : cases)
        EXPECT_EQ(outcomeText(c.outcome).toStdString(), c.text);
}

} // namespace
} // namespace quorlyn::ui
