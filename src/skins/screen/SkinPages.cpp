// Building the skin screen's tabs, pages and cells.
#include "skins/screen/SkinPages.h"

#include "engine/canvas/LayoutGroups.h"
#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "model/config/BrevanorConfig.h"
#include "model/config/IdleConfig.h"
#include "model/config/SkinConfig.h"
#include "services/localization/Localization.h"
#include "skins/cells/SkinSelectionBase.h"
#include "skins/screen/SkinScreenParts.h"
#include "skins/screen/SkinScreenView.h"

#include <algorithm>
#include <optional>

namespace Tolvane {

namespace {

// Turns the configured pages into tabs, page objects and cells, and spreads the costly part over
// time. RenderPages makes a tab and an empty page for each shown page and notes which buttons and
// balance it needs. BuildGrid later fills one page with headings, rows and cells, and BuildBeside
// does the same for a neighbour. Sections feeds both the notes and the cells, so the bar agrees
// with a page that is not built yet. The per-page lists share one index and are cleared together
// in Reset.
constexpr engine::Logger Log("SkinScreen");
constexpr char WallType[] = "Wall";

void Add(int& flags, SkinPageButtons button) {
    flags |= int(button);
}

/// A page's sections are stored one below the unlock type that they list.
SkinUnlockType SectionType(SkinUnlockType stored) {
    // A stored 2 therefore lists the type numbered 3. Stored values have to pass through here
    // before they are compared with a skin's own type.
    return SkinUnlockType(int(stored) + 1);
}

// The first entry of a type wins. Null means that such skins cannot be shown: NoteButtons then
// ignores their cells and AddCell skips them.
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
        // Instagram skins are kept out of the sections, because Sections places one itself beside
        // a level skin.
        if (skin->Type() == type && skin->UnlockType == unlockType &&
            unlockType != SkinUnlockType::Instagram) {
            section.push_back(skin);
        }
    }
    std::ranges::stable_sort(section, {}, &SkinData::DisplayOrder);
    return section;
}

} // namespace

bool SkinPages::IsGumballOn() const {
    return _contexts.config.brevanor().EnableGumballMachine();
}

bool SkinPages::UsesChests() const {
    // The idle configuration is optional, so its presence is tested before it is read.
    return _contexts.config.hasIdleConfig() && _contexts.config.idleConfig().value->UseChestSystem();
}

// Counts the pages left after the switched-off features. Four configured pages ending in one of
// walls, with neither gumball machine nor chests, give 4 - 1 - 1 = 2. An empty list without the
// gumball machine would give -1, hence the lower limit of 0.
int SkinPages::ShownPageCount() const {
    const SkinPageList& pages = _contexts.config.skinsConfig().value->SkinPages();
    int count = int(pages.size()) - (IsGumballOn() ? 0 : 1);
    // A page of walls is always the last one.
    if (!UsesChests() && !pages.empty() && pages.back().Type == WallType) {
        --count;
    }
    return std::max(count, 0);
}

// `page` counts the shown pages, so it is translated into the configuration's index first.
const SkinPage& SkinPages::Config(int page) const {
    return _contexts.config.skinsConfig().value->SkinPages().at(ConfiguredIndex(page));
}

// The noted flags stay as they are when the gumball machine is on; it is only the bar that is not
// offered then.
bool SkinPages::ShowsButtons(int page) const {
    return _skinButtonsOnPage.at(page) != int(SkinPageButtons::None) && !IsGumballOn();
}

