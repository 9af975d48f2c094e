// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/outcometext.h"

#include "core/paths.h"
#include "core/workdir.h"
#include "ui/qtext.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstring>

namespace quorlyn::ui {
namespace {

// The translation context of every status line text.
struct StatusText {
    // Gives the struct a static tr() with the struct's name as context, so the free functions
    // below can translate without a QObject.
    Q_DECLARE_TR_FUNCTIONS(StatusText)
};

// A count or a line number as the user's locale writes it: 11,010, 11.010, 11 010.
QString grouped(int n) {
    return QLocale().toString(n);
}

// Where the words put a path, until the path itself goes in: characters no translation and
// no reason holds (private use), so that the line knows where its paths are.
constexpr char16_t kPathMark = 0xE000;  // the outcome's path
// It differs from kPathMark because a translation may put the two paths in either order:
// outcomeWords() tells by the mark which one goes in.
constexpr char16_t kOtherMark = 0xE001; // a second list the line names

// What a fault that carries another one says of that other one.
Fault causeOf(const Fault& fault) {
    // The copy keeps the error number and the folder, which the words for the inner fault may
    // need. Clearing the cause ends the recursion in faultText() after one level.
    Fault cause = fault;
    cause.kind = fault.cause;
    cause.cause = FaultKind::None;
    return cause;
}

// Why the printer failed, as the user reads it.
QString printFaultWords(const PrintFault& f) {
    using K = PrintFault::Kind;
    // None, and a value with no case here, get the general words after the switch, so "Could not
    // print:" is still followed by a reason.
    switch (f.kind) {
    case K::None:
        break;
    case K::NotStarted:
        return StatusText::tr("the printer could not start the document");
    case K::NoNewPage:
        return StatusText::tr("the printer could not start a new page");
    case K::NotFinished:
        return StatusText::tr("the printer could not finish the document");
    case K::Error:
        return StatusText::tr("the printer reported an error");
    case K::NotSetUp:
        return StatusText::tr("the printer %1 is not set up any more").arg(qs(f.printer));
    case K::Stopped:
        return StatusText::tr("the printer %1 is stopped").arg(qs(f.printer));
    case K::Refused:
        // The spooler's own message is shown as it came, untranslated; the general words stand in
        // only when it gave none.
        return f.systemText.empty() ? StatusText::tr("the print spooler did not take the job")
                                    : qs(f.systemText);
    }
    return StatusText::tr("the printer failed");
}

} // namespace

// Gives the reason alone, without the file it concerns, since markedText() sets it behind a
// sentence that already names the path. No fault gives an empty text. A fault that carries a cause
// calls this function once more for it.
QString faultText(const Fault& fault) {
    switch (fault.kind) {
    case FaultKind::None:
        return {};
    case FaultKind::System:
        // strerror() answers in the encoding of the C locale and may reuse its buffer at the next
        // call, so the text is converted and copied at once.
        return QString::fromLocal8Bit(std::strerror(fault.error));
    case FaultKind::NotRegularFile:
        return StatusText::tr("Not a regular file");
    case FaultKind::EndsEarly:
        return StatusText::tr("the file ends early");
    case FaultKind::NoWorkDirFile: {
        const QString text =
            StatusText::tr("the working directory file %1 cannot be read").arg(qs(kWorkDirFile));
        // With a cause, its reason follows in brackets: a System cause whose error is ENOENT ends
        // the text with "(No such file or directory)" on an English system.
        if (fault.cause == FaultKind::None) return text;
        return QStringLiteral("%1 (%2)").arg(text, faultText(causeOf(fault)));
    }
    case FaultKind::UncarriableDirectory:
        return StatusText::tr("the directory name holds a character %1 cannot carry")
            .arg(qs(kWorkDirFile));
    case FaultKind::QuoteInFolder:
        // Both values go in through one arg() call, which fills all places in a single pass. With
        // two chained calls, a folder named "a%2" would have its own "%2" replaced by the file
        // name.
        return StatusText::tr("the folder %1 has a double quote in its name, which %2 cannot hold")
            .arg(qs(fault.folder), qs(kWorkDirFile));
    case FaultKind::LinkElsewhere:
        return StatusText::tr("The list has another name in another folder, which a save cut off "
                              "here could leave damaged; Save As saves it under a name of its own");
    case FaultKind::Locked:
        return StatusText::tr("another program holds it locked; try again when it is done");
    case FaultKind::OthersLink:
        return StatusText::tr("it is a link another user made in a folder others can write, "
                              "which is not followed");
    case FaultKind::OthersFile:
        return StatusText::tr("another user made this file in a shared folder, so it is not "
                              "written; Save As saves the list under another name");
    case FaultKind::OthersWorkDirFile:
        return StatusText::tr("%1 belongs to another user, so it is not used; the next Save "
                              "makes one of your own")
            .arg(qs(kWorkDirFile));
    case FaultKind::KeepsChanging:
        return StatusText::tr("another program kept changing it while it was read");
    }
    // The switch has no default, so a compiler can warn when a new kind lacks a case; such a value
    // gives an empty text here.
    return {};
}

namespace {

// A step that went through, briefly.
QString doneText(ListStepKind step) {
    // These words stand alone as the whole line for Happened::Done. Undo and redo take the step's
    // name from stepName() instead, so a new kind of step needs an entry in both functions.
    switch (step) {
    case ListStepKind::AddName:
        return StatusText::tr("Name added");
    case ListStepKind::DeleteName:
        return StatusText::tr("Name deleted");
    case ListStepKind::RenameName:
        return StatusText::tr("Name renamed");
    case ListStepKind::AddAlias:
        return StatusText::tr("Alias added");
    case ListStepKind::DeleteAlias:
        return StatusText::tr("Alias deleted");
    case ListStepKind::RenameAlias:
        return StatusText::tr("Alias renamed");
    case ListStepKind::Save:
        return StatusText::tr("Saved");
    case ListStepKind::Fields:
        return StatusText::tr("Field names saved");
    case ListStepKind::Layout:
        return StatusText::tr("Layout saved");
    case ListStepKind::MergeDuplicates:
        return StatusText::tr("Duplicates merged");
    }
    return {};
}

} // namespace

// Names the step as a command, to be set into a longer sentence: DeleteAlias gives "Undone: Delete
// Alias" in markedText(), where doneText() would say "Alias deleted".
QString stepName(ListStepKind step) {
    switch (step) {
    case ListStepKind::AddName:
        return StatusText::tr("Add Name");
    case ListStepKind::DeleteName:
        return StatusText::tr("Delete Name");
    case ListStepKind::RenameName:
        return StatusText::tr("Rename Name");
    case ListStepKind::AddAlias:
        return StatusText::tr("Add Alias");
    case ListStepKind::DeleteAlias:
        return StatusText::tr("Delete Alias");
    case ListStepKind::RenameAlias:
        return StatusText::tr("Rename Alias");
    case ListStepKind::Save:
        return StatusText::tr("Save");
    case ListStepKind::Fields:
        return StatusText::tr("Fields");
    case ListStepKind::Layout:
        return StatusText::tr("Layout");
    case ListStepKind::MergeDuplicates:
        return StatusText::tr("Merge Duplicates");
    }
    return {};
}

namespace {

// The line for O, with a mark where each path goes.
QString markedText(const Outcome& o) {
    // One character stands in for the path while the sentence is put together. Searching the
    // finished line for the path could hit the wrong place, for instance when the reason repeats
    // the same words.
    const QString path(QChar{kPathMark});
    // Worked out for every outcome, but used only by the read and save failures and their undo and
    // redo counterparts.
    const QString why = faultText(o.fault);
    switch (o.what) {
    case Happened::Nothing:
        return {};
    case Happened::ReadFailed:
        return StatusText::tr("Could not read %1: %2").arg(path, why);
    case Happened::NotSavedYet:
        return StatusText::tr("%1 is not saved yet: File, Save creates it").arg(path);
    case Happened::SaveFailed:
        return StatusText::tr("Could not save %1: %2").arg(path, why);
    case Happened::NoListToOpen:
        return StatusText::tr("Could not open: no list is named in the List box");
    case Happened::NoListToSave:
        return StatusText::tr("Could not save: no list is open");
    case Happened::NotAListFile:
        return StatusText::tr("Could not open %1: it is no list file (*.lst)").arg(path);
    case Happened::UnusableLayoutRecord:
        return StatusText::tr("Could not open %1: line %2 is not a layout record")
            .arg(path, grouped(o.count));
    case Happened::UnusableColorRecord:
        return StatusText::tr("Could not open %1: line %2 is not a color record")
            .arg(path, grouped(o.count));
    case Happened::LayoutRecordNotSaved:
        return StatusText::tr("Could not save %1: line %2 is not a layout record; Save As "
                              "keeps the list under another name")
            .arg(path, grouped(o.count));
    case Happened::ColorRecordNotSaved:
        return StatusText::tr("Could not save %1: line %2 is not a color record; Save As "
                              "keeps the list under another name")
            .arg(path, grouped(o.count));
    case Happened::SavedWhatWasRead:
        // One name has a sentence of its own because the other one is worded in the plural; zero
        // goes to the plural and reads "0 names". The first mark is the file written, the second
        // the list that was read.
        if (o.count == 1)
            return StatusText::tr("Saved %1 with what could be read of %2: one name")
                .arg(path, QString(QChar{kOtherMark}));
        return StatusText::tr("Saved %1 with what could be read of %2: %3 names")
            .arg(path, QString(QChar{kOtherMark}), grouped(o.count));
    case Happened::ListFull:
        return StatusText::tr("The list is full: it holds %1 names").arg(grouped(o.count));
    case Happened::AliasesFull:
        return StatusText::tr("%1 has %2 aliases: no more can be added")
            .arg(qs(o.detail), grouped(o.count));
    case Happened::FieldsNotStored:
        return StatusText::tr("Fields not saved: no name of the list is chosen");
    case Happened::TypedFieldsFirst:
        return StatusText::tr("Save or clear the typed fields first");
    case Happened::NoPrinter:
        return StatusText::tr("Could not print: no printer is set up");
    case Happened::NoDefaultPrinter:
        return StatusText::tr("Could not print: no default printer is set");
    case Happened::PrintFailed:
        return StatusText::tr("Could not print: %1").arg(printFaultWords(o.printFault));
    case Happened::StepUnreadable:
        // Redo and undo are two whole sentences rather than one with the verb put in, so that each
        // can be translated with its own word order. The places are the same in both: step, path,
        // reason.
        return (o.redo ? StatusText::tr("Could not redo %1: could not read %2: %3")
                       : StatusText::tr("Could not undo %1: could not read %2: %3"))
            .arg(stepName(o.step), path, why);
    case Happened::StepChangedOutside:
        return (o.redo ? StatusText::tr("%1 was changed outside Quorlyn: not redone")
                       : StatusText::tr("%1 was changed outside Quorlyn: not undone"))
            .arg(path);
    case Happened::StepNotSaved:
        return (o.redo ? StatusText::tr("Could not redo %1: could not save %2: %3")
                       : StatusText::tr("Could not undo %1: could not save %2: %3"))
            .arg(stepName(o.step), path, why);
    case Happened::NotPasted:
    case Happened::NotTyped: {
        const char32_t c = o.character;
        // Upper-case hex, filled with zeros to four digits and never cut: 0xE9 gives "00E9",
        // 0x1F600 gives "1F600".
        const QString code =
            QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, u'0');
        return (o.what == Happened::NotPasted
                    ? StatusText::tr("Not pasted: a list cannot keep \u201C%1\u201D (U+%2)")
                    : StatusText::tr("Not typed: a list cannot keep \u201C%1\u201D (U+%2)"))
            .arg(QString::fromUcs4(&c, 1), code);
    }
    case Happened::NotANumber:
        // The row and the column as the Layout window names them.
        return StatusText::tr("%1 %2: '%3' is not a number")
            .arg(QCoreApplication::translate("quorlyn::ui::frmLayout", "Field #%1")
                     .arg(grouped(o.count)),
                 o.column == 2 ? QCoreApplication::translate("quorlyn::ui::frmLayout", "Textbox Size")
                               : QCoreApplication::translate("quorlyn::ui::frmLayout", "Label Size"),
                 qs(o.detail));
    case Happened::Done:
        return doneText(o.step);
    case Happened::Undone:
        return (o.redo ? StatusText::tr("Redone: %1") : StatusText::tr("Undone: %1"))
            .arg(stepName(o.step));
    case Happened::Found:
        if (o.count == 0) return StatusText::tr("No matches");
        if (o.count == 1) return StatusText::tr("1 match");
        return StatusText::tr("%1 matches").arg(grouped(o.count));
    case Happened::Merged:
        return StatusText::tr("%1: %2 slots merged into one").arg(qs(o.detail), grouped(o.count));
    case Happened::ChangedSinceRead:
        return StatusText::tr("Not merged: the list changed since the duplicates were read; "
                              "read them again");
    case Happened::NowTwice:
        // Two has its own wording; any other count takes the general one, so 3 gives "3 times".
        if (o.count == 2) return StatusText::tr("%1 is now in the list twice").arg(qs(o.detail));
        return StatusText::tr("%1 is now in the list %2 times")
            .arg(qs(o.detail), grouped(o.count));
    case Happened::TypedFieldsDropped:
        // Without a name in detail the sentence leaves it out, rather than showing a gap after
        // "of".
        if (o.detail.empty()) return StatusText::tr("Typed fields were not saved");
        return StatusText::tr("Typed fields of %1 were not saved").arg(qs(o.detail));
    }
    return {};
}

} // namespace

