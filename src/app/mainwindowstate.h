// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window shows, by control, and the rules that tie its command states to the
// texts of txtListName, cmbName and cmbAlias. The Qt window renders this and forwards events.
#include "app/outcome.h"
#include "core/listdata.h"
#include "app/textlist.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorlyn {

// The 22 commands whose enabled flags buttonenable sets, named like their controls.
enum class Control {
    // the ten list commands
    menuClose,
    menuSave,
    menuSaveAs,
    menuSaveAsText,
    menuPrint,
    menuColors,
    menuFields,
    menuLayout,
    menuListInfo,
    menuSearch,
    // the six name commands
    menuAddName,
    menuDeleteName,
    menuRenameName,
    cmdNameAdd,
    cmdDeleteName,
    cmdRenameName,
    // the six alias commands
    menuAddAlias,
    menuDeleteAlias,
    menuRenameAlias,
    cmdAddAlias,
    cmdDeleteAlias,
    cmdRenameAlias,
};
constexpr int kControlCount = 22;
constexpr std::array<Control, 10> kListCommands = {
    Control::menuClose,    Control::menuSave,   Control::menuSaveAs, Control::menuSaveAsText,
    Control::menuPrint,    Control::menuColors, Control::menuFields, Control::menuLayout,
    Control::menuListInfo, Control::menuSearch};
constexpr std::array<Control, 6> kNameCommands = {Control::menuAddName,    Control::cmdNameAdd,
                                                  Control::menuDeleteName, Control::cmdDeleteName,
                                                  Control::menuRenameName, Control::cmdRenameName};
constexpr std::array<Control, 6> kAliasCommands = {
    Control::menuAddAlias,   Control::cmdAddAlias,     Control::menuDeleteAlias,
    Control::cmdDeleteAlias, Control::menuRenameAlias, Control::cmdRenameAlias};


// How the list a window shows became current.
enum class ListSwitch {
    New,     // New: a list still to be made, in the current directory (dir.dat holds "")
    Opened,  // Open, or the list given at start (also when it stopped at a record)
    SavedAs, // Save As wrote the list under the name shown
    Typed,   // another list name typed
    Closed,  // no list
};

// The five colors the window shows, each applied to its whole group of controls.
struct WindowColors {
    std::int32_t labelBack = syscolor::ButtonFace; // the twelve labels
    std::int32_t labelText = syscolor::ButtonText;
    std::int32_t back = kWhite;                  // frmMain
    std::int32_t textboxBack = syscolor::Window; // txtListName, txtField1..9
    std::int32_t textboxText = syscolor::WindowText;
    bool operator==(const WindowColors&) const = default;
};

// One of the nine field rows: lblField i and txtField i. Widths and the left edge are in
// layout units, single precision, kept exactly as set.
struct FieldRow {
    std::string caption;
    float labelWidth = 0;
    std::string text;
    float textboxWidth = 0;
    float textboxLeft = 0;
    bool operator==(const FieldRow&) const = default;
};

// Where the text boxes start; the default captions and widths are the list's (listdata.h).
constexpr float kTextboxLeft = 1199.129f;

class MainWindowState {
  public:
    // The state at start: no list, empty boxes, default captions and widths, only
    // New, Open, Exit and the Help menu enabled.
    MainWindowState();

    // The three texts that drive the command states. Setting one to a different text is a
    // Change of its control, which runs buttonenable.
    const std::string& listName() const { return listName_; }
    void setListName(std::string text);
    const std::string& nameText() const { return nameText_; }
    void setNameText(std::string text);
    const std::string& aliasText() const { return aliasText_; }
    void setAliasText(std::string text);

    // Items of the two combo boxes, in the order added. Clearing the items also empties the
    // box's text (a Change when it was not empty).
    const TextList& nameItems() const { return nameItems_; }
    void addNameItem(std::string_view item) { nameItems_.push_back(item); }
    void clearNameItems();
    const TextList& aliasItems() const { return aliasItems_; }
    void addAliasItem(std::string_view item) { aliasItems_.push_back(item); }
    void clearAliasItems();
    // Clears the alias items, then adds these, in one step.
    void setAliasItems(std::vector<std::string> items);

    // Choosing an item from a combo box's list: the item becomes the text without a Change.
    // For cmbAlias its Click runs buttonenable; for cmbName the caller runs the selection.
    void chooseName(std::string item) { nameText_ = std::move(item); }
    void chooseAlias(std::string item);

    // Field rows, numbered 1..9.
    FieldRow& field(int i) { return fields_.at(i - 1); }
    const FieldRow& field(int i) const { return fields_.at(i - 1); }

    WindowColors colors;

    bool enabled(Control c) const { return enabled_[static_cast<int>(c)]; }
    void setEnabled(Control c, bool on) { enabled_[static_cast<int>(c)] = on; }

    // What the line at the bottom of the window tells: why a file could not be read or
    // written, or nothing.
    Outcome status;

    // From New until the list is first written by Save or Save As (or another is opened, or it
    // is closed): a missing list file is then one not saved yet rather than one gone.
    bool unsavedNewList = false;

    // This window read the current list file whole, or wrote it, since the list was opened or
    // its name set: a file missing now has gone behind the window's back, and Save must not
    // put an empty list in its place. Another list name (a Change) clears it, and so does
    // every switch to another list (switchList) but to one read or written there.
    bool listSeen = false;

    // The folder of the list this window shows, kept from the moment the list became current
    // (Open, Save As, New, a list name typed), so that the window acts on its own list while
    // other windows open theirs; nothing when no folder was known then (dir.dat could not be
    // read): commands then read dir.dat, as they did before any list.
    std::optional<std::string> listFolder;

    // Why the list was not read whole though its file was: Open stopped at a record whose width
    // or color the window cannot take. Save then does not write the window's look over a list
    // it did not show whole. Nothing when it was read whole.
    Outcome notShownWhole;

    // Changes whenever the window switches lists (switchList): what the window keeps for a
    // list beside this state (Undo's history) follows it. lastSwitch says how it switched.
    std::uint64_t listSerial = 0;
    ListSwitch lastSwitch = ListSwitch::Closed;

    // Sets the enabled flags from the three texts, in five steps (later steps override).
    void buttonenable();

    bool operator==(const MainWindowState&) const = default;

  private:
    std::string listName_;
    std::string nameText_;
    std::string aliasText_;
    TextList nameItems_;
    TextList aliasItems_;
    std::array<FieldRow, kFieldCount> fields_{};
    std::array<bool, kControlCount> enabled_{};
};

// The default captions, label and text box widths and left edges (New and Close).
void applyDefaultLayout(MainWindowState& w);
// The colors New and Close apply: system button face and text for the labels, white window
// and text boxes, button text in the text boxes.
WindowColors defaultColors();

} // namespace quorlyn
