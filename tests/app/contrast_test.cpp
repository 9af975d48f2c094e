// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/contrast.h"

#include <gtest/gtest.h>

namespace quorlyn {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

TEST(Contrast, RatiosOfKnownPairs) {
    EXPECT_DOUBLE_EQ(contrastRatio(kBlack, kWhite), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio(kWhite, kBlack), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio(Rgb{90, 20, 200}, Rgb{90, 20, 200}), 1.0);
    // A dark theme's text on white, as a list's white text box showed it.
    EXPECT_NEAR(contrastRatio(Rgb{0xED, 0xED, 0xED}, kWhite), 1.17, 0.01);
    EXPECT_NEAR(contrastRatio(Rgb{0x76, 0x76, 0x76}, kWhite), 4.54, 0.01);
}

TEST(Contrast, AColorThatReadsIsKept) {
    for (const auto& [color, back] : {std::pair{kBlack, kWhite},
                                      {Rgb{0xED, 0xED, 0xED}, Rgb{0x35, 0x35, 0x35}},
                                      {Rgb{0, 0, 255}, kWhite},
                                      {Rgb{0x76, 0x76, 0x76}, kWhite}})
        EXPECT_EQ(readableOn(color, back), color);
}

TEST(Contrast, AFaintColorMovesJustFarEnoughKeepingItsHue) {
    struct Case {
        Rgb color, back;
        double minimum;
    };
    const Case cases[] = {
        {{0xED, 0xED, 0xED}, kWhite, 4.5}, // light text on the list's white
        {{0xED, 0xED, 0xED}, kWhite, 7.0},
        {{0x20, 0x20, 0x20}, {0x35, 0x35, 0x35}, 4.5}, // dark text on a dark face
        {{0x99, 0xC1, 0xF1}, kWhite, 4.5},             // a light blue stays blue
        {{0x80, 0x80, 0x80}, {0x77, 0x77, 0x77}, 4.5}, // just lighter than a mid grey
    };
    for (const Case& c : cases) {
        const Rgb got = readableOn(c.color, c.back, c.minimum);
        EXPECT_GE(contrastRatio(got, c.back), c.minimum);
        // One step (1/256 of the way) less would not have been enough.
        EXPECT_LT(contrastRatio(got, c.back), c.minimum + 0.3);
        if (c.color.blue > c.color.red) {
            EXPECT_GT(got.blue, got.red) << "the hue is kept";
        }
    }
}

TEST(Contrast, AnUnreachableRatioGivesTheBetterOfBlackAndWhite) {
    EXPECT_EQ(readableOn(Rgb{0x80, 0x80, 0x80}, Rgb{0x76, 0x76, 0x76}, 21.0), kBlack);
    EXPECT_EQ(readableOn(Rgb{0x30, 0x30, 0x30}, Rgb{0x20, 0x20, 0x20}, 21.0), kWhite);
}

} // namespace
} // namespace quorlyn
