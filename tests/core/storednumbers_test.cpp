// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers a list stores: a color with a fraction rounds half to even, and a number read
// from a file is kept to the 15 digits it will be written with.
#include "core/listfile.h"
#include "core/storedvalue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace quorlyn {
namespace {

TEST(StoredNumbers, AColorWithAFractionRoundsHalfToEven) {
    struct Case {
        StoredValue stored;
        std::int32_t color;
    };
    const Case cases[] = {
        {StoredValue::real(0.5), 0},         {StoredValue::real(1.5), 2},
        {StoredValue::real(2.5), 2},         {StoredValue::real(3.5), 4},
        {StoredValue::real(-0.5), 0},        {StoredValue::real(-2.5), -2},
        {StoredValue::real(2.4999), 2},      {StoredValue::real(2.5001), 3},
        {StoredValue::ofText("254.5"), 254}, {StoredValue::ofText("255.5"), 256},
    };
    for (const Case& c : cases)
        EXPECT_EQ(colorOf(c.stored), c.color) << c.stored.number << " " << c.stored.text;
}

// A list whose first layout record holds WIDTH as its label width, bare.
std::string listWithLabelWidth(const std::string& width) {
    std::string bytes;
    for (int n = 0; n < kSlotCount; ++n) {
        bytes += "\"\"\r\n";
        for (int j = 0; j < kAliasCount + kFieldCount; ++j)
            bytes += "\"\"\r\n";
    }
    bytes += width + ",3012,\"Nickname\"\r\n";
    for (int i = 2; i <= kFieldCount; ++i)
        bytes += "854,3012,\"Field\"\r\n";
    return bytes + "0,0,0,0,0\r\n";
}

TEST(StoredNumbers, ANumberReadIsKeptToTheFifteenDigitsItIsWrittenWith) {
    // 17 significant digits: more than a written number carries.
    const LoadResult read = decodeList(listWithLabelWidth("0.12345678901234567"));
    ASSERT_TRUE(read.complete());
    EXPECT_EQ(read.data.layout(1).labelWidth, StoredValue::real(0.123456789012346));
    // So writing it and reading it back gives the same list.
    const LoadResult again = decodeList(encodeList(read.data));
    ASSERT_TRUE(again.complete());
    EXPECT_EQ(again.data, read.data);
}

// Next to the largest double, 15 digits round past it: the number stays as read, its record
// is refused as a width as 1e308's is, and it is written so that it reads back the same.
TEST(StoredNumbers, ANumberNextToTheLargestDoubleStaysAsRead) {
    for (const char* text : {"1.7976931348623157e308", "-1.7976931348623157e308", "1e308"}) {
        SCOPED_TRACE(text);
        const LoadResult read = decodeList(listWithLabelWidth(text));
        ASSERT_TRUE(read.complete());
        EXPECT_EQ(read.data.layout(1).labelWidth, StoredValue::real(std::strtod(text, nullptr)));
        EXPECT_EQ(read.unusableLines[0], 11001);
        const LoadResult again = decodeList(encodeList(read.data));
        EXPECT_EQ(again.data, read.data);
    }
}

} // namespace
} // namespace quorlyn