void SkinPages::Reset() {
    // Cells are unlinked while their objects still exist, since they are children of the pages
    // destroyed below.
    for (SkinCells& cells : _skinSelections) {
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
    // Everything has to be emptied, because the resizing in RenderPages sets only new elements: a
    // leftover flag would pass to the next page with that index.
    _tabs.clear();
    _pages.clear();
    _skinSelections.clear();
    _isBuilt.clear();
    _skinButtonsOnPage.clear();
    _showCurrencyOnPage.clear();
}

// Expects the lists to be empty, as Reset leaves them: pages and tabs are appended, and their
// position must match the index used in the resized lists.
void SkinPages::RenderPages() {
    const int count = ShownPageCount();
    _skinSelections.resize(count);
    _isBuilt.resize(count, false);
    _skinButtonsOnPage.resize(count, int(SkinPageButtons::None));
    _showCurrencyOnPage.resize(count, false);
    if (IsGumballOn() && count > 0) {
        // With the gumball machine on, the first page shows the balance whatever its cells are.
        _showCurrencyOnPage[0] = true;
    }
    for (int page = 0; page < count; ++page) {
        const SkinPage& config = Config(page);
        const bool isGumballPanel =
            page == 0 && IsGumballOn() && !config.Skins.SkinUnlock.empty() &&
            SectionType(config.Skins.SkinUnlock.front()) == SkinUnlockType::GumballMachine;
        // Without the prefab the loop goes on and makes an ordinary page of it.
        if (isGumballPanel && _screen.GumbalMachineViewPrefab) {
            _pages.emplace_back(
                _screen.GumbalMachineViewPrefab->Instantiate(&*_screen.PageContainer).rectTransform());
            // The panel counts as built, so BuildGrid never looks for a page view or adds cells in
            // it.
            _isBuilt[page] = true;
            AddTab(page, config);
            continue;
        }
        engine::GameObject& object = _screen.PagePrefab->Instantiate(&*_screen.PageContainer);
        object.SetActive(page == 0);
        _pages.emplace_back(object.rectTransform());
        object.RequireComponent<SkinScreenPageView>().OnScroll.Add(
            {&_screen, [this](bool forward) { OnPageScroll(forward); }});
        AddTab(page, config);
        // The bar below the pages and the balance follow every page's cells before any is made.
        NoteButtons(page, Sections(page, config));
    }
}

void SkinPages::AddTab(int page, const SkinPage& config) {
    engine::GameObject& tab = _screen.HeadTabPrefab->Instantiate(&*_screen.TabContainer);
    _tabs.emplace_back(tab);
    UiButton& button = tab.RequireComponent<UiButton>();
    button.SetText("Tab " + std::to_string(page));
    tab.RequireComponent<SkinTabButtonView>().SetIcon(config.PageIcon);
    button.AddClickListener({&_screen, [this, page](UiButtonBase&) {
                                 // A click on the tab of the current page does nothing, so no turn
                                 // from a page to itself is started.
                                 if (page != _screen.GetPage()) {
                                     _screen.SetPage(page);
                                 }
                             }});
}

// Lists a page's cells without making objects, in the configured order of the unlock types. A skin
// without an entity is left out. The section follows the catalogue's unlock type, while the cell
// carries the entity's, which then decides its template and buttons.
std::vector<SkinPages::PageSection> SkinPages::Sections(int page, const SkinPage& config) const {
    const SkinList<> skins = _contexts.config.skinsConfig().value->GetSkins();
    std::vector<PageSection> sections;
    bool hasInstagramCell = false;
    for (const SkinUnlockType stored : config.Skins.SkinUnlock) {
        const SkinUnlockType unlockType = SectionType(stored);
        const auto section = SectionSkins(skins, config.Type, unlockType);
        // A type with no skins on this page gets no section and so no heading.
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
                        // The last value marks the cell as standing beside the one before it, so
                        // BuildGrid does not count it as a column.
                        cells.Cells.push_back({instagramSkin, SkinUnlockType::Instagram, true});
                    }
                }
            }
        }
    }
    return sections;
}

void SkinPages::NoteButtons(int page, const std::vector<PageSection>& sections) {
    int& flags = _skinButtonsOnPage[page];
    for (const PageSection& section : sections) {
        for (const PageCell& cell : section.Cells) {
            // AddCell will not show a cell without a template, so it must not bring up a button or
            // the balance either.
            if (!CellTemplate(_contexts.config.skin(), cell.UnlockType)) {
                continue;
            }
            if (cell.UnlockType == SkinUnlockType::RewardedRandom) {
                Add(flags, SkinPageButtons::UnlockRandomRewarded);
            } else if (cell.UnlockType == SkinUnlockType::Buy) {
                // Skins to buy need the balance but no button in the bar; those for money below
                // need both.
                _showCurrencyOnPage[page] = true;
            } else if (cell.UnlockType == SkinUnlockType::Money) {
                Add(flags, SkinPageButtons::RewardedMoney);
                Add(flags, SkinPageButtons::UnlockRandomMoney);
                _showCurrencyOnPage[page] = true;
            }
        }
    }
}

