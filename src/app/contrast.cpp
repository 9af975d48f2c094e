// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/contrast.h"

#include <algorithm>
#include <cmath>

namespace quorlyn {
namespace {

double linear(int channel) {
    const double c = std::clamp(channel, 0, 255) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int mixed(int from, int to, double t) {
    return static_cast<int>(std::lround(from + (to - from) * t));
}

Rgb mix(Rgb from, Rgb to, double t) {
    return {mixed(from.red, to.red, t), mixed(from.green, to.green, t),
            mixed(from.blue, to.blue, t)};
}

} // namespace

double relativeLuminance(Rgb color) {
    return 0.2126 * linear(color.red) + 0.7152 * linear(color.green) + 0.0722 * linear(color.blue);
}

double contrastRatio(Rgb a, Rgb b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb readableOn(Rgb color, Rgb back, double minimum) {
    if (contrastRatio(color, back) >= minimum) return color;
    const Rgb black{0, 0, 0};
    const Rgb white{255, 255, 255};
    const Rgb target = contrastRatio(black, back) >= contrastRatio(white, back) ? black : white;
    if (contrastRatio(target, back) < minimum) return target;
    // The ratio grows steadily as the color moves toward the target: the least move that
    // reaches it, to a 1/256 of the way.
    double low = 0.0;
    double high = 1.0;
    for (int i = 0; i < 8; ++i) {
        const double t = (low + high) / 2.0;
        (contrastRatio(mix(color, target, t), back) >= minimum ? high : low) = t;
    }
    Rgb found = mix(color, target, high);
    // Rounding to whole channels may leave it a hair short.
    while (contrastRatio(found, back) < minimum && high < 1.0) {
        high = std::min(1.0, high + 1.0 / 256.0);
        found = mix(color, target, high);
    }
    return found;
}

} // namespace quorlyn
