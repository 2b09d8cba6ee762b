// An area of an island on screen: its structures, the tap that selects it, and its income badge.
#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/tween/Tween.h"
#include "ui/animations/UiAnimation.h"
#include "ui/views/ListenerEntity.h"
#include "ui/views/UnityView.h"

namespace engine {
// Declares the view of an area and that of its badge, which share one area entity but listen to
// different things. The area view holds the badge and the structure views, passes Link on to them
// and decides where the badge sits. The badge keeps its own visibility, countdown and collect tap,
// and learns of a selection through the game context and not from the area view. Both create a
// listener entity in Link and give it up in Unlink, which entity destruction and object
// destruction both reach.
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace Tolvane {

class IdleBuildingView;
class IdleDecorationView;
class IdleIslandUpgradeView;
class IdleWorldView;

/// The income badge over the area's tallest building: what a collect pays, the time until it is ready, and a
/// tap that collects.
class IdleAreaWorldUiView final : public UnityView,
                                  public engine::IPointerClickHandler,
                                  public IIdleLastCollectedListener,
                                  public IIdleAreaReadyToCollectListener,
                                  public IIdleAreaReadyToCollectRemovedListener,
                                  public IIdleAreaCurrencyGainListener,
                                  public IAnyIdleAreaSelectedListener,
                                  public IAnyIdleAreaSelectedRemovedListener,
                                  public IAnyIdleCameraTargetPositionListener,
                                  public IAnyIdleCameraTargetPositionRemovedListener {
public:
    // Used for the fade of the whole badge as well as for the opening and closing of the countdown
    // bubble.
    static constexpr float FadeSeconds = 0.2F;
    // How long the countdown bubble stays fully open, not counting its opening and closing.
    static constexpr float CountdownShownSeconds = 1;

    // Carries the alpha of the badge as a whole; the countdown bubble has a group of its own, so
    // it can open and close while the badge stays visible.
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::Ref<engine::Image> Progress;
    engine::Ref<engine::Text> CurrencyAmount;
    engine::Ref<engine::CanvasGroup> RemainingTimeCanvasGroup;
    // The part that bounces on a collect; its resting scale is 1.
    engine::Ref<engine::Transform> Visuals;
    engine::Ref<engine::Text> RemainingTime;
    std::vector<engine::Ref<UiAnimation>> Animations;

    ENGINE_FIELDS_AFTER(UnityView, CanvasGroup, Progress, CurrencyAmount, RemainingTimeCanvasGroup, Visuals,
                        RemainingTime, Animations)

    void Link(Contexts& contexts, GameEntity entity) override;
    void Unlink() override;
    void OnDestroyed(GameEntity) override { Unlink(); }
    void Show();
    void Hide(float seconds);
    void UpdateVisible();
    // Restarts the countdown from the entity's current times. Use this and not Tick, which would
    // leave an already scheduled tick running beside the new one.
    void UpdateRemainingTime();
    /// "hh:mm:ss" of the hours, minutes and seconds; whole days are not shown, and less than none is none.
    static std::string FormatRemaining(double seconds);

    void OnPointerClick(const engine::PointerEvent& eventData) override;
    // A collect moves the start of the countdown, so bar and text are worked out again at once.
    void OnIdleLastCollected(GameEntity, ecs::In<engine::DateTime>) override { UpdateRemainingTime(); }
    void OnIdleAreaReadyToCollect(GameEntity entity) override;
    void OnIdleAreaReadyToCollectRemoved(GameEntity) override { UiAnimationExtensions::Stop(Animations); }
    void OnIdleAreaCurrencyGain(GameEntity entity, int value) override;
    // The indices are ignored because a selection anywhere hides the badge.
    void OnAnyIdleAreaSelected(GameEntity, int, int) override { UpdateVisible(); }
    void OnAnyIdleAreaSelectedRemoved(GameEntity) override { UpdateVisible(); }
    void OnAnyIdleCameraTargetPosition(GameEntity, ecs::In<engine::Vec3>, float, bool) override {
        UpdateVisible();
    }
    void OnAnyIdleCameraTargetPositionRemoved(GameEntity) override { UpdateVisible(); }

private:
    void OnDestroy() override;
    void Tick();
    void Fade(float alpha, float seconds);

    engine::Tween _showRemainingTimeTween;
    engine::Tween _bounceTween;
    engine::Tween _fade;
    // The next scheduled tick, not the whole countdown; it is replaced at every tick until the
    // collect time is reached.
    engine::Tween _countdown;
    bool _visible = false;
    ListenerEntity<GameEntity> _listener;
};

// Stands for one area and hands its parts their entities by index. It hears of affordable,
// upgradable and unlockable changes on any structure in the game, but judges only its own area's
// buildings. It also takes drags, which it passes on to the world view.
class IdleAreaView final : public UnityView,
                           public engine::IPointerClickHandler,
                           public engine::IDragHandler,
                           public IAnyIdleStructureAffordableListener,
                           public IAnyIdleStructureAffordableRemovedListener,
                           public IAnyIdleStructureUpgradableListener,
                           public IAnyIdleStructureUpgradableRemovedListener,
                           public IAnyIdleStructureUnlockableListener,
                           public IAnyIdleStructureUnlockableRemovedListener,
                           public IIdleStructureConfigListener {
public:
    // The gap between the highest building and the badge; it is also the badge's height when no
    // building has a visual.
    static constexpr float BadgeRise = 1;
    static constexpr float BadgeMoveSeconds = 0.2F;

    engine::Ref<IdleAreaWorldUiView> WorldUiView;
    // Ordered by building index, since Link looks up the entity by position; decorations and
    // island upgrades below follow the same rule.
    std::vector<engine::Ref<IdleBuildingView>> Buildings;
    std::vector<engine::Ref<IdleDecorationView>> Decorations;
    std::vector<engine::Ref<IdleIslandUpgradeView>> IslandUpgrades;
    // Switched on while at least one building of the area can be built or upgraded right now.
    std::vector<engine::Ref<UiAnimation>> Animations;

    ENGINE_FIELDS_AFTER(UnityView, WorldUiView, Buildings, Decorations, IslandUpgrades, Animations)

    void Link(Contexts& contexts, GameEntity entity) override;
    void Unlink() override;
    void OnDestroyed(GameEntity) override { Unlink(); }
    void UpdateWorldUiPosition(float seconds);
    void UpdateActionRequired();

    void OnPointerClick(const engine::PointerEvent& eventData) override;
    /// A drag that begins on an area pans the world, as one that begins on the water does.
    void OnBeginDrag(const engine::PointerEvent& eventData) override;
    void OnDrag(const engine::PointerEvent& eventData) override;
    void OnEndDrag(const engine::PointerEvent& eventData) override;
    void OnAnyIdleStructureAffordable(GameEntity) override { UpdateActionRequired(); }
    void OnAnyIdleStructureAffordableRemoved(GameEntity) override { UpdateActionRequired(); }
    void OnAnyIdleStructureUpgradable(GameEntity) override { UpdateActionRequired(); }
    void OnAnyIdleStructureUpgradableRemoved(GameEntity) override { UpdateActionRequired(); }
    void OnAnyIdleStructureUnlockable(GameEntity) override { UpdateActionRequired(); }
    void OnAnyIdleStructureUnlockableRemoved(GameEntity) override { UpdateActionRequired(); }
    void OnIdleStructureConfig(GameEntity, const std::shared_ptr<const IdleStructureConfig>&) override;

private:
    void OnDestroy() override;
    // Opens the reminder popup only from area 0 of island 0, and only for a player below the
    // minimum level whose first building is not yet standing.
    void CheckReminder();

    // Holds just the buildings found in Link, so it can be shorter than Buildings.
    std::vector<GameEntity> _watchedBuildings;
    ListenerEntity<GameEntity> _listener;
    // The world that received the start of the current drag; null between drags, and when none was
    // found.
    engine::Ref<IdleWorldView> _draggedWorld;
    engine::Tween _badgeMove;
    // A call put off until the new visual exists; it then starts _badgeMove.
    engine::Tween _badgeRemeasure;
};

} // namespace Tolvane