// Fills a page once; later calls return at once, so it may be called on every turn to the page.
void SkinPages::BuildGrid(int page) {
    if (_isBuilt.at(page)) {
        return;
    }
    _isBuilt[page] = true;
    // BuildBeside compares this with the current frame, to keep two pages from being built in the
    // same one.
    _lastBuildFrame = engine::Time::FrameCount();
    const SkinPage& config = Config(page);
    SkinScreenPageView& pageView = _pages.at(page)->gameObject().RequireComponent<SkinScreenPageView>();
    engine::Transform& viewport = *pageView.Viewport;
    std::optional<float> rowSpacing;
    for (const PageSection& section : Sections(page, config)) {
        // A way without a heading of its own lists its skins under the one before.
        const std::string heading = HeadingText(section.UnlockType);
        engine::GameObject& headingObject = _screen.HeadingPrefab->Instantiate(&viewport);
        headingObject.RequireComponent<SkinScreenHeadingView>().SetText(
            heading, _contexts.app.hasLanguage() ? _contexts.app.language().Value : "");
        // An empty heading is still created but stays inactive.
        headingObject.SetActive(!heading.empty());
        engine::Transform* row = nullptr;
        int inRow = 0;
        for (const PageCell& cell : section.Cells) {
            // Each section starts a row of its own. With 3 columns, 7 skins fill rows of 3, 3 and
            // 1. A cell that stands beside another joins the current row even when it is full,
            // making it 4 wide; it always follows a level cell of its section, so a row exists by
            // then.
            if (!cell.isBeside && (!row || inRow == _screen.Columns)) {
                engine::GameObject& newRow = _screen.RowPrefab->Instantiate(&viewport);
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
    // The configured unlock types are counted here, including those that turned out to have no
    // skins. The tighter spacing applies only where the page also has buttons.
    const bool isCrowded = int(config.Skins.SkinUnlock.size()) == CrowdedSections &&
                           _skinButtonsOnPage[page] != int(SkinPageButtons::None);
    if (isCrowded) {
        pageView.VerticalLayoutGroup->SetSpacing(CrowdedSpacing);
    } else if (rowSpacing) {
        // The rows are set as far apart as the cells within a row. A page without rows keeps its
        // own spacing.
        pageView.VerticalLayoutGroup->SetSpacing(*rowSpacing);
    }
}

void SkinPages::AddCell(int page, const PageCell& cell, engine::Transform& row) {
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
    // Filed by skin id under its page, which is how Reset finds the cell to unlink.
    _skinSelections[page][cell.Skin.skinId().Value] = engine::Ref<SkinSelectionBase>(view);
}

void SkinPages::BuildBeside(int page) {
    // Not in the frame that made a page, so that opening the screen or turning to a page makes one at most.
    if (_pages.empty() || engine::Time::FrameCount() == _lastBuildFrame) {
        return;
    }
    // The next page goes before the previous one, and the return limits a call to one page. Beside
    // page 1 of 4, page 2 is built first and page 0 in a later frame; after that calls change
    // nothing.
    for (const int beside : {page + 1, page - 1}) {
        if (beside >= 0 && beside < Count() && !_isBuilt[beside]) {
            BuildGrid(beside);
            return;
        }
    }
}

// An empty result stands for a type without a heading. Progress skins share the gift title with
// the mystery box when gift boxes are on, and the title of the level skins otherwise.
std::string SkinPages::HeadingText(SkinUnlockType unlockType) const {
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

void SkinPages::OnPageScroll(bool forward) {
    const int next = _screen.GetPage() + (forward ? 1 : -1);
    // A scroll past the first or last page is ignored; the pages do not wrap around.
    if (next >= 0 && next < Count()) {
        _screen.SetPage(next);
    }
}

} // namespace Tolvane
