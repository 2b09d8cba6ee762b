// The parts of the chest popup: the 3D chests, what rises out of each, and the small reward views.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "ui/widgets/Buttons.h"

#include <functional>

namespace engine {
class Sprite;
}

namespace Tolvane {

/// One chest, which wiggles now and then until it is opened.
class ChestView : public engine::Component {
public:
    void Setup();
    /// Throws the lid back and shrinks the chest away.
    void Open();

    engine::Ref<engine::Transform> ChestLid;
    engine::Asset<engine::AudioClip> OpenSfx;

    ENGINE_FIELDS_AFTER(Component, ChestLid, OpenSfx)

private:
    void OnDisable() override;

    engine::Tween _wiggle;
    engine::Tween _open;
};

/// The coins that a chest held.
class CoinRewardView : public engine::Component {
public:
    void SetActive(bool isActive) { gameObject().SetActive(isActive); }
    void SetCoins(int coins) { Label->SetText(std::to_string(coins)); }

    engine::Ref<UiLabel> Label;

    ENGINE_FIELDS_AFTER(Component, Label)
};

/// A picture of one skin.
class SkinRewardView : public engine::Component {
public:
    void SetActive(bool isActive) { gameObject().SetActive(isActive); }
    void SetIcon(const engine::Asset<engine::Sprite>& icon) { Icon->SetSprite(icon); }

    engine::Ref<UiImage> Icon;

    ENGINE_FIELDS_AFTER(Component, Icon)
};

/// Tells the player which skin one of the chests hides.
class BestRewardView : public SkinRewardView {};

/// What rises out of one chest when it opens, and the video button that opens it after the first.
class ChestContentView : public engine::Component, public engine::IPointerClickHandler {
public:
    void Setup(int index);
    void AddClickListener(std::function<void()> action) { _onClick.push_back(std::move(action)); }
    void RemoveClickListeners() { _onClick.clear(); }
    /// From now on only the video opens a chest that is still closed.
    void EnableRewarded();
    void Open();
    void SetSkinReward(const engine::Asset<engine::Sprite>& icon);
    /// Shows and pays the coins.
    void SetCoins(int coins);

    void OnPointerClick(const engine::PointerEvent&) override;

    engine::Ref<engine::RectTransform> Inside;
    engine::Ref<UiImage> Flare;
    engine::Ref<Tolvane::SkinRewardView> SkinRewardView;
    engine::Ref<CoinRewardView> CoinReward;
    engine::Ref<UiButton> RewardedButton;

    ENGINE_FIELDS_AFTER(Component, Inside, Flare, SkinRewardView, CoinReward, RewardedButton)

private:
    void OnDisable() override;
    void RunClickAction();
    void TriggerRewardedOpen(UiButtonBase& button);
    void OnVideo(bool completed);

    int _index = 0;
    bool _opensOnTap = false;
    bool _isOpen = false;
    std::vector<std::function<void()>> _onClick;
    engine::Tween _flareFade;
    engine::Tween _flareSpin;
    engine::Tween _rise;
};

} // namespace Tolvane
