// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fieldsdialog.h"

#include "core/codepage.h"
#include "formatfixture.h"
#include "support/outcomes.h"

#include <sys/stat.h>

namespace quorlyn {
namespace {

using testing::busyListData;
using testing::layoutLine;
using testing::linesOf;
using testing::readBytes;

using Names = std::array<std::string, 9>;
// Entry 0 belongs to field 1, so code that counts fields from 1 to 9 reads entry i - 1.
const Names kDefaults = {"Nickname", "Age",      "Height", "Phone #",  "Email",
                         "Location", "Comments", "Other",  "Chat Type"};
// Each entry tries one way a name could be altered on its route to the file: empty, with a comma
// inside, with outer spaces, with a letter outside ASCII. Two entries equal their defaults.
const Names kTyped = {"",         "Years, months", " lead",    "trail ",
                      "  both  ", "Caf\xC3\xA9",   "Comments", "x",
                      "Chat Type"};

class Fields : public testing::FormatTest {
  protected:
    Names captions() const {
        Names n;
        for (int i = 1; i <= 9; ++i)
            n[i - 1] = w.field(i).caption;
        return n;
    }
};

TEST_F(Fields, AFreshDialogShowsTheDefaultNamesAndLoadTheStoredOnes) {
    FieldsDialog d;
    EXPECT_EQ(d.txtNewValues, kDefaults);

    ListData list = newListData();
    for (int i = 1; i <= 9; ++i)
        list.layout(i).fieldName = kTyped[i - 1];
    useList(list);
    // Set after the list is stored, so a load that took its names from the window instead of the
    // file would show this text as the first name.
    w.field(1).caption = "on the window only";
    d.load(ctx, w);
    EXPECT_EQ(d.txtNewValues, kTyped);
    d.defaults();
    EXPECT_EQ(d.txtNewValues, kDefaults);
}

TEST_F(Fields, OkStoresTheNamesAsTypedAndEverythingElseAsRead) {
    useList(busyListData());
    const std::vector<std::string> before = linesOf(readBytes(listPath()));
    w.colors.back = 0x00FF00; // painted by Colors, not saved: not written by this OK
    w.field(3).text = "typed on the window";

    FieldsDialog d;
    // The dialog is not loaded first, so ok has to read the rest of the list from the file itself.
    d.txtNewValues = kTyped;
    EXPECT_EQ(d.ok(ctx, w), DialogEnd::Close);
    EXPECT_EQ(captions(), kTyped);
    EXPECT_EQ(w.field(3).text, "typed on the window");
    EXPECT_EQ(w.colors.back, 0x00FF00);
    EXPECT_TRUE(w.status.success());

    const std::vector<std::string> after = linesOf(readBytes(listPath()));
    // This has to stop the test on a mismatch, because the loops below index both vectors with the
    // same number.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t k = 0; k < before.size(); ++k) {
        if (k >= layoutLine(1) && k <= layoutLine(9)) continue;
        EXPECT_EQ(after[k], before[k]) << "line " << k + 1;
    }
    // The two width items of each layout record stay byte for byte; the name follows them.
    for (int i = 1; i <= 9; ++i) {
        const std::string& old = before[layoutLine(i)];
        // The search starts one character before the closing quote and so finds the opening one.
        // For 854.379,614.553,"Age" of 21 characters it starts at 19 and finds 16, which leaves
        // 854.379,614.553, with its last comma.
        const std::string widths = old.substr(0, old.rfind('"', old.size() - 2));
        EXPECT_EQ(after[layoutLine(i)], widths + '"' + utf8ToCp1252(kTyped[i - 1]) + '"');
    }
    const ListData reread = reload();
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(reread.layout(i).fieldName, kTyped[i - 1]);
}

TEST_F(Fields, DefaultsThenOkRestoresTheDefaultNamesEverywhere) {
    ListData list = busyListData();
    for (int i = 1; i <= 9; ++i)
        list.layout(i).fieldName = "renamed";
    useList(list);
    // The window is renamed as well as the file, so both have to be put back for the test to pass.
    for (int i = 1; i <= 9; ++i)
        w.field(i).caption = "renamed";
    FieldsDialog d;
    d.load(ctx, w);
    d.defaults();
    EXPECT_EQ(d.ok(ctx, w), DialogEnd::Close);
    EXPECT_EQ(captions(), kDefaults);
    const ListData reread = reload();
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(reread.layout(i).fieldName, kDefaults[i - 1]);
    // Only the nine names may differ from the stored list, and comparing all bytes also covers
    // every other record.
    ListData expected = list;
    for (int i = 1; i <= 9; ++i)
        expected.layout(i).fieldName = kDefaults[i - 1];
    EXPECT_EQ(readBytes(listPath()), encodeList(expected));
}

TEST_F(Fields, OkChangesNothingWhenTheListCannotBeRead) {
    FieldsDialog d;
    d.txtNewValues = kTyped;
    const MainWindowState before = w;
    EXPECT_EQ(d.ok(ctx, w), DialogEnd::StayOpen); // no dir.dat
    expectOnlyToldOfTheRead(before);
    useUnsavedList();
    const MainWindowState named = w;
    EXPECT_EQ(d.ok(ctx, w), DialogEnd::StayOpen); // never saved
    expectOnlyToldOfTheRead(named);
    EXPECT_FALSE(testing::exists(listPath()));

    // A list cut short is not written back half empty.
    useList(busyListData());
    const std::string whole = readBytes(listPath());
    testing::writeBytes(listPath(), whole.substr(0, whole.size() / 2));
    EXPECT_EQ(d.ok(ctx, w), DialogEnd::StayOpen);
    EXPECT_EQ(w.status, couldNotRead(listPath(), FaultKind::EndsEarly));
    // The file must still hold exactly the cut half, neither filled up nor replaced.
    EXPECT_EQ(readBytes(listPath()), whole.substr(0, whole.size() / 2));
    EXPECT_EQ(captions(), kDefaults);
}

TEST_F(Fields, AFailedWriteIsReportedAndKeepsTheDialogOpen) {
    useList(newListData());
    const std::string before = readBytes(listPath());
    // The list stays readable, so ok gets past its read and fails only at the write. That is why
    // SaveFailed is expected below and not a read fault.
    ASSERT_EQ(::chmod(listPath().c_str(), 0444), 0);
    FieldsDialog d;
    d.txtNewValues = kTyped;
    const auto shown = captions();
    EXPECT_EQ(d.ok(ctx, w), DialogEnd::StayOpen);
    EXPECT_EQ(captions(), shown); // as the file still has them
    EXPECT_EQ(readBytes(listPath()), before);
    EXPECT_EQ(w.status.what, Happened::SaveFailed);
    EXPECT_EQ(w.status.path, listPath());

    // Once the file can be written again, the next OK goes through and clears the line.
    ASSERT_EQ(::chmod(listPath().c_str(), 0644), 0);
    // The same dialog object is used again, so the typed names have to survive the failed attempt.
    EXPECT_EQ(d.ok(ctx, w), DialogEnd::Close);
    EXPECT_TRUE(w.status.success());
}

} // namespace
} // namespace quorlyn
