// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"
#include "app/csv.h"
#include "app/listimport.h"
#include "app/vcard.h"
#include "core/listfile.h"

#include "exportsample.h"

#include <gtest/gtest.h>

namespace quorlyn {
namespace {

using testing::exportSample;
using testing::listWithDefaultCaptions;
using testing::readBytes;
using testing::SavedList;
using testing::writeBytes;

// These tests check the import of names from vCard and CSV files in three layers: parsing, merging
// into a list, and the command line around both. parseImport turns a file's bytes and the list's
// captions into entries, or into a fault with its line; mergeImport then puts the entries into a
// ListData and reports what became of them. The command tests do the same through files on disk
// and load the list again to see what was saved. Captions and entry fields count from 0 but
// layout, field and setField from 1, hence the + 1 in many places.
std::array<std::string, kFieldCount> captionsOf(const ListData& d) {
    std::array<std::string, kFieldCount> c;
    for (int k = 0; k < kFieldCount; ++k) c[k] = d.layout(k + 1).fieldName;
    return c;
}

// The default captions: Nickname, Age, Height, Phone #, Email, Location, Comments, Other,
// Chat Type; fields are numbered from 0 below.
constexpr int kPhone = 3, kEmail = 4, kComments = 6;

// Each input holds one contact, so entries[0] is the whole result. The expected text is UTF-8
// whatever the input was: the Latin-1 byte FC, written =FC in quoted-printable, comes back as C3
// BC.
TEST(ImportParse, SmallFilesEachShowingOneCase) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string name;
        std::vector<std::string> aliases;
        // At -1 the field check is skipped and value is not looked at.
        int field = -1; // a field to look at, and what it should hold
        std::string value;
    } cases[] = {
        {"4.0 folded inside a character", "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ann \xC3\r\n \x85ngstr\xC3\xB6m\r\nEND:VCARD\r\n",
         "Ann \xC3\x85ngstr\xC3\xB6m", {}, -1, ""},
        {"escapes and a nickname list over two lines",
         "BEGIN:VCARD\nVERSION:3.0\nFN:A\\, B\\; C\\\\\nNICKNAME:x\\,y,z\nNICKNAME:w\nNOTE:one\\ntwo\nEND:VCARD\n",
         "A, B; C\\", {"x,y", "z", "w"}, kComments, "one\ntwo"},
        {"2.1 quoted-printable in Latin-1 with a soft break",
         "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:M=FC=\r\nller;J=F6rg\r\n"
         "TEL;CELL:+49 171 1\r\nEND:VCARD\r\n",
         "J\xC3\xB6rg M\xC3\xBCller", {}, kPhone, "+49 171 1"},
        {"2.1 bare QUOTED-PRINTABLE in UTF-8, a group",
         "BEGIN:VCARD\r\nVERSION:2.1\r\nitem1.FN;CHARSET=UTF-8;QUOTED-PRINTABLE:=C3=89lodie\r\nitem1.EMAIL;INTERNET:e@x.fr\r\nEND:VCARD\r\n",
         "\xC3\x89lodie", {}, kEmail, "e@x.fr"},
        {"CSV with a BOM", "\xEF\xBB\xBFName,E-mail\r\nAnn,a@x\r\n", "Ann", {}, kEmail, "a@x"},
        {"CSV with semicolons in code page 1252",
         "Vorname;Nachname;Spitzname;Telefon\r\nJ\xF6rg;M\xFCller;J\xF6;0301\r\n",
         "J\xC3\xB6rg M\xC3\xBCller", {"J\xC3\xB6"}, kPhone, "0301"},
        {"a line end in a quoted cell",
         "Name,Notes,Nickname\n\"Bob \"\"B\"\"\",\"line one\nline two\",Bobby\n", "Bob \"B\"", {"Bobby"},
         kComments, "line one\nline two"},
    };
    for (const Case& c : cases) {
        // The headings need not equal the captions: E-mail, Notes and Telefon still reach the
        // fields Email, Comments and Phone #.
        const ImportFile f = parseImport(c.bytes, captionsOf(listWithDefaultCaptions()));
        ASSERT_EQ(f.fault, ImportFault::None) << c.what << " line " << f.badLine;
        // This has to be an ASSERT, since the lines below index entries[0].
        ASSERT_EQ(f.entries.size(), 1u) << c.what;
        EXPECT_EQ(f.entries[0].name, c.name) << c.what;
        EXPECT_EQ(f.entries[0].aliases, c.aliases) << c.what;
        if (c.field >= 0) {
            EXPECT_EQ(f.entries[0].fields[c.field], c.value) << c.what;
        }
    }
}

