// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/listfile.h"
#include "core/numbers.h"

#include "support/tempdir.h"

#include <gtest/gtest.h>

namespace quorlyn {
namespace {

using testing::readBytes;
using testing::TempDir;
using testing::writeBytes;

std::string emptySlots(int slots) {
    std::string s;
    for (int i = 0; i < slots * 110; ++i)
        s += "\"\"\r\n";
    return s;
}

const char* const kNewLayoutAndColors = "854.379,3012.811,\"Nickname\"\r\n"
                                        "854.379,614.553,\"Age\"\r\n"
                                        "854.379,614.553,\"Height\"\r\n"
                                        "854.379,1214.118,\"Phone #\"\r\n"
                                        "854.379,3012.811,\"Email\"\r\n"
                                        "854.379,3012.811,\"Location\"\r\n"
                                        "854.379,3012.811,\"Comments\"\r\n"
                                        "854.379,3012.811,\"Other\"\r\n"
                                        "854.379,3012.811,\"Chat Type\"\r\n"
                                        "-2147483633,-2147483630,16777215,16777215,-2147483630\r\n";

TEST(ListFile, ListSavedAfterNewHoldsTheDefaultLook) {
    const std::string bytes = encodeList(newListData());
    EXPECT_EQ(bytes.size(), 44301u);
    EXPECT_EQ(bytes, emptySlots(100) + kNewLayoutAndColors);
}

ListData populated() {
    ListData d = newListData();
    d.slot(1).name = "Ann, the first";
    d.slot(1).setAlias(1, "  ann99  ");
    d.slot(1).setField(1, "Annie");
    d.slot(3).name = "Zoë € œ";
    d.slot(3).setAlias(100, "last alias");
    d.slot(3).setField(9, "IRC");
    d.slot(100).name = "\xc2\x81\xc2\x8d\xc2\x8f\xc2\x90\xc2\x9d"; // the five undefined bytes
    d.layout(5).labelWidth = StoredValue::ofText("854");
    d.layout(5).textboxWidth = StoredValue::empty();
    d.colors.BackColor = StoredValue::real(255);
    return d;
}

TEST(ListFile, SavedListReadsBackTheSameAndWritesTheSameBytes) {
    TempDir dir;
    const FileContext ctx(dir.str());
    const ListData original = populated();
    ASSERT_TRUE(saveList(ctx, "a.lst", original));
    const std::string first = readBytes(dir / "a.lst");

    const LoadResult back = loadList(ctx, "a.lst");
    ASSERT_TRUE(back.complete());
    EXPECT_EQ(back.data.slot(1), original.slot(1));
    EXPECT_EQ(back.data.slot(3), original.slot(3));
    EXPECT_EQ(back.data.slot(100).name, original.slot(100).name);
    EXPECT_EQ(back.data.layout(5), original.layout(5));

    ASSERT_TRUE(saveList(ctx, "b.lst", back.data));
    EXPECT_EQ(readBytes(dir / "b.lst"), first);
    // Texts are stored one byte a character in code page 1252.
    EXPECT_NE(first.find("\"Zo\xEB \x80 \x9C\"\r\n"), std::string::npos);
}

// Builds a file of empty slots whose layout and colors lines are given.
std::string fileWith(const std::string& layoutLine, const std::string& colorsLine) {
    std::string s = emptySlots(100);
    for (int i = 0; i < 9; ++i)
        s += layoutLine + "\r\n";
    return s + colorsLine + "\r\n";
}

TEST(ListFile, ValueItemsKeepTheirKind) {
    struct Case {
        const char* name;
        std::string layout, colors;
        StoredValue label, textbox;
        std::string caption;
        StoredValue color;
    };
    const Case cases[] = {
        {"quoted texts", "\"854\",\"3012\",\"Nickname\"", "1,2,3,4,5", StoredValue::ofText("854"),
         StoredValue::ofText("3012"), "Nickname", StoredValue::real(1)},
        {"empty items", ",,\"\"", ",,,,", StoredValue::empty(), StoredValue::empty(), "",
         StoredValue::empty()},
        {"numbers and spaces", "  854.379 ,  -12,  \"A\"", "-2147483633,0,0,0,0",
         StoredValue::real(854.379), StoredValue::real(-12), "A", StoredValue::real(-2147483633.0)},
        {"bare text is kept as text", "12px,abc,\"B\"", "red,0,0,0,0", StoredValue::ofText("12px"),
         StoredValue::ofText("abc"), "B", StoredValue::ofText("red")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = fileWith(c.layout, c.colors);
        const LoadResult r = decodeList(bytes);
        ASSERT_TRUE(r.complete());
        EXPECT_EQ(r.data.layout(1).labelWidth, c.label);
        EXPECT_EQ(r.data.layout(9).textboxWidth, c.textbox);
        EXPECT_EQ(r.data.layout(9).fieldName, c.caption);
        EXPECT_EQ(r.data.colors.LabelBackColor, c.color);
        // Written as read, again and again.
        const std::string once = encodeList(r.data);
        EXPECT_EQ(encodeList(decodeList(once).data), once);
    }
    // Files the program writes come back byte for byte.
    for (const char* line : {"\"854\",\"3012\",\"Nickname\"", ",,\"\""}) {
        const std::string bytes = fileWith(line, ",,,,");
        EXPECT_EQ(encodeList(decodeList(bytes).data), bytes);
    }
}

TEST(ListFile, AppliedValues) {
    EXPECT_EQ(widthOf(StoredValue::ofText("854")), 854.0f);
    EXPECT_EQ(widthOf(StoredValue::empty()), 0.0f);
    EXPECT_EQ(widthOf(StoredValue::real(3012.811)), 3012.811f);
    EXPECT_EQ(widthOf(StoredValue::ofText("wide")), std::nullopt);
    EXPECT_EQ(colorOf(StoredValue::empty()), 0);
    EXPECT_EQ(colorOf(StoredValue::real(-2147483630)), static_cast<std::int32_t>(0x80000012));
    EXPECT_EQ(colorOf(StoredValue::ofText(" 255 ")), 255);
    EXPECT_EQ(colorOf(StoredValue::real(4294967296.0)), std::nullopt);
}

TEST(ListFile, NumberForms) {
    struct Case {
        StoredValue value;
        const char* written;
    };
    const Case cases[] = {
        {StoredValue::single(854.379f), "854.379"},
        {StoredValue::single(3012.811f), "3012.811"},
        {StoredValue::single(854.37915f), "854.3792"},
        {StoredValue::single(0.0f), "0"},
        {StoredValue::single(1050.0f), "1050"},
        {StoredValue::single(-12.5f), "-12.5"},
        {StoredValue::whole(static_cast<std::int32_t>(0x8000000F)), "-2147483633"},
        {StoredValue::whole(16777215), "16777215"},
        {StoredValue::real(854.379), "854.379"},
        {StoredValue::real(-2147483630.0), "-2147483630"},
        {StoredValue::real(0.1 + 0.2), "0.3"},
        {StoredValue::real(123456789012345678.0), "1.23456789012346e+17"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encodeValueItem(c.value), c.written);
        // Whatever the writer writes, the reader reads back as a number.
        EXPECT_TRUE(parseNumber(c.written).has_value()) << c.written;
    }
}

TEST(ListFile, LineEndsOnlySeparateItems) {
    const std::string crlf = encodeList(populated());
    std::string twoOnALine = crlf;
    twoOnALine.replace(twoOnALine.find("\r\n"), 2, ","); // name and first alias on one line
    std::string lf, cr;
    for (char c : crlf) {
        if (c != '\r') lf += c;
        if (c != '\n') cr += c;
    }
    for (const std::string* bytes : {&twoOnALine, &lf, &cr}) {
        const LoadResult r = decodeList(*bytes);
        ASSERT_TRUE(r.complete());
        EXPECT_EQ(encodeList(r.data), crlf);
    }
}

TEST(ListFile, ExtraLinesAfterTheColorsAreDropped) {
    const std::string bytes = encodeList(populated());
    const LoadResult r = decodeList(bytes + "\"more\"\r\n1,2,3\r\n");
    ASSERT_TRUE(r.complete());
    EXPECT_EQ(encodeList(r.data), bytes);
}

TEST(ListFile, AFileThatEndsEarlyGivesWhatWasRead) {
    ListData full;
    for (int n = 1; n <= 100; ++n) {
        full.slot(n).name = "name " + std::to_string(n);
        full.slot(n).setAlias(2, "alias " + std::to_string(n));
    }
    const std::string bytes = encodeList(full);
    // Cut inside slot 37, after its name and first two aliases.
    const std::size_t lineStart = [&] {
        std::size_t pos = 0;
        for (int line = 0; line < 36 * 110 + 3; ++line)
            pos = bytes.find("\r\n", pos) + 2;
        return pos;
    }();
    const LoadResult r = decodeList(bytes.substr(0, lineStart));
    EXPECT_FALSE(r.complete());
    for (int n = 1; n <= 36; ++n)
        EXPECT_EQ(r.data.slot(n), full.slot(n));
    EXPECT_EQ(r.data.slot(37).name, "name 37");
    EXPECT_EQ(r.data.slot(37).alias(2), "alias 37");
    for (int n = 38; n <= 100; ++n)
        EXPECT_EQ(r.data.slot(n), NameSlot{});
    EXPECT_EQ(r.data.layout(1), FieldLayout{});

    EXPECT_FALSE(decodeList("").complete());
    EXPECT_EQ(decodeList("").data, ListData{});
    // A quote that never closes is a file that ended inside its item.
    EXPECT_FALSE(decodeList(emptySlots(100) + "1,2,\"Nick").complete());
    // The colors record may end the file without its line end, even on an empty item.
    EXPECT_TRUE(decodeList(fileWith(",,\"\"", ",,,,").substr(0, 44000 + 9 * 6 + 4)).complete());
}

TEST(ListFile, HandEditedTextsAreKeptReadable) {
    std::string bytes = emptySlots(100) + kNewLayoutAndColors;
    bytes.replace(0, 2, "\"two\r\nlines\"  junk"); // a line break inside, text after the quote
    bytes.replace(bytes.find("\"\"", 10), 2, "say\"hi\""); // a quote inside a bare item
    const LoadResult r = decodeList(bytes);
    ASSERT_TRUE(r.complete());
    EXPECT_EQ(r.data.slot(1).name, "two  lines");
    EXPECT_EQ(r.data.slot(1).alias(1), "say'hi'");
    // Whatever was read is written so that it reads back the same.
    EXPECT_EQ(decodeList(encodeList(r.data)).data, r.data);
}

// The reader takes the plain texts of a slot sixteen bytes at a time; a byte that keeps a text
// from being plain must be found wherever it stands, and a plain one never taken for it.
TEST(ListFile, EveryTextIsReadTheSameWhereverItsBytesFall) {
    const std::string pad = "abcdefghijklmnopqrstuvwxyz0123456789";
    struct Case {
        std::string inFile; // between the quotes
        std::string read;   // what the list holds then
    };
    std::vector<Case> cases = {
        {"", ""},
        {"tab\there", "tab\there"},
        {"\x01" + pad + "\x1f", "\x01" + pad + "\x1f"},
        {pad.substr(0, 17) + "\r\n" + "rest", pad.substr(0, 17) + "  rest"},
        {"a\tb" + pad + "\r", "a\tb" + pad + " "},
        {pad.substr(0, 20) + "\xe9", pad.substr(0, 20) + "\xc3\xa9"},
        {"\x80" + pad, "\xe2\x82\xac" + pad},
    };
    for (std::size_t len = 14; len <= 34; ++len)
        cases.push_back({pad.substr(0, len), pad.substr(0, len)});
    for (const Case& c : cases) {
        for (const int alias : {1, 50, 100}) {
            std::string bytes = emptySlots(100) + kNewLayoutAndColors;
            // Slot 1: its name, then the aliases; the text goes into the chosen one.
            bytes.replace(4 * alias, 2, "\"" + c.inFile + "\"");
            const LoadResult r = decodeList(bytes);
            ASSERT_TRUE(r.complete()) << c.inFile;
            EXPECT_EQ(r.data.slot(1).alias(alias), c.read) << alias << ": " << c.inFile;
            for (int j = 1; j <= kAliasCount; ++j) {
                if (j == alias) continue;
                ASSERT_EQ(r.data.slot(1).alias(j), "") << j << ": " << c.inFile;
            }
            EXPECT_EQ(decodeList(encodeList(r.data)).data, r.data) << c.inFile;
        }
    }
}

// A slot read from a file knows its texts to be plain and is written without looking at them;
// a text set afterwards that is not plain must still be written in the code page.
TEST(ListFile, ATextChangedAfterReadingIsWrittenInTheCodePage) {
    const std::string plain = emptySlots(100) + kNewLayoutAndColors;
    LoadResult r = decodeList(plain);
    ASSERT_TRUE(r.complete());
    r.data.slot(2).setAlias(3, "Zo\xc3\xab \xe2\x82\xac");
    r.data.slot(2).setField(9, "say \"hi\"");
    const std::string bytes = encodeList(r.data);
    EXPECT_NE(bytes.find("\"Zo\xeb \x80\"\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\"say 'hi'\"\r\n"), std::string::npos);
    EXPECT_EQ(bytes.size(), plain.size() + 5 + 8);
}

TEST(ListFile, MissingOrUnreadableFilesFail) {
    TempDir dir;
    const FileContext ctx(dir.str());
    EXPECT_FALSE(loadList(ctx, "missing.lst").complete());
    std::filesystem::create_directory(dir / "folder.lst");
    const LoadResult r = loadList(ctx, "folder.lst");
    EXPECT_FALSE(r.complete());
    EXPECT_EQ(r.fault, Fault::system(EISDIR));
    writeBytes(dir / "empty.lst", "");
    EXPECT_FALSE(loadList(ctx, "empty.lst").complete());
}

} // namespace
} // namespace quorlyn
