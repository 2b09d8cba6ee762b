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
    if (points.size() < 2) {
        return;
    }
    const Texture* const map = _material ? _material->BaseMap.get() : nullptr;
    const Sprite& white = Sprite::White();
    const DrawStyle style{.Image = map ? map : &white.Image(), .Tint = GetColor()};
    const Vec3 sight = camera.transform().Rotation() * Forward;
    const std::size_t last = points.size() - 1;

    DrawVertex quad[4];
    for (std::size_t index = 0; index <= last; ++index) {
        const float along = float(index) / float(last);
        const Vec3 direction = points[std::min(index + 1, last)] - points[index == 0 ? 0 : index - 1];
        const Vec3 across = Normalized(glm::cross(direction, sight)) * Lerp(StartWidth, EndWidth, along);
        const auto edge = [&](float side) {
            return DrawVertex{points[index] + offset + across * (side - 0.5f),
                              map ? Vec2(along, side) : white.Uv(Vec2(0.5f)),
                              Lerp(StartColor, EndColor, along)};
        };
        quad[0] = std::exchange(quad[3], edge(0));
        quad[1] = std::exchange(quad[2], edge(1));
        if (index > 0) {
            list.AddQuads(quad, style);
        }
    }
}

void LineRenderer::Paint(DrawList& list, const Camera& camera) {
    PaintRibbon(list, camera, Positions, transform().Position());
}

void TrailRenderer::Submit(RenderQueue& queue) {
    if (_points.size() > 2) {
        FlatRenderer::Submit(queue);
    }
}

void TrailRenderer::Paint(DrawList& list, const Camera& camera) {
    PaintRibbon(list, camera, _points, Vec3(0));
}

void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    _points.clear();
    _times.clear();
}

void TrailRenderer::LateUpdate() {
    const Vec3 position = transform().Position();
    const double now = Time::Now();
    if (_points.empty()) {
        _points.assign(2, position);
        _times.assign(2, now);
    }
    _points.front() = position;
    if (glm::distance(position, _points[1]) >= MinVertexDistance) {
        _points.insert(_points.begin() + 1, position);
        _times.insert(_times.begin() + 1, now);
    }
    while (_points.size() > 2 && now - _times.back() > Seconds) {
        _points.pop_back();
        _times.pop_back();
    }
}

} // namespace engine
