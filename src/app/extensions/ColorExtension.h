// Copies of a colour with one thing changed. Nothing is clamped.
#pragma once

#include "engine/core/Math.h"

namespace Tolvane::ColorExtension {

constexpr engine::Color WithR(engine::Color c, float r) {
    return {r, c.g, c.b, c.a};
}

constexpr engine::Color WithG(engine::Color c, float g) {
    return {c.r, g, c.b, c.a};
}

constexpr engine::Color WithB(engine::Color c, float b) {
    return {c.r, c.g, b, c.a};
}

constexpr engine::Color WithA(engine::Color c, float a) {
    return c.WithAlpha(a);
}

/// 0 gives the grey of the same brightness, 1 the colour itself.
inline engine::Color Saturation(engine::Color c, float saturation) {
    const float luminance = 0.3F * c.r + 0.59F * c.g + 0.11F * c.b;
    return engine::Lerp(engine::Color{luminance, luminance, luminance, c.a}, c, saturation);
}

} // namespace Tolvane::ColorExtension
