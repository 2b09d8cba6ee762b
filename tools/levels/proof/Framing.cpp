#include "levels/proof/Framing.h"

#include "drive/Puzzle.h"
#include "drive/Sight.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "game/pins/StickView.h"
#include "model/Contexts.h"
#include "model/config/AppConfig.h"
#include "model/config/LongLevelConfig.h"
#include "ui/views/IView.h"

#include <array>
#include <cmath>
#include <limits>
#include <span>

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

std::array<Vec3, RingPlaces.size()> PlacesAround(Vec3 centre, float radius) {
    std::array<Vec3, RingPlaces.size()> points;
    std::ranges::transform(RingPlaces, points.begin(),
                           [&](Vec2 place) { return centre + radius * Vec3(place, 0); });
    return points;
}

std::array<Vec3, RingPlaces.size()> RingPoints(const LineData& pin) {
    return PlacesAround(pin.Points.back() +
                            RingOffset * engine::Normalized(pin.Points.back() - pin.Points.front()),
                        RingRadius);
}

/// The height of the highest ball still in play, or the lowest height there is if none is.
float HighestBall() {
    float highest = std::numeric_limits<float>::lowest();
    for (const GameEntity ball : Contexts::sharedInstance().game.GetGroup(GameMatcher::BrevanorBallData())) {
        if (ball.hasView() && ball.view().Value && !ball.isBrevanorFinishedBall() && !ball.isDestroyed()) {
            highest = std::max(highest, ball.view().Value->gameObject().transform().Position().y);
        }
    }
    return highest;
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
    // The ring's whole touch area lies within the window, so that a finger on the ring can draw it outwards.
    // Above and below, the interface keeps more than that from the edges.
    const float width = engine::Screen::Size().x;
    const Vec2 reference = Contexts::sharedInstance().config.app().ReferenceResolution();
    const float reach = Brevanor::StickView::RingTouchRadius *
                        std::min(width / reference.x, engine::Screen::Size().y / reference.y);
    const float across = Drive::WindowPoint(Brevanor::StickView::RingCentre(pin)).x;
    if (std::min(across, width - across) < reach - 0.5F) {
        return fmt::format(
            "the ring of pin {} stands {:.0f} px from the window's side, within its touch radius", pin.Id,
            std::min(across, width - across));
    }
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
    const bool isSteady = Vec2(place.x, place.z) == _side;
    WatchTheFirstCatch(isSteady);
    if (_fault || !isSteady) {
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
    // What has risen above the foot of the picture and is still wanted must be whole in view.
    const auto judge = [&](std::span<const Vec3> points, const std::string& what) {
        const bool hasRisen =
            std::ranges::all_of(points, [foot](Vec3 point) { return Drive::WindowPoint(point).y < foot; });
        for (const Vec3 point : points) {
            if (const auto hidden = hasRisen ? WhatHides(point, interface) : std::nullopt) {
                _fault = fmt::format("with the camera at {:.1f}, {} is {}", height, what, *hidden);
                return false;
            }
        }
        return true;
    };
    for (const LineData& pin : _level.Sticks) {
        if (!_pulled.contains(pin.Id) && pin.Id <= std::ssize(_level.TutorialData) &&
            !judge(RingPoints(pin), fmt::format("the ring of pin {}", pin.Id))) {
            return;
        }
    }
    // A spinner matters while balls are still to pass it.
    const float highestBall = HighestBall();
    for (const SimpleObstacle& spinner : _level.Rotators) {
        if (highestBall > spinner.Position.y - spinner.Radius &&
            !judge(PlacesAround(spinner.Position, spinner.Radius),
                   fmt::format("the spinner at ({:.1f}, {:.1f})", spinner.Position.x, spinner.Position.y))) {
            return;
        }
    }
}

void CameraWatch::WatchTheFirstCatch(bool isSteady) {
    const GameContext& game = Contexts::sharedInstance().game;
    if (_hasSeenTheFirstCatch || !isSteady || !game.hasBrevanorMinRingCount() ||
        game.brevanorMinRingCount().Current == 0) {
        return;
    }
    _hasSeenTheFirstCatch = true;
    if (const auto hidden = CupFault(_level)) {
        _fault = fmt::format("as the first ball reaches the cup, with the camera at {:.1f}, {}",
                             game.camera().Value->transform().Position().y, *hidden);
    }
}

} // namespace Tolvane::Workshop
