#include "levels/proof/Framing.h"

#include "drive/Puzzle.h"
#include "drive/Sight.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "model/Contexts.h"
#include "model/config/LongLevelConfig.h"

#include <array>
#include <cmath>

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
/// A camera this near its target has arrived there.
constexpr float ArrivedDistance = 0.01F;

/// The level's controls, or in a challenge, which hides them, its own bar and the display of its limit.
constexpr std::array<std::string_view, 4> Controls{"Brevanor GameUi", "Brevanor ChallengeGameUi",
                                                   "Brevanor ChallengeGameUiMovesView",
                                                   "Brevanor ChallengeGameUiTimeView"};

std::vector<engine::GameObject*> Interface() {
    std::vector<engine::GameObject*> parts;
    for (const std::string_view controls : Controls) {
        if (engine::GameObject* const shown = Drive::FindShown(controls)) {
            std::ranges::copy(Drive::ControlsOf(*shown), std::back_inserter(parts));
        }
    }
    if (engine::GameObject* const banner = Drive::FindShown("BannerSpace")) {
        parts.push_back(banner);
    }
    return parts;
}

/// How far down the picture reaches, in pixels from the top: to the banner, if one is shown.
float FootOfPicture() {
    if (engine::GameObject* const banner = Drive::FindShown("BannerSpace")) {
        return Drive::WindowRect(*banner).Min.y;
    }
    return engine::Screen::Size().y;
}

std::array<Vec3, RingPlaces.size()> RingPoints(const LineData& pin) {
    const Vec3 centre =
        pin.Points.back() + RingOffset * engine::Normalized(pin.Points.back() - pin.Points.front());
    std::array<Vec3, RingPlaces.size()> points;
    std::ranges::transform(RingPlaces, points.begin(),
                           [&](Vec2 place) { return centre + RingRadius * Vec3(place, 0); });
    return points;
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
    const auto interface = Interface();
    for (const Vec3 point : RingPoints(pin)) {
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

CameraWatch::CameraWatch(Drive::Driver& player, const LevelDataContainer& level) : _level(level) {
    const Vec3 place = Contexts::sharedInstance().game.camera().Value->transform().Position();
    _height = place.y;
    _side = {place.x, place.z};
    player.AfterFrame.Add({this, &CameraWatch::Watch});
}

void CameraWatch::Watch() {
    Contexts& contexts = Contexts::sharedInstance();
    const GameContext& game = contexts.game;
    if (_fault || !game.hasCamera() || !game.hasCameraTargetPosY()) {
        return;
    }
    const Vec3 place = game.camera().Value->transform().Position();
    const float height = place.y;
    const bool isStill = std::exchange(_height, height) == height;
    // A blast shakes the camera for a moment, to every side; the picture is judged where the camera stands.
    if (Vec2(place.x, place.z) != _side) {
        return;
    }
    const float target = game.cameraTargetPosY().Value;
    // On its way back up from the overview the camera passes the pins before it shows them.
    const bool rises = target > height;
    const bool follows = game.hasLevelOverviewStart() && game.levelOverviewStart().Value;
    // The overview aims at exactly these heights, so they tell its stages apart.
    const float overviewFoot = _level.Basket.y - contexts.config.longLevel().OverviewStartCameraOffset();

    // The frame in which a target is set, the camera has yet to set off towards it.
    const bool hasArrived = std::abs(height - target) < ArrivedDistance;
    if (!follows && isStill && hasArrived && target == overviewFoot) {
        if (const auto hidden = CupFault(_level)) {
            _fault = "where the overview rests, " + *hidden;
        }
    }
    if (follows ? rises : !(isStill && target == 0)) {
        return;
    }
    const auto interface = Interface();
    const float foot = FootOfPicture();
    for (const LineData& pin : _level.Sticks) {
        const auto points = RingPoints(pin);
        const bool hasRisen =
            std::ranges::all_of(points, [foot](Vec3 point) { return Drive::WindowPoint(point).y < foot; });
        if (_pulled.contains(pin.Id) || pin.Id > std::ssize(_level.TutorialData) || !hasRisen) {
            continue;
        }
        for (const Vec3 point : points) {
            if (const auto hidden = WhatHides(point, interface)) {
                _fault = fmt::format("with the camera at {:.1f}, the ring of pin {} is {}", height, pin.Id,
                                     *hidden);
                return;
            }
        }
    }
}

} // namespace Tolvane::Workshop
