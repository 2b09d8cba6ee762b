// The buttons that lead into the world, out of it, and to its first area.
#pragma once

#include "engine/core/PerRun.h"
#include "engine/tween/Tween.h"
#include "ui/animations/UiAnimation.h"
#include "ui/modals/GoBackSystem.h"
#include "ui/views/ListenerEntity.h"
#include "ui/widgets/Buttons.h"

namespace Tolvane {

/// On the level screen: shown from the level before the world opens, with a badge while something there can
/// be built or collected, and a claim button for ready income when the balancing is on.
class IdleWorldOpenButton final : public engine::Component,
                                  public IAnyCompletedLevelsListener,
                                  public IAnyIdleStructureAffordableListener,
                                  public IAnyIdleStructureAffordableRemovedListener,
                                  public IAnyIdleStructureUnlockableListener,
                                  public IAnyIdleStructureUnlockableRemovedListener,
                                  public IAnyIdleAreaReadyToCollectListener,
                                  public IAnyIdleAreaReadyToCollectRemovedListener {
public:
    engine::Ref<UiButtonBase> Button;
    std::vector<engine::Ref<UiAnimation>> Animations;
    engine::Ref<engine::RectTransform> RectTransform;
    engine::Ref<UiButtonBase> CliamButton;

    ENGINE_FIELDS_AFTER(Component, Button, Animations, RectTransform, CliamButton)

    void OpenIdleWorld(UiButtonBase& button);
    void UpdateVisible();
    void UpdateNotificationsVisible();

    void OnAnyCompletedLevels(GameEntity, int) override { UpdateVisible(); }
    void OnAnyIdleStructureAffordable(GameEntity) override { UpdateNotificationsVisible(); }
    void OnAnyIdleStructureAffordableRemoved(GameEntity) override { UpdateNotificationsVisible(); }
    void OnAnyIdleStructureUnlockable(GameEntity) override { UpdateNotificationsVisible(); }
    void OnAnyIdleStructureUnlockableRemoved(GameEntity) override { UpdateNotificationsVisible(); }
    void OnAnyIdleAreaReadyToCollect(GameEntity) override { UpdateNotificationsVisible(); }
    void OnAnyIdleAreaReadyToCollectRemoved(GameEntity) override { UpdateNotificationsVisible(); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    static void PublishAnchor();

    /// The buttons that are shown, the last shown last.
    static inline engine::PerRun<std::vector<engine::Ref<engine::RectTransform>>> _shown{
        [] { return std::make_unique<std::vector<engine::Ref<engine::RectTransform>>>(); }};
    ListenerEntity<GameEntity> _listener;
    Group<GameEntity> _upgradable = Contexts::sharedInstance().game.GetGroup(
        GameMatcher::AllOf(GameMatcher::IdleStructureUpgradable(), GameMatcher::IdleStructureAffordable()));
    Group<GameEntity> _collectable =
        Contexts::sharedInstance().game.GetGroup(GameMatcher::IdleAreaReadyToCollect());
};

/// Shows the attention animations for a few seconds after it appears.
class IdleWorldAttentionButton : public engine::Component {
public:
    static constexpr float AttentionSeconds = 5;

    engine::Ref<UiButtonBase> Button;
    std::vector<engine::Ref<UiAnimation>> Animations;

    ENGINE_FIELDS_AFTER(Component, Button, Animations)

protected:
    virtual void OnClick(UiButtonBase& button) = 0;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Contexts& _contexts = Contexts::sharedInstance();
    engine::Tween _delayedStopAnimations;
};

/// Leaves the world, through an interstitial. The back key does the same.
class IdleWorldCloseButton final : public IdleWorldAttentionButton {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClick(UiButtonBase& button) override;
    void OnBack();
    void OnAdEnded();

    GoBackEntry _goBack;
    /// From the tap until the world is gone: a second tap or back must not close it twice.
    bool _isClosing = false;
};

/// Flies to the first area of the first island.
class IdleWorldBuyButton final : public IdleWorldAttentionButton {
private:
    void OnEnable() override;
    void OnClick(UiButtonBase& button) override;
};

} // namespace Tolvane
