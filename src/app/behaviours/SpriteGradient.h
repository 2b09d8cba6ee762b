// Hands a colour gradient to a material, as numbered properties.
#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine {
struct Material;
}

namespace Tolvane {

/// Up to eight keys of each kind, at times from 0 to 1.
struct Gradient {
    struct ColorKey {
        engine::Color Color;
        float Time = 0;
    };

    struct AlphaKey {
        float Alpha = 1;
        float Time = 0;
    };

    std::vector<ColorKey> ColorKeys;
    std::vector<AlphaKey> AlphaKeys;
};

namespace SpriteGradient {

/// Writes all eight slots, so that no key of an earlier gradient stays behind.
void SetGradient(const Gradient& gradient, engine::Material& material);

} // namespace SpriteGradient
} // namespace Tolvane
