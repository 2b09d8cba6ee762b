// The gold rush: whether it is on offer, its intro and status screen, its start, its end and its bubbles.
#include "idle/goldrush/IdleGoldRushFeature.h"

#include "analytics/TrackingService.h"
#include "app/storage/UserData.h"
#include "app/time/TimeService.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "idle/goldrush/IdleGoldRush.h"
#include "idle/world/WorldSystems.h"
#include "levels/LevelService.h"
#include "model/config/IdleConfig.h"
#include "ui/views/ViewGameContextExtension.h"

#include <cmath>

namespace Tolvane {

namespace {

constexpr engine::Logger Log("Idle");

bool IsShown(GameContext& game, std::string_view asset) {
    for (const GameEntity entity : game.GetGroup(GameMatcher::Asset())) {
        if (entity.asset().Value == asset && !entity.isDestroyed()) {
            return true;
        }
    }
    return false;
}

/// Whole seconds from `from` to `to`, cut toward zero.
int WholeSecondsBetween(engine::DateTime from, engine::DateTime to) {
    return static_cast<int>(std::trunc((to - from).TotalSeconds()));
}

/// The intro's answers, kept across launches.
class IdleGoldRushTutorialStepUserDataSystem : public ReactiveSystem<GameEntity> {
public:
    static constexpr const char* Key = "Idle.GoldRush.TutorailStep";

    explicit IdleGoldRushTutorialStepUserDataSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::IdleGoldRushTutorialStep().Added()) {}

    void Initialize() override {
        int stored = UserData::Read(Key, 0);
        if (stored < static_cast<int>(IdleGoldRushStep::None) ||
            stored > static_cast<int>(IdleGoldRushStep::TutorialAccepted)) {
            Log.Warn("The stored answer to the gold rush's intro {} is {}, which is none; it is asked again",
                     Key, stored);
            stored = static_cast<int>(IdleGoldRushStep::None);
        }
        _contexts.game.ReplaceIdleGoldRushTutorialStep(static_cast<IdleGoldRushStep>(stored));
    }

    void Cleanup() override { Step(); }

private:
    bool Filter(GameEntity entity) const override { return entity.hasIdleGoldRushTutorialStep(); }

    void Execute(const Entities&) override {
        UserData::Write(Key, static_cast<int>(_contexts.game.idleGoldRushTutorialStep().Value));
    }
};

/// Offers the rush once the player has come far enough in the levels and built enough in the world. Only a
/// rush's end takes the offer back, for the rest of the launch.
class UpdateIdleGoldRushEnableSystem : public ReactiveSystem<GameEntity> {
public:
    explicit UpdateIdleGoldRushEnableSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::IdleStructureLevel().Added()) {}

    void Initialize() override { UpdateIdleGoldRushEnable(); }

private:
    void Execute(const Entities&) override { UpdateIdleGoldRushEnable(); }

    void UpdateIdleGoldRushEnable() {
        GameContext& game = _contexts.game;
        const IIdleConfig& config = _contexts.config.idle();
        if (!config.EnableIdleGoldRush() || game.isIdleGoldRushFinished() ||
            static_cast<std::int64_t>(LevelService::CompletedLevels()) < config.MinLevelForIdleGoldRush()) {
            return;
        }
        std::int64_t built = 0;
        for (const GameEntity structure : game.GetGroup(GameMatcher::IdleStructureLevel())) {
            built += structure.idleStructureLevel().Value;
        }
        if (built >= config.UpgradedIdleRequirement()) {
            game.isIdleGoldRushEnabled(true);
        }
    }
};

/// Offers the rush a second after the world opens, to a player who has not turned it down twice. While the
/// camera flies to an island that has just been unlocked and shows its unlock, or is held on an area, the
/// offer waits, and comes a second after the camera is let go.
class DisplayIdleGoldRushTutorialPopupSystem : public ReactiveSystem<GameEntity> {
public:
    static constexpr float DelaySeconds = 1;

    explicit DisplayIdleGoldRushTutorialPopupSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::IdleOpenWorld().Added(),
                         GameMatcher::IdleCameraTargetPosition().Removed()) {}

private:
    bool IsOffered() const {
        GameContext& game = _contexts.game;
        if (!game.isIdleGoldRushEnabled() || game.isIdleGoldRushTutorialShowedInSession()) {
            return false;
        }
        const IdleGoldRushStep step = game.hasIdleGoldRushTutorialStep()
                                          ? game.idleGoldRushTutorialStep().Value
                                          : IdleGoldRushStep::None;
        return step == IdleGoldRushStep::None || step == IdleGoldRushStep::FirstSessionShowed;
    }

    /// Whether the camera is held on a place, as while it shows the unlock of a new island.
    bool IsCameraBusy() const { return _contexts.game.hasIdleCameraTargetPosition(); }

    void Execute(const Entities&) override {
        if (!IsOffered() || IsCameraBusy()) {
            return;
        }
        _delayed.Kill();
        _delayed = engine::tween::DelayedCall(*this, DelaySeconds, [this] {
                       // Within the second the player may have left the world, opened the intro by its
                       // button, or sent the camera somewhere; its release offers the rush again.
                       if (IsOffered() && IdleWorldState::IsOpen(_contexts) && !IsCameraBusy() &&
                           !IsShown(_contexts.game, IdleGoldRush::IntroPopup)) {
                           ViewGameContextExtension::CreateAppPopup(_contexts.game, IdleGoldRush::IntroPopup);
                       }
                   }).Unscaled();
    }

    engine::Tween _delayed;
};

