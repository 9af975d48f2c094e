// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How well a text color reads on a background: the contrast ratio of their relative
// luminances (1:1 for equal colors, 21:1 for black on white), and the color nearest a given
// one, of the same hue, that reads on a background with a wanted ratio. The windows use it to
// fit a color of the desktop's theme to a background that is not the theme's.
namespace quorlyn {

struct Rgb {
    int red = 0; // 0 to 255 each, in sRGB
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb&) const = default;
};

// What body text needs to read well.
constexpr double kReadableContrast = 4.5;
// What a color is fitted to when it falls short: enough that the softened edges of small
// letters still read as well as body text must.
constexpr double kFittedContrast = 7.0;

double relativeLuminance(Rgb color);
double contrastRatio(Rgb a, Rgb b);

// `color` itself when it has at least `minimum` contrast on `back`; otherwise `color` mixed
// with black or white (whichever reads better on `back`) just as far as the ratio needs, or
// the plain black or white when even that falls short.
Rgb readableOn(Rgb color, Rgb back, double minimum = kReadableContrast);

} // namespace quorlyn
