// The nine places at which something can sit in a box.
#pragma once

#include "engine/assets/DesignerFields.h"
#include "engine/core/Math.h"

namespace engine {

ENGINE_ENUM(Alignment, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight);

/// From (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 ToFraction(Alignment alignment) {
    const int place = static_cast<int>(alignment);
    return Vec2(place % 3, place / 3) * 0.5F;
}

} // namespace engine