TEST(ImportParse, BadFilesNameTheirFirstBadLine) {
    struct Case {
        const char* what;
        std::string bytes;
        ImportFault fault;
        int line;
    } cases[] = {
        {"plain text", "hello there\nand more\n", ImportFault::NotVcardOrCsv, 1},
        {"empty", "", ImportFault::NotVcardOrCsv, 1},
        {"a card cut short", "BEGIN:VCARD\nFN:A\nEND:VCARD\nBEGIN:VCARD\nFN:B\n", ImportFault::CardNotEnded, 4},
        {"a charset not known", "BEGIN:VCARD\nFN:A\nNOTE;CHARSET=KOI8-R:x\nEND:VCARD\n", ImportFault::BadCharset, 3},
        {"not UTF-8 without a charset", "BEGIN:VCARD\nFN:M\xFC\nEND:VCARD\n", ImportFault::BadCharset, 2},
        {"a quote that does not end", "Name,Notes\nAnn,ok\nBob,\"open\nstill\n", ImportFault::QuoteNotEnded, 3},
    };
    for (const Case& c : cases) {
        const ImportFile f = parseImport(c.bytes, captionsOf(listWithDefaultCaptions()));
        EXPECT_EQ(f.fault, c.fault) << c.what;
        EXPECT_EQ(f.badLine, c.line) << c.what;
        // A fault gives no partial result: in the card cut short, the complete first card is
        // dropped as well.
        EXPECT_TRUE(f.entries.empty()) << c.what;
    }
}

// Export, then import into an empty list: the same names in order, the aliases in order
// (without the gaps), every field and the captions.
TEST(ImportRoundTrip, AnExportImportsBackExactly) {
    ListData sample = exportSample();
    // This caption holds characters with a meaning of their own in the formats, a semicolon for
    // vCard and double quotes for CSV, so it survives only if both sides escape alike.
    sample.layout(2).fieldName = "Birthday; \"day\"";
    // Both encodings are made before the first pass, so changing the caption inside the loop does
    // not alter the bytes of the second.
    for (const std::string& bytes : {encodeVcards(sample), encodeCsv(sample)}) {
        ListData into; // no names, no captions
        const ImportFile f = parseImport(bytes, captionsOf(into));
        ASSERT_EQ(f.fault, ImportFault::None) << f.badLine;
        const ImportReport r = mergeImport(into, f);
        EXPECT_TRUE(r.captionsTaken);
        EXPECT_TRUE(r.notKept.empty());
        // m counts places in the new list while n walks the sample, because import closes gaps:
        // names in slots 2 and 5 would arrive in 1 and 2. j does the same for aliases below.
        int m = 1;
        for (int n = 1; n <= kSlotCount; ++n) {
            const NameSlot& s = sample.slot(n);
            if (s.name.empty()) continue;
            const NameSlot& got = into.slot(m++);
            EXPECT_EQ(got.name, s.name);
            int j = 1;
            for (int a = 1; a <= kAliasCount; ++a)
                if (!s.alias(a).empty()) {
                    EXPECT_EQ(got.alias(j++), s.alias(a)) << s.name;
                }
            for (int k = 1; k <= kFieldCount; ++k) EXPECT_EQ(got.field(k), s.field(k)) << s.name << k;
        }
        // The double quote of a caption becomes an apostrophe, as the list keeps it.
        sample.layout(2).fieldName = "Birthday; 'day'";
        for (int k = 1; k <= kFieldCount; ++k)
            EXPECT_EQ(into.layout(k).fieldName, sample.layout(k).fieldName) << k;
        sample.layout(2).fieldName = "Birthday; \"day\"";
    }
}

