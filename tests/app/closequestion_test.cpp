// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/closequestion.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quorlyn {
namespace {

using Answer = UnsavedFieldsAnswer;

// Every way closing can go: whether the fields were saved, what the user answers, whether
// the save then goes through.
TEST(CloseQuestion, AsksOnlyForUnsavedFieldsAndClosesOnlyWhenNothingIsLost) {
    struct Case {
        const char* what;
        bool unsaved;
        std::optional<Answer> answer; // nothing: must not be asked
        // This matters only in rows that answer Save, since the save callback is expected to run
        // in no other row.
        bool saveGoesThrough;
        bool saves;
        bool closes;
    };
    const std::vector<Case> cases = {
        {"fields saved", false, std::nullopt, true, false, true},
        {"Discard", true, Answer::Discard, true, false, true},
        {"Cancel", true, Answer::Cancel, true, false, false},
        {"Save", true, Answer::Save, true, true, true},
        {"Save that fails", true, Answer::Save, false, true, false},
    };
    for (const Case& c : cases) {
        MainWindowState w;
        SavedFields saved;
        // The snapshot comes before the edit, so in the unsaved rows field 3 reads "1.80 m" while
        // the snapshot still has it empty.
        saved.take(w);
        if (c.unsaved) w.field(3).text = "1.80 m";
        int asked = 0, saves = 0;
        const bool closes = mayCloseMainWindow(
            saved, w,
            [&] {
                ++asked;
                // A question that should not come is answered too, so the row fails on the count
                // instead of reading an empty optional.
                return c.answer.value_or(Answer::Cancel);
            },
            [&] {
                ++saves;
                // The callback returns nothing, so a save shows its success only through the new
                // snapshot; a failed one leaves the old snapshot in place.
                if (c.saveGoesThrough) saved.take(w);
            });
        EXPECT_EQ(asked, c.answer ? 1 : 0) << c.what;
        EXPECT_EQ(saves, c.saves ? 1 : 0) << c.what;
        EXPECT_EQ(closes, c.closes) << c.what;
        EXPECT_EQ(w.field(3).text, c.unsaved ? "1.80 m" : "") << c.what;
    }
}

} // namespace
} // namespace quorlyn
