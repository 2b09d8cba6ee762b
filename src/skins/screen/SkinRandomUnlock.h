// The skin screen's random unlock: a highlight that hops over a page's locked skins and gives one.
#pragma once

#include "engine/tween/Tween.h"
#include "model/values/SkinUnlockType.h"
#include "skins/screen/SkinPages.h"

#include <string>
#include <vector>

namespace Tolvane {

class SkinScreenView;

/// Takes no input while it runs; the highlight always lands on the candidate of the lowest unlock order.
class SkinRandomUnlock {
public:
    SkinRandomUnlock(SkinScreenView& screen, Contexts& contexts) : _screen(screen), _contexts(contexts) {}

    /// Lets the highlight hop over the page's locked skins of that kind, and gives the one it lands on.
    void UnlockRandomSkin(SkinUnlockType unlockType, const SkinCells& cells);
    /// Ends a run without giving its skin.
    void Kill() { _unlockTween.Kill(); }

private:
    static constexpr float UnlockHops = 10.9F;
    static constexpr float UnlockSeconds = 3;

    void FinishUnlock(SkinUnlockType unlockType, const SkinCells& cells, const std::string& skin, int cost);

    SkinScreenView& _screen;
    Contexts& _contexts;
    engine::Tween _unlockTween;
};

} // namespace Tolvane
