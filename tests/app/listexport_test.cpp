// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about.h"
#include "app/commandline.h"
#include "app/csv.h"
#include "app/listexport.h"
#include "app/vcard.h"

#include "exportsample.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace quorlyn {
namespace {

using testing::exportSample;
using testing::listWithDefaultCaptions;
using testing::readBytes;
using testing::SavedList;
using testing::writeBytes;

// The limit counts octets, not characters, and the space that starts a next line counts too. 150
// x's therefore become 75, then a space and 74, then a space and the last one. A character of
// several octets is never split: after 73 a's the three octets of the euro sign would end at 76,
// so the line is cut at 73.
TEST(VcardFolding, LinesAreCutAt75OctetsBetweenCharacters) {
    const std::string a74(74, 'a');
    struct Case {
        const char* what;
        std::string line;
        std::string folded;
    } cases[] = {
        {"short", "FN:Ann", "FN:Ann\r\n"},
        {"75 octets stay one line", a74 + "b", a74 + "b\r\n"},
        {"the 76th goes on the next", a74 + "bc", a74 + "b\r\n c\r\n"},
        {"a next line holds 74 after its space", std::string(75 + 74 + 1, 'x'),
         std::string(75, 'x') + "\r\n " + std::string(74, 'x') + "\r\n x\r\n"},
        // "é" is two octets, the second at octet 75: it goes whole to the next line.
        {"a two-octet character across the edge", a74 + "\xC3\xA9z", a74 + "\r\n \xC3\xA9z\r\n"},
        {"a three-octet character across the edge", std::string(73, 'a') + "\xE2\x82\xAC",
         std::string(73, 'a') + "\r\n \xE2\x82\xAC\r\n"},
    };
    for (const Case& c : cases) {
        const std::string got = foldedLine(c.line);
        EXPECT_EQ(got, c.folded) << c.what;
        std::size_t start = 0;
        // Checks the limit on each piece between line ends apart from the expected text; stepping
        // by 2 skips the CR and LF, which do not count towards the 75.
        for (std::size_t end; (end = got.find("\r\n", start)) != std::string::npos; start = end + 2)
            EXPECT_LE(end - start, 75u) << c.what;
    }
}

TEST(VcardText, EscapesWhatSeparatesValues) {
    EXPECT_EQ(vcardText("a,b;c\\d"), "a\\,b\\;c\\\\d");
    // A CR LF pair gives one escape, as a lone LF does, and the escape is a backslash and the
    // letter n, so a value never breaks its line. Octets of accented letters pass unchanged.
    EXPECT_EQ(vcardText("one\r\ntwo\nthree"), "one\\ntwo\\nthree");
    EXPECT_EQ(vcardText("Zo\xC3\xAB"), "Zo\xC3\xAB");
}

// The scan for what needs escapes or quotes goes eight bytes at a time: a separator is found
// wherever it stands, and bytes of accented letters are none.
TEST(ExportScan, FindsASeparatorAtEveryPlace) {
    // 21 bytes make two whole groups of eight and five left over, so the separator stands once at
    // each place of a group (0 to 7, then 8 to 15) and once at each place of the remainder (16 to
    // 20).
    for (std::size_t at = 0; at < 21; ++at) {
        std::string text(21, 'a');
        text[at] = ',';
        EXPECT_EQ(csvCell(text), "\"" + text + "\"") << at;
        // The expected text is built by putting a backslash before the comma: with the comma at 3,
        // "aaa,aa..." becomes "aaa\,aa...".
        std::string escaped = text;
        escaped.insert(at, 1, '\\');
        EXPECT_EQ(vcardText(text), escaped) << at;
        // A semicolon does not separate CSV cells, so the same text now goes out without quotes.
        text[at] = ';';
        EXPECT_EQ(csvCell(text), text) << at;
    }
    std::string accents;
    // Each of these bytes has its top bit set, and 0xAC, the last of the euro sign, is a comma
    // (0x2C) once that bit is dropped, so a scan that ignored the bit would find separators here.
    // The six bytes of a round shift against the groups of eight, and 0xFF, which is not valid
    // UTF-8, must pass too.
    for (int i = 0; i < 12; ++i)
        accents += "\xC3\xA9\xE2\x82\xAC\xFF";
    EXPECT_EQ(csvCell(accents), accents);
    EXPECT_EQ(vcardText(accents), accents);
}

// "Hotel" ends in "tel" and still is no phone, so finding the letters somewhere in a caption is
// not enough, while "Telefonnummer" shows that a longer word may begin with a known one. An empty
// caption falls to Other.
TEST(VcardFieldKind, CaptionsInFourLanguages) {
    // One literal below is split before "fono" because f is a hex digit and would otherwise be
    // read as part of the escape \xA9.
    struct Case {
        const char* caption;
        FieldKind kind;
    } cases[] = {
        {"Email", FieldKind::Email},        {"E-Mail", FieldKind::Email},
        {"Courriel", FieldKind::Email},     {"Correo electr\xC3\xB3nico", FieldKind::Email},
        {"Adresse e-mail", FieldKind::Email}, {"Phone #", FieldKind::Phone},
        {"Telefon", FieldKind::Phone},      {"Telefonnummer", FieldKind::Phone},
        {"T\xC3\xA9l\xC3\xA9phone", FieldKind::Phone}, {"Tel\xC3\xA9" "fono", FieldKind::Phone},
        {"Tel.", FieldKind::Phone},         {"Handy", FieldKind::Phone},
        {"M\xC3\xB3vil", FieldKind::Phone}, {"Comments", FieldKind::Note},
        {"Kommentare", FieldKind::Note},    {"Commentaires", FieldKind::Note},
        {"Comentarios", FieldKind::Note},   {"Notizen", FieldKind::Note},
        {"Notes", FieldKind::Note},         {"Remarques", FieldKind::Note},
        {"Nickname", FieldKind::Other},     {"Chat Type", FieldKind::Other},
        {"Hotel", FieldKind::Other},        {"", FieldKind::Other},
        {"Age", FieldKind::Other},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fieldKindOf(c.caption), c.kind) << c.caption;
}

TEST(VcardExport, CardsByteForByte) {
    ListData d = listWithDefaultCaptions();
    // The semicolon in this caption meets two rules: inside the quoted X-CAPTION parameter it
    // stays as it is, while in the list of captions it gets a backslash so that it does not end
    // the entry.
    d.layout(8).fieldName = "Web; site";
    NameSlot& ann = d.slot(2);
    ann.name = "Ann";
    // Aliases are set out of order, 3 before 1, yet NICKNAME lists them by number. The comma in
    // "A, B" is escaped, or it would read as two nicknames.
    ann.setAlias(3, "A, B");
    ann.setAlias(1, "Nini");
    ann.setField(4, "555");
    ann.setField(8, "x.org");
    d.slot(5).name = "Bob";
    // Folded at 75 octets, inside an escape, as unfolding puts it back.
    const std::string captions = "X-QUORLYN-CAPTIONS:Nickname;Age;Height;Phone #;Email;Location;"
                                 "Comments;Web\\\r\n ; site;Chat Type\r\n";
    const std::string prodid = "PRODID:-//Quorlyn//Quorlyn " + std::string(kProgramVersion) + "//EN\r\n";
    // Slots without a name give no card, and empty fields give no line. Field 4 becomes TEL
    // through its caption "Phone #"; field 8 fits no known kind and keeps its number and caption
    // as parameters. Each card repeats the captions, Bob's too, though he has no fields.
    EXPECT_EQ(encodeVcards(d), "BEGIN:VCARD\r\nVERSION:4.0\r\n" + prodid +
                                   "FN:Ann\r\n"
                                   "NICKNAME:Nini,A\\, B\r\n"
                                   "TEL:555\r\n"
                                   "X-QUORLYN-FIELD;X-FIELD=8;X-CAPTION=\"Web; site\":x.org\r\n" +
                                   captions + "END:VCARD\r\n"
                                   "BEGIN:VCARD\r\nVERSION:4.0\r\n" + prodid +
                                   "FN:Bob\r\n" + captions + "END:VCARD\r\n");
}

TEST(CsvExport, TableByteForByte) {
    ListData d = listWithDefaultCaptions();
    d.layout(2).fieldName = "Age, years";
    NameSlot& ann = d.slot(2);
    ann.name = "Ann";
    ann.setAlias(3, "A \"the\" one");
    ann.setAlias(1, "Nini");
    ann.setField(7, "two\r\nlines");
    d.slot(5).name = "Bob";
    d.slot(5).setAlias(50, "B");
    // The alias columns are as many as the most aliases one name has, here Ann's two, and aliases
    // close up to the left: Bob's alias 50 goes under Alias 1 and a last empty cell fills his row
    // to twelve. Quotes inside a cell are doubled, and a line break is kept inside the quotes.
    EXPECT_EQ(encodeCsv(d),
              "\xEF\xBB\xBF"
              "Name,Nickname,\"Age, years\",Height,Phone #,Email,Location,Comments,Other,"
              "Chat Type,Alias 1,Alias 2\r\n"
              "Ann,,,,,,,\"two\r\nlines\",,,Nini,\"A \"\"the\"\" one\"\r\n"
              "Bob,,,,,,,,,,B,\r\n");
}

// With no aliases in the list there are no alias columns either.
TEST(CsvExport, NoNamesIsTheHeaderAlone) {
    EXPECT_EQ(encodeCsv(listWithDefaultCaptions()),
              "\xEF\xBB\xBFName,Nickname,Age,Height,Phone #,Email,Location,Comments,Other,"
              "Chat Type\r\n");
}

class ExportCommand : public SavedList {
  public:
    // Joined without a separator, so directory must end in one.
    std::string list() const { return directory + "Friends.lst"; }
};

TEST_F(ExportCommand, ToAFileOrToStandardOutput) {
    save(exportSample());
    // A missing output and "-" both mean standard output: the text comes back in the result and
    // equals the encoder's bytes.
    const ConsoleResult toOut = exportFromCommandLine(ctx, ExportFormat::Csv, list(), std::nullopt);
    EXPECT_EQ(toOut.exitCode, 0);
    EXPECT_EQ(toOut.out, encodeCsv(exportSample()));
    EXPECT_EQ(exportFromCommandLine(ctx, ExportFormat::Csv, list(), "-").out, toOut.out);

    // The old file is there to show that an export replaces what stood under its name. The names
    // are bare this time, and the result must still be where pathOf() looks.
    writeBytes(pathOf("Friends.vcf"), "old");
    const ConsoleResult toFile =
        exportFromCommandLine(ctx, ExportFormat::Vcard, "Friends.lst", "Friends.vcf");
    EXPECT_EQ(toFile.exitCode, 0) << toFile.err;
    EXPECT_TRUE(toFile.out.empty());
    EXPECT_EQ(readBytes(pathOf("Friends.vcf")), encodeVcards(exportSample()));
}

TEST_F(ExportCommand, FailuresNameTheFileAndWriteNothing) {
    save(exportSample());
    const std::string listBytes = readBytes(list());
    // "./Friends.lst" spells the list's path differently, so comparing the two texts would not
    // notice that the output is the list.
    struct Case {
        const char* what;
        std::string list;
        std::string output;
        const char* said;
    } cases[] = {
        {"no such list", "Nobody.lst", "out.csv", "Nobody.lst: no such list file"},
        {"a list cut short", "Short.lst", "out.csv", "Short.lst: the file ends before"},
        {"over the list itself", "Friends.lst", "./Friends.lst", "is the list itself"},
        {"into a missing folder", "Friends.lst", "no/such/out.csv",
         "out.csv: could not be written: No such file or directory"},
    };
    writeBytes(pathOf("Short.lst"), listBytes.substr(0, 500));
    for (const Case& c : cases) {
        const ConsoleResult r = exportFromCommandLine(ctx, ExportFormat::Csv, c.list, c.output);
        EXPECT_EQ(r.exitCode, 1) << c.what;
        EXPECT_TRUE(r.out.empty()) << c.what;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << c.what << ": " << r.err;
        EXPECT_TRUE(r.err.starts_with("quorlyn: ")) << r.err;
        // No failure may leave an output behind, not even an empty one; the list's own bytes are
        // compared after the last case.
        EXPECT_FALSE(std::filesystem::exists(pathOf("out.csv"))) << c.what;
    }
    EXPECT_EQ(readBytes(list()), listBytes);
}

TEST_F(ExportCommand, ANewFileIsOpenToNoMoreThanTheList) {
    save(exportSample());
    // The list is made readable by its owner alone, and the export must then have no permission
    // bit for group or others (mask 0077), whatever a new file would get by default.
    ASSERT_EQ(::chmod(list().c_str(), 0600), 0);
    ASSERT_EQ(exportFromCommandLine(ctx, ExportFormat::Vcard, list(), pathOf("a.vcf")).exitCode, 0);
    struct stat st{};
    ASSERT_EQ(::stat(pathOf("a.vcf").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0077, 0u);
}

// The option may stand before or after the names, be shortened, or take its value as the next
// argument. A file URL becomes a plain path, and "-" is handed on as given. Errors in the
// arguments end with 2, where a failed export ends with 1.
TEST(ExportCommandLine, FormatListAndOutput) {
    struct Case {
        std::vector<std::string> args;
        std::optional<ExportFormat> format;
        std::string list;
        std::optional<std::string> output;
        int exitCode;
        const char* said;
    } cases[] = {
        {{"--export=vcard", "F.lst"}, ExportFormat::Vcard, "F.lst", std::nullopt, 0, ""},
        {{"--export", "csv", "F.lst", "-"}, ExportFormat::Csv, "F.lst", "-", 0, ""},
        {{"F.lst", "out.csv", "--exp=csv"}, ExportFormat::Csv, "F.lst", "out.csv", 0, ""},
        {{"--export=csv", "file:///tmp/F.lst"}, ExportFormat::Csv, "/tmp/F.lst", std::nullopt, 0,
         ""},
        {{"--export=pdf", "F.lst"}, std::nullopt, "", std::nullopt, 2, "'pdf' is no format"},
        {{"--export=csv"}, std::nullopt, "", std::nullopt, 2, "no list to export given"},
        {{"--export"}, std::nullopt, "", std::nullopt, 2, "requires an argument"},
        {{"--export=csv", "a", "b", "c"}, std::nullopt, "", std::nullopt, 2,
         "more than a list and an output"},
    };
    for (const Case& c : cases) {
        const CommandLine got = parseCommandLine(c.args);
        EXPECT_FALSE(got.run);
        EXPECT_EQ(got.exportAs, c.format) << c.args[0];
        EXPECT_EQ(got.exitCode, c.exitCode) << c.args[0];
        // The list and output are compared only for a valid command line; for the others the
        // message is what counts.
        if (c.format) {
            EXPECT_EQ(got.exportList, c.list);
            EXPECT_EQ(got.exportOutput, c.output);
        } else {
            EXPECT_NE(got.err.find(c.said), std::string::npos) << got.err;
        }
    }
}

} // namespace
} // namespace quorlyn
