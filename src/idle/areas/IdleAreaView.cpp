// An area of an island on screen: its structures, the tap that selects it, and its income badge.
#include "idle/areas/IdleAreaView.h"

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Clock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "idle/structures/IdleBuildingView.h"
#include "idle/world/IdleWorldView.h"
#include "levels/LevelService.h"
#include "model/config/BrevanorConfig.h"
#include "model/config/IdleConfig.h"
#include "ui/views/ViewGameContextExtension.h"

#include <limits>
#include <utility>

namespace Tolvane {

// Puts one area entity on screen through two cooperating views. Linking the area view links its
// badge first, then the structures, and ends by placing the badge, checking for buildable work and
// considering the reminder. After that, both views are driven by listeners: structure flags switch
// the area's animations, a new structure config makes the badge find its height again, and income
// or selection changes show or hide the badge. A tap on the area only writes the selection into
// the game context, and the badge reacts to that context. Unlinking takes the listeners off again
// and can run twice.
ENGINE_COMPONENT(IdleAreaView);
ENGINE_COMPONENT(IdleAreaWorldUiView);

namespace {

// A collect's bounce scales to 0.9, then 1.05, then back to 1, in 0.15 + 0.1 + 0.05 = 0.3 seconds
// altogether.
constexpr float BounceDown = 0.9F;
constexpr float BounceDownSeconds = 0.15F;
constexpr float BounceUp = 1.05F;
constexpr float BounceUpSeconds = 0.1F;
constexpr float BounceRestSeconds = 0.05F;
// The countdown text shows whole seconds, so one refresh a second is enough.
constexpr double TickSeconds = 1;

} // namespace

void IdleAreaView::Link(Contexts& contexts, GameEntity entity) {
    UnityView::Link(contexts, entity);
    const GameEntity listener = _listener.Create(contexts);
    listener.AddAnyIdleStructureAffordableListener(this);
    listener.AddAnyIdleStructureAffordableRemovedListener(this);
    listener.AddAnyIdleStructureUpgradableListener(this);
    listener.AddAnyIdleStructureUpgradableRemovedListener(this);
    listener.AddAnyIdleStructureUnlockableListener(this);
    listener.AddAnyIdleStructureUnlockableRemovedListener(this);
    entity.ReplacePosition3(transform().Position());
    WorldUiView->Link(contexts, entity);
    const auto& place = entity.idleArea();
    GameContext& game = contexts.game;
    // The position in the vector is the building index: Buildings[2] of area 1 on island 0 gets
    // the entity found under (0, 1, 2). Reordering the vector therefore gives views to other
    // buildings. A slot without an entity is skipped and stays unlinked.
    for (std::size_t k = 0; k < Buildings.size(); ++k) {
        const GameEntity building =
            game.GetEntityWithIdleBuilding(place.IslandIndex, place.AreaIndex, static_cast<int>(k));
        if (!building) {
            continue;
        }
        Buildings[k]->Link(contexts, building);
        building.AddIdleStructureConfigListener(this);
        // Remembered so that Unlink can take the config listener off exactly the buildings that
        // were given one.
        _watchedBuildings.push_back(building);
    }
    for (std::size_t k = 0; k < IslandUpgrades.size(); ++k) {
        if (const GameEntity upgrade = game.GetEntityWithIdleIslandUpgrade(place.IslandIndex, place.AreaIndex,
                                                                           static_cast<int>(k))) {
            IslandUpgrades[k]->Link(contexts, upgrade);
        }
    }
    for (std::size_t k = 0; k < Decorations.size(); ++k) {
        if (const GameEntity decoration =
                game.GetEntityWithIdleDecoration(place.IslandIndex, place.AreaIndex, static_cast<int>(k))) {
            Decorations[k]->Link(contexts, decoration);
        }
    }
    // Measures the visuals of the buildings, so it comes after they have been linked; zero seconds
    // puts the badge in place without a slide.
    UpdateWorldUiPosition(0);
    UpdateActionRequired();
    CheckReminder();
}

void IdleAreaView::CheckReminder() {
    GameContext& game = _contexts.game;
    // Reaching the minimum level counts as having been reminded. With a minimum of 10, level 10
    // passes because 10 > 9, while level 9 does not. Both sides are widened before the
    // subtraction, so taking 1 from the smallest 32-bit value cannot overflow.
    if (!game.isIdleReminded() &&
        static_cast<std::int64_t>(LevelService::CurrentLevel()) >
            static_cast<std::int64_t>(_contexts.config.idle().MinLevelForIdleWorld()) - 1) {
        game.isIdleReminded(true);
    }
    const auto& place = _linkedEntity.idleArea();
    if (place.IslandIndex != 0 || place.AreaIndex != 0 || !_contexts.config.brevanor().EnableIdleReminder() ||
        game.isIdleReminded()) {
        return;
    }
    // The reminder's second step points at the very first area, unless its first building already stands.
    const GameEntity first = game.GetEntityWithIdleBuilding(0, 0, 0);
    if (first && first.hasIdleStructureLevel() && first.idleStructureLevel().Value != 0) {
        game.isIdleReminded(true);
        return;
    }
    // The popup is created after the area's transform has been published in the context. The
    // reminded flag is not set on this path, so a later Link goes through the same checks again.
    game.ReplaceIdleAreaTransform(engine::Ref<engine::Transform>(&transform()));
    ViewGameContextExtension::CreateGamePopup(game, "IdleReminderTutorial2Popup").isHidePopupBackground(true);
}

void IdleAreaView::Unlink() {
    // The list is emptied before the loop, so a second Unlink, as when OnDestroy follows
    // OnDestroyed, finds nothing to remove. The entity and its listener component are both tested
    // because either may be gone by now.
    for (const GameEntity building : std::exchange(_watchedBuildings, {})) {
        if (building && building.hasIdleStructureConfigListener()) {
            building.RemoveIdleStructureConfigListener(this);
        }
    }
    _listener.Destroy();
    UnityView::Unlink();
}

void IdleAreaView::OnDestroy() {
    // Both tweens go before the unlinking; the pending remeasure holds a pointer to this view and
    // must not run after it is destroyed.
    _badgeMove.Kill();
    _badgeRemeasure.Kill();
    Unlink();
}

void IdleAreaView::OnIdleStructureConfig(GameEntity, const std::shared_ptr<const IdleStructureConfig>&) {
    // The new visual is made later in the frame; measure it once it stands.
    _badgeRemeasure.Kill();
    _badgeRemeasure =
        engine::tween::DelayedCall(*this, 0, [this] { UpdateWorldUiPosition(BadgeMoveSeconds); });
}

// Takes the highest point of the buildings' visuals above the area's own position and puts the
// badge BadgeRise over it. Zero or negative seconds move it at once; otherwise it slides there.
void IdleAreaView::UpdateWorldUiPosition(float seconds) {
    float top = -std::numeric_limits<float>::infinity();
    for (const engine::Ref<IdleBuildingView>& building : Buildings) {
        engine::GameObject* const visual = building ? building->CurrentVisual() : nullptr;
        if (!visual) {
            continue;
        }
        // The visual may be hidden or in the middle of a scale animation. It is measured active
        // and at scale 1, so that the badge fits its full size, and both states are put back
        // afterwards.
        const bool wasActive = visual->ActiveSelf();
        const engine::Vec3 scale = visual->transform().LocalScale();
        visual->SetActive(true);
        visual->transform().SetLocalScale(engine::Vec3(1));
        for (const engine::MeshRenderer* renderer : visual->GetComponentsInChildren<engine::MeshRenderer>()) {
            top = std::max(top, renderer->WorldBounds().Max.y - transform().Position().y);
        }
        visual->transform().SetLocalScale(scale);
        visual->SetActive(wasActive);
    }
    if (!WorldUiView) {
        return;
    }
    // The floor of 0 also covers an area without any visual, where top is still minus infinity:
    // the badge then sits at 0 + 1 = 1. With a highest point of 3.5 it sits at 4.5.
    const float y = std::max(0.0F, top) + BadgeRise;
    _badgeMove.Kill();
    if (seconds <= 0) {
        engine::Transform& badge = WorldUiView->transform();
        const engine::Vec3 at = badge.LocalPosition();
        badge.SetLocalPosition({at.x, y, at.z});
    } else {
        _badgeMove = engine::tween::LocalMoveY(*WorldUiView, y, seconds);
    }
}

void IdleAreaView::UpdateActionRequired() {
    const GameEntity entity = _linkedEntity;
    if (!entity) {
        return;
    }
    const auto& place = entity.idleArea();
    // The result is worked out anew from the area's buildings, whichever flag changed. One
    // building must have all three flags itself; an affordable one beside an unlockable one does
    // not count. Decorations and island upgrades are not looked at.
    bool isBuildable = false;
    for (const GameEntity building :
         _contexts.game.GetEntitiesWithIdleBuilding(place.IslandIndex, place.AreaIndex)) {
        isBuildable =
            isBuildable || (building.isIdleStructureUpgradable() && building.isIdleStructureAffordable() &&
                            building.isIdleStructureUnlockable());
    }
    UiAnimationExtensions::Toggle(Animations, isBuildable);
}

void IdleAreaView::OnPointerClick(const engine::PointerEvent&) {
    GameContext& game = _contexts.game;
    const auto& place = _linkedEntity.idleArea();
    // A tap on the area that is already selected deselects it and drops the camera target with it.
    // A tap on another area falls through and replaces the selection directly, without removing it
    // first.
    if (game.hasIdleAreaSelected() && game.idleAreaSelected().IslandIndex == place.IslandIndex &&
        game.idleAreaSelected().AreaIndex == place.AreaIndex) {
        game.RemoveIdleAreaSelected();
        if (game.hasIdleCameraTargetPosition()) {
            game.RemoveIdleCameraTargetPosition();
        }
        return;
    }
    game.ReplaceIdleAreaSelected(place.IslandIndex, place.AreaIndex);
}

// The area's own changes are heard on its entity, while selection and camera changes, which
// concern the whole game, are heard on a separate listener entity. The calls at the end apply the
// income and ready state that the entity already has at this moment.
void IdleAreaWorldUiView::Link(Contexts& contexts, GameEntity entity) {
    UnityView::Link(contexts, entity);
    entity.AddIdleLastCollectedListener(this);
    entity.AddIdleAreaReadyToCollectListener(this);
    entity.AddIdleAreaReadyToCollectRemovedListener(this);
    entity.AddIdleAreaCurrencyGainListener(this);
    const GameEntity listener = _listener.Create(contexts);
    listener.AddAnyIdleAreaSelectedListener(this);
    listener.AddAnyIdleAreaSelectedRemovedListener(this);
    listener.AddAnyIdleCameraTargetPositionListener(this);
    listener.AddAnyIdleCameraTargetPositionRemovedListener(this);
    // The countdown bubble starts transparent and at scale zero; a tap on a badge that is not
    // ready opens it.
    RemainingTimeCanvasGroup->SetAlpha(0);
    RemainingTimeCanvasGroup->transform().SetLocalScale(engine::Vec3(0));
    Fade(0, FadeSeconds);
    UpdateRemainingTime();
    UpdateVisible();
    if (entity.hasIdleAreaCurrencyGain()) {
        OnIdleAreaCurrencyGain(entity, entity.idleAreaCurrencyGain().Value);
    }
    if (entity.isIdleAreaReadyToCollect()) {
        OnIdleAreaReadyToCollect(entity);
    } else {
        UiAnimationExtensions::Stop(Animations);
    }
}

void IdleAreaWorldUiView::Unlink() {
    if (const GameEntity entity = _linkedEntity) {
        // Each listener component is tested before removal, which lets this run again from
        // OnDestroy after OnDestroyed has done the work.
        if (entity.hasIdleLastCollectedListener()) {
            entity.RemoveIdleLastCollectedListener(this);
        }
        if (entity.hasIdleAreaReadyToCollectListener()) {
            entity.RemoveIdleAreaReadyToCollectListener(this);
        }
        if (entity.hasIdleAreaReadyToCollectRemovedListener()) {
            entity.RemoveIdleAreaReadyToCollectRemovedListener(this);
        }
        if (entity.hasIdleAreaCurrencyGainListener()) {
            entity.RemoveIdleAreaCurrencyGainListener(this);
        }
    }
    _listener.Destroy();
    UnityView::Unlink();
}

void IdleAreaWorldUiView::OnDestroy() {
    _showRemainingTimeTween.Kill();
    _bounceTween.Kill();
    _countdown.Kill();
    Unlink();
}

void IdleAreaWorldUiView::Fade(float alpha, float seconds) {
    // Only one fade may drive the alpha; without the kill, a show and a hide close together would
    // pull it both ways.
    _fade.Kill();
    _fade = engine::tween::Fade(*CanvasGroup, alpha, seconds);
}

void IdleAreaWorldUiView::Show() {
    Fade(1, FadeSeconds);
}

void IdleAreaWorldUiView::Hide(float seconds) {
    Fade(0, seconds);
}

void IdleAreaWorldUiView::UpdateVisible() {
    const GameContext& game = _contexts.game;
    const GameEntity entity = _linkedEntity;
    // Selecting any area, not just this one, hides the badge, and so does a camera target. An area
    // without an income component is hidden too, and one whose income is 0 fades out below.
    if (game.hasIdleCameraTargetPosition() || game.hasIdleAreaSelected() || !entity ||
        !entity.hasIdleAreaCurrencyGain()) {
        _visible = false;
        Hide(FadeSeconds);
        return;
    }
    _visible = entity.idleAreaCurrencyGain().Value > 0;
    Fade(_visible ? 1 : 0, FadeSeconds);
}

void IdleAreaWorldUiView::OnIdleAreaCurrencyGain(GameEntity, int value) {
    CurrencyAmount->SetText(fmt::format("+{}", value));
    // An income that rises from 0 has to bring the badge in, and one that falls to 0 has to take
    // it away.
    UpdateVisible();
}

std::string IdleAreaWorldUiView::FormatRemaining(double seconds) {
    constexpr std::int64_t SecondsPerDay = 24 * 3600;
    // The cast drops the fraction and the lower bound turns negative times into zero. 93784.9
    // seconds become 93784, which leaves 7384 after one whole day and gives "02:03:04".
    const std::int64_t whole = std::max<std::int64_t>(0, static_cast<std::int64_t>(seconds));
    const std::int64_t inDay = whole % SecondsPerDay;
    return fmt::format("{:02}:{:02}:{:02}", inDay / 3600, inDay / 60 % 60, inDay % 60);
}

void IdleAreaWorldUiView::UpdateRemainingTime() {
    // Tick schedules its own successor, so the pending one is removed first; otherwise every
    // restart would add another chain of ticks.
    _countdown.Kill();
    Tick();
}

void IdleAreaWorldUiView::Tick() {
    const GameEntity entity = _linkedEntity;
    if (!entity || !entity.hasIdleLastCollected() || !entity.hasIdleCollectTime()) {
        return;
    }
    const engine::DateTime from = entity.idleLastCollected().Value;
    const engine::DateTime until = entity.idleCollectTime().Value;
    const engine::DateTime now = engine::Clock::UtcNow();
    // The chain ends here with a full bar and "00:00:00". It starts again when UpdateRemainingTime
    // is called, for example after a new collect.
    if (now >= until) {
        RemainingTime->SetText(FormatRemaining(0));
        Progress->SetFillAmount(1);
        return;
    }
    const double total = (until - from).TotalSeconds();
    const double remaining = (until - now).TotalSeconds();
    // With 600 seconds between the two moments and 150 left, the bar is at 1 - 0.25 = 0.75 and the
    // text reads "00:02:30". The clamp keeps the bar at 0 if the clock stands before the last
    // collect, and a span of zero or less fills it instead of dividing.
    Progress->SetFillAmount(total > 0 ? 1 - engine::Clamp01(static_cast<float>(remaining / total)) : 1);
    RemainingTime->SetText(FormatRemaining(remaining));
    // Unscaled, because the countdown follows the real clock and not the game's time scale.
    _countdown = engine::tween::DelayedCall(*this, TickSeconds, [this] { Tick(); }).Unscaled();
}

void IdleAreaWorldUiView::OnIdleAreaReadyToCollect(GameEntity) {
    // The bubble's sequence has to stop before the reset, or it would go on writing the alpha and
    // scale set here. Once the area is ready there is no time left to show.
    _showRemainingTimeTween.Kill();
    RemainingTimeCanvasGroup->SetAlpha(0);
    RemainingTimeCanvasGroup->transform().SetLocalScale(engine::Vec3(0));
    UiAnimationExtensions::Play(Animations);
}

void IdleAreaView::OnBeginDrag(const engine::PointerEvent& eventData) {
    // The areas cover most of an island, and a player pans by dragging wherever the finger lands.
    const std::vector<IdleWorldView*> worlds = engine::Scene::Current().FindComponents<IdleWorldView>();
    // Cleared first, so that a drag with no world in the scene does not go on to move the world of
    // an earlier drag.
    _draggedWorld = nullptr;
    if (!worlds.empty()) {
        _draggedWorld = worlds.front();
        worlds.front()->OnBeginDrag(eventData);
    }
}

void IdleAreaView::OnDrag(const engine::PointerEvent& eventData) {
    if (IdleWorldView* const world = _draggedWorld.Get()) {
        world->OnDrag(eventData);
    }
}

void IdleAreaView::OnEndDrag(const engine::PointerEvent& eventData) {
    // Forgets the world as the drag ends, so a stray OnDrag afterwards does nothing. The reference
    // may also have become null during the drag.
    if (IdleWorldView* const world = std::exchange(_draggedWorld, nullptr).Get()) {
        world->OnEndDrag(eventData);
    }
}

void IdleAreaWorldUiView::OnPointerClick(const engine::PointerEvent&) {
    const GameEntity entity = _linkedEntity;
    if (!entity) {
        return;
    }
    // A ready area is flagged for collecting, with the badge's position as the place the currency
    // comes from. Otherwise the tap just opens the countdown bubble.
    if (entity.isIdleAreaReadyToCollect()) {
        entity.doIdleAreaCollect(true);
        entity.ReplaceCurrencySourceWorld(transform().Position());
        // Stopping a bounce that is still running sets the visuals back to scale 1 through its
        // OnKill, so quick taps do not start from a squeezed size.
        _bounceTween.Kill();
        engine::Transform& visuals = *Visuals;
        _bounceTween = engine::tween::Sequence(*this)
                           .Append(engine::tween::Scale(visuals, BounceDown, BounceDownSeconds))
                           .Append(engine::tween::Scale(visuals, BounceUp, BounceUpSeconds))
                           .Append(engine::tween::Scale(visuals, 1.0F, BounceRestSeconds))
                           .OnComplete([this] { Visuals->SetLocalScale(engine::Vec3(1)); })
                           .OnKill([this] {
                               // The kill can come from OnDestroy, when the visuals may already be
                               // gone.
                               if (Visuals) {
                                   Visuals->SetLocalScale(engine::Vec3(1));
                               }
                           });
        return;
    }
    _showRemainingTimeTween.Kill();
    engine::CanvasGroup& bubble = *RemainingTimeCanvasGroup;
    // Each Join runs together with the Append before it, so scale and alpha change as one. The
    // bubble grows for 0.2 seconds, stays for 1 and shrinks for 0.2, which makes 1.4 seconds.
    _showRemainingTimeTween = engine::tween::Sequence(*this)
                                  .Append(engine::tween::Scale(bubble, 1.0F, FadeSeconds))
                                  .Join(engine::tween::Fade(bubble, 1, FadeSeconds))
                                  .AppendInterval(CountdownShownSeconds)
                                  .Append(engine::tween::Scale(bubble, 0.0F, FadeSeconds))
                                  .Join(engine::tween::Fade(bubble, 0, FadeSeconds));
}

} // namespace Tolvane
