// A structure of the world on screen: its visual for the current level, swapped with a flourish on a
// level-up.
#include "idle/structures/IdleStructureView.h"

#include "ads/AdService.h"
#include "app/assets/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "model/config/IdleConfig.h"
#include "model/values/FeedbackTypes.h"
#include "services/audio/AudioRequests.h"

namespace Tolvane {

// Keeps one spawned visual in step with a structure's level. Linking registers listeners and
// replays the values the entity already has; each level then either swaps the visual at once or
// runs a sequence that moves the camera, swaps, animates and hands control back. Subclasses supply
// the prefab and may hook into spawning, the animation and the moment the level is shown. The
// sequence borrows the area selection and the camera target from the game context, so both its end
// and its kill handler have cleaning up to do.
ENGINE_COMPONENT(IdleDecorationView);
ENGINE_COMPONENT(IdleIslandUpgradeView);

std::shared_ptr<engine::Template> IdleStructureView::LoadPrefab(const std::string& name) {
    return Assets::Load<engine::Template>(true, name);
}

void IdleStructureView::Link(Contexts& contexts, GameEntity entity) {
    UnityView::Link(contexts, entity);
    entity.ReplacePosition3(transform().Position());
    entity.AddIdleStructureConfigListener(this);
    entity.AddIdleStructureLevelListener(this);
    entity.AddIdleStructureMaxLevelListener(this);
    // The listeners hear later changes only, so values already on the entity are passed on by
    // hand, the config ahead of the level.
    if (entity.hasIdleStructureConfig()) {
        OnIdleStructureConfig(entity, entity.idleStructureConfig().Value);
    }
    if (entity.hasIdleStructureLevel()) {
        OnIdleStructureLevel(entity, entity.idleStructureLevel().Value);
    }
    if (entity.hasIdleStructureMaxLevel()) {
        OnIdleStructureMaxLevel(entity, entity.idleStructureMaxLevel().Value);
    }
}

// Each listener is taken off only if its component is still there, since Unlink can run from
// OnDestroyed and again from OnDestroy.
void IdleStructureView::RemoveListeners() {
    const GameEntity entity = _linkedEntity;
    if (!entity) {
        return;
    }
    if (entity.hasIdleStructureConfigListener()) {
        entity.RemoveIdleStructureConfigListener(this);
    }
    if (entity.hasIdleStructureLevelListener()) {
        entity.RemoveIdleStructureLevelListener(this);
    }
    if (entity.hasIdleStructureMaxLevelListener()) {
        entity.RemoveIdleStructureMaxLevelListener(this);
    }
}

void IdleStructureView::Unlink() {
    RemoveListeners();
    UnityView::Unlink();
}

void IdleStructureView::OnDestroyed(GameEntity) {
    // The structure outlives its view; this only happens when the game is torn down.
    Unlink();
}

void IdleStructureView::OnDestroy() {
    // Killed before unlinking, because the kill handler of an unfinished swap still works on the
    // game context.
    _levelUpSequence.Kill();
    Unlink();
}

void IdleStructureView::OnIdleStructureLevel(GameEntity, int level) {
    // This has to come before _visual is read: killing an unfinished swap destroys the visual it
    // was replacing and releases the camera. The newer visual it had spawned then counts as the
    // previous one here.
    _levelUpSequence.Kill();
    const engine::Ref<engine::GameObject> previous = _visual;
    // Without an animation the old visual goes at once; with one it stays standing until the swap
    // inside the sequence.
    if (!_playAnimation && previous) {
        previous->Destroy();
    }
    const std::shared_ptr<engine::Template> prefab = GetPrefab(level);
    // The flag is read before it is raised, so this call keeps its own mode while every later
    // level change is animated.
    const bool wasPlaying = _playAnimation;
    _playAnimation = true;
    if (!prefab) {
        OnLevelShown();
        return;
    }
    engine::GameObject& visual = prefab->Instantiate(&transform());
    // Stored before the hooks run, as OnLevelShown may look for the visual here.
    _visual = visual;
    OnSpawn(visual);
    if (!wasPlaying) {
        OnLevelShown();
        return;
    }
    GameContext& game = _contexts.game;
    // The selection is copied out and then removed, so the camera is free to go to the structure;
    // the end of the sequence puts it back.
    std::optional<std::pair<int, int>> selected;
    if (game.hasIdleAreaSelected()) {
        selected = {game.idleAreaSelected().IslandIndex, game.idleAreaSelected().AreaIndex};
        game.RemoveIdleAreaSelected();
    }
    // Hidden while the camera moves in, so that old and new visuals do not stand in the same
    // place.
    visual.SetActive(false);
    const engine::Ref<engine::GameObject> shown = _visual;
    engine::Tween sequence = engine::tween::Sequence(*this);
    sequence.AppendCallback([this] {
        _contexts.game.ReplaceIdleCameraTargetPosition(
            transform().Position(), _contexts.config.idle().StructureZoomOnLevelUp(), true);
    });
    sequence.AppendInterval(SwapDelaySeconds);
    // Both visuals are held as references and tested, since either may be gone by the time the
    // delay is over.
    sequence.AppendCallback([this, previous, shown] {
        if (previous) {
            previous->Destroy();
        }
        if (shown) {
            shown->SetActive(true);
        }
        GameAudioContextExtenstion::CreateGameAudio(_contexts.audio,
                                                    _contexts.config.idle().SfxBuildStructure());
        _contexts.app.CreateEntity().AddTapticImpactFeedback(ImpactFeedback::Medium);
    });
    // The subclass's animation lands between the swap and the closing callback, so whatever it
    // appends delays the return of the selection.
    AppendSpawnAnimation(sequence, visual);
    // Lives on the heap because the closing callback and the kill handler share it long after this
    // call has returned.
    const auto isDone = std::make_shared<bool>(false);
    sequence.AppendCallback([this, selected, isDone] {
        *isDone = true;
        GameContext& world = _contexts.game;
        // A selection that comes back flies the camera to its area; a release asked for in the same frame
        // would be heard after that flight and undo it.
        if (selected) {
            world.ReplaceIdleAreaSelected(selected->first, selected->second);
        } else if (world.hasIdleCameraTargetPosition()) {
            world.RemoveIdleCameraTargetPosition();
        }
        if (world.isIdleInterstitialReady()) {
            // Cleared before the ad is asked for, so one ready flag leads to one ad.
            world.isIdleInterstitialReady(false);
            AdService::Instance().ShowInterstitial("idle_upgrade", {}, true);
        }
        // Comes last so that looping animations start only once the spawn animation has let go of
        // the scale.
        OnLevelShown();
    });
    // A kill also follows the end; only a sequence cut short has anything to undo.
    _levelUpSequence = sequence.OnKill([this, previous, isDone] {
        if (*isDone) {
            return;
        }
        // If the kill falls after the swap, the old visual is already destroyed and the reference
        // tests false.
        if (previous) {
            previous->Destroy();
        }
        if (_contexts.game.hasIdleCameraTargetPosition()) {
            _contexts.game.RemoveIdleCameraTargetPosition();
        }
    });
}

// Grows the visual's direct children together and leaves the visual's own scale alone. The curve's
// value becomes each child's whole local scale.
void IdleStructureView::AppendChildrenSpawnAnimation(engine::Tween& sequence, engine::GameObject& visual) {
    const engine::Ref<engine::GameObject> target = visual;
    sequence.AppendCallback([target] {
        if (target) {
            // Set in a callback and not right away, so the children shrink to zero when the
            // sequence reaches this point.
            for (engine::Transform* child : target->transform().Children()) {
                child->SetLocalScale(engine::Vec3(0));
            }
        }
    });
    const IIdleConfig& config = _contexts.config.idle();
    sequence.Append(engine::tween::Value(*this, 0.0F, 1.0F, config.IdleBuildingSpawnScaleDuration(),
                                         [this, target](float t) {
                                             const IIdleConfig& config = _contexts.config.idle();
                                             if (!target) {
                                                 return;
                                             }
                                             const float scale =
                                                 config.IdleBuildingSpawnScaleCurve().Evaluate(t);
                                             for (engine::Transform* child : target->transform().Children()) {
                                                 child->SetLocalScale(engine::Vec3(scale));
                                             }
                                         })
                        .WithEase(engine::Ease::Linear));
}

// Indices count from 0 and names from 1, while the level is used as it is: island 0, area 1,
// decoration 2 at level 3 loads Decorations-1/Decoration_1_2_3_3.
std::shared_ptr<engine::Template> IdleDecorationView::GetPrefab(int level) {
    const auto& place = _linkedEntity.idleDecoration();
    // Island and area come twice: the folder holds one island's decorations.
    return LoadPrefab(fmt::format("Decorations-{}/Decoration_{}_{}_{}_{}", place.IslandIndex + 1,
                                  place.IslandIndex + 1, place.AreaIndex + 1, place.DecorationIndex + 1,
                                  level));
}

// Same numbering as the decorations: island 1, area 0, upgrade 0 at level 0 loads
// IslandUpgrades-2/IslandUpgrade_2_1_1_0.
std::shared_ptr<engine::Template> IdleIslandUpgradeView::GetPrefab(int level) {
    const auto& place = _linkedEntity.idleIslandUpgrade();
    // Island and area come twice: the folder holds one island's upgrades.
    return LoadPrefab(fmt::format("IslandUpgrades-{}/IslandUpgrade_{}_{}_{}_{}", place.IslandIndex + 1,
                                  place.IslandIndex + 1, place.AreaIndex + 1, place.IslandUpgradeIndex + 1,
                                  level));
}

} // namespace Tolvane
