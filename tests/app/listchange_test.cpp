// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that change the list, Save and the renames included, read dir.dat and the list
// once each (dir.dat not at all once the window keeps its list's folder), and keep their step.
#include "app/aliascommands.h"
#include "app/currentlist.h"
#include "app/filecommands.h"
#include "app/fieldsdialog.h"
#include "app/layoutdialog.h"
#include "app/listchange.h"
#include "app/namecommands.h"
#include "core/systemcalls.h"

#include "listfixture.h"

#include <functional>
#include <map>
#include <string>

namespace quorlyn {
namespace {

using testing::listOf;
using testing::readBytes;

// Counts, for each file name, how many times a descriptor opened on it was read from.
class CountingReads : public SystemCalls {
  public:
    // A descriptor is entered under the last part of its path, and a path without a slash is
    // entered whole, since rfind then gives npos and npos + 1 wraps to 0. A failed open has no
    // descriptor and leaves no entry.
    int openat(int dirfd, const char* path, int flags, mode_t mode) override {
        const int fd = SystemCalls::openat(dirfd, path, flags, mode);
        if (fd >= 0) {
            const std::string p(path);
            open_[fd] = {p.substr(p.rfind('/') + 1), false};
        }
        return fd;
    }
    // Only the first read of each descriptor counts, so a file read in several pieces still counts
    // once, while opening and reading it again counts twice. A descriptor opened only for writing
    // adds nothing.
    ssize_t read(int fd, void* buf, std::size_t count) override {
        if (auto it = open_.find(fd); it != open_.end() && !it->second.read) {
            it->second.read = true;
            ++reads[it->second.name];
        }
        return SystemCalls::read(fd, buf, count);
    }
    // The entry goes with its descriptor because the system hands out freed numbers again; a later
    // descriptor that did not come through openat would otherwise count under the old name.
    int close(int fd) override {
        open_.erase(fd);
        return SystemCalls::close(fd);
    }
    // Looking up a name that was never read gives 0, which is what the cases with a kept folder
    // expect for dir.dat.
    std::map<std::string, int> reads;

  private:
    struct Open {
        std::string name;
        bool read;
    };
    std::map<int, Open> open_;
};

TEST(ChangeCurrentList, EachCommandReadsDirDatAndTheListOnceAndKeepsItsStep) {
    using Run = std::function<void(MainWindowState&, const FileContext&, ListHistory*)>;
    const std::pair<const char*, Run> commands[] = {
        {"Add Name", [](auto& w, auto& ctx, auto* h) { addName(w, ctx, h); }},
        {"Delete Name", [](auto& w, auto& ctx, auto* h) { deleteName(w, ctx, h); }},
        {"Add Alias", [](auto& w, auto& ctx, auto* h) { addAlias(w, ctx, h); }},
        {"Delete Alias", [](auto& w, auto& ctx, auto* h) { deleteAlias(w, ctx, h); }},
        {"Fields OK",
         [](auto& w, auto& ctx, auto* h) {
             FieldsDialog d;
             d.txtNewValues[0] = "Handle";
             d.ok(ctx, w, h);
         }},
        {"Layout OK",
         [](auto& w, auto& ctx, auto* h) {
             // The label size is set after defaults(), so 1000 is what ok() sees whatever
             // defaults() put there.
             LayoutDialog d;
             d.defaults();
             d.txtLabelSize[0] = "1000";
             d.ok(ctx, w, h);
         }},
        {"Rename Name", [](auto& w, auto& ctx, auto* h) { renameName(w, ctx, "Anne", h); }},
        {"Rename Alias", [](auto& w, auto& ctx, auto* h) { renameAlias(w, ctx, "anna", h); }},
        {"Save",
         [](auto& w, auto& ctx, auto* h) {
             // The typed text gives Save something new to write; the loop below demands that the
             // file's bytes change.
             w.field(1).text = "typed";
             saveCurrentList(w, ctx, h);
         }},
    };
    // Nine commands run in both settings, each of the 18 cases with its own window, folder and
    // history.
    for (const bool keptFolder : {false, true}) {
        for (const auto& [title, run] : commands) {
            SCOPED_TRACE(std::string(title) + (keptFolder ? ", folder kept" : ", folder from dir.dat"));
            testing::CommandWindow t;
            ListData list = listOf({"Ann", "Bob"});
            list.slot(1).setAlias(1, "annie");
            // Ann already has "annie", which the delete and rename commands need to find; Add
            // Alias gets the new "anna". The title is compared as a string because comparing two
            // char pointers would compare addresses.
            t.show(list, "Ann", title == std::string("Add Alias") ? "anna" : "annie");
            // A window that opened its list keeps the folder; one given only a name reads
            // dir.dat.
            if (keptFolder) switchList(t.w, ListSwitch::Opened, t.directory);
            const std::string before = readBytes(t.file());
            // The counter is created after show() and used only by the command's own context, so
            // neither the setup nor the checks add to its counts.
            CountingReads sys;
            const FileContext ctx(t.dir.str(), sys);
            ListHistory history;
            run(t.w, ctx, &history);
            EXPECT_TRUE(t.w.status.success());
            EXPECT_EQ(sys.reads["dir.dat"], keptFolder ? 0 : 1);
            // One read must be enough even though a history is passed in to keep the step.
            EXPECT_EQ(sys.reads["Friends.lst"], 1);
            // Stops the test here, as the step and undo checks below would mean nothing for a
            // command that wrote nothing.
            ASSERT_NE(readBytes(t.file()), before);
            EXPECT_EQ(history.undoSteps(), 1u);
            SavedFields saved;
            saved.take(t.w);
            EXPECT_TRUE(history.undo(t.w, t.ctx, saved));
            EXPECT_EQ(readBytes(t.file()), before);
        }
    }
}

// A change that stops writes nothing and keeps no step; a write that fails keeps none either.
TEST(ChangeCurrentList, NoStepWithoutAWrite) {
    testing::CommandWindow t;
    t.show(listOf({"Ann"}), "Ann");
    const std::string bytes = readBytes(t.file());
    ListHistory history;
    // The list is altered before stopping, so the check of the bytes shows that edits in memory
    // are dropped when no outcome is returned.
    const auto stop = [](ListData& list, MainWindowState&) -> std::optional<Outcome> {
        list.slot(1).name = "changed, but not to be written";
        return std::nullopt;
    };
    EXPECT_EQ(changeCurrentList(t.w, t.ctx, &history, ListStepKind::AddName, stop),
              ListChangeEnd::Stopped);
    EXPECT_EQ(readBytes(t.file()), bytes);
    EXPECT_FALSE(history.canUndo());

    t.writeProtect();
    const MainWindowState shown = t.w;
    // This change edits the window as well as the list, so the failed write has something to put
    // back in both.
    const auto change = [](ListData& list, MainWindowState& w) -> std::optional<Outcome> {
        list.slot(1).name = "Anne";
        w.setNameText("Anne");
        return Outcome{};
    };
    EXPECT_EQ(changeCurrentList(t.w, t.ctx, &history, ListStepKind::RenameName, change),
              ListChangeEnd::NotWritten);
    // The expected window is the one from before the change with only its status replaced: the
    // name box must read "Ann" again, not "Anne".
    MainWindowState putBack = shown;
    putBack.status = couldNotSave(t.file(), EACCES);
    EXPECT_EQ(t.w, putBack);
    EXPECT_FALSE(history.canUndo());
}

} // namespace
} // namespace quorlyn
