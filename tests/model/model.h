// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a user sees and what the disk holds, after each action, as the program's rules say:
// a list written out by an encoder of its own (the file format as documented, nothing taken
// from the program), the window's texts, items, look and status, and the files of the three
// folders. The window test runs the same actions on the real main window and compares.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quorlyn::model {

constexpr int kSlots = 100;
constexpr int kAliases = 100;
constexpr int kFields = 9;

// In stored bytes, the folder the test runs in (the process's current directory); the model
// knows folders only by their names below it.
inline const std::string kRoot = "@ROOT@";

struct Slot {
    std::string name;
    std::array<std::string, kAliases> aliases{};
    std::array<std::string, kFields> fields{};
};

struct LayoutRecord {
    std::string labelWidth; // as written in the file
    std::string textboxWidth;
    std::string caption;
};

struct List {
    std::array<Slot, kSlots> slot{};
    std::array<LayoutRecord, kFields> layout{};
    std::array<std::string, 5> colors{}; // as written: label back, label text, back, box back, box text
};

// The look a new list gets, as numbers the window holds.
struct Look {
    std::array<std::string, kFields> captions{};
    std::array<float, kFields> labelWidth{};
    std::array<float, kFields> textboxWidth{};
    std::array<std::int32_t, 5> colors{};
    bool operator==(const Look&) const = default;
};

Look defaultLook();
// The window's look at start, before any list: the text boxes in the system's window colors.
Look startLook();
// A list with no names and the default look, written as Save writes a window's numbers.
List freshList();
// A width item as written (a number, or a quoted text) as the window takes it.
float widthOf(const std::string& item);
// The look of a list file as a window applies it.
Look lookOf(const List& list);
// The look of a window written into a list, as Save writes it.
void putLook(const Look& look, List& list);

// A single-precision width as Save writes it: 7 significant digits, no trailing zeros.
std::string widthText(float width);
// UTF-8 text (the window's) to the list's code page; only characters a list can keep.
std::string toCodePage(const std::string& utf8);
// Whether a list can keep every character of a UTF-8 text.
bool carriable(const std::string& utf8);
// The bytes of a list file: 11,010 records, CR LF each.
std::string encode(const List& list);
// dir.dat naming FOLDER ("" the current directory, by its full path) or empty (after New).
std::string dirDatFor(const std::optional<std::string>& folder);

// A path of the model: a folder below the root ("" the root itself) and a file name.
std::string join(const std::string& folder, const std::string& name);
// The list file a list name stands for: ".lst" added unless it ends so.
std::string listFileName(const std::string& listName);

enum class Status {
    Nothing,
    ReadFailed,
    NotSavedYet,
    SaveFailed,
    ListFull,
    AliasesFull,
    FieldsNotStored,
    NotTyped,
    NotPasted,
    NotANumber,
    TypedFieldsFirst,
    StepUnreadable,
    StepChangedOutside,
    SavedWhatWasRead,
    NoListToSave,
    Done,               // the command changed the list as asked
    Undone,             // Undo or Redo went through
    TypedFieldsDropped, // the command threw away fields typed and not saved
    NowTwice,           // Add Name or Add Alias put in a text the list held already
    Unknown, // the model does not say (an open fault the rules have no outcome for yet)
};
const char* statusName(Status s);

struct File {
    File() = default;
    File(std::string b, std::optional<List> l) : bytes(std::move(b)), list(std::move(l)) {}
    std::string bytes;        // kRoot stands for the root folder's path
    std::optional<List> list; // when the bytes are a whole list
    // A list cut short at a line end: the list it was, and how many records are left.
    std::optional<List> cutFrom;
    std::size_t records = 0;
    // What a read of a list cut short gets: the records left, fresh ones after them.
    List partial() const;
};

enum class ReadKind { Whole, Missing, EndsEarly, Unreadable };

// The commands that write the list, each a step Undo takes back.
enum class StepKind { AddName, DeleteName, RenameName, AddAlias, DeleteAlias, RenameAlias, Save,
                      Fields, Layout };

struct HistoryStep {
    StepKind kind;
    std::string path;
    File before, after;
    std::string nameBefore, nameAfter;
};

struct History {
    std::vector<HistoryStep> done, undone;
    void clear() { done.clear(), undone.clear(); }
};

struct Window {
    std::string listName;
    std::string folder; // where the window's list lies, kept from the moment it became current
    std::vector<std::string> nameItems, aliasItems;
    std::string nameText, aliasText;
    int nameCurrent = -1, aliasCurrent = -1; // the item the box shows, for Up and Down
    std::array<std::string, kFields> fields{};
    std::array<std::string, kFields> savedFields{}; // what the file holds for the chosen name
    std::string savedName;                          // the name they were taken for
    Look look = startLook();
    bool newUnsaved = false; // New started it and nothing has written it yet
    bool seen = false;       // the window read it whole or wrote it since it became current
    Status status = Status::Nothing;
    std::string statusPath; // ReadFailed, SaveFailed: the list named
};

struct Model {
    std::map<std::string, File> files; // by path below the root; dir.dat too
    std::set<std::string> unreadable;  // lists the system refuses to open
    Window win;
    History history;

    ReadKind read(const std::string& path) const;
    std::string windowPath() const { return join(win.folder, listFileName(win.listName)); }
    void write(const std::string& path, const List& list);
    // The boxes differ from what the file holds for the name, and are not all empty.
    bool unsavedTyping() const {
        if (win.fields == win.savedFields) return false;
        for (const auto& f : win.fields)
            if (!f.empty()) return true;
        return false;
    }
    // The status bar's "Fields not saved".
    bool fieldsNotSaved() const { return win.fields != win.savedFields; }
    // The folder dir.dat names, when it names one.
    std::optional<std::string> dirDatFolder() const;
    // The box's current item after its text or items changed: the one it had when it still
    // shows its text, else the first item of that text, else none.
    static int entryOf(const std::vector<std::string>& items, const std::string& text, int current);
    void pointBoxes();
};

// The folders and lists the test starts with.
Model initialModel();

} // namespace quorlyn::model
