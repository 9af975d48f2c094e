// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a command came to, as a value: what happened, the file, and why (the system's errno or
// the file's own fault). The status line shows the last one that has news; the windows word
// it (src/ui/outcometext.cpp), so no sentence is made or read back here.
#include "core/filecontext.h"

#include <string>

namespace quorlyn {

// The commands that write the current list; each step of Undo and Redo comes from one.
enum class ListStepKind {
    AddName,
    DeleteName,
    RenameName,
    AddAlias,
    DeleteAlias,
    RenameAlias,
    Save,
    Fields,
    Layout,
    MergeDuplicates,
};

enum class Happened {
    Nothing,              // no news: the status line is empty
    ReadFailed,           // the list at path (or dir.dat) could not be read completely: fault
    NotSavedYet,          // path is the list New started, not written yet
    SaveFailed,           // path could not be written: fault
    NoListToOpen,         // Open with nothing in the List box
    NoListToSave,         // Save with no list open (the closing question's): nothing written
    UnusableLayoutRecord, // Open of path stopped at line count: a width there is no number
    UnusableColorRecord,  // Open of path stopped at line count: a color there is no number
    LayoutRecordNotSaved, // Save of path refused: Open stopped at line count, a layout record
    ColorRecordNotSaved,  // Save of path refused: Open stopped at line count, a color record
    SavedWhatWasRead,     // Save As wrote path with the count names read of detail, which
                          // ends early
    ListFull,             // Add Name: the list holds count names, none of them free
    AliasesFull,          // Add Alias: the name detail has count aliases, none of them free
    FieldsNotStored,      // Save wrote the list, but no name of it is chosen for the fields
    TypedFieldsFirst,     // Undo or Redo would throw away field texts typed and not saved
    NoPrinter,            // Print with no printer set up
    NoDefaultPrinter,     // Print with printers set up but none of them the default
    PrintFailed,          // the printer failed, for the reason printFault
    StepUnreadable,       // Undo or Redo of step: path could not be read: fault
    StepChangedOutside,   // Undo or Redo of step: path holds what another program wrote
    StepNotSaved,         // Undo or Redo of step: path could not be written: fault
    NotPasted,            // a paste held character, which a list cannot keep
    NotTyped,             // a key or an input method would type character, which a list cannot keep
    NotANumber,           // Layout's box of field count, column holds detail, which is no number
    NotAListFile,         // a file dropped on the window is no list (*.lst): path, not opened
    // News of a command that went through, told briefly.
    Done,               // step changed the list as asked
    Undone,             // Undo (Redo when redo) of step went through
    Found,              // a search found count
    TypedFieldsDropped, // the fields typed for the name detail ("" for none) were not saved
    Merged,             // count slots of the name detail were merged into one
    ChangedSinceRead,   // a merge of duplicates refused: the list changed since they were read
    NowTwice,           // Add Name or Add Alias of step put detail in, which the list now
                        // holds count times
};

// Why the printer failed, as the printer side found it; the windows word it.
struct PrintFault {
    enum class Kind {
        None,        // no fault (or none the printer could say)
        NotStarted,  // the document could not be started
        NoNewPage,   // a new page could not be started
        NotFinished, // the document could not be finished
        Error,       // the printer reported an error
        NotSetUp,    // printer is not set up any more
        Stopped,     // printer is stopped
        Refused,     // the spooler did not take the job; systemText is its own reason, if any
    };
    Kind kind = Kind::None;
    std::string printer;    // NotSetUp, Stopped
    std::string systemText; // Refused: as the spooler gave it
    bool none() const { return kind == Kind::None; }
    bool operator==(const PrintFault&) const = default;
};

struct Outcome {
    Happened what = Happened::Nothing;
    std::string path; // resolved
    Fault fault;
    ListStepKind step = ListStepKind::Save; // the Step... outcomes
    bool redo = false;                      // the Step... outcomes: Redo rather than Undo
    char32_t character = 0;                 // NotPasted, NotTyped
    std::string detail;                     // AliasesFull, NotANumber, NowTwice
    PrintFault printFault;                  // PrintFailed
    int count = 0;                          // a line, or how many
    int column = 0; // NotANumber: 1 the label's width, 2 the text box's width

    bool none() const { return what == Happened::Nothing; }
    // Whether it tells of a command that went through: nothing went wrong.
    bool success() const {
        return what == Happened::Nothing || what == Happened::Done || what == Happened::Undone ||
               what == Happened::Found || what == Happened::TypedFieldsDropped ||
               what == Happened::NowTwice || what == Happened::Merged;
    }
    // Whether it tells of a list that could not be read (a read that works takes it back).
    bool failedRead() const {
        return what == Happened::ReadFailed || what == Happened::NotSavedYet;
    }
    bool operator==(const Outcome&) const = default;

    static Outcome about(Happened what, std::string path = {}) {
        Outcome o;
        o.what = what;
        o.path = std::move(path);
        return o;
    }
    static Outcome readFailed(std::string path, Fault fault) {
        Outcome o = about(Happened::ReadFailed, std::move(path));
        o.fault = std::move(fault);
        return o;
    }
    static Outcome saveFailed(std::string path, Fault fault) {
        Outcome o = about(Happened::SaveFailed, std::move(path));
        o.fault = std::move(fault);
        return o;
    }
    // A write: no news when it went through.
    static Outcome of(const WriteResult& written) {
        return written.ok ? Outcome{} : saveFailed(written.path, written.fault);
    }
    static Outcome done(ListStepKind step) {
        Outcome o = about(Happened::Done);
        o.step = step;
        return o;
    }
    static Outcome nowTwice(ListStepKind step, std::string text, int count) {
        Outcome o = done(step);
        o.what = Happened::NowTwice;
        o.detail = std::move(text);
        o.count = count;
        return o;
    }
    static Outcome found(int count) {
        Outcome o = about(Happened::Found);
        o.count = count;
        return o;
    }
    static Outcome ofStep(Happened what, ListStepKind step, bool redo, std::string path,
                          Fault fault = {}) {
        Outcome o = about(what, std::move(path));
        o.fault = std::move(fault);
        o.step = step;
        o.redo = redo;
        return o;
    }
};

} // namespace quorlyn
