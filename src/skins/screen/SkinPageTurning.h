// Turning the skin screen's pages: the tab strip, the bottom bar and the slide from one page to the next.
#pragma once

#include "engine/tween/Tween.h"

namespace Tolvane {

class SkinPages;
class SkinScreenView;

/// Moves the screen from one page to another, and the bottom bar with the page that offers its buttons.
class SkinPageTurning {
public:
    SkinPageTurning(SkinScreenView& screen, const SkinPages& pages) : _screen(screen), _pages(pages) {}

    /// Shows the tab strip's picture of `page` among as many tabs as the configuration gives.
    void ShowTabStrip(int page);
    bool IsTurning() const { return _changePageSequence.IsActive(); }
    /// Ends a slide at once, where it would have ended.
    void Complete() { _changePageSequence.Complete(); }
    /// Shows the bottom bar while either page has buttons, and tells whether it is shown.
    bool ShowBar(int oldPage, int newPage);
    /// Shows `page` alone, in its place.
    void Place(int page);
    /// Slides `newPage` in and `oldPage` out, forward when the new page is the higher one.
    void Slide(int oldPage, int newPage, bool isBarShownNow);

private:
    /// The bottom inset of the pages while the bottom bar is hidden.
    static constexpr float PlainBottomInset = 100;

    void UpdateContainerSize(bool isBarVisible);

    SkinScreenView& _screen;
    const SkinPages& _pages;
    engine::Tween _changePageSequence;
};

} // namespace Tolvane
