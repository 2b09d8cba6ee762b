// The skin screen's random unlock.
#include "skins/screen/SkinRandomUnlock.h"

#include "app/random/RandomService.h"
#include "engine/canvas/Canvas.h"
#include "engine/tween/Tweens.h"
#include "skins/SkinService.h"
#include "skins/cells/SkinSelectionBase.h"
#include "skins/screen/SkinScreenView.h"

#include <algorithm>

namespace Tolvane {

// Picks the locked skins of one kind that have a cell on the page, runs a highlight over them and
// hands the result to FinishUnlock. The prize is settled before the tween starts: it is the first
// candidate, and only the hops before it follow a shuffled order. Clicks are blocked from the
// start of the run until the tween's kill callback. With no candidates it only refreshes the
// buttons, and neither price nor skin changes.
void SkinRandomUnlock::UnlockRandomSkin(SkinUnlockType unlockType, const SkinCells& cells) {
    const std::string& type = _screen.GetSkinPage().Type;
    std::vector<std::string> candidates;
    for (const auto& skin : SkinService::GetLockedSkins(type, unlockType)) {
        if (cells.contains(skin->Id)) {
            candidates.push_back(skin->Id);
        }
    }
    if (candidates.empty()) {
        _screen.CheckButtonState();
        return;
    }
    engine::GraphicRaycaster& raycaster = _screen.gameObject().RequireComponent<engine::GraphicRaycaster>();
    raycaster.SetEnabled(false);
    // Shuffled as a copy, because the front of `candidates` must stay the prize.
    std::vector<std::string> shuffled = candidates;
    RandomService::Game().Shuffle(shuffled);
    // The price is the one that the player saw before the unlock raised it.
    const GameEntity costEntity = _contexts.game.GetEntityWithSkinCost(type);
    const int cost = costEntity ? costEntity.skinCost().Value : 0;
    // With 3 candidates, hop 9 lights shuffled[9 % 3 = 0] and hop 10, the last, lights the prize
    // instead of shuffled[1]. The old border goes off before the new one comes on, so a cell that
    // follows itself stays lit.
    const auto highlight = [cells, shuffled, first = candidates.front()](float t) {
        const int hop = std::min(int(t), int(UnlockHops));
        const auto count = shuffled.size();
        if (hop > 0) {
            cells.at(shuffled[(hop - 1) % count])->UnlockBorderActive(false);
        }
        cells.at(hop == int(UnlockHops) ? first : shuffled[hop % count])->UnlockBorderActive(true);
    };
    const float seconds = candidates.size() < 2 ? 0 : UnlockSeconds;
    _unlockTween = engine::tween::Value(_screen, 0.0F, UnlockHops, seconds, highlight)
                       .WithEase(engine::Ease::Linear)
                       .OnComplete([this, unlockType, cells, first = candidates.front(), cost] {
                           FinishUnlock(unlockType, cells, first, cost);
                       })
                       .OnKill([this] {
                           _screen.gameObject().RequireComponent<engine::GraphicRaycaster>().SetEnabled(true);
                       });
}

// Runs on completion only, so a killed run neither gives the skin nor takes money. The balance
// drops before the buttons are checked, since that check compares it with the price.
void SkinRandomUnlock::FinishUnlock(SkinUnlockType unlockType, const SkinCells& cells,
                                    const std::string& skin, int cost) {
    _contexts.game.GetEntityWithSkinId(skin).isSkinUnlocked(true);
    cells.at(skin)->ApplySkin();
    if (unlockType == SkinUnlockType::Money) {
        _contexts.game.ReplaceCurrency(_contexts.game.currency().Value - cost);
    }
    _screen.CheckButtonState();
}

} // namespace Tolvane
