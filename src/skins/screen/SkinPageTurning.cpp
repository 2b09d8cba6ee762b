// Turning the skin screen's pages.
#include "skins/screen/SkinPageTurning.h"

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "skins/screen/SkinPages.h"
#include "skins/screen/SkinScreenView.h"

namespace Tolvane {

namespace {

// Pages are placed by their horizontal anchors, so a slide fits a container of any width: 0 to 1
// fills it, 1 to 2 lies just to its right and -1 to 0 just to its left. Place puts a page there at
// once and Slide animates the change. ShowBar prepares the bottom bar, and its result tells Slide
// whether the bar may move along. The vertical anchors are left as they are.
void SetHorizontalAnchors(engine::RectTransform& rect, float min, float max) {
    rect.SetAnchors({min, rect.AnchorMin().y}, {max, rect.AnchorMax().y});
}

engine::Tween SlideAnchors(engine::RectTransform& rect, float min, float max, float seconds) {
    return engine::tween::Anchors(rect, {min, rect.AnchorMin().y}, {max, rect.AnchorMax().y}, seconds);
}

} // namespace

// The strips are ordered by number of tabs. With 4 configured pages, no gumball machine and chests
// in use, the count is 3 and strips[2] is taken. A count without a strip leaves the picture
// unchanged, and a page beyond the strip's end wraps around.
void SkinPageTurning::ShowTabStrip(int page) {
    const int count =
        _pages.ConfiguredCount() - (_pages.IsGumballOn() ? 0 : 1) - (_pages.UsesChests() ? 0 : 1);
    const auto strips = _screen.TabStrips();
    if (count < 1 || count > int(strips.size())) {
        return;
    }
    const std::vector<engine::Asset<engine::Sprite>>& strip = *strips[count - 1];
    if (!strip.empty()) {
        _screen.TabImage->SetSprite(strip[page % strip.size()]);
    }
}

bool SkinPageTurning::ShowBar(int oldPage, int newPage) {
    engine::RectTransform& bar = *_screen.BottomContainer;
    const bool isBarShownNow =
        _pages.Buttons(oldPage) != int(SkinPageButtons::None) || _pages.ShowsButtons(newPage);
    bar.gameObject().SetActive(isBarShownNow);
    // Puts the bar back in place in case an earlier slide left it to one side.
    SetHorizontalAnchors(bar, 0, 1);
    UpdateContainerSize(isBarShownNow);
    return isBarShownNow;
}

void SkinPageTurning::Place(int page) {
    _screen.MoneyPool->SetAlpha(_pages.ShowsCurrency(page) ? 1 : 0);
    for (int shown = 0; shown < _pages.Count(); ++shown) {
        _pages.Page(shown).gameObject().SetActive(shown == page);
        // Hidden pages are put back as well, since a slide leaves the old page one width to the
        // side.
        SetHorizontalAnchors(_pages.Page(shown), 0, 1);
    }
    _screen.BottomContainer->gameObject().SetActive(_pages.ShowsButtons(page));
    UpdateContainerSize(_pages.ShowsButtons(page));
}

void SkinPageTurning::Slide(int oldPage, int newPage, bool isBarShownNow) {
    const bool forward = newPage > oldPage;
    const float seconds = _screen.GetUiScreen().AnimationDuration();
    const engine::Ease ease = _screen.GetUiScreen().AnimationEase();
    // Forward, the new page starts at 1 to 2 and the old one ends at -1 to 0; backward, the new
    // one starts at -1 to 0 and the old one ends at 1 to 2.
    const float side = forward ? 1.0F : -1.0F;
    engine::RectTransform& from = _pages.Page(oldPage);
    engine::RectTransform& to = _pages.Page(newPage);
    SetHorizontalAnchors(from, 0, 1);
    to.gameObject().SetActive(true);
    SetHorizontalAnchors(to, side, side + 1);

    _changePageSequence = engine::tween::Sequence(_screen)
                              .Insert(0, SlideAnchors(from, -side, 1 - side, seconds).WithEase(ease))
                              .Insert(0, SlideAnchors(to, 0, 1, seconds).WithEase(ease))
                              .Insert(0, engine::tween::Fade(*_screen.MoneyPool,
                                                             _pages.ShowsCurrency(newPage) ? 1 : 0, seconds));
    const bool oldShows = _pages.ShowsButtons(oldPage);
    const bool newShows = _pages.ShowsButtons(newPage);
    // The bar travels only when exactly one of the pages shows buttons; between two pages that
    // both do, it stays still.
    if (isBarShownNow && oldShows != newShows) {
        engine::RectTransform& bar = *_screen.BottomContainer;
        if (newShows) {
            SetHorizontalAnchors(bar, side, side + 1);
            _changePageSequence.Insert(0, SlideAnchors(bar, 0, 1, seconds).WithEase(ease));
        } else {
            _changePageSequence.Insert(0, SlideAnchors(bar, -side, 1 - side, seconds).WithEase(ease));
        }
    }
    const engine::Ref<engine::RectTransform> oldRect(from);
    // Tied to the kill, so a slide that is cut short also ends with the old page hidden and the
    // bar in place. The reference is tested because the page may have been destroyed by then.
    _changePageSequence.OnKill([this, oldRect, newShows] {
        if (oldRect) {
            oldRect->gameObject().SetActive(false);
        }
        _screen.BottomContainer->gameObject().SetActive(newShows);
        SetHorizontalAnchors(*_screen.BottomContainer, 0, 1);
        UpdateContainerSize(newShows);
    });
}

// With the gumball machine on, the inset is left alone. Otherwise the pages end above the bar, or
// at the plain inset when it is hidden.
void SkinPageTurning::UpdateContainerSize(bool isBarVisible) {
    if (_pages.IsGumballOn()) {
        return;
    }
    const float inset = isBarVisible ? _screen.BottomContainer->Size().y : PlainBottomInset;
    _screen.PageContainer->SetOffsetMin({_screen.PageContainer->OffsetMin().x, inset});
}

} // namespace Tolvane
