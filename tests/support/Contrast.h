// How well one colour stands out from another, as the accessibility guidelines measure it.
#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace Tolvane {

/// From 1 (the same lightness) to 21 (black on white); text wants 4.5, icons and large letters 3.
inline float ContrastRatio(engine::Color a, engine::Color b) {
    const auto luminance = [](engine::Color color) {
        const auto linear = [](float c) {
            return c <= 0.04045F ? c / 12.92F : std::pow((c + 0.055F) / 1.055F, 2.4F);
        };
        return 0.2126F * linear(color.r) + 0.7152F * linear(color.g) + 0.0722F * linear(color.b) + 0.05F;
    };
    return std::max(luminance(a) / luminance(b), luminance(b) / luminance(a));
}

} // namespace Tolvane