TEST(ImportMerge, AsTheDefaultsSay) {
    ListData list = listWithDefaultCaptions();
    list.slot(1).name = "Ann";
    list.slot(1).setAlias(2, "Annie");
    list.slot(1).setField(kEmail + 1, "old@x");
    list.slot(2).name = "Bob";
    ImportFile f;
    // The file must bring captions of its own, or the check that the list keeps its captions would
    // prove nothing.
    f.captions.emplace();
    (*f.captions)[0] = "Not taken";
    ImportEntry ann{"Ann", {"Annie", "A1", "A2"}, {}};
    ann.fields[kEmail] = "new@x";
    ann.fields[kPhone] = "123";
    f.entries.push_back(ann);
    f.entries.push_back({"\xC5\x81ukasz", {}, {}});            // Ł: outside the code page
    f.entries.push_back({"Cleo", {"\xD0\x9A", "C"}, {}});       // a Cyrillic alias
    // The copy is taken before the merge, so the second half starts from a list the first import
    // has not touched.
    ListData full = list;
    const ImportReport r = mergeImport(list, f);
    EXPECT_EQ(list.layout(1).fieldName, "Nickname"); // the list has names: its captions stay
    // Ann had Annie in place 2 only. The incoming Annie is a duplicate and takes no place, A1 goes
    // to the free place 1, and A2 skips the occupied 2 and lands in 3.
    EXPECT_EQ(list.slot(1).alias(1), "A1");          // the first free alias places, in order
    EXPECT_EQ(list.slot(1).alias(2), "Annie");
    EXPECT_EQ(list.slot(1).alias(3), "A2");
    EXPECT_EQ(list.slot(1).field(kEmail + 1), "old@x"); // only empty fields are filled
    EXPECT_EQ(list.slot(1).field(kPhone + 1), "123");
    // Slots 1 and 2 are in use, and the refused name before Cleo took none, so Cleo gets slot 3.
    EXPECT_EQ(list.slot(3).name, "Cleo");
    // An alias that cannot be kept costs only itself: the name stays, and the next alias moves up
    // to place 1.
    EXPECT_EQ(list.slot(3).alias(1), "C");
    EXPECT_EQ(r.added, std::vector<std::string>{"Cleo"});
    EXPECT_EQ(r.merged, std::vector<std::string>{"Ann"});
    // Refused names and refused aliases share this one list, in the order of the file.
    EXPECT_EQ(r.notKept, (std::vector<std::string>{"\xC5\x81ukasz", "\xD0\x9A"}));

    // A full list: new names and aliases over 100 are left out and counted.
    for (int n = 1; n <= kSlotCount; ++n) full.slot(n).name = "N" + std::to_string(n);
    for (int j = 1; j <= kAliasCount; ++j) full.slot(1).setAlias(j, "a" + std::to_string(j));
    ImportFile g;
    g.entries.push_back({"Newcomer", {}, {}});
    // N1 is already in the list, so it needs no free slot; only its two aliases find no place,
    // which makes the count 2.
    g.entries.push_back({"N1", {"x", "y"}, {}});
    const ListData before = full;
    const ImportReport rf = mergeImport(full, g);
    EXPECT_EQ(rf.noRoom, std::vector<std::string>{"Newcomer"});
    EXPECT_EQ(rf.aliasesLeftOut, 2);
    EXPECT_FALSE(rf.changed());
    // Comparing the whole list also catches a change that the report failed to mention.
    EXPECT_EQ(full, before);
}

