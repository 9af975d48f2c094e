// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/textexport.h"

#include "savedlist.h"
#include "support/outcomes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace quorlyn {
namespace {

using testing::exists;
using testing::listWithDefaultCaptions;
using testing::readBytes;
using testing::SavedList;
using testing::writeBytes;

// The heading puts two spaces on either side of each backslash, the name lines only one. Both
// kinds of line stand in quotes and end in CR LF.
const std::string kHeading =
    "\"Name  \\  Nickname  \\  Age  \\  Height  \\  Phone #  \\  Email  "
    "\\  Location  \\  Comments  \\  Other  \\  Chat Type  \\  Alias'\"\r\n";
// The length does not follow the captions: the test with an empty caption has a shorter heading
// and expects the same 121 dashes.
const std::string kRule = "\"" + std::string(121, '-') + "\"\r\n";

class SaveAsText : public SavedList {
  public:
    // The parameter only says which file to read back; the export takes its file name from the
    // list name in the window. The outcome is checked with EXPECT because ASSERT cannot be used in
    // a function that returns a value.
    std::string exported(const std::string& file = "Friends.txt") {
        const TextExportResult r = saveAsText(w, ctx);
        EXPECT_EQ(r.outcome, TextExportOutcome::Written) << r.write.fault.error;
        return readBytes(pathOf(file));
    }
};

// Empty fields keep their separators, so the six between "30" and "IRC" leave seven backslashes in
// a row. Empty aliases leave no trace: numbers 1 and 5 stand side by side, and the last one has
// its comma and space too.
TEST_F(SaveAsText, ANameWithFieldsAndAliasesByteForByte) {
    ListData d = listWithDefaultCaptions();
    NameSlot& ann = d.slot(4);
    ann.name = "Ann";
    ann.setField(1, "Annie");
    ann.setField(2, "30");
    ann.setField(9, "IRC");
    ann.setAlias(1, "A1");
    ann.setAlias(5, "Nini");
    save(d);
    EXPECT_EQ(exported(),
              kHeading + kRule +
                  "\"Ann \\ Annie \\ 30 \\  \\  \\  \\  \\  \\  \\ IRC \\ A1, Nini, \"\r\n");
}

TEST_F(SaveAsText, NoNamesGiveTheHeadingAndTheRule) {
    ListData d = listWithDefaultCaptions();
    // The slot has no name, and that alone keeps its alias and field out of the text.
    d.slot(8).setAlias(1, "left in a free slot");
    d.slot(8).setField(1, "also left");
    save(d);
    EXPECT_EQ(exported(), kHeading + kRule);
}

TEST_F(SaveAsText, NameLinesInSlotOrderWithEveryFieldSeparator) {
    ListData d = listWithDefaultCaptions();
    d.layout(3).fieldName = ""; // an empty caption leaves two separators side by side
    // Filled out of order on purpose: the lines must come as slots 2, 7 and 100.
    d.slot(7).name = "Zed";
    d.slot(2).name = "Amy";
    d.slot(2).setField(5, "amy@example.org");
    d.slot(2).setAlias(100, "last");
    d.slot(100).name = "Zoë €"; // written in the list files' code page
    save(d);
    const std::string bytes = exported();
    const std::string heading =
        "\"Name  \\  Nickname  \\  Age  \\    \\  Phone #  \\  Email  "
        "\\  Location  \\  Comments  \\  Other  \\  Chat Type  \\  Alias'\"\r\n";
    // The two characters outside ASCII become one byte each, EB and 80, where UTF-8 would take two
    // and three. Alias 100 is Amy's only one and follows the last separator directly.
    EXPECT_EQ(bytes,
              heading + kRule +
                  "\"Amy \\  \\  \\  \\  \\ amy@example.org \\  \\  \\  \\  \\ last, \"\r\n" +
                  "\"Zed \\  \\  \\  \\  \\  \\  \\  \\  \\  \\ \"\r\n" +
                  "\"Zo\xEB \x80 \\  \\  \\  \\  \\  \\  \\  \\  \\  \\ \"\r\n");
}

TEST_F(SaveAsText, FileNameIsTheListNameAsShownPlusTxt) {
    const struct {
        const char* listName;
        const char* file;
    } cases[] = {{"Friends", "Friends.txt"}, {"List.lst", "List.lst.txt"}};
    for (const auto& c : cases) {
        save(listWithDefaultCaptions(), c.listName);
        EXPECT_EQ(exported(c.file), kHeading + kRule) << c.listName;
    }
}

// A new text file is open to no more users than the list: a private list's text is private.
TEST_F(SaveAsText, TheTextFileTakesTheListsPermissions) {
    for (const mode_t mode : {0600u, 0640u}) {
        SCOPED_TRACE(mode);
        save(listWithDefaultCaptions());
        ::chmod(pathOf("Friends.lst").c_str(), mode);
        // The rule is about a new file, so the text left by the pass before has to go first. On
        // the first pass there is none, and remove() then just returns false.
        std::filesystem::remove(pathOf("Friends.txt"));
        exported();
        struct stat st {};
        ASSERT_EQ(::stat(pathOf("Friends.txt").c_str(), &st), 0);
        // The mask drops the file type bits that st_mode also carries.
        EXPECT_EQ(st.st_mode & 0777, mode);
    }
}

TEST_F(SaveAsText, ASecondExportReplacesTheFirst) {
    ListData d = listWithDefaultCaptions();
    d.slot(1).name = "Ann";
    save(d);
    exported();
    // The second text is shorter than the first, so bytes left over from the old file would show
    // at the end.
    d.slot(1).clear();
    ASSERT_TRUE(saveList(ctx, pathOf("Friends.lst"), d));
    EXPECT_EQ(exported(), kHeading + kRule);
}

TEST_F(SaveAsText, AListThatCannotBeReadWritesNothingAndSaysWhy) {
    save(listWithDefaultCaptions());
    writeBytes(pathOf("Short.lst"), "\"Ann\"\r\n");
    writeBytes(pathOf("Old.txt"), "kept");
    // An older report of another kind, which each failed read below must replace.
    w.status = couldNotSave("/earlier.lst", EIO);
    struct Case {
        const char* listName;
        bool removeDirDat;
        Fault why;
    };
    // "Old" has a text file but no list, which shows that a failed read leaves an existing export
    // alone. "Friends" is a good list that fails only for want of dir.dat; it comes last because
    // the file is not put back.
    const Case cases[] = {
        {"Unsaved", false, Fault::system(ENOENT)},
        {"Short", false, Fault::of(FaultKind::EndsEarly)},
        {"Old", false, Fault::system(ENOENT)},
        {"Friends", true, Fault::of(FaultKind::NoWorkDirFile)},
    };
    for (const Case& c : cases) {
        w.setListName(c.listName);
        if (c.removeDirDat) std::filesystem::remove(dir / "dir.dat");
        EXPECT_EQ(saveAsText(w, ctx).outcome, TextExportOutcome::NotRead) << c.listName;
        EXPECT_EQ(w.status, Outcome::readFailed(dir / c.listName + ".lst", c.why));
    }
    EXPECT_FALSE(exists(pathOf("Unsaved.txt")));
    EXPECT_FALSE(exists(pathOf("Short.txt")));
    EXPECT_FALSE(exists(pathOf("Friends.txt")));
    EXPECT_EQ(readBytes(pathOf("Old.txt")), "kept");
}

TEST_F(SaveAsText, AFailedWriteIsReportedAndLeavesTheOldFile) {
    save(listWithDefaultCaptions());
    // Only the file is write-protected, not its folder. Replacing it by a rename would need no
    // more than the folder's permission, so the export has to respect the mode of the file itself.
    writeBytes(pathOf("Friends.txt"), "old");
    ::chmod(pathOf("Friends.txt").c_str(), 0444);
    const TextExportResult r = saveAsText(w, ctx);
    EXPECT_EQ(r.outcome, TextExportOutcome::WriteFailed);
    EXPECT_EQ(w.status, couldNotSave(pathOf("Friends.txt"), EACCES));
    EXPECT_EQ(readBytes(pathOf("Friends.txt")), "old");

    ::chmod(pathOf("Friends.txt").c_str(), 0644);
    // With the mode restored the same export goes through; exported() checks the outcome on the
    // way.
    exported();
    EXPECT_TRUE(w.status.success()); // a later success clears the report
}

} // namespace
} // namespace quorlyn
