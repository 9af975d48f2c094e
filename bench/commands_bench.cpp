// SPDX-License-Identifier: GPL-3.0-or-later
// Whole main-window commands, reading, changing and safely writing the list, against the least
// any such command must do: one plain read of the file and one safe write of it.
#include "biglist.h"
#include "ratios.h"

#include "app/aliascommands.h"
#include "app/filecommands.h"
#include "app/listhistory.h"
#include "app/namecommands.h"
#include "core/listfile.h"
#include "core/workdir.h"
#include "support/tempdir.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace quorlyn::bench {
namespace {

ListData withFreeAlias(ListData list) {
    list.slot(1).setAlias(kAliasCount, "");
    return list;
}

struct Scene {
    testing::TempDir dir;
    FileContext ctx{dir.str()};
    ListData list;
    std::string bytes;
    MainWindowState w;

    // The list of that many full names, but for the last alias of the first name, which is
    // left free for Add Alias.
    explicit Scene(int names) : list(withFreeAlias(benchList(names))), bytes(encodeList(list)) {
        writeWorkingDirectory(ctx, withSeparator(dir.str()));
        restore();
        w.setListName("big.lst");
    }
    // Puts the list back as it was, unmeasured, for a command that changed it; safely, so that
    // no write-back of it is left for the measured command to wait on.
    void restore() const { replaceFile(ctx, "big.lst", bytes); }
};

// One plain read of the file and one safe write of the same bytes: the least any command
// that changes the list does.
void readAndSafeWrite(Scene& s) {
    const ReadResult r = readFile(s.ctx, s.dir / "big.lst", kMaxListFileBytes);
    const WriteResult written = replaceFile(s.ctx, s.dir / "big.lst", r.bytes);
    if (!written) s.w.status = Outcome::of(written);
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Every iteration times the command and, beside it, the baseline, each starting from the same
// file put back unmeasured (a safe write just before, whose replaced file is still being let
// go); which goes first alternates. So both meet the disk in the same state, a flush that
// takes longer for a while slows both alike, and the ratio compares the work alone. The
// iteration's time is the command's; the counter `baseline` is the baseline's, per iteration.
void runCommand(benchmark::State& state, const std::function<void(Scene&)>& prepare,
                const std::function<void(Scene&)>& command) {
    Scene s(static_cast<int>(state.range(0)));
    double baselineSeconds = 0;
    bool baselineFirst = false;
    auto timeBaseline = [&] {
        s.restore();
        const auto start = std::chrono::steady_clock::now();
        readAndSafeWrite(s);
        baselineSeconds += secondsSince(start);
    };
    for (auto _ : state) {
        if (baselineFirst) timeBaseline();
        s.restore();
        prepare(s);
        const auto start = std::chrono::steady_clock::now();
        command(s);
        state.SetIterationTime(secondsSince(start));
        if (!baselineFirst) timeBaseline();
        baselineFirst = !baselineFirst;
    }
    state.counters["baseline"] =
        benchmark::Counter(baselineSeconds, benchmark::Counter::kAvgIterations);
    if (!s.w.status.none())
        state.SkipWithError(("the command did not go through: " + s.w.status.path + " (" +
                             std::to_string(static_cast<int>(s.w.status.what)) + ")")
                                .c_str());
    state.counters["file_bytes"] = static_cast<double>(s.bytes.size());
}

// Adds a name (on the full list there is no free slot: it reads, refreshes and writes all the
// same).
void BM_addName(benchmark::State& state) {
    runCommand(
        state, [](Scene& s) { s.w.setNameText("Zed Newcomer"); },
        [](Scene& s) {
            addName(s.w, s.ctx);
            // On the full list the status line says so; the command went through.
            if (s.w.status.what == Happened::ListFull) s.w.status = {};
        });
}

// Adds an alias to the first name, in its one free alias slot.
void BM_addAlias(benchmark::State& state) {
    runCommand(
        state,
        [](Scene& s) {
            s.w.setNameText(s.list.slot(1).name);
            s.w.setAliasText("Zed's new alias");
        },
        [](Scene& s) { addAlias(s.w, s.ctx); });
}

// Deletes the first alias of the first name.
void BM_deleteAlias(benchmark::State& state) {
    runCommand(
        state,
        [](Scene& s) {
            s.w.setNameText(s.list.slot(1).name);
            s.w.setAliasText(std::string(s.list.slot(1).alias(1)));
        },
        [](Scene& s) { deleteAlias(s.w, s.ctx); });
}

// Saves the list with the window's appearance and the first name's fields.
void BM_save(benchmark::State& state) {
    runCommand(
        state, [](Scene& s) { s.w.chooseName(s.list.slot(1).name); },
        [](Scene& s) { saveCurrentList(s.w, s.ctx); });
}

// Undoes Save of the first name's fields: the file is checked, written back and shown with the
// name chosen. The step is recorded as Save leaves it, but without a write of its own, so the
// measured Undo meets the file system just as the baseline does.
void BM_undo(benchmark::State& state) {
    ListHistory history;
    std::string path, before; // the list before the Save: one field not saved yet
    runCommand(
        state,
        [&](Scene& s) {
            if (before.empty()) {
                ListData unsaved = s.list;
                unsaved.slot(1).setField(9, "before Save");
                path = s.ctx.resolve(s.dir / "big.lst");
                before = encodeList(unsaved);
            }
            history.clear();
            s.w.chooseName(s.list.slot(1).name);
            history.record(ListStepKind::Save, path, before, s.bytes, s.list.slot(1).name,
                           s.list.slot(1).name);
        },
        [&](Scene& s) {
            SavedFields saved; // nothing typed
            saved.take(s.w);
            // An Undo that finds nothing to undo says so, as one that fails does.
            if (!history.undo(s.w, s.ctx, saved) && s.w.status.none())
                s.w.status = Outcome::ofStep(Happened::StepChangedOutside, ListStepKind::Save,
                                             false, s.dir / "big.lst");
        });
}

BENCHMARK(BM_addName)->ArgsProduct({kNamesFilled})->UseManualTime()->MinTime(0.5);
BENCHMARK(BM_addAlias)->ArgsProduct({kNamesFilled})->UseManualTime()->MinTime(0.5);
BENCHMARK(BM_deleteAlias)->ArgsProduct({kNamesFilled})->UseManualTime()->MinTime(0.5);
BENCHMARK(BM_save)->ArgsProduct({kNamesFilled})->UseManualTime()->MinTime(0.5);
BENCHMARK(BM_undo)->ArgsProduct({kNamesFilled})->UseManualTime()->MinTime(0.5);

// Aimed at 2 times: Add Name on the full list takes 2.1 to 2.3 (it also fills the alias box
// with all 10,000 aliases), the others 1.4 to 1.8, on a disk. The limits leave room for a busy
// machine.
const bool registered = [] {
    addRatio({"Add Name", "BM_addName", "BM_addName.baseline", 3.0});
    addRatio({"Add Alias", "BM_addAlias", "BM_addAlias.baseline", 3.0});
    addRatio({"Delete Alias", "BM_deleteAlias", "BM_deleteAlias.baseline", 3.0});
    addRatio({"Save", "BM_save", "BM_save.baseline", 3.0});
    addRatio({"Undo", "BM_undo", "BM_undo.baseline", 3.0});
    return true;
}();

} // namespace
} // namespace quorlyn::bench
