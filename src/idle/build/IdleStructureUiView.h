// The rows of the build panel: one per building, one for the next decoration or island upgrade, and one that
// states an area's finished bonus.
#pragma once

#include "engine/tween/Tween.h"
#include "ui/views/UnityView.h"
#include "ui/widgets/Buttons.h"

namespace engine {
class CanvasGroup;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace Tolvane {

/// What every row shows of its structure: level, progress, experience, and a buy button.
class IdleStructureUiView : public UnityView,
                            public IIdleStructureNextConfigListener,
                            public IIdleStructureLevelListener,
                            public IIdleStructureMaxLevelListener,
                            public IIdleStructureUpgradableListener,
                            public IIdleStructureUpgradableRemovedListener,
                            public IIdleStructureMaxedListener,
                            public IIdleStructureMaxedRemovedListener,
                            public IIdleStructureLockedListener,
                            public IIdleStructureLockedRemovedListener {
public:
    static constexpr float FlashSeconds = 0.1F;
    static constexpr float FlashShade = 0.7F;

    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Image> Background;
    engine::Ref<engine::Text> Level;
    engine::Ref<engine::Image> LevelProgress;
    engine::Ref<engine::Text> ExperienceGain;
    engine::Ref<UiButtonBase> BuyButton;
    std::vector<engine::Ref<engine::GameObject>> EnabledOnNotMaxed;
    std::vector<engine::Ref<engine::GameObject>> EnabledOnMaxed;
    std::vector<engine::Ref<engine::GameObject>> EnabledOnUnlocked;
    std::vector<engine::Ref<engine::GameObject>> EnabledOnLocked;
    engine::Ref<engine::GameObject> ExperienceGainView;

    ENGINE_FIELDS_AFTER(UnityView, Icon, Background, Level, LevelProgress, ExperienceGain, BuyButton,
                        EnabledOnNotMaxed, EnabledOnMaxed, EnabledOnUnlocked, EnabledOnLocked,
                        ExperienceGainView)

    void Link(Contexts& contexts, GameEntity entity) override;
    void Unlink() override;
    /// The structure outlives the row; only a game that is torn down destroys it first.
    void OnDestroyed(GameEntity) override { Unlink(); }
    /// The area's progress over all its decorations and island upgrades, from the panel.
    virtual void SetDecorationProgress(int /*progress*/, int /*goal*/) {}

    void OnIdleStructureNextConfig(GameEntity, const std::shared_ptr<const IdleStructureConfig>&) override {
        UpdateNextConfig();
    }
    void OnIdleStructureLevel(GameEntity, int) override { UpdateLevel(); }
    void OnIdleStructureMaxLevel(GameEntity, int) override { UpdateLevel(); }
    void OnIdleStructureUpgradable(GameEntity) override { UpdateUpgradable(); }
    void OnIdleStructureUpgradableRemoved(GameEntity) override { UpdateUpgradable(); }
    void OnIdleStructureMaxed(GameEntity) override { UpdateMaxed(); }
    void OnIdleStructureMaxedRemoved(GameEntity) override { UpdateMaxed(); }
    void OnIdleStructureLocked(GameEntity) override { UpdateLocked(); }
    void OnIdleStructureLockedRemoved(GameEntity) override { UpdateLocked(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void UpdateNextConfig();
    virtual void UpdateLevel();
    void UpdateUpgradable();
    void UpdateMaxed();
    void UpdateLocked();
    virtual void OnBuy() = 0;
    /// The sprite of a structure's level, or none while it is missing.
    static engine::Asset<engine::Sprite> LoadIcon(const std::string& name);
    /// The icon of the next level, capped at the last one and at `cap`.
    int NextIconLevel(int cap) const;

private:
    void OnBuyClicked(UiButtonBase&);

    engine::Tween _flash;
};

/// A building's row: its price in coins or hammers, the income of its next level, and the toast that says
/// when the balance falls short.
class IdleBuildingUiView : public IdleStructureUiView,
                           public IIdleCurrencyCostsListener,
                           public IIdleStructureAffordableListener,
                           public IIdleStructureAffordableRemovedListener {
public:
    static constexpr float ToastDrop = 50;
    static constexpr float ToastFadeSeconds = 0.2F;
    static constexpr float ToastShownSeconds = 2;

    engine::Ref<engine::Image> IconCenter;
    engine::Ref<engine::Text> CurrencyCosts;
    engine::Ref<engine::Text> CurrencyGain;
    engine::Ref<engine::CanvasGroup> NotEnoughCoins;
    engine::Ref<engine::GameObject> Lock;
    engine::Ref<engine::GameObject> LeftIcon;
    engine::Ref<engine::GameObject> CenterIcon;
    engine::Ref<engine::Image> CostIcon;
    engine::Asset<engine::Sprite> CoinSprite;
    engine::Asset<engine::Sprite> HammerSprite;
    engine::Ref<engine::Text> NotEnoughLabel;

    ENGINE_FIELDS_AFTER(IdleStructureUiView, IconCenter, CurrencyCosts, CurrencyGain, NotEnoughCoins, Lock,
                        LeftIcon, CenterIcon, CostIcon, CoinSprite, HammerSprite, NotEnoughLabel)

    void Link(Contexts& contexts, GameEntity entity) override;
    void Unlink() override;
    void OnIdleCurrencyCosts(GameEntity, int price) override;
    void OnIdleStructureAffordable(GameEntity) override { UpdateAffordable(); }
    void OnIdleStructureAffordableRemoved(GameEntity) override { UpdateAffordable(); }

    /// The very first building: island 0, area 0, building 0, not yet built.
    bool IsFirstUpgrade() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void UpdateLevel() override;
    void UpdateNextConfig() override;
    void OnBuy() override;

private:
    void UpdateAffordable();
    void ShowNotEnough();

    engine::Vec2 _initialPosition{0};
    engine::Tween _toast;
};

/// A building with a single level: the same row, in a template of its own.
class IdleBuildingSingleLevelUiView final : public IdleBuildingUiView {};

/// Stands for the decorations and island upgrades once all of an area's are finished.
class IdleHollowUiView final : public UnityView {
public:
    /// Each level of the area's decorations and upgrades adds this share to its income, in percent.
    static constexpr int PercentPerLevel = 5;

    engine::Ref<engine::Text> Label;

    ENGINE_FIELDS_AFTER(UnityView, Label)

    void SetBonusAmount(int bonus);
};

/// A heading of the panel, which switches between its lists.
class IdleBuildUiHeaderView final : public engine::Component {
public:
    engine::Ref<UiButtonBase> Button;

    ENGINE_FIELDS_AFTER(Component, Button)
};

} // namespace Tolvane
