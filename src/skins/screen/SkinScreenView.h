// The skin screen: a page per skin type, with tabs, a sideways swipe and the buttons that unlock at random.
#pragma once

#include "model/values/SkinUnlockType.h"
#include "skins/SkinsConfig.h"
#include "skins/screen/SkinPageTurning.h"
#include "skins/screen/SkinPages.h"
#include "skins/screen/SkinRandomUnlock.h"
#include "ui/modals/ModalUiScreen.h"
#include "ui/widgets/Buttons.h"

#include <array>
#include <vector>

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Template;
} // namespace engine

namespace Tolvane {

/// Every opening rebuilds the pages, and the bottom bar's buttons follow the page and the balance.
class SkinScreenView final : public ModalUiScreen,
                             public IModalDelegate,
                             public IAnySkinCostListener,
                             public IAnyCurrencyListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void OnDestroyed(GameEntity entity) override;
    void AddListeners() override;
    void RemoveListeners() override;

    /// Shows page `page` of those shown, sliding unless `initial`.
    void SetPage(int page, bool initial = false);
    int GetPage() const { return _page; }
    const SkinPage& GetSkinPage() const { return _skinPages.Config(_page); }
    void CheckButtonState();
    bool HasEnoughMoney() const;
    /// Lets a highlight hop over the page's locked skins of that kind, and gives the one it lands on.
    void UnlockRandomSkin(SkinUnlockType unlockType);
    void GetMoneyThroughAds();

    void OnAnySkinCost(GameEntity entity, const std::string& type, int value) override;
    void OnAnyCurrency(GameEntity, int) override { CheckButtonState(); }

    engine::Asset<engine::Template> PagePrefab;
    engine::Asset<engine::Template> HeadTabPrefab;
    engine::Asset<engine::Template> GumbalMachineViewPrefab;
    engine::Asset<engine::Template> RowPrefab;
    engine::Asset<engine::Template> HeadingPrefab;
    int Columns = 3;
    engine::Ref<engine::RectTransform> PageContainer;
    engine::Ref<engine::RectTransform> TabContainer;
    engine::Ref<engine::RectTransform> BottomContainer;
    engine::Ref<UiButton> UnlockRandomMoneyButton;
    engine::Ref<UiButton> UnlockRandomRewardedButton;
    engine::Ref<UiButton> GetMoneyThroughAdsButton;
    engine::Ref<UiLabel> SkinCostText;
    engine::Ref<UiLabel> AdRewardText;
    engine::Ref<engine::CanvasGroup> MoneyPool;
    engine::Ref<UiLabel> Title;
    engine::Ref<engine::Image> TabImage;
    std::vector<engine::Asset<engine::Sprite>> ActiveTabs1;
    std::vector<engine::Asset<engine::Sprite>> ActiveTabs2;
    std::vector<engine::Asset<engine::Sprite>> ActiveTabs3;
    std::vector<engine::Asset<engine::Sprite>> ActiveTabs4;
    std::vector<engine::Asset<engine::Sprite>> ActiveTabs5;
    std::vector<engine::Asset<engine::Sprite>> ActiveTabs6;
    /// The strips of 1 to 6 tabs, so that a count finds its own.
    std::array<const std::vector<engine::Asset<engine::Sprite>>*, 6> TabStrips() const {
        return {&ActiveTabs1, &ActiveTabs2, &ActiveTabs3, &ActiveTabs4, &ActiveTabs5, &ActiveTabs6};
    }

    ENGINE_FIELDS_AFTER(ModalUiScreen, PagePrefab, HeadTabPrefab, GumbalMachineViewPrefab, RowPrefab,
                        HeadingPrefab, Columns, PageContainer, TabContainer, BottomContainer,
                        UnlockRandomMoneyButton, UnlockRandomRewardedButton, GetMoneyThroughAdsButton,
                        SkinCostText, AdRewardText, MoneyPool, Title, TabImage, ActiveTabs1, ActiveTabs2,
                        ActiveTabs3, ActiveTabs4, ActiveTabs5, ActiveTabs6)

private:
    /// Makes the cells of a page beside the shown one, while no page slides.
    void Update() override;
    void UpdateCostText();

    void OnUnlockRandomMoney() { UnlockRandomSkin(SkinUnlockType::Money); }
    void OnUnlockRandomRewarded(UiButtonBase& button);
    void OnGetMoneyThroughAds(UiButtonBase& button);

    int _page = 0;
    SkinPages _skinPages{*this, _contexts};
    SkinPageTurning _turning{*this, _skinPages};
    SkinRandomUnlock _unlockRandom{*this, _contexts};
};

} // namespace Tolvane
