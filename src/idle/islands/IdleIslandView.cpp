// An island on screen: its areas, and the sign at its end that tells how the next island opens.
#include "idle/islands/IdleIslandView.h"

#include "engine/canvas/Text.h"
#include "engine/core/Numbers.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "idle/areas/IdleAreaView.h"
#include "model/config/IdleConfig.h"
#include "model/values/FeedbackTypes.h"
#include "model/values/IdleWorldConfig.h"
#include "services/audio/AudioRequests.h"
#include "services/localization/Localization.h"
#include "ui/effects/GameContextEffectsExtension.h"

namespace Tolvane {

// Links an island's areas to their entities and places a sign chosen by how the following island
// unlocks. The sign is linked to that following island, not to the one it stands on, so the unlock
// event it hears is the next island's. An unlock plays a camera, scale and confetti sequence,
// whose end hides the sign and marks the unlock as seen. The level variant also keeps a progress
// text up to date with the completed levels.
ENGINE_COMPONENT(IdleIslandView);
ENGINE_COMPONENT(IdleIslandUnlockView);
ENGINE_COMPONENT(IdleIslandLevelUnlockView);

void IdleIslandView::Link(Contexts& contexts, GameEntity entity) {
    UnityView::Link(contexts, entity);
    const int island = entity.idleIsland().IslandIndex;
    for (std::size_t i = 0; i < Areas.size(); ++i) {
        // Areas are matched by their position in the list, so its order must follow the area
        // indices; an index without an entity is left unlinked.
        if (const GameEntity area = contexts.game.GetEntityWithIdleArea(island, static_cast<int>(i))) {
            Areas[i]->Link(contexts, area);
        }
    }
    // Linking again replaces the earlier sign, so two never stand at the same parent.
    if (_unlockView) {
        _unlockView->gameObject().Destroy();
        _unlockView = nullptr;
    }
    const GameEntity next = contexts.game.GetEntityWithIdleIsland(island + 1);
    // The last island has no successor and falls back to the ComingSoon sign.
    const IdleIslandUnlockType type =
        next ? next.idleIslandConfig().Value->UnlockType : IdleIslandUnlockType::ComingSoon;
    for (const IdleIslandUnlockViewConfig& sign : contexts.config.idle().IslandUnlockViews()) {
        // The first entry with the right type and a view wins; if none fits, the island gets no
        // sign.
        if (sign.Type == type && sign.View) {
            _unlockView = &sign.View->Instantiate<IdleIslandUnlockView>(SignParent.Get());
            break;
        }
    }
    // With no next island the sign stays unlinked and simply stands there.
    if (_unlockView && next) {
        _unlockView->Link(contexts, next);
    }
}

void IdleIslandUnlockView::Link(Contexts& contexts, GameEntity entity) {
    UnityView::Link(contexts, entity);
    entity.AddIdleIslandUnlockedListener(this);
    // The island may have opened before this sign existed: if that was already seen the sign
    // hides, otherwise the animation is played now.
    if (entity.isIdleIslandUnlocked()) {
        if (entity.isIdleIslandUnlockSeen()) {
            gameObject().SetActive(false);
        } else {
            PlayUnlockAnimation();
        }
    }
}

void IdleIslandUnlockView::Unlink() {
    // Both OnDestroyed and OnDestroy lead here, so the listener is removed only if the entity
    // still has one, and before the base unlinks.
    if (const GameEntity entity = _linkedEntity; entity && entity.hasIdleIslandUnlockedListener()) {
        entity.RemoveIdleIslandUnlockedListener(this);
    }
    UnityView::Unlink();
}

void IdleIslandUnlockView::OnDestroy() {
    _unlockAnimation.Kill();
    Unlink();
}

// Runs in order: the camera target is set, FlyInSeconds pass, sound and a light tap play, the sign
// scales along its curves, confetti and a stronger tap follow, and the sign is hidden.
void IdleIslandUnlockView::PlayUnlockAnimation() {
    gameObject().SetActive(true);
    // An earlier run leaves the sign at the last scale of its curves, so a replay starts again
    // from full size.
    transform().SetLocalScale(engine::Vec3(1));
    _unlockAnimation.Kill();
    const IIdleConfig& config = _contexts.config.idle();
    _unlockAnimation =
        engine::tween::Sequence(*this)
            .AppendCallback([this] {
                // The config is fetched anew in each callback, because the outer reference is a
                // local that is gone when they run.
                const IIdleConfig& config = _contexts.config.idle();
                // Shown, then left: the camera goes back to where the player builds, not to the strait.
                _contexts.game.ReplaceIdleCameraTargetPosition(transform().Position(),
                                                               config.StructureZoomOnLevelUp(), false);
            })
            .AppendInterval(FlyInSeconds)
            .AppendCallback([this] {
                const IIdleConfig& config = _contexts.config.idle();
                GameAudioContextExtenstion::CreateGameAudio(_contexts.audio, config.SfxLevelUp());
                _contexts.app.CreateEntity().AddTapticImpactFeedback(ImpactFeedback::Light);
            })
            .Append(engine::tween::Value(*this, 0.0F, 1.0F, config.IslandUnlockAnimationDuration(),
                                         [this](float t) {
                                             const IIdleConfig& config = _contexts.config.idle();
                                             // One curve serves both horizontal axes, so the sign
                                             // keeps its footprint's proportions while its height
                                             // moves separately.
                                             const float xz =
                                                 config.IslandUnlockAnimationXZScaleCurve().Evaluate(t);
                                             const float y =
                                                 config.IslandUnlockAnimationYScaleCurve().Evaluate(t);
                                             transform().SetLocalScale({xz, y, xz});
                                         })
                        .WithEase(engine::Ease::Linear))
            .AppendCallback([this] {
                const IIdleConfig& config = _contexts.config.idle();
                GameContextEffectsExtension::CreateEffect(_contexts.game, "IdleUpgradeBuildingConfetti",
                                                          transform().Position());
                GameAudioContextExtenstion::CreateGameAudio(_contexts.audio, config.SfxBuildStructure());
                _contexts.app.CreateEntity().AddTapticImpactFeedback(ImpactFeedback::Medium);
            })
            .AppendCallback([this] {
                gameObject().SetActive(false);
                if (const GameEntity island = _linkedEntity) {
                    // Set only at the end, so an animation cut short before this plays again at
                    // the next link.
                    island.isIdleIslandUnlockSeen(true);
                }
                if (_contexts.game.hasIdleCameraTargetPosition()) {
                    _contexts.game.RemoveIdleCameraTargetPosition();
                }
            })
            .OnKill([this] {
                // Frees the camera when the sequence is killed before its last callback; the test
                // lets this follow a normal end too.
                if (_contexts.game.hasIdleCameraTargetPosition()) {
                    _contexts.game.RemoveIdleCameraTargetPosition();
                }
            });
}

void IdleIslandLevelUnlockView::Link(Contexts& contexts, GameEntity entity) {
    // The base must link first, since UpdateRequirement reads the linked island.
    IdleIslandUnlockView::Link(contexts, entity);
    _listener.Create(contexts).AddAnyCompletedLevelsListener(this);
    // Fills in the text at once, without waiting for the next completed level.
    if (contexts.game.hasCompletedLevels()) {
        UpdateRequirement(contexts.game.completedLevels().Value);
    }
}

void IdleIslandLevelUnlockView::OnDestroy() {
    _listener.Destroy();
    IdleIslandUnlockView::OnDestroy();
}

void IdleIslandLevelUnlockView::UpdateRequirement(int completed) {
    const GameEntity island = _linkedEntity;
    if (!island || !LevelRequirementsText) {
        return;
    }
    const int target = island.idleIslandConfig().Value->UnlockAmountRequired;
    // Counts the level after the last completed one and stops at the target: for a target of 20, 7
    // completed shows 8 and 25 shows 20. The saturating add keeps the largest int from wrapping.
    const int current = std::min(engine::SaturatingAdd(completed, 1), target);
    LevelRequirementsText->SetText(_contexts.app.localization().value->IdleIslandUnlockLevels(
        std::to_string(current), std::to_string(target)));
}

} // namespace Tolvane
