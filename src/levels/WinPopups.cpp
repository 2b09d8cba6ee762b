/*
 * Picks the popup that follows a win by asking the added popups in order, and names the plain
 * popup that callers fall back on when none is chosen.
 */
#include "levels/WinPopups.h"

#include "model/Contexts.h"

#include <algorithm>

namespace Tolvane {

std::optional<WinPopup> WinPopups::Choose(bool isReplacedLater) const {
    const auto chosen = std::ranges::find_if(_popups, [isReplacedLater](const WinPopup& popup) {
        return !(isReplacedLater && popup.OpensAtOnce) && popup.Applies();
    });
    return chosen != _popups.end() ? std::optional(*chosen) : std::nullopt;
}

std::string WinPopups::Plain(const Contexts& contexts) {
    return contexts.app.activeGameEntity().game().GameName + " LevelCompletePopup";
}

} // namespace Tolvane
