// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/codepage.h"
#include "core/numbers.h"

#include <gtest/gtest.h>

#include "support/tempdir.h"

#include <clocale>
#include <cstdlib>
#include <limits>
#include <utility>

namespace quorlyn {
namespace {

// Checks the conversions between text and the values a list stores: numbers read and written as
// decimal text, and UTF-8 turned into Windows-1252 bytes and back. Most tests feed literal inputs
// to one function and compare the result, with std::nullopt standing for refused text. The locale
// test differs: it switches the locale of the whole process, so it saves the old one first and
// puts it back last.
TEST(Numbers, ReadsExactlyTheDecimalForms) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // Blanks around a number are skipped (" 12 " is 12) but not inside it ("1 2"). Too small a
    // value rounds to 0, while too large a one is refused.
    const Case cases[] = {
        {"0", 0},
        {"854", 854},
        {"-5", -5},
        {"+6", 6},
        {" 12 ", 12},
        {"\t3.5", 3.5},
        {"900.5", 900.5},
        {".5", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"1E+3", 1000},
        {"-2.5e-1", -0.25},
        {"1e-400", 0},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"abc", std::nullopt},
        {"12px", std::nullopt},
        {"1,5", std::nullopt},
        {"e3", std::nullopt},
        {"1e", std::nullopt},
        {"--1", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
        {"1 2", std::nullopt},
        {"1e400", std::nullopt},
        {".", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(Numbers, TooLargeForADoubleIsStillANumberWhereLimitsFollow) {
    constexpr double largest = std::numeric_limits<double>::max();
    // The form must still be right: "1e" stays refused, while "-1e999" is well formed and becomes
    // the largest double with its sign kept.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"1e400", largest}, {"-1e999", -largest}, {" +9e99999 ", largest}, {"1e-400", 0},
        {"854", 854},       {"1e", std::nullopt}, {"inf", std::nullopt},   {"", std::nullopt},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(parseSaturatedNumber(text), value) << '"' << text << '"';
}

// A German locale of its own, made with localedef in a scratch folder that LOCPATH names, so
// that the test runs where the machine has none installed. Empty when it cannot be made.
std::string germanLocale(const testing::TempDir& scratch) {
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr) return "de_DE.UTF-8";
    // The folder made carries the locale's name, because LOCPATH names the parent in which
    // setlocale looks for it.
    const std::string made = scratch / "de_DE.UTF-8";
    const std::string command = "localedef -i de_DE -f UTF-8 '" + made + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return "";
    ::setenv("LOCPATH", scratch.str().c_str(), 1);
    return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr ? "de_DE.UTF-8" : "";
}

TEST(Numbers, IgnoreTheLocale) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    // Copied at once, since a later setlocale call may overwrite the string that old points to.
    const std::string saved = old ? old : "C";
    testing::TempDir scratch;
    if (germanLocale(scratch).empty()) {
        // CI has the locale sources, so there the test must run.
        if (std::getenv("CI") != nullptr) FAIL() << "no German locale could be made";
        GTEST_SKIP() << "no German locale, and localedef could not make one";
    }
    // Without a decimal comma in force the checks below would pass and prove nothing.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << "the locale has a decimal comma";
    EXPECT_EQ(formatSingle(854.379f), "854.379");
    EXPECT_EQ(formatDouble(0.1), "0.1");
    EXPECT_EQ(parseNumber("854.379"), 854.379);
    EXPECT_EQ(parseNumber("854,379"), std::nullopt);
    std::setlocale(LC_ALL, saved.c_str());
    ::unsetenv("LOCPATH");
}

TEST(CodePage, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    // Windows-1252 leaves five bytes, such as 0x81, unassigned; these must survive the round trip
    // too, as must the NUL.
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
    EXPECT_EQ(cp1252ToUtf8("\x80\xE9"), "€é");
    EXPECT_EQ(utf8ToCp1252("€é"), "\x80\xE9");
    EXPECT_EQ(utf8ToCp1252("日本"), "??");
}

TEST(CodePage, WhatAListCannotCarry) {
    EXPECT_TRUE(isCarriable(U'é'));
    EXPECT_TRUE(isCarriable(U'€'));
    EXPECT_TRUE(isCarriable(U','));
    EXPECT_FALSE(isCarriable(U'"'));
    EXPECT_FALSE(isCarriable(U'\n'));
    EXPECT_FALSE(isCarriable(U'\r'));
    EXPECT_FALSE(isCarriable(U'日'));
    // Here CR and LF each become a space, so "\r\n" gives two; pastedText below gives one and
    // leaves 日 alone.
    EXPECT_EQ(carriableText("say \"hi\"\r\nnow 日"), "say 'hi'  now ?");
    EXPECT_EQ(carriableText("plain, é"), "plain, é");
    // A paste: one space for each line break, whichever its form; the rest is the box's to refuse.
    EXPECT_EQ(pastedText("12 Long Rd\r\nLeeds\nUK\r\rsays \"hi\""),
              "12 Long Rd Leeds UK  says 'hi'");
    EXPECT_EQ(pastedText("\r\n日\r"), " 日 ");
    EXPECT_EQ(pastedText("plain, é"), "plain, é");
}

// The word-at-a-time scan finds each byte that keeps a text from being plain wherever it lies
// (in a word, across words, in the tail), and lets its neighbours pass.
TEST(CodePage, APlainTextHasNoSpecialByteAnywhere) {
    const std::string plain(19, 'a');
    EXPECT_TRUE(isPlainText(""));
    EXPECT_TRUE(isPlainText(plain));
    std::string everyPlain;
    for (int b = 0; b < 0x80; ++b)
        if (b != '"' && b != '\r' && b != '\n') everyPlain += static_cast<char>(b);
    EXPECT_TRUE(isPlainText(everyPlain));
    for (const char special : {'"', '\r', '\n', '\x80', '\xE9', '\xFF'}) {
        for (std::size_t at = 0; at < plain.size(); ++at) {
            std::string text = plain;
            text[at] = special;
            EXPECT_FALSE(isPlainText(text)) << int(static_cast<unsigned char>(special)) << " at " << at;
            EXPECT_FALSE(isPlainText(std::string_view(text).substr(at))) << at;
        }
    }
}

} // namespace
} // namespace quorlyn
