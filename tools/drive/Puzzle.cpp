#include "drive/Puzzle.h"

#include "drive/Driver.h"
#include "drive/Sight.h"
#include "engine/core/Error.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "game/level/LevelData.h"
#include "game/pins/StickView.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Tolvane::Drive {

using engine::Error;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float ReachPatience = 10;
constexpr float SettlePatience = 30;
constexpr float DragSeconds = 0.25F;
/// Longer than a pin takes to slide out and a bomb to go off.
constexpr float StillSeconds = 0.7F;
constexpr float StillSpeed = 0.5F;
/// A bomb this far below the basket has no more part in the level.
constexpr float OutOfPlayDepth = 40;
/// The places along a pin that are tried, since the interface or another pin may cover some.
constexpr int PlacesOnPin = 8;
constexpr float CameraStillSpeed = 1;
/// Longer than a long level's overview rests at the cup.
constexpr float CameraStillSeconds = 1;

GameContext& Game() {
    return Contexts::sharedInstance().game;
}

std::optional<Vec3> ReachablePlaceOf(int id) {
    for (const GameEntity pin : Game().GetGroup(GameMatcher::BrevanorStickData()).GetEntities()) {
        const LineData& line = *pin.brevanorStickData().Value;
        for (int i = 0; line.Id == id && i < PlacesOnPin; ++i) {
            const Vec3 place = engine::Lerp(line.Points.back(), line.Points.front(), float(i) / PlacesOnPin);
            if (PinAt(place) == pin) {
                return place;
            }
        }
    }
    return std::nullopt;
}

bool IsMoving(GameEntity entity) {
    if (!entity.hasView() || entity.isBrevanorFinishedBall()) {
        return false;
    }
    const auto* const body = entity.view().Value->gameObject().GetComponent<engine::Body>();
    return body && glm::length(body->Velocity()) > StillSpeed &&
           body->Position().y > Game().brevanorGlobalLevelData().Value->Basket.y - OutOfPlayDepth;
}

bool IsAnythingMoving() {
    const auto things = Game().GetGroup(
        GameMatcher::AnyOf(GameMatcher::BrevanorBallData(), GameMatcher::BrevanorSimpleObstacleData()));
    return std::ranges::any_of(things, IsMoving);
}

} // namespace

bool HasEnded() {
    return Game().isLevelComplete() || Game().isLevelFailed();
}

GameEntity PinAt(Vec3 point) {
    const Vec2 screen = engine::Screen::Size();
    const Vec2 pixel = WindowPoint(point);
    if (!engine::Rect{Vec2(0), screen}.Contains(pixel)) {
        return {};
    }
    const engine::GameObject* const object = engine::Input::Current().ObjectAt({pixel.x, screen.y - pixel.y});
    const auto* const pin = object ? object->GetComponentInParent<Brevanor::StickView>() : nullptr;
    return pin && !pin->LinkedEntity().isBrevanorStickComplete() ? pin->LinkedEntity() : GameEntity();
}

void FollowHint(Driver& driver, const LineData& hint, int number) {
    const Vec3 from = hint.Points.front();
    if (!driver.RunUntil([&] { return bool(PinAt(from)); }, ReachPatience)) {
        throw Error("Hint line {} does not start on a pin that a finger can reach", number);
    }
    const GameEntity pin = PinAt(from);
    driver.Drag(WindowPoint(from), WindowPoint(hint.Points.back()), DragSeconds);
    if (pin && !pin.isBrevanorStickComplete()) {
        throw Error("Dragging along hint line {} did not pull its pin", number);
    }
}

bool CanReach(int id) {
    return ReachablePlaceOf(id).has_value();
}

void Pull(Driver& driver, int id) {
    if (!driver.RunUntil([id] { return CanReach(id); }, ReachPatience)) {
        throw Error("No pin with the id {} could be reached within {} s", id, ReachPatience);
    }
    driver.TapAt(WindowPoint(*ReachablePlaceOf(id)));
}

void Solve(Driver& driver, bool awaitsTheCamera) {
    // A level that was only just asked for takes a frame to replace the last one.
    driver.Frame();
    if (!driver.RunUntil([] { return Game().hasBrevanorGlobalLevelData() && !HasEnded(); }, ReachPatience)) {
        throw Error("No level is being played");
    }
    const auto level = Game().brevanorGlobalLevelData().Value;
    if (level->TutorialData.empty()) {
        throw Error("The level has no hint lines");
    }
    // A long level's camera glides on after the balls have settled. Where it rests, the pins stand where
    // they will for a player who waits for the picture to stop before aiming, as one who replays these drags
    // with a real mouse must, whose frames and events come at other moments.
    const auto awaitRest = [&] { return awaitsTheCamera ? AwaitCalm(driver) : Settle(driver); };
    if (awaitsTheCamera) {
        AwaitCalm(driver);
    }
    for (int line = 0; line < std::ssize(level->TutorialData) && !HasEnded(); ++line) {
        FollowHint(driver, level->TutorialData[line], line);
        awaitRest();
    }
}

bool Settle(Driver& driver) {
    float stillFor = 0;
    const auto hasSettled = [&] {
        stillFor = IsAnythingMoving() ? 0 : stillFor + driver.FrameSeconds();
        return HasEnded() || stillFor > StillSeconds;
    };
    return driver.RunUntil(hasSettled, SettlePatience);
}

bool AwaitCalm(Driver& driver) {
    const bool rests = Settle(driver);
    const GameContext& game = Game();
    const engine::Transform& camera = game.camera().Value->transform();
    float height = camera.Position().y;
    float stillFor = 0;
    const auto isStill = [&] {
        const float moved = std::abs(std::exchange(height, camera.Position().y) - camera.Position().y);
        stillFor = moved > CameraStillSpeed * driver.FrameSeconds() ? 0 : stillFor + driver.FrameSeconds();
        return !game.brevanorGlobalLevelData().Value->isLongLevel || HasEnded() ||
               stillFor > CameraStillSeconds;
    };
    driver.RunUntil(isStill);
    return rests;
}

} // namespace Tolvane::Drive
