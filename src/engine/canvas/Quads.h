// The quads that pictures and glyphs are made of.
#pragma once

#include "engine/render/DrawList.h"

#include <vector>

namespace engine {

/// The largest rectangle of the shape of `picture` in the middle of `area`.
inline Rect FitInside(const Rect& area, Vec2 picture) {
    const Vec2 size = picture * std::min(area.Width() / picture.x, area.Height() / picture.y);
    return Rect::FromSize(area.Center() - size / 2.0F, size);
}

inline void AppendQuad(std::vector<DrawVertex>& quads, const Rect& area, Vec2 uvBottomLeft, Vec2 uvTopRight) {
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        quads.push_back(
            {Vec3(glm::mix(area.Min, area.Max, corner), 0), glm::mix(uvBottomLeft, uvTopRight, corner)});
    }
}

} // namespace engine
