/*
 * Steers the camera on long levels by writing CameraTargetPosY, without moving the camera itself.
 * New level data starts the overview, whose delayed steps aim at the basket and then back at the
 * top. The second step also sets LevelOverviewStart, and while that is true UpdateCameraSystem
 * lowers the target with the highest ball, clearing the flag near the basket.
 */
#include "game/world/LongLevelFeature.h"

#include "app/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tween.h"
#include "game/level/LevelData.h"
#include "game/level/LevelRules.h"
#include "model/config/LongLevelConfig.h"
#include "ui/views/IView.h"

#include <limits>

namespace Tolvane {
namespace {

constexpr float PanDownDelay = 0.1F;

/// The follow ends once it would aim this close above the basket.
constexpr float SettleDistance = 5;

// A missing component counts as not following.
bool IsFollowing(const GameContext& game) {
    return game.hasLevelOverviewStart() && game.levelOverviewStart().Value;
}

float BasketHeight(const GameContext& game) {
    return game.brevanorGlobalLevelData().Value->Basket.y;
}

} // namespace

bool CameraOverviewSystem::Filter(GameEntity entity) const {
    return entity.hasBrevanorGlobalLevelData() && Brevanor::IsLongLevel(_contexts.game) &&
           !IsFollowing(_contexts.game);
}

void CameraOverviewSystem::Execute(const Entities&) {
    GameContext& game = _contexts.game;
    const ILongLevelConfig& config = _contexts.config.longLevel();

    // This entity goes with the level, so no step of an overview can move the next level's camera.
    const GameEntity overview = game.CreateEntity();
    overview.isCleanUpWithLevel(true);
    const auto after = [&](float seconds, auto step) {
        engine::tween::DelayedCall(engine::Engine::Current(), seconds, [&game, overview, step] {
            if (overview && !overview.isDestroyed() && game.hasCameraTargetPosY()) {
                step();
            }
        }).Unscaled();
    };

    // The target must exist before the delayed steps run, since they do nothing without it.
    game.ReplaceCameraTargetPosY(0);
    after(PanDownDelay, [&game, bottom = BasketHeight(game) - config.OverviewStartCameraOffset()] {
        game.ReplaceCameraTargetPosY(bottom);
    });
    // Both delays count from now, not from each other: an OverviewDelay of 2 leaves 1.9 seconds
    // after the pan down begins.
    after(config.OverviewDelay(), [&game, top = config.CameraOffset()] {
        game.ReplaceLevelOverviewStart(true);
        game.ReplaceCameraTargetPosY(top);
    });
}

void UpdateCameraSystem::Execute() {
    GameContext& game = _contexts.game;
    if (!Brevanor::IsLongLevel(game) || !IsFollowing(game)) {
        return;
    }
    const float offset = _contexts.config.longLevel().CameraOffset();
    // Without a ball in view this value stays, passes the settle test below and sends the camera
    // to the basket.
    float target = std::numeric_limits<float>::lowest();
    for (const GameEntity ball : game.GetGroup(GameMatcher::BrevanorBallData())) {
        if (ball.hasView() && ball.view().Value) {
            target = std::max(target, ball.view().Value->gameObject().transform().Position().y + offset);
        }
    }
    // With the basket at -20 and an offset of 2, a ball at -17 aims at -15, which is 5 above, and
    // the follow goes on. At -18 it aims 4 above, so the follow ends and the target becomes -20.
    if (target - BasketHeight(game) < SettleDistance) {
        game.ReplaceLevelOverviewStart(false);
        target = BasketHeight(game);
    }
    // Compared with where the camera stands now, so a ball that is thrown upwards does not raise
    // it.
    if (target < game.camera().Value->transform().Position().y) {
        game.ReplaceCameraTargetPosY(target);
    }
}

void Brevanor::InitializeLongLevelsFeatureSystem::Initialize() {
    engine::EngineLog.Info("Initialized Long Level Feature!");
    _contexts.config.ReplaceLongLevelConfig(
        Assets::Require<PrefabLongLevelConfig>(true, "Brevanor LongLevelConfig"));
    _contexts.game.ReplaceLongLevel(false);
}

} // namespace Tolvane
