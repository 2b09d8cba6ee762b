// What is drawn behind the letters of a text.
#pragma once

#include "engine/assets/DesignerFields.h"
#include "engine/core/Math.h"

namespace engine {

/// An outline and a soft shadow, each shown when its colour is not clear. Lengths are in ems; the outline
/// and the softness together can reach as far as Font::FieldReach.
struct TextMaterial {
    Color OutlineColor = Color::Clear();
    float OutlineWidth = 0;
    Color ShadowColor = Color::Clear();
    Vec2 ShadowOffset{0};
    float ShadowSoftness = 0;

    ENGINE_FIELDS(OutlineColor, OutlineWidth, ShadowColor, ShadowOffset, ShadowSoftness)
};

} // namespace engine
