// The skin screen's pages and tabs, built from the configuration, with the cells of each page.
#pragma once

#include "engine/core/Ref.h"
#include "model/Contexts.h"
#include "model/values/SkinUnlockType.h"
#include "skins/SkinsConfig.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

namespace Tolvane {

class SkinScreenView;
class SkinSelectionBase;

/// The bottom buttons that a page offers, by the cells that it holds; a page's value is a set of these.
enum class SkinPageButtons : int {
    None = 0,
    RewardedMoney = 1,
    UnlockRandomMoney = 2,
    UnlockRandomRewarded = 4,
};

/// A page's cells by the id of their skin.
using SkinCells = std::map<std::string, engine::Ref<SkinSelectionBase>>;

/// Rebuilt at every opening, so that the screen shows the skins as they are. A page's cells are made when it
/// is first shown, and those of the pages beside it in the frames after, so that opening the screen makes
/// only one page's and a swipe finds the next page ready.
class SkinPages {
public:
    SkinPages(SkinScreenView& screen, Contexts& contexts) : _screen(screen), _contexts(contexts) {}

    /// Unlinks every cell and destroys every tab and page of the last opening.
    void Reset();
    /// Makes a tab and a page for each shown page, and notes what each offers; no cells yet.
    void RenderPages();
    /// Makes the cells of a page, unless it has them.
    void BuildGrid(int page);
    /// Makes the cells of the next page beside `page` that has none, in a frame of its own.
    void BuildBeside(int page);

    int Count() const { return int(_pages.size()); }
    engine::RectTransform& Page(int page) const { return *_pages.at(page); }
    const SkinCells& Cells(int page) const { return _skinSelections.at(page); }
    /// The page's `SkinPageButtons`.
    int Buttons(int page) const { return _skinButtonsOnPage.at(page); }
    /// Whether the page offers its buttons: the gumball machine's own panel sells the skins while it is on.
    bool ShowsButtons(int page) const;
    bool ShowsCurrency(int page) const { return _showCurrencyOnPage.at(page); }
    /// The configured page that shown page `page` is.
    const SkinPage& Config(int page) const;
    /// How many pages the configuration has, shown or not.
    int ConfiguredCount() const { return int(_contexts.config.skinsConfig().value->SkinPages().size()); }

    bool IsGumballOn() const;
    bool UsesChests() const;

private:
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

    /// Five sections fill a page, so they stand closer above the bottom bar.
    static constexpr int CrowdedSections = 5;
    static constexpr float CrowdedSpacing = 10;

    int ConfiguredIndex(int page) const { return page + (IsGumballOn() ? 0 : 1); }
    int ShownPageCount() const;
    void AddTab(int page, const SkinPage& config);
    std::vector<PageSection> Sections(int page, const SkinPage& config) const;
    /// Which buttons and whether the balance the page shows, from the cells that it will hold.
    void NoteButtons(int page, const std::vector<PageSection>& sections);
    void AddCell(int page, const PageCell& cell, engine::Transform& row);
    std::string HeadingText(SkinUnlockType unlockType) const;
    void OnPageScroll(bool forward);

    SkinScreenView& _screen;
    Contexts& _contexts;
    std::vector<engine::Ref<engine::RectTransform>> _pages;
    std::vector<engine::Ref<engine::GameObject>> _tabs;
    std::vector<SkinCells> _skinSelections;
    /// Whether each page has its cells; the gumball machine's panel has none to make.
    std::vector<bool> _isBuilt;
    std::int64_t _lastBuildFrame = -1;
    std::vector<int> _skinButtonsOnPage;
    std::vector<bool> _showCurrencyOnPage;
};

} // namespace Tolvane