/// The rush's status screen opens with the world while a rush is on offer or running.
class DisplayIdleGoldRushUISystem : public ReactiveSystem<GameEntity> {
public:
    explicit DisplayIdleGoldRushUISystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::IdleOpenWorld().Added()) {}

private:
    void Execute(const Entities&) override {
        GameContext& game = _contexts.game;
        // It shows beside the world's other screens, so it is not on the stack of screens either.
        if (game.isIdleGoldRushEnabled() && !IsShown(game, IdleGoldRush::StatusScreen)) {
            ViewGameContextExtension::CreateAppCanvasView(game, IdleGoldRush::StatusScreen);
        }
    }
};

/// An ad watched during the rush does not eat into it: the start moves later by the ad's whole seconds.
class UpdateIdleGoldRushStartTimeSystem : public ReactiveSystem<AppEntity> {
public:
    explicit UpdateIdleGoldRushStartTimeSystem(Contexts& contexts)
        : ReactiveSystem(contexts, AppMatcher::LastAdDuration().Added()) {}

private:
    bool Filter(AppEntity entity) const override { return entity.hasLastAdDuration(); }

    void Execute(const Entities&) override {
        GameContext& game = _contexts.game;
        const auto& ad = _contexts.app.lastAdDuration();
        if (!game.hasIdleGoldRushStartTime() || !(ad.StartTime > game.idleGoldRushStartTime().Value)) {
            return;
        }
        const double shift = std::trunc(static_cast<double>(ad.Duration));
        game.ReplaceIdleGoldRushStartTime(game.idleGoldRushStartTime().Value.AddSeconds(shift));
    }
};

/// Ends the rush when its time is up, and otherwise spawns a bubble at the cadence of game time.
class UpdateIdleGoldRushActiveSystem : public System {
public:
    using System::System;

    void Execute() override {
        GameContext& game = _contexts.game;
        if (!game.isIdleGoldRushActive() || !game.hasIdleGoldRushStartTime()) {
            return;
        }
        // The ad's own duration is added to the start when it ends, so its end must not be judged meanwhile.
        if (_contexts.app.isShowingAd()) {
            return;
        }
        const engine::DateTime now = TimeService::Instance().Now();
        const int elapsed = WholeSecondsBetween(game.idleGoldRushStartTime().Value, now);
        if (_contexts.config.idle().IdleGoldRushDurationSeconds() - elapsed <= 0) {
            End(now);
            return;
        }
        if (!game.hasIdleGoldRushSpawnBubbleCooldown() || game.idleGoldRushSpawnBubbleCooldown().Value <= 0) {
            IdleGoldRush::SpawnBubble(_contexts);
            game.ReplaceIdleGoldRushSpawnBubbleCooldown(_contexts.config.idle().IdleGoldRushSpawnCooldown());
        } else {
            game.ReplaceIdleGoldRushSpawnBubbleCooldown(game.idleGoldRushSpawnBubbleCooldown().Value -
                                                        engine::Time::DeltaTime());
        }
    }

private:
    void End(engine::DateTime now) {
        GameContext& game = _contexts.game;
        game.isIdleGoldRushFinished(true);
        game.isIdleGoldRushEnabled(false);
        game.isIdleGoldRushActive(false);
        for (const GameEntity bubble : game.GetEntities(GameMatcher::IdleGoldRushBubbleValue())) {
            bubble.isIdleGoldRushBubbleDestroy(true);
        }
        const bool tapped = game.hasIdleGoldRushCollectedBubble();
        TrackingService::Instance().TrackIdleGoldRushEnd(
            game.hasidleGoldRushSpawnBubblesAmount() ? game.idleGoldRushSpawnBubblesAmount().Value : 0,
            tapped ? game.idleGoldRushCollectedBubble().Amount : 0,
            tapped ? game.idleGoldRushCollectedBubble().CurrencyReceived : 0,
            WholeSecondsBetween(game.idleGoldRushStartTime().Value, now));
        game.RemoveIdleGoldRushStartTime();
    }
};

/// Leaving the world takes the bubbles with it.
class CleanupIdleGoldRushBubbleSystem : public ReactiveSystem<GameEntity> {
public:
    explicit CleanupIdleGoldRushBubbleSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::IdleCloseWorld().Added()) {}

private:
    void Execute(const Entities&) override {
        for (const GameEntity bubble : _contexts.game.GetEntities(GameMatcher::IdleGoldRushBubbleValue())) {
            bubble.isDestroyed(true);
        }
    }
};

} // namespace

IdleGoldRushFeature::IdleGoldRushFeature(Contexts& contexts) {
    Add<IdleGoldRushTutorialStepUserDataSystem>(contexts);
    Add<UpdateIdleGoldRushEnableSystem>(contexts);
    Add<DisplayIdleGoldRushTutorialPopupSystem>(contexts);
    Add<DisplayIdleGoldRushUISystem>(contexts);
    Add<UpdateIdleGoldRushStartTimeSystem>(contexts);
    Add<UpdateIdleGoldRushActiveSystem>(contexts);
    Add<CleanupIdleGoldRushBubbleSystem>(contexts);
}

} // namespace Tolvane
