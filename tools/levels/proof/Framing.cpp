#include "levels/proof/Framing.h"

#include "drive/Puzzle.h"
#include "drive/Sight.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"

#include <array>

namespace Tolvane::Workshop {

using engine::Vec2;
using engine::Vec3;

namespace {

/// From the pin's last point to the centre of its ring.
constexpr float RingOffset = 1.2F;
constexpr float RingRadius = 1.2F;
constexpr std::array<Vec2, 5> RingPlaces{{{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
/// From the centre of the mouth: its rim, and as far down as the percentage.
constexpr std::array<Vec2, 3> CupPlaces{{{-5.2F, 0}, {5.2F, 0}, {0, -6}}};

std::vector<engine::GameObject*> Interface() {
    std::vector<engine::GameObject*> parts;
    if (const engine::GameObject* const hud = Drive::FindShown("Brevanor GameUi")) {
        for (const engine::Transform* child : hud->transform().Children()) {
            parts.push_back(&child->gameObject());
        }
    }
    if (engine::GameObject* const banner = Drive::FindShown("BannerSpace")) {
        parts.push_back(banner);
    }
    return parts;
}

std::optional<std::string> WhatHides(Vec3 point, const std::vector<engine::GameObject*>& interface) {
    const Vec2 pixel = Drive::WindowPoint(point);
    if (!engine::Rect{Vec2(0), engine::Screen::Size()}.Contains(pixel)) {
        return fmt::format("off the screen at ({:.1f}, {:.1f})", point.x, point.y);
    }
    for (engine::GameObject* part : interface) {
        if (part->ActiveSelf() && Drive::WindowRect(*part).Contains(pixel)) {
            return fmt::format("under {} at ({:.1f}, {:.1f})", part->Name(), point.x, point.y);
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> RingFault(const LineData& pin) {
    const Vec3 centre =
        pin.Points.back() + RingOffset * engine::Normalized(pin.Points.back() - pin.Points.front());
    const auto interface = Interface();
    for (const Vec2 place : RingPlaces) {
        const Vec3 point = centre + RingRadius * Vec3(place, 0);
        if (const auto hidden = WhatHides(point, interface)) {
            return fmt::format("the ring of pin {} is {}", pin.Id, *hidden);
        }
        const GameEntity taker = Drive::PinAt(point);
        if (!taker || taker.brevanorStickData().Value->Id != pin.Id) {
            return fmt::format("a tap on the ring of pin {} at ({:.1f}, {:.1f}) takes {}", pin.Id, point.x,
                               point.y,
                               taker ? fmt::format("pin {}", taker.brevanorStickData().Value->Id) : "no pin");
        }
    }
    return std::nullopt;
}

std::optional<std::string> CupFault(const LevelDataContainer& level) {
    const auto interface = Interface();
    for (const Vec2 place : CupPlaces) {
        if (const auto hidden = WhatHides(Vec3(level.Basket + place, 0), interface)) {
            return "the cup is " + *hidden;
        }
    }
    return std::nullopt;
}

} // namespace Tolvane::Workshop
