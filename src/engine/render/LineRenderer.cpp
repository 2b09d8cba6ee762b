/*
 * Builds ribbons from quads that are widened at right angles to the camera's line of sight. Both
 * renderers paint through PaintRibbon: a line passes its positions with its object's position as
 * offset, while a trail passes points that are already in the world. The trail's LateUpdate lays
 * and expires those points, keeping their times in step, and its Submit holds the ribbon back
 * until there is something behind the object.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"

#include <utility>

namespace engine {

ENGINE_COMPONENT(LineRenderer);
ENGINE_COMPONENT(TrailRenderer);

Color RibbonRenderer::GetColor() const {
    return _color.value_or(_material ? _material->BaseColor : Color::White());
}

void RibbonRenderer::PaintRibbon(DrawList& list, const Camera& camera, std::span<const Vec3> points,
                                 Vec3 offset) const {
    // A single point has no direction, and `last` would be 0 and divide the shares below by zero.
    if (points.size() < 2) {
        return;
    }
    const Texture* const map = _material ? _material->BaseMap.get() : nullptr;
    const Sprite& white = Sprite::White();
    const DrawStyle style{.Image = map ? map : &white.Image(), .Tint = GetColor()};
    // One direction serves the whole ribbon: where the camera looks, not the line from the camera
    // to each point.
    const Vec3 sight = camera.transform().Rotation() * Forward;
    const std::size_t last = points.size() - 1;

    // The two corners at a point: its width and colour follow the share of points passed, not of length.
    const auto edges = [&](std::size_t index, float u) {
        const float along = float(index) / float(last);
        // Runs from the point before to the point after, or from the point itself at an end. Both
        // quads that meet at a point therefore get the same corners, and a bend shows no gap.
        const Vec3 direction = points[std::min(index + 1, last)] - points[index == 0 ? 0 : index - 1];
        // With widths 1 and 3 over five points, index 1 has a share of 0.25 and so a width of 1.5.
        const Vec3 across = Normalized(glm::cross(direction, sight)) * Lerp(StartWidth, EndWidth, along);
        const auto corner = [&](float side) {
            return DrawVertex{points[index] + offset + across * (side - 0.5f),
                              map ? Vec2(u, side) : white.Uv(Vec2(0.5f)), Lerp(StartColor, EndColor, along)};
        };
        return std::pair{corner(0), corner(1)};
    };
    // Cuts across a segment at `share` of its length. The two corners keep their sides, so only u
    // has to be given anew.
    const auto between = [](const std::pair<DrawVertex, DrawVertex>& from,
                            const std::pair<DrawVertex, DrawVertex>& to, float share, float u) {
        const auto mix = [&](const DrawVertex& a, const DrawVertex& b) {
            return DrawVertex{Lerp(a.Position, b.Position, share), Vec2(u, a.Uv.y),
                              Lerp(a.Tint, b.Tint, share)};
        };
        return std::pair{mix(from.first, to.first), mix(from.second, to.second)};
    };
    const auto addQuad = [&](const std::pair<DrawVertex, DrawVertex>& from,
                             const std::pair<DrawVertex, DrawVertex>& to) {
        const DrawVertex quad[] = {from.first, from.second, to.second, to.first};
        list.AddQuads(quad, style);
    };

    if (!map || TileLength <= 0) {
        for (std::size_t index = 1; index <= last; ++index) {
            addQuad(edges(index - 1, float(index - 1) / float(last)),
                    edges(index, float(index) / float(last)));
        }
        return;
    }
    // Each repeat of the picture is a quad of its own, so that a picture in an atlas repeats too.
    float travelled = 0;
    // `travelled` runs on over all segments, so the picture does not start again at each point.
    // With TileLength 2, a segment of length 4 that starts at 3 is cut into pieces of 1, 2 and 1,
    // with u from 0.5 to 1, 0 to 1 and 0 to 0.5.
    for (std::size_t index = 1; index <= last; ++index) {
        const float length = glm::distance(points[index - 1], points[index]);
        const auto from = edges(index - 1, 0);
        const auto to = edges(index, 0);
        float done = 0;
        while (done < length) {
            // The small addition counts a sum that rounding left just short of a tile's end as the
            // next tile. Without it, the piece would be a sliver, perhaps too small to move
            // `travelled` on.
            const float tileStart = std::floor(travelled / TileLength + 1e-4f) * TileLength;
            const float piece = std::min(length - done, tileStart + TileLength - travelled);
            const float u0 = (travelled - tileStart) / TileLength;
            const float u1 = (travelled + piece - tileStart) / TileLength;
            addQuad(between(from, to, done / length, u0), between(from, to, (done + piece) / length, u1));
            done += piece;
            travelled += piece;
        }
    }
}

void LineRenderer::Paint(DrawList& list, const Camera& camera) {
    PaintRibbon(list, camera, Positions, transform().Position());
}

void TrailRenderer::Submit(RenderQueue& queue) {
    // Two points are only the starting pair, or what is left of a trail that has expired.
    if (_points.size() > 2) {
        FlatRenderer::Submit(queue);
    }
}

void TrailRenderer::Paint(DrawList& list, const Camera& camera) {
    PaintRibbon(list, camera, _points, Vec3(0));
}

void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    // Enabled again elsewhere, the trail would otherwise stretch from its old place to the new
    // one.
    _points.clear();
    _times.clear();
}

void TrailRenderer::LateUpdate() {
    const Vec3 position = transform().Position();
    const double now = Time::Now();
    if (_points.empty()) {
        // The first point moves with the object and the second is the last one laid, so there are
        // at least two from here on.
        _points.assign(2, position);
        _times.assign(2, now);
    }
    _points.front() = position;
    // Measured from the last point laid, not from last frame, so slow movement adds up until it
    // earns a point.
    if (glm::distance(position, _points[1]) >= MinVertexDistance) {
        _points.insert(_points.begin() + 1, position);
        _times.insert(_times.begin() + 1, now);
    }
    // Points are laid newest first, so the oldest is at the back. Keeping two leaves `_points[1]`
    // valid for the next update.
    while (_points.size() > 2 && now - _times.back() > Seconds) {
        _points.pop_back();
        _times.pop_back();
    }
}

} // namespace engine
