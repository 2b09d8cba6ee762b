// The gift box: a bar that each won level fills, and at 100 a gift whose reward is chosen here.
#pragma once

#include "levels/WinPopups.h"
#include "model/Systems.h"

namespace Tolvane {

/// While the gift box is on, a won level leads to its bar: the star level's popup after a star level, else
/// the plain one.
WinPopup GiftWinPopup(const Contexts& contexts);

class GiftBoxFeature : public Feature {
public:
    explicit GiftBoxFeature(Contexts& contexts);
};

/// Chooses the pending gift's reward into `GiftBoxSetup`. The first gift is a fixed skin and the second a
/// puzzle piece; later ones are drawn from weighted bands. Each falls back on what is still to be had.
class GiftBoxRewardSystem : public ReactiveSystem<GameEntity> {
public:
    explicit GiftBoxRewardSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::WinGiftBox().Added()) {}

private:
    bool Filter(GameEntity) const override { return _contexts.game.isWinGiftBox(); }
    void Execute(const Entities&) override;

    void ChooseFirstSkin();
    /// False when no gift skin is left.
    bool ChooseNextSkin();
    void ChoosePuzzle();
    void ChooseCoins();
    void ChooseHammers();
};

} // namespace Tolvane