// Gives the line together with the start and length of each path in it, so a caller can tell the
// paths from the words around them. The entries stand in the order of the text, which a
// translation may change. A line without a mark gives no entries.
StatusWords outcomeWords(const Outcome& o) {
    StatusWords words;
    words.text = markedText(o);
    // Each mark becomes its path, in the order the language put them.
    const bool nameOnly =
        o.what == Happened::StepChangedOutside || o.what == Happened::SavedWhatWasRead;
    // The second path is always cut to its file name. For outcomes where detail is a name or a
    // typed text this entry is worked out too but goes unused, as their sentences hold no second
    // mark.
    const QString shown[] = {qs(nameOnly ? fileNameOf(o.path) : o.path), qs(fileNameOf(o.detail))};
    // The size is read anew each round because every replacement changes it. Going from left to
    // right keeps the positions already recorded valid, as later replacements only move text
    // behind them.
    for (qsizetype at = 0; at < words.text.size(); ++at) {
        const char16_t c = words.text[at].unicode();
        if (c != kPathMark && c != kOtherMark) continue;
        const QString& path = shown[c == kPathMark ? 0 : 1];
        words.text.replace(at, 1, path);
        words.paths.push_back({at, path.size()});
        // Goes to the path's last character, so the loop goes on behind it and never takes a
        // character of the path for a mark. With the mark at 15 and a path of 10 characters, the
        // entry is {15, 10}, at becomes 24 and the next round looks at 25. An empty path steps
        // back by one, so the character that moved into the mark's place is still looked at.
        at += path.size() - 1;
    }
    return words;
}

QString outcomeText(const Outcome& o) {
    // The same line without the positions, with the paths already in place of the marks.
    return outcomeWords(o).text;
}

} // namespace quorlyn::ui
