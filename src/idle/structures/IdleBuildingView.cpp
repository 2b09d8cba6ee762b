// A building on its plot: its look per level, its breathing, and the marker that asks for it to be built.
#include "idle/structures/IdleBuildingView.h"

#include "engine/canvas/CanvasElement.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "model/config/IdleConfig.h"
#include "ui/effects/GameContextEffectsExtension.h"

#include <numbers>

namespace Tolvane {

// Gives a structure view the looks of a building and adds two looping effects, breathing and a
// build hint. The base view drives the order: on a level change it asks for a prefab, lets the
// building tint what was spawned, adds the building's growth to its own sequence, and reports when
// the level is shown, which is when breathing starts. Entity events for level, affordability and
// upgradability all end in UpdateHint, which alone decides whether the hint shows. The swinging
// sign and the moving scenery are independent components that run by themselves.
ENGINE_COMPONENT(IdleBuildingView);
ENGINE_COMPONENT(IdleBuildingAssetView);
ENGINE_COMPONENT(IdleTrainView);

namespace {

constexpr const char* Confetti = "IdleUpgradeBuildingConfetti";
constexpr int AreasPerIsland = 4;

} // namespace

// Visual 0 is kept for the unbuilt plot and never returns once a building has a level, provided
// there are visuals at all. With 5 visuals, levels 1 to 5 map to themselves, level 6 gives (5 % 5)
// + 1 = 1 and level 7 gives 2.
int IdleBuildingView::VisualIndex(int level, int maxBuildingVisuals) {
    if (level <= 0 || maxBuildingVisuals <= 0) {
        return 0;
    }
    if (level < maxBuildingVisuals) {
        return level;
    }
    return ((level - 1) % maxBuildingVisuals) + 1;
}

void IdleBuildingView::Link(Contexts& contexts, GameEntity entity) {
    IdleStructureView::Link(contexts, entity);
    entity.AddIdleStructureAffordableListener(this);
    entity.AddIdleStructureAffordableRemovedListener(this);
    entity.AddIdleStructureUpgradableListener(this);
    entity.AddIdleStructureUpgradableRemovedListener(this);
    // The base Link may already have shown the hint through its level callback. Hiding it at once
    // and then judging again gives a known start, and picks up states that were set before these
    // listeners existed.
    HideHint(0);
    UpdateHint(HintFadeSeconds);
}

// The building's listeners come off before the base call, while _linkedEntity can still be read.
// The checks let this run twice, as it does when the entity's end is followed by the component's.
void IdleBuildingView::Unlink() {
    if (const GameEntity entity = _linkedEntity) {
        if (entity.hasIdleStructureAffordableListener()) {
            entity.RemoveIdleStructureAffordableListener(this);
        }
        if (entity.hasIdleStructureAffordableRemovedListener()) {
            entity.RemoveIdleStructureAffordableRemovedListener(this);
        }
        if (entity.hasIdleStructureUpgradableListener()) {
            entity.RemoveIdleStructureUpgradableListener(this);
        }
        if (entity.hasIdleStructureUpgradableRemovedListener()) {
            entity.RemoveIdleStructureUpgradableRemovedListener(this);
        }
    }
    IdleStructureView::Unlink();
}

void IdleBuildingView::OnDestroy() {
    _idleAnimation.Kill();
    _hintTween.Kill();
    _hintFade.Kill();
    // The base calls Unlink, which dispatches to the override above, so the building's own
    // listeners go as well.
    IdleStructureView::OnDestroy();
}

void IdleBuildingView::OnIdleStructureLevel(GameEntity entity, int level) {
    // Breathing writes the scale of the old visual, so it stops before the swap; OnLevelShown
    // starts it afresh on the new one.
    _idleAnimation.Kill();
    IdleStructureView::OnIdleStructureLevel(entity, level);
    UpdateHint(HintFadeSeconds);
}

std::shared_ptr<engine::Template> IdleBuildingView::GetPrefab(int level) {
    const int visual = VisualIndex(level, _contexts.config.idle().MaxBuildingVisuals());
    return LoadPrefab(fmt::format("Buildings/Building_{}", visual));
}

void IdleBuildingView::OnSpawn(engine::GameObject& visual) {
    auto* const asset = visual.GetComponent<IdleBuildingAssetView>();
    if (!asset || !asset->RendererToColor) {
        return;
    }
    const IIdleConfig& config = _contexts.config.idle();
    const auto& place = _linkedEntity.idleBuilding();
    const std::vector<engine::Color>& colors = config.BuildingColors();
    // Gives each area its own slot across islands, then wraps round the colour list. Island 1,
    // area 2 is 2 + 1 * 4 = 6, which with 5 colours picks colour 1.
    const int colorIndex = place.AreaIndex + place.IslandIndex * AreasPerIsland;
    _mpb.Color = colors.empty() ? engine::Color(0, 0, 0, 0)
                                : colors[static_cast<std::size_t>(colorIndex) % colors.size()];
    const auto& materials = config.BuildingMaterials();
    if (!materials.empty()) {
        const int level = _linkedEntity.idleStructureLevel().Value;
        // Materials do not go round as the visuals do: level 1 takes the first, each level moves
        // on by one, and levels past the end keep the last. Level 0 is clamped to the first as
        // well.
        const int index = std::clamp(level - 1, 0, static_cast<int>(materials.size()) - 1);
        asset->RendererToColor->SetMaterial(materials[static_cast<std::size_t>(index)]);
    }
    _mpb.ApplyTo(*asset->RendererToColor);
}

void IdleBuildingView::AppendSpawnAnimation(engine::Tween& sequence, engine::GameObject& visual) {
    // The callbacks run later, when the visual may already be destroyed, so they hold a reference
    // that can be tested and not the object itself.
    const engine::Ref<engine::GameObject> target = visual;
    // The base activates the visual in the callback just before this one, with no interval between
    // them, so it is scaled to zero before it can stand there at full size.
    sequence.AppendCallback([this, target] {
        GameContextEffectsExtension::CreateEffect(_contexts.game, Confetti, transform().Position());
        if (target) {
            target->transform().SetLocalScale(engine::Vec3(0));
        }
    });
    const IIdleConfig& config = _contexts.config.idle();
    // The configured curve shapes the growth, so the tween runs linearly; another ease would bend
    // the curve a second time.
    sequence.Append(engine::tween::Value(*this, 0.0F, 1.0F, config.IdleBuildingSpawnScaleDuration(),
                                         [this, target](float t) {
                                             const IIdleConfig& config = _contexts.config.idle();
                                             if (target) {
                                                 target->transform().SetLocalScale(engine::Vec3(
                                                     config.IdleBuildingSpawnScaleCurve().Evaluate(t)));
                                             }
                                         })
                        .WithEase(engine::Ease::Linear));
}

void IdleBuildingView::OnLevelShown() {
    const engine::Ref<engine::GameObject> target = _visual;
    if (!target) {
        return;
    }
    const IIdleConfig& config = _contexts.config.idle();
    // The base can report a shown level more than once, and two loops would fight over the same
    // scale.
    _idleAnimation.Kill();
    _idleAnimation = engine::tween::Value(
                         *this, 0.0F, 1.0F, config.BuildingAnimationDuration(),
                         [this, target](float t) {
                             const IIdleConfig& config = _contexts.config.idle();
                             if (!target) {
                                 return;
                             }
                             // Height has its own range and curve, while width and depth share the
                             // other, so the building can stretch and narrow at once.
                             const float h = engine::Lerp(config.BuildingAnimationYStartScale(),
                                                          config.BuildingAnimationYEndScale(),
                                                          config.BuildingAnimationYScaleCurve().Evaluate(t));
                             const float s = engine::Lerp(config.BuildingAnimationXZStartScale(),
                                                          config.BuildingAnimationXZEndScale(),
                                                          config.BuildingAnimationXZScaleCurve().Evaluate(t));
                             target->transform().SetLocalScale({s, h, s});
                         })
                         .WithEase(engine::Ease::Linear)
                         .WithDelay(config.IdleBuildingSpawnScaleDuration())
                         .WithLoops(engine::tween::Endless, engine::LoopType::Yoyo);
    // Buildings breathe out of step.
    _idleAnimation.GoTo(engine::Random::Shared().Range(0.0F, IdleStartSpread), true);
}

// Wanted only on an unbuilt plot that can be paid for, upgraded and unlocked. It acts on a change
// of that answer alone, so repeated events do not restart the fade or the pulse.
void IdleBuildingView::UpdateHint(float fadeSeconds) {
    const GameEntity entity = _linkedEntity;
    const bool isWanted = entity && entity.hasIdleStructureLevel() &&
                          entity.idleStructureLevel().Value == 0 && entity.isIdleStructureAffordable() &&
                          entity.isIdleStructureUpgradable() && entity.isIdleStructureUnlockable();
    if (isWanted && !_hintVisible) {
        ShowHint();
    } else if (!isWanted && _hintVisible) {
        HideHint(fadeSeconds);
    }
}

void IdleBuildingView::ShowHint() {
    // Leaving before the flag is set keeps _hintVisible false for a building that has no hint.
    if (!HintView) {
        return;
    }
    _hintVisible = true;
    _hintFade.Kill();
    _hintFade = engine::tween::Fade(*HintView, 1, HintFadeSeconds);
    _hintTween.Kill();
    engine::Transform& hint = HintView->transform();
    // A pulse killed midway stops somewhere between 0.7 and 1, so the scale is reset. Each round
    // shrinks for one second and grows back for one.
    hint.SetLocalScale(engine::Vec3(1));
    _hintTween =
        engine::tween::Sequence(*this)
            .Append(engine::tween::Scale(hint, HintPulseScale, HintPulseSeconds)
                        .WithEase(engine::Ease::InOutQuad))
            .Append(engine::tween::Scale(hint, 1.0F, HintPulseSeconds).WithEase(engine::Ease::InOutQuad))
            .WithLoops(engine::tween::Endless);
}

void IdleBuildingView::HideHint(float fadeSeconds) {
    _hintVisible = false;
    _hintTween.Kill();
    if (!HintView) {
        return;
    }
    // A fade-in still running would go on writing alpha over the value set below.
    _hintFade.Kill();
    if (fadeSeconds <= 0) {
        HintView->SetAlpha(0);
    } else {
        _hintFade = engine::tween::Fade(*HintView, 0, fadeSeconds);
    }
}

void IdleBuildingAssetView::Awake() {
    // Starts each sign at a random point of its swing; whole turns drop out of the sine, so only
    // the fraction counts.
    _t = engine::Random::Shared().Range(0.0F, Duration);
}

void IdleBuildingAssetView::Update() {
    if (!SignParent) {
        return;
    }
    // Counts swings, not seconds: after 1 s _t has grown by 0.25, which from zero is the peak of
    // 12 degrees, and a full swing takes 4 s.
    _t += engine::Time::DeltaTime() / Duration;
    const float angle = MaxAngle * std::sin(2 * std::numbers::pi_v<float> * _t);
    SignParent->SetLocalRotation(engine::FromEuler({0, 0, angle}));
}

void IdleTrainView::Awake() {
    const engine::Vec3 from = transform().LocalPosition();
    // Speed is in local units per second: 2 along x for 20 s moves the object 40 units before it
    // starts over.
    engine::tween::LocalMove(*this, from + Speed * Duration, Duration)
        .WithEase(engine::Ease::Linear)
        .WithLoops(engine::tween::Endless);
}

} // namespace Tolvane
