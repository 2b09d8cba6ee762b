// The cells whose skins a tap obtains, for coins or for a video, with a turning flourish when it does.
#pragma once

#include "engine/tween/Tween.h"
#include "skins/cells/SkinSelectionBase.h"

namespace engine {
class CanvasGroup;
} // namespace engine

namespace Tolvane {

/// Unlocks its skin, selects it and turns a ray of light behind it.
class FlourishingSkinSelection : public SkinSelectionBase {
public:
    void OnDestroyed(GameEntity entity) override;

    engine::Ref<UiButtonBase> BuyButton;
    engine::Ref<engine::CanvasGroup> RotatorImage;

    ENGINE_FIELDS_AFTER(SkinSelectionBase, BuyButton, RotatorImage)

protected:
    void Awake() override;
    void Unlock();
    void PlayUnlockFlourish();

    engine::Tween _unlock;

private:
    static constexpr float FadeSeconds = 0.3F;
    static constexpr float TurnSeconds = 2;
    static constexpr float TurnDegrees = 180;

    void OnBuyButton() { OnClicked(); }
};

/// Sells its skin for the price that its unlock order gives.
class SkinSelectionBuyUnlockView : public FlourishingSkinSelection, public IAnyCurrencyListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void Unlink() override;
    void OnAnyCurrency(GameEntity, int) override { UpdateButton(); }

    engine::Ref<UiLabel> CostLabel;

    ENGINE_FIELDS_AFTER(FlourishingSkinSelection, CostLabel)

protected:
    void OnClicked() override;
    void UpdateUnlocked() override;

private:
    int Price() const { return _linkedEntity.skinUnlockOrder().Value; }
    bool CanAfford() const;
    void UpdateButton();

    ListenerEntity<GameEntity> _currencyListener;
};

/// A cell whose skin a rewarded video gives. Its icon is grey while the skin is out of reach.
class VideoSkinSelection : public FlourishingSkinSelection {
public:
    /// Shown only while the skin is neither owned nor to be had.
    std::vector<engine::Ref<engine::GameObject>> ShowObjects;

    ENGINE_FIELDS_AFTER(FlourishingSkinSelection, ShowObjects)

protected:
    void UpdateUnlocked() override;
    void ShowVideo(const std::string& placement);

private:
    void OnVideo(bool wasWatched);
};

/// Gives its skin for a rewarded video.
class SkinSelectionRewardedUnlockView : public VideoSkinSelection {
protected:
    void OnClicked() override;
};

/// A progress skin. Once its bar has been let go, a rewarded video gives it.
class SkinSelectionProgressUnlockView : public VideoSkinSelection,
                                        public ISkinUnlockableListener,
                                        public ISkinUnlockableRemovedListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void Unlink() override;
    void OnSkinUnlockable(GameEntity) override { UpdateUnlocked(); }
    void OnSkinUnlockableRemoved(GameEntity) override { UpdateUnlocked(); }

protected:
    void OnClicked() override;
    void UpdateUnlocked() override;
};

} // namespace Tolvane
