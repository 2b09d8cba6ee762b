// The hint and skip buttons of the bottom bar.
#include "ads/AdService.h"
#include "engine/scene/ComponentRegistry.h"
#include "levels/hints/LevelHintFeature.h"
#include "ui/widgets/BottomUiButton.h"

namespace Tolvane {

/// A bar button that sells help with the running level for a rewarded video.
class LevelAssistView : public BottomUiButton,
                        public IAnyCurrentLevelListener,
                        public IAnyLevelFailedListener {
public:
    void OnAnyCurrentLevel(GameEntity, int) override { UpdateVisible(); }
    void OnAnyLevelFailed(GameEntity) override { UpdateVisible(); }

protected:
    virtual bool IsOnSale() const { return !_contexts.game.isLevelFailed(); }
    // IsOnSale is virtual, so a call from here also applies the conditions that a derived button
    // adds.
    void UpdateVisible() { SetEnabled(IsOnSale()); }

    void Start() override {
        // Creates the entity that derived views add their own listeners to, so their Start has to
        // call this one first.
        _gameListener.Create().AddAnyCurrentLevelListener(this);
        _gameListener->AddAnyLevelFailedListener(this);
        UpdateVisible();
    }

    void Sell(const std::string& trigger, void (*grant)(GameContext&)) {
        // The bar is still fading out when a level has just been won.
        if (_contexts.game.isLevelComplete()) {
            // Both grants do nothing on a completed level, so the player would watch a video for
            // no return.
            return;
        }
        // Hidden before the video starts, so that a second tap cannot ask for another.
        SetEnabled(false);
        const auto onResult = [this, grant](bool wasWatched) {
            // After a grant the button is not shown again from here; the listeners do that when
            // the level or the hint changes. An unfinished video grants nothing, and the button
            // returns if it is still on sale.
            wasWatched ? grant(_contexts.game) : UpdateVisible();
        };
        AdService::Instance().ShowRewardedVideo(trigger, {this, onResult},
                                                {this, &LevelAssistView::UpdateVisible});
    }

    ListenerEntity<GameEntity> _gameListener;

private:
    // Derived views add their click listener in OnEnable. Without this, each time the button is
    // enabled again one tap would sell once more.
    void OnDisable() override { _button->RemoveAllClickListeners(); }
};

class LevelHintView : public LevelAssistView,
                      public IAnyLevelHintListener,
                      public IAnyLevelHintRemovedListener {
public:
    void OnAnyLevelHint(GameEntity, int) override { UpdateVisible(); }
    void OnAnyLevelHintRemoved(GameEntity) override { UpdateVisible(); }

private:
    // A second hint for the same level would add nothing, so the button stays away while one is
    // held.
    bool IsOnSale() const override { return LevelAssistView::IsOnSale() && !_contexts.game.hasLevelHint(); }

    void Start() override {
        // The base creates the listener entity that the next two lines use.
        LevelAssistView::Start();
        _gameListener->AddAnyLevelHintListener(this);
        _gameListener->AddAnyLevelHintRemovedListener(this);
    }

    void OnEnable() override { _button->AddClickListener({this, &LevelHintView::ActivateHint}); }
    void ActivateHint() { Sell("level_hint", &LevelAssists::HintAction); }
};
ENGINE_COMPONENT(LevelHintView);

// Adds no condition of its own, so a skip stays on sale while a hint is showing.
class LevelSkipView : public LevelAssistView {
    void OnEnable() override { _button->AddClickListener({this, &LevelSkipView::SkipLevel}); }
    void SkipLevel() { Sell("level_skip", &LevelAssists::SkipLevelAction); }
};
ENGINE_COMPONENT(LevelSkipView);

} // namespace Tolvane
