// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/duplicates.h"

#include "app/commandline.h"

#include "listfixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorlyn {
namespace {

using testing::giveAliases;
using testing::listOf;

// Names are alike when they match after case, spacing, accents and punctuation are set aside and
// ligatures are spelled out. What remains must be equal, so a single different letter or digit
// keeps two names apart. A name made of signs alone would have nothing left to compare, so it
// matches only the same signs.
TEST(Duplicates, AlikeAndNotAlike) {
    struct Case {
        const char* a;
        const char* b;
        bool alike;
    };
    const Case cases[] = {
        {"Ann Smith", "ann smith", true},  // case
        {"Ann Smith", "ann  smith", true}, // spacing
        {"Ann Smith", " AnnSmith ", true},
        {"Ann Smith", "Ánn Smith.", true}, // accent and punctuation
        {"Zoë O'Brien-Núñez", "zoe obrien nunez", true},
        {"Œuvre Straße", "oeuvre strasse", true}, // ligatures spelled out
        {"Šárka Žák", "sarka zak", true},
        {"Ann Smith", "Ann Smyth", false}, // one letter is another name
        {"Ann Smith", "Ann Smit", false},
        {"Room 12", "Room 1.2", true},
        {"Room 12", "Room 13", false},
        {"...", "...", true}, // nothing but signs: alike only to itself
        {"...", "!!!", false},
        {"...", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(areAlike(c.a, c.b), c.alike) << c.a << " / " << c.b;
}

// File names count from 1 while the groups below refer to lists by index from 0, so list 0 is
// L1.lst and list 1 is L2.lst.
std::vector<SearchedList> lists(std::initializer_list<ListData> data) {
    std::vector<SearchedList> out;
    int i = 1;
    for (const ListData& d : data)
        out.push_back({"L" + std::to_string(i++) + ".lst", d});
    return out;
}

// Slots 1 and 4 belong to both groups: once for the exact name, and again with slots 3 and 6,
// whose names are merely alike. The empty name in slot 5 joins neither.
TEST(Duplicates, SameAndAlikeNamesWithTheFieldsThatDiffer) {
    ListData d = listOf({"Ann Smith", "Bob", "ann  smith", "Ann Smith", "", "Ánn Smith."});
    d.slot(1).setField(2, "ann@example.org");
    d.slot(4).setField(2, "ann@example.org");
    d.slot(4).setField(5, "Leeds");
    const auto l = lists({d});
    const auto groups = findDuplicates(l);
    ASSERT_EQ(groups.size(), 2u);
    // Each member is list index, slot and alias numbers, and the last set holds the fields that
    // differ. Field 2 is equal in slots 1 and 4. Field 5 counts although slot 1 has no text there,
    // whereas fieldsToPick passes over a field with only one text.
    EXPECT_EQ(groups[0], (DuplicateGroup{
                             DuplicateKind::SameName, "Ann Smith", {{0, 1, {}}, {0, 4, {}}}, {5}}));
    // Field 2 now differs too, because slots 3 and 6 have no address.
    EXPECT_EQ(groups[1], (DuplicateGroup{DuplicateKind::AlikeNames,
                                         "Ann Smith",
                                         {{0, 1, {}}, {0, 3, {}}, {0, 4, {}}, {0, 6, {}}},
                                         {2, 5}}));
}

TEST(Duplicates, AliasesTwiceAndUnderSeveralNamesAcrossLists) {
    ListData a = listOf({"Ann", "Bob"});
    giveAliases(a.slot(1), {"annie", "", "annie", "as"});
    giveAliases(a.slot(2), {"bb"});
    a.slot(3).setAlias(1, "bb"); // a free slot's alias is not in the list
    ListData b = listOf({"Ann", "Robert"});
    giveAliases(b.slot(1), {"as"});
    giveAliases(b.slot(2), {"bb"});
    const auto l = lists({a, b});
    const auto groups = findDuplicates(l);
    ASSERT_EQ(groups.size(), 3u);
    // Groups come out by kind: same names first, then an alias twice in one slot, then an alias
    // under several names.
    EXPECT_EQ(groups[0],
              (DuplicateGroup{DuplicateKind::SameName, "Ann", {{0, 1, {}}, {1, 1, {}}}, {}}));
    // Alias numbers are positions in the slot, so the gap at 2 is counted and the two are 1 and 3.
    EXPECT_EQ(groups[1],
              (DuplicateGroup{DuplicateKind::AliasTwice, "annie", {{0, 1, {1, 3}}}, {}}));
    // "as" stands under Ann in both lists: one name, no group.
    EXPECT_EQ(groups[2],
              (DuplicateGroup{
                  DuplicateKind::AliasUnderSeveralNames, "bb", {{0, 2, {1}}, {1, 2, {1}}}, {}}));
    // For an alias group each line gives the number of the alias in question. For a name group, as
    // below, it gives all the slot's aliases, with gaps left out.
    EXPECT_EQ(duplicateGroupText(groups[2], l),
              "Alias under several names: bb\n  L1.lst, slot 2: Bob (alias 1)\n"
              "  L2.lst, slot 2: Robert (alias 1)\n\n");
    EXPECT_EQ(duplicateGroupText(groups[0], l),
              "Same name: Ann\n  L1.lst, slot 1: Ann; aliases: annie, annie, as\n"
              "  L2.lst, slot 1: Ann; aliases: as\n\n");
}

TEST(Duplicates, NoneInAListOfDistinctNames) {
    // Ann is only the beginning of Anna, which does not make them alike. The second list has
    // nothing but free slots, and their empty names must not form a group.
    const auto l = lists({listOf({"Ann", "Anna", "Bob"}), ListData{}});
    EXPECT_TRUE(findDuplicates(l).empty());
}

} // namespace
} // namespace quorlyn

namespace quorlyn {
namespace {

// A file URL is turned into a plain path, and the lists keep the order in which they were given.
TEST(DuplicatesCommandLine, TakesOneOrMoreListsAndNothingElse) {
    const CommandLine two = parseCommandLine({"--duplicates", "a.lst", "file:///tmp/b.lst"});
    EXPECT_FALSE(two.run);
    EXPECT_TRUE(two.duplicates);
    EXPECT_EQ(two.duplicateLists, (std::vector<std::string>{"a.lst", "/tmp/b.lst"}));
    const struct {
        std::vector<std::string> args;
        const char* error;
    } refused[] = {
        {{"--duplicates"}, "no list to search for duplicates given"},
        {{"--duplicates", "--export=csv", "a.lst"}, "--duplicates and --export go one at a time"},
        {{"--duplicates=yes", "a.lst"}, "option '--duplicates' doesn't allow an argument"},
        {{"--d", "a.lst"}, "unrecognized option '--d'"}, // --desktop or --duplicates
    };
    for (const auto& c : refused) {
        const CommandLine r = parseCommandLine(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.error;
        // Only the start of the message is compared, so more text may follow it.
        EXPECT_TRUE(r.err.starts_with(std::string("quorlyn: ") + c.error)) << r.err;
    }
}

TEST(DuplicatesCommandLine, PrintsTheGroupsOfTheListsReadAndNamesTheOthers) {
    testing::TempDir dir;
    // The context carries the directory, so the bare names a.lst and b.lst are found there and are
    // also printed without it.
    const FileContext ctx{dir.str()};
    ASSERT_TRUE(saveList(ctx, "a.lst", listOf({"Ann Smith", "Bob"})));
    ASSERT_TRUE(saveList(ctx, "b.lst", listOf({"ann smith"})));
    const std::vector<std::string> both = {"a.lst", "b.lst"};
    ConsoleResult r = duplicatesFromCommandLine(ctx, both);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "Alike names: Ann Smith\n  a.lst, slot 1: Ann Smith\n  b.lst, slot 1: ann smith\n\n");

    const std::vector<std::string> one = {"a.lst"};
    r = duplicatesFromCommandLine(ctx, one);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, ""); // no duplicates: nothing printed

    // The missing list stands in the middle to show that reading goes on after it: b.lst is still
    // searched, and its group with a.lst is printed even though the exit status is 1.
    const std::vector<std::string> missing = {"a.lst", "gone.lst", "b.lst"};
    r = duplicatesFromCommandLine(ctx, missing);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("gone.lst"), std::string::npos);
    // One line of error output, for the one list that could not be read.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
    EXPECT_NE(r.out.find("Alike names: Ann Smith"), std::string::npos);
}

} // namespace
} // namespace quorlyn