// The path is joined without adding a separator, so directory has to end in one. It must name the
// file that save() writes, since the tests load and compare it after saving.
class ImportCommand : public SavedList {
  public:
    std::string list() const { return directory + "Friends.lst"; }
};

TEST_F(ImportCommand, MergesWritesOnceAndSaysWhat) {
    ListData d = listWithDefaultCaptions();
    d.slot(1).name = "Ann";
    save(d);
    // One row for each outcome: Ann is in the list and gains an alias, Bob is new and has an empty
    // nickname cell, and the third name has a character the list cannot keep.
    writeBytes(pathOf("in.csv"), "Name;Nickname\r\nAnn;Annie\r\nBob;\r\n\xC5\x81ukasz;\r\n");
    const ConsoleResult r = importFromCommandLine(ctx, pathOf("in.csv"), list());
    // A name left out is reported in the output but does not make the import fail.
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "added: Bob\nmerged: Ann\n"
                     "left out, a character the list cannot keep: \xC5\x81ukasz\n");
    const LoadResult back = loadList(ctx, list());
    ASSERT_TRUE(back.complete());
    EXPECT_EQ(back.data.slot(1).alias(1), "Annie");
    EXPECT_EQ(back.data.slot(2).name, "Bob");
}

TEST_F(ImportCommand, FailuresNameTheFileAndLeaveTheListAlone) {
    save(exportSample());
    const std::string listBytes = readBytes(list());
    writeBytes(pathOf("bad.vcf"), "BEGIN:VCARD\nFN:A\n");
    // The first 500 bytes of a good list make one that ends too early, so here the fault lies in
    // the list and not in the import file.
    writeBytes(pathOf("Short.lst"), listBytes.substr(0, 500));
    writeBytes(pathOf("ok.csv"), "Name\nZed\n");
    struct Case {
        const char* what;
        std::string file, list;
        const char* said;
    } cases[] = {
        {"no such file", pathOf("none.csv"), list(), "none.csv: could not be read: No such file"},
        {"a card cut short", pathOf("bad.vcf"), list(), "bad.vcf: line 1: a card that does not end"},
        {"a list cut short", pathOf("ok.csv"), pathOf("Short.lst"), "Short.lst: the file ends before"},
    };
    for (const Case& c : cases) {
        const ConsoleResult r = importFromCommandLine(ctx, c.file, c.list);
        EXPECT_EQ(r.exitCode, 1) << c.what;
        EXPECT_TRUE(r.out.empty()) << c.what;
        // Only a part of the message is compared, so the path in front of the file name may differ
        // from run to run.
        EXPECT_NE(r.err.find(c.said), std::string::npos) << c.what << ": " << r.err;
    }
    // One comparison after the loop is enough, as nothing in between restores the file: damage by
    // an earlier case would still show.
    EXPECT_EQ(readBytes(list()), listBytes);
}

TEST(ImportCommandLine, FileAndOneList) {
    const CommandLine ok = parseCommandLine({"--import=a.vcf", "L.lst"});
    EXPECT_FALSE(ok.run);
    EXPECT_EQ(ok.exitCode, 0);
    EXPECT_EQ(ok.importFile, "a.vcf");
    EXPECT_EQ(ok.importList, "L.lst");
    // The option may be shortened, and its value may also be the next argument instead of
    // following an equals sign.
    EXPECT_EQ(parseCommandLine({"--imp", "a.vcf", "L.lst"}).importFile, "a.vcf");
    // Refused are an import without a list, with two lists, without a file, and together with an
    // export. The exit code is 2 here, apart from the 1 of an import that was tried and failed.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--import=a.vcf"}, {"--import=a.vcf", "L.lst", "M.lst"},
          {"--import"}, {"--import=a.vcf", "--export=csv", "L.lst"}})
        EXPECT_EQ(parseCommandLine(bad).exitCode, 2) << bad.front();
}

} // namespace
} // namespace quorlyn
