// The skin screen: a page per skin type, with tabs, a sideways swipe and the buttons that unlock at random.
#pragma once

#include "model/values/SkinUnlockType.h"
#include "skins/SkinsConfig.h"
#include "ui/modals/ModalUiScreen.h"
#include "ui/widgets/Buttons.h"

#include <cstdint>
#include <map>
#include <vector>

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Template;
} // namespace engine

namespace Tolvane {

class SkinSelectionBase;
class SkinScreenPageView;

/// The bottom buttons that a page offers, by the cells that it holds; a page's value is a set of these.
enum class SkinPageButtons : int {
    None = 0,
    RewardedMoney = 1,
    UnlockRandomMoney = 2,
    UnlockRandomRewarded = 4,
};

/// Rebuilt from the catalogue at every opening, so that it shows the skins as they are. A page's cells are
/// made when it is first shown, and those of the pages beside it in the frames after, so that opening the
/// screen makes only one page's and a swipe finds the next page ready.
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
    const SkinPage& GetSkinPage() const;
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

    ENGINE_FIELDS_AFTER(ModalUiScreen, PagePrefab, HeadTabPrefab, GumbalMachineViewPrefab, RowPrefab,
                        HeadingPrefab, Columns, PageContainer, TabContainer, BottomContainer,
                        UnlockRandomMoneyButton, UnlockRandomRewardedButton, GetMoneyThroughAdsButton,
                        SkinCostText, AdRewardText, MoneyPool, Title, TabImage, ActiveTabs1, ActiveTabs2,
                        ActiveTabs3, ActiveTabs4, ActiveTabs5, ActiveTabs6)

private:
    using Cells = std::map<std::string, engine::Ref<SkinSelectionBase>>;

    /// A skin of a page and the way to it. A cell beside another shares that one's place in its row.
    struct PageCell {
        GameEntity Skin;
        SkinUnlockType UnlockType;
        bool isBeside = false;
    };
    /// The skins that a page lists under one heading.
    struct PageSection {
        SkinUnlockType UnlockType;
        std::vector<PageCell> Cells;
    };

    /// The bottom inset of the pages while the bottom bar is hidden.
    static constexpr float PlainBottomInset = 100;
    static constexpr float UnlockHops = 10.9F;
    static constexpr float UnlockSeconds = 3;
    /// Five sections fill a page, so they stand closer above the bottom bar.
    static constexpr int CrowdedSections = 5;
    static constexpr float CrowdedSpacing = 10;

    bool IsGumballOn() const;
    bool UsesChests() const;
    /// The configured page that shown page `page` is.
    int ConfiguredIndex(int page) const { return page + (IsGumballOn() ? 0 : 1); }
    int ShownPageCount() const;

    void Reset();
    void RenderPages();
    void AddTab(int page, const SkinPage& config);
    std::vector<PageSection> Sections(int page, const SkinPage& config) const;
    /// Which buttons and whether the balance the page shows, from the cells that it will hold.
    void NoteButtons(int page, const std::vector<PageSection>& sections);
    void BuildGrid(int page);
    void AddCell(int page, const PageCell& cell, engine::Transform& row);
    /// Makes the cells of the next unbuilt page beside the shown one, in a frame of its own.
    void Update() override;
    std::string HeadingText(SkinUnlockType unlockType) const;
    void OnPageScroll(bool forward);
    void ShowTabStrip(int page);
    bool ShowsButtons(int page) const;
    void UpdateContainerSize(bool isBarVisible);
    void UpdateCostText();
    void SlideTo(int oldPage, bool isBarShownNow);
    void FinishUnlock(SkinUnlockType unlockType, const std::vector<std::string>& candidates, int cost);

    void OnUnlockRandomMoney() { UnlockRandomSkin(SkinUnlockType::Money); }
    void OnUnlockRandomRewarded(UiButtonBase& button);
    void OnGetMoneyThroughAds(UiButtonBase& button);

    int _page = 0;
    std::vector<engine::Ref<engine::RectTransform>> _pages;
    std::vector<engine::Ref<engine::GameObject>> _tabs;
    std::vector<Cells> _skinSelections;
    /// Whether each page has its cells; the gumball machine's panel has none to make.
    std::vector<bool> _isBuilt;
    std::int64_t _lastBuildFrame = -1;
    std::vector<int> _skinButtonsOnPage;
    std::vector<bool> _showCurrencyOnPage;
    engine::Tween _changePageSequence;
    engine::Tween _unlockTween;
    ListenerEntity<GameEntity> _gameListener;
};

} // namespace Tolvane
