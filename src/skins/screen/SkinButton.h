// The button of the game's interface that opens the skin screen, with a badge for what is new or affordable.
#pragma once

#include "ui/views/ListenerEntity.h"
#include "ui/widgets/Buttons.h"

namespace Tolvane {

// Keeps a button and its badge in step with the game's state. The listener methods ignore the
// values they receive and recompute from the contexts, through one update for the badge and one
// for the visibility. Start and OnEnable run the same updates, so the button is also right before
// the first change arrives.
class UiAnimation;

/// Shown once enough levels are completed.
class SkinButton : public engine::Component,
                   public IAnyCanPurchaseThemeListener,
                   public IAnyCanPurchaseThemeRemovedListener,
                   public IAnyUnseenThemesListener,
                   public IAnyUnseenThemesRemovedListener,
                   public IAnyCurrentLevelListener {
public:
    void OnAnyCanPurchaseTheme(GameEntity, const std::string&) override { UpdateNotificationVisible(); }
    // A removal does not clear the badge by itself: it stays while either of the two groups still
    // has an entity.
    void OnAnyCanPurchaseThemeRemoved(GameEntity) override { UpdateNotificationVisible(); }
    void OnAnyUnseenThemes(GameEntity, const std::string&) override { UpdateNotificationVisible(); }
    void OnAnyUnseenThemesRemoved(GameEntity) override { UpdateNotificationVisible(); }
    void OnAnyCurrentLevel(GameEntity, int) override { UpdateVisible(); }

    ENGINE_FIELDS_AFTER(Component, _button, _animations)

private:
    void Awake() override;
    void Start() override { UpdateVisible(); }
    void OnEnable() override { UpdateNotificationVisible(); }
    // The listener entity holds pointers to this component, so it must not outlive it.
    void OnDestroy() override { _gameListener.Destroy(); }
    void UpdateVisible();
    void UpdateNotificationVisible();
    void OnClick();

    engine::Ref<UiButtonBase> _button;
    std::vector<engine::Ref<UiAnimation>> _animations;
    // Must stay above the two groups: members are initialised in order of declaration, and the
    // groups read it.
    Contexts& _contexts = Contexts::sharedInstance();
    ListenerEntity<GameEntity> _gameListener;
    Group<GameEntity> _unseenSkinEntities = _contexts.game.GetGroup(GameMatcher::UnseenThemes());
    Group<GameEntity> _canPurchaseSkinEntities = _contexts.game.GetGroup(GameMatcher::CanPurchaseTheme());
};

} // namespace Tolvane
