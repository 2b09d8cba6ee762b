// Building the skin screen's pages, turning them, and the random unlock.
#include "skins/screen/SkinScreenView.h"

#include "ads/AdButtons.h"
#include "analytics/TrackingService.h"
#include "app/random/RandomService.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/CanvasSpace.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutGroups.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "model/config/BrevanorConfig.h"
#include "model/config/CurrencyConfig.h"
#include "model/config/IdleConfig.h"
#include "model/config/SkinConfig.h"
#include "services/localization/Localization.h"
#include "skins/SkinService.h"
#include "skins/cells/SkinSelectionBase.h"
#include "skins/screen/SkinScreenParts.h"

#include <algorithm>

namespace Tolvane {

ENGINE_COMPONENT(SkinScreenView);

namespace {

constexpr engine::Logger Log("SkinScreen");
constexpr char WallType[] = "Wall";

bool Has(int flags, SkinPageButtons button) {
    return (flags & int(button)) != 0;
}

void Add(int& flags, SkinPageButtons button) {
    flags |= int(button);
}

/// A page's sections are stored one below the unlock type that they list.
SkinUnlockType SectionType(SkinUnlockType stored) {
    return SkinUnlockType(int(stored) + 1);
}

const engine::Template* CellTemplate(const ISkinConfig& config, SkinUnlockType unlockType) {
    for (const SkinScreenViewConfig& entry : config.SelectionTemplates()) {
        if (entry.Type == unlockType) {
            return entry.Template.get();
        }
    }
    return nullptr;
}

/// The page's skins of one way, by display order; ties keep the catalogue's order.
std::vector<std::shared_ptr<SkinData>> SectionSkins(const SkinList<>& skins, const std::string& type,
                                                    SkinUnlockType unlockType) {
    std::vector<std::shared_ptr<SkinData>> section;
    for (const auto& skin : skins) {
        if (skin->Type() == type && skin->UnlockType == unlockType &&
            unlockType != SkinUnlockType::Instagram) {
            section.push_back(skin);
        }
    }
    std::ranges::stable_sort(section, {}, &SkinData::DisplayOrder);
    return section;
}

void SetHorizontalAnchors(engine::RectTransform& rect, float min, float max) {
    rect.SetAnchors({min, rect.AnchorMin().y}, {max, rect.AnchorMax().y});
}

engine::Tween SlideAnchors(engine::RectTransform& rect, float min, float max, float seconds) {
    return engine::tween::Anchors(rect, {min, rect.AnchorMin().y}, {max, rect.AnchorMax().y}, seconds);
}

} // namespace

bool SkinScreenView::IsGumballOn() const {
    return _contexts.config.brevanor().EnableGumballMachine();
}

bool SkinScreenView::UsesChests() const {
    return _contexts.config.hasIdleConfig() && _contexts.config.idleConfig().value->UseChestSystem();
}

int SkinScreenView::ShownPageCount() const {
    const SkinPageList& pages = _contexts.config.skinsConfig().value->SkinPages();
    int count = int(pages.size()) - (IsGumballOn() ? 0 : 1);
    // A page of walls is always the last one.
    if (!UsesChests() && !pages.empty() && pages.back().Type == WallType) {
        --count;
    }
    return std::max(count, 0);
}

const SkinPage& SkinScreenView::GetSkinPage() const {
    return _contexts.config.skinsConfig().value->SkinPages().at(ConfiguredIndex(_page));
}

void SkinScreenView::Link(Contexts& contexts, GameEntity entity) {
    ModalUiScreen::Link(contexts, entity);
    _page = 0;
    entity.AddAnySkinCostListener(this);
    entity.AddAnyCurrencyListener(this);
    Reset();
    RenderPages();
    SetPage(0, true);
    UpdateCostText();
    AdRewardText->SetText("+" + std::to_string(contexts.config.skin().AdReward()));
}

void SkinScreenView::OnDestroyed(GameEntity entity) {
    _unlockTween.Kill();
    _contexts.game.CreateEntity().isSkinChangedTrackRequest(true);
    ModalUiScreen::OnDestroyed(entity);
}

void SkinScreenView::Reset() {
    for (Cells& cells : _skinSelections) {
        for (auto& [id, cell] : cells) {
            if (cell) {
                cell->Unlink();
            }
        }
    }
    for (const engine::Ref<engine::GameObject>& tab : _tabs) {
        if (tab) {
            tab->Destroy();
        }
    }
    for (const engine::Ref<engine::RectTransform>& page : _pages) {
        if (page) {
            page->gameObject().Destroy();
        }
    }
    _tabs.clear();
    _pages.clear();
    _skinSelections.clear();
    _isBuilt.clear();
    _skinButtonsOnPage.clear();
    _showCurrencyOnPage.clear();
}

void SkinScreenView::RenderPages() {
    const SkinPageList& pages = _contexts.config.skinsConfig().value->SkinPages();
    const int count = ShownPageCount();
    _skinSelections.resize(count);
    _isBuilt.resize(count, false);
    _skinButtonsOnPage.resize(count, int(SkinPageButtons::None));
    _showCurrencyOnPage.resize(count, false);
    if (IsGumballOn() && count > 0) {
        _showCurrencyOnPage[0] = true;
    }
    for (int page = 0; page < count; ++page) {
        const SkinPage& config = pages.at(ConfiguredIndex(page));
        const bool isGumballPanel =
            page == 0 && IsGumballOn() && !config.Skins.SkinUnlock.empty() &&
            SectionType(config.Skins.SkinUnlock.front()) == SkinUnlockType::GumballMachine;
        if (isGumballPanel && GumbalMachineViewPrefab) {
            _pages.emplace_back(GumbalMachineViewPrefab->Instantiate(&*PageContainer).rectTransform());
            _isBuilt[page] = true;
            AddTab(page, config);
            continue;
        }
        engine::GameObject& object = PagePrefab->Instantiate(&*PageContainer);
        object.SetActive(page == 0);
        _pages.emplace_back(object.rectTransform());
        object.RequireComponent<SkinScreenPageView>().OnScroll.Add({this, &SkinScreenView::OnPageScroll});
        AddTab(page, config);
        // The bar below the pages and the balance follow every page's cells before any is made.
        NoteButtons(page, Sections(page, config));
    }
}

void SkinScreenView::AddTab(int page, const SkinPage& config) {
    engine::GameObject& tab = HeadTabPrefab->Instantiate(&*TabContainer);
    _tabs.emplace_back(tab);
    UiButton& button = tab.RequireComponent<UiButton>();
    button.SetText("Tab " + std::to_string(page));
    tab.RequireComponent<SkinTabButtonView>().SetIcon(config.PageIcon);
    button.AddClickListener({this, [this, page](UiButtonBase&) {
                                 if (page != _page) {
                                     SetPage(page);
                                 }
                             }});
}

std::vector<SkinScreenView::PageSection> SkinScreenView::Sections(int page, const SkinPage& config) const {
    const SkinList<> skins = _contexts.config.skinsConfig().value->GetSkins();
    std::vector<PageSection> sections;
    bool hasInstagramCell = false;
    for (const SkinUnlockType stored : config.Skins.SkinUnlock) {
        const SkinUnlockType unlockType = SectionType(stored);
        const auto section = SectionSkins(skins, config.Type, unlockType);
        if (section.empty()) {
            continue;
        }
        PageSection& cells = sections.emplace_back(PageSection{unlockType, {}});
        for (const auto& skin : section) {
            const GameEntity entity = _contexts.game.GetEntityWithSkinId(skin->Id);
            if (!entity) {
                continue;
            }
            cells.Cells.push_back({entity, entity.skinUnlockType().Value});
            // The Instagram skin, if there is one, follows the first skin that levels unlock.
            if (page == 0 && !hasInstagramCell && entity.skinUnlockType().Value == SkinUnlockType::Level) {
                const auto instagram =
                    std::ranges::find(skins, SkinUnlockType::Instagram, &SkinData::UnlockType);
                if (instagram != skins.end()) {
                    hasInstagramCell = true;
                    const GameEntity instagramSkin = _contexts.game.GetEntityWithSkinId((*instagram)->Id);
                    if (instagramSkin) {
                        cells.Cells.push_back({instagramSkin, SkinUnlockType::Instagram, true});
                    }
                }
            }
        }
    }
    return sections;
}

void SkinScreenView::NoteButtons(int page, const std::vector<PageSection>& sections) {
    int& flags = _skinButtonsOnPage[page];
    for (const PageSection& section : sections) {
        for (const PageCell& cell : section.Cells) {
            if (!CellTemplate(_contexts.config.skin(), cell.UnlockType)) {
                continue;
            }
            if (cell.UnlockType == SkinUnlockType::RewardedRandom) {
                Add(flags, SkinPageButtons::UnlockRandomRewarded);
            } else if (cell.UnlockType == SkinUnlockType::Buy) {
                _showCurrencyOnPage[page] = true;
            } else if (cell.UnlockType == SkinUnlockType::Money) {
                Add(flags, SkinPageButtons::RewardedMoney);
                Add(flags, SkinPageButtons::UnlockRandomMoney);
                _showCurrencyOnPage[page] = true;
            }
        }
    }
}

void SkinScreenView::BuildGrid(int page) {
    if (_isBuilt.at(page)) {
        return;
    }
    _isBuilt[page] = true;
    _lastBuildFrame = engine::Time::FrameCount();
    const SkinPage& config = _contexts.config.skinsConfig().value->SkinPages().at(ConfiguredIndex(page));
    SkinScreenPageView& pageView = _pages.at(page)->gameObject().RequireComponent<SkinScreenPageView>();
    engine::Transform& viewport = *pageView.Viewport;
    std::optional<float> rowSpacing;
    for (const PageSection& section : Sections(page, config)) {
        // A way without a heading of its own lists its skins under the one before.
        const std::string heading = HeadingText(section.UnlockType);
        engine::GameObject& headingObject = HeadingPrefab->Instantiate(&viewport);
        headingObject.RequireComponent<SkinScreenHeadingView>().SetText(
            heading, _contexts.app.hasLanguage() ? _contexts.app.language().Value : "");
        headingObject.SetActive(!heading.empty());
        engine::Transform* row = nullptr;
        int inRow = 0;
        for (const PageCell& cell : section.Cells) {
            if (!cell.isBeside && (!row || inRow == Columns)) {
                engine::GameObject& newRow = RowPrefab->Instantiate(&viewport);
                row = &newRow.transform();
                inRow = 0;
                if (const auto* layout = newRow.GetComponent<engine::HorizontalLayoutGroup>()) {
                    rowSpacing = layout->Spacing();
                }
            }
            AddCell(page, cell, *row);
            inRow += cell.isBeside ? 0 : 1;
        }
    }
    const bool isCrowded = int(config.Skins.SkinUnlock.size()) == CrowdedSections &&
                           _skinButtonsOnPage[page] != int(SkinPageButtons::None);
    if (isCrowded) {
        pageView.VerticalLayoutGroup->SetSpacing(CrowdedSpacing);
    } else if (rowSpacing) {
        pageView.VerticalLayoutGroup->SetSpacing(*rowSpacing);
    }
}

void SkinScreenView::AddCell(int page, const PageCell& cell, engine::Transform& row) {
    const engine::Template* cellTemplate = CellTemplate(_contexts.config.skin(), cell.UnlockType);
    if (!cellTemplate) {
        Log.Warn("SelectionTemplates has no cell for skins of unlock type {}, so '{}' is not shown",
                 engine::EnumName(cell.UnlockType), cell.Skin.skinId().Value);
        return;
    }
    SkinSelectionBase& view = cellTemplate->Instantiate(&row).RequireComponent<SkinSelectionBase>();
    // Named after its skin, so that a script can find it.
    view.gameObject().SetName(cell.Skin.skinId().Value);
    view.Link(_contexts, cell.Skin);
    _skinSelections[page][cell.Skin.skinId().Value] = engine::Ref<SkinSelectionBase>(view);
}

void SkinScreenView::Update() {
    // Not in the frame that made a page, nor while pages slide, so that neither waits for the other.
    if (_pages.empty() || _changePageSequence.IsActive() || engine::Time::FrameCount() == _lastBuildFrame) {
        return;
    }
    for (const int beside : {_page + 1, _page - 1}) {
        if (beside >= 0 && beside < int(_pages.size()) && !_isBuilt[beside]) {
            BuildGrid(beside);
            return;
        }
    }
}

std::string SkinScreenView::HeadingText(SkinUnlockType unlockType) const {
    const Localization& texts = *_contexts.app.localization().value;
    const IBrevanorConfig& config = _contexts.config.brevanor();
    switch (unlockType) {
    case SkinUnlockType::Money:
        return config.EnableGumballMachine() ? texts.SkinsScreenTitleGumballMachine()
                                             : texts.SkinsScreenTitleMoney();
    case SkinUnlockType::Level:
        return texts.SkinsScreenTitleLevelProgress();
    case SkinUnlockType::Progress:
        return config.EnableGiftBox() ? texts.SkinsScreenTitleGift() : texts.SkinsScreenTitleLevelProgress();
    case SkinUnlockType::Buy:
        return texts.SkinsScreenTitleBuy();
    case SkinUnlockType::Chest:
        return texts.SkinsScreenTitleChest();
    case SkinUnlockType::Rewarded:
        return texts.SkinsScreenTitleRewarded();
    case SkinUnlockType::Time:
        return texts.SkinsScreenTitleTime();
    case SkinUnlockType::Goal:
        return texts.SkinsScreenTitleGoal();
    case SkinUnlockType::Puzzle:
        return texts.SkinsScreenTitlePuzzle();
    case SkinUnlockType::SuperMysteryBox:
        return texts.SkinsScreenTitleGift();
    default:
        return "";
    }
}

void SkinScreenView::OnPageScroll(bool forward) {
    const int next = _page + (forward ? 1 : -1);
    if (next >= 0 && next < int(_pages.size())) {
        SetPage(next);
    }
}

void SkinScreenView::ShowTabStrip(int page) {
    const SkinPageList& pages = _contexts.config.skinsConfig().value->SkinPages();
    const int count = int(pages.size()) - (IsGumballOn() ? 0 : 1) - (UsesChests() ? 0 : 1);
    const std::array strips{&ActiveTabs1, &ActiveTabs2, &ActiveTabs3,
                            &ActiveTabs4, &ActiveTabs5, &ActiveTabs6};
    if (count < 1 || count > int(strips.size())) {
        return;
    }
    const std::vector<engine::Asset<engine::Sprite>>& strip = *strips[count - 1];
    if (!strip.empty()) {
        TabImage->SetSprite(strip[page % strip.size()]);
    }
}

bool SkinScreenView::ShowsButtons(int page) const {
    return _skinButtonsOnPage.at(page) != int(SkinPageButtons::None) && !IsGumballOn();
}

void SkinScreenView::SetPage(int page, bool initial) {
    if (_pages.empty()) {
        return;
    }
    ShowTabStrip(page);
    _changePageSequence.Complete();
    const int oldPage = _page;
    _page = std::clamp(page, 0, int(_pages.size()) - 1);
    BuildGrid(_page);
    UpdateCostText();

    const bool isBarShownNow =
        _skinButtonsOnPage[oldPage] != int(SkinPageButtons::None) || ShowsButtons(_page);
    BottomContainer->gameObject().SetActive(isBarShownNow);
    SetHorizontalAnchors(*BottomContainer, 0, 1);
    UpdateContainerSize(isBarShownNow);
    CheckButtonState();
    Title->SetText(_contexts.app.localization().value->Item(GetSkinPage().LocalizedName));

    const int flags = _skinButtonsOnPage[_page];
    GetMoneyThroughAdsButton->gameObject().SetActive(Has(flags, SkinPageButtons::RewardedMoney));
    UnlockRandomMoneyButton->gameObject().SetActive(Has(flags, SkinPageButtons::UnlockRandomMoney));
    UnlockRandomRewardedButton->gameObject().SetActive(Has(flags, SkinPageButtons::UnlockRandomRewarded));

    if (initial || oldPage == _page) {
        MoneyPool->SetAlpha(_showCurrencyOnPage[_page] ? 1 : 0);
        for (int shown = 0; shown < int(_pages.size()); ++shown) {
            _pages[shown]->gameObject().SetActive(shown == _page);
            SetHorizontalAnchors(*_pages[shown], 0, 1);
        }
        BottomContainer->gameObject().SetActive(ShowsButtons(_page));
        UpdateContainerSize(ShowsButtons(_page));
        return;
    }
    SlideTo(oldPage, isBarShownNow);
}

void SkinScreenView::SlideTo(int oldPage, bool isBarShownNow) {
    const bool forward = _page > oldPage;
    const float seconds = GetUiScreen().AnimationDuration();
    const engine::Ease ease = GetUiScreen().AnimationEase();
    const float side = forward ? 1.0F : -1.0F;
    engine::RectTransform& from = *_pages[oldPage];
    engine::RectTransform& to = *_pages[_page];
    SetHorizontalAnchors(from, 0, 1);
    to.gameObject().SetActive(true);
    SetHorizontalAnchors(to, side, side + 1);

    _changePageSequence =
        engine::tween::Sequence(*this)
            .Insert(0, SlideAnchors(from, -side, 1 - side, seconds).WithEase(ease))
            .Insert(0, SlideAnchors(to, 0, 1, seconds).WithEase(ease))
            .Insert(0, engine::tween::Fade(*MoneyPool, _showCurrencyOnPage[_page] ? 1 : 0, seconds));
    const bool oldShows = ShowsButtons(oldPage);
    const bool newShows = ShowsButtons(_page);
    if (isBarShownNow && oldShows != newShows) {
        engine::RectTransform& bar = *BottomContainer;
        if (newShows) {
            SetHorizontalAnchors(bar, side, side + 1);
            _changePageSequence.Insert(0, SlideAnchors(bar, 0, 1, seconds).WithEase(ease));
        } else {
            _changePageSequence.Insert(0, SlideAnchors(bar, -side, 1 - side, seconds).WithEase(ease));
        }
    }
    const engine::Ref<engine::RectTransform> oldRect(from);
    _changePageSequence.OnKill([this, oldRect, newShows] {
        if (oldRect) {
            oldRect->gameObject().SetActive(false);
        }
        BottomContainer->gameObject().SetActive(newShows);
        SetHorizontalAnchors(*BottomContainer, 0, 1);
        UpdateContainerSize(newShows);
    });
}

void SkinScreenView::UpdateContainerSize(bool isBarVisible) {
    if (IsGumballOn()) {
        return;
    }
    const float inset = isBarVisible ? BottomContainer->Size().y : PlainBottomInset;
    PageContainer->SetOffsetMin({PageContainer->OffsetMin().x, inset});
}

void SkinScreenView::UpdateCostText() {
    if (_pages.empty()) {
        return;
    }
    const GameEntity cost = _contexts.game.GetEntityWithSkinCost(GetSkinPage().Type);
    if (cost) {
        SkinCostText->SetText(std::to_string(cost.skinCost().Value));
    }
}

void SkinScreenView::OnAnySkinCost(GameEntity, const std::string& type, int value) {
    if (!_pages.empty() && type == GetSkinPage().Type) {
        SkinCostText->SetText(std::to_string(value));
    }
}

bool SkinScreenView::HasEnoughMoney() const {
    const GameEntity cost = _contexts.game.GetEntityWithSkinCost(GetSkinPage().Type);
    return cost && _contexts.game.hasCurrency() && _contexts.game.currency().Value >= cost.skinCost().Value;
}

void SkinScreenView::CheckButtonState() {
    if (_pages.empty()) {
        return;
    }
    const std::string& type = GetSkinPage().Type;
    const bool hasMoneySkin = !SkinService::GetLockedSkins(type, SkinUnlockType::Money).empty();
    const bool hasRewardedSkin = !SkinService::GetLockedSkins(type, SkinUnlockType::RewardedRandom).empty();
    UnlockRandomMoneyButton->GetUiElement().SetIsEnabled(hasMoneySkin && HasEnoughMoney());
    UnlockRandomRewardedButton->GetUiElement().SetIsEnabled(hasRewardedSkin);
}

void SkinScreenView::AddListeners() {
    UnlockRandomMoneyButton->AddClickListener({this, [this](UiButtonBase&) { OnUnlockRandomMoney(); }});
    UnlockRandomRewardedButton->AddClickListener({this, &SkinScreenView::OnUnlockRandomRewarded});
    GetMoneyThroughAdsButton->AddClickListener({this, &SkinScreenView::OnGetMoneyThroughAds});
}

void SkinScreenView::RemoveListeners() {
    UnlockRandomMoneyButton->RemoveAllClickListeners();
    UnlockRandomRewardedButton->RemoveAllClickListeners();
    GetMoneyThroughAdsButton->RemoveAllClickListeners();
}

void SkinScreenView::OnUnlockRandomRewarded(UiButtonBase& button) {
    AdServiceUiButtonExtension::ShowRewardedVideo(
        button, "skin_unlock_rewarded_random",
        {this, [this] { UnlockRandomSkin(SkinUnlockType::RewardedRandom); }});
}

void SkinScreenView::OnGetMoneyThroughAds(UiButtonBase& button) {
    AdServiceUiButtonExtension::ShowRewardedVideo(button, "skin_get_money",
                                                  {this, &SkinScreenView::GetMoneyThroughAds});
}

void SkinScreenView::GetMoneyThroughAds() {
    const int reward = _contexts.config.skin().AdReward();
    const engine::Vec2 source = engine::ScreenRect(GetMoneyThroughAdsButton->rectTransform()).Center();
    _contexts.game.CreateEntity().AddStartFlyingParticles(FlyingParticleType::Currency, source,
                                                          _contexts.config.currency().FlyingMoneyParticles());
    const int balance = (_contexts.game.hasCurrency() ? _contexts.game.currency().Value : 0) + reward;
    _contexts.game.ReplaceCurrency(balance);
    CheckButtonState();
    TrackingService::Instance().TrackCurrencyReceived("rewarded_ad", reward, balance, "", "SoftCurrency");
}

void SkinScreenView::UnlockRandomSkin(SkinUnlockType unlockType) {
    const Cells& cells = _skinSelections.at(_page);
    std::vector<std::string> candidates;
    for (const auto& skin : SkinService::GetLockedSkins(GetSkinPage().Type, unlockType)) {
        if (cells.contains(skin->Id)) {
            candidates.push_back(skin->Id);
        }
    }
    if (candidates.empty()) {
        CheckButtonState();
        return;
    }
    engine::GraphicRaycaster& raycaster = gameObject().RequireComponent<engine::GraphicRaycaster>();
    raycaster.SetEnabled(false);
    std::vector<std::string> shuffled = candidates;
    RandomService::Game().Shuffle(shuffled);
    // The price is the one that the player saw before the unlock raised it.
    const GameEntity costEntity = _contexts.game.GetEntityWithSkinCost(GetSkinPage().Type);
    const int cost = costEntity ? costEntity.skinCost().Value : 0;
    const auto highlight = [cells, shuffled, first = candidates.front()](float t) {
        const int hop = std::min(int(t), int(UnlockHops));
        const auto count = shuffled.size();
        if (hop > 0) {
            cells.at(shuffled[(hop - 1) % count])->UnlockBorderActive(false);
        }
        cells.at(hop == int(UnlockHops) ? first : shuffled[hop % count])->UnlockBorderActive(true);
    };
    const float seconds = candidates.size() < 2 ? 0 : UnlockSeconds;
    _unlockTween =
        engine::tween::Value(*this, 0.0F, UnlockHops, seconds, highlight)
            .WithEase(engine::Ease::Linear)
            .OnComplete([this, unlockType, candidates, cost] { FinishUnlock(unlockType, candidates, cost); })
            .OnKill([this] { gameObject().RequireComponent<engine::GraphicRaycaster>().SetEnabled(true); });
}

void SkinScreenView::FinishUnlock(SkinUnlockType unlockType, const std::vector<std::string>& candidates,
                                  int cost) {
    const GameEntity skin = _contexts.game.GetEntityWithSkinId(candidates.front());
    skin.isSkinUnlocked(true);
    _skinSelections.at(_page).at(candidates.front())->ApplySkin();
    if (unlockType == SkinUnlockType::Money) {
        _contexts.game.ReplaceCurrency(_contexts.game.currency().Value - cost);
    }
    CheckButtonState();
}

} // namespace Tolvane
