// When a completed level offers a row of chests in place of its popup.
#pragma once

#include "levels/WinPopups.h"
#include "model/Systems.h"

namespace Tolvane {

/// Decides at every completed normal level whether it is a chest level with a chest skin to offer. The level
/// provider has read the flag before this runs, so it opens the chests one completed level later.
class ChestSystem : public ReactiveSystem<GameEntity> {
public:
    explicit ChestSystem(Contexts& contexts);

private:
    bool Filter(GameEntity) const override { return _contexts.game.isLevelComplete(); }
    void Execute(const Entities&) override;
};

/// Ready chests open at once in place of a won level's popup.
WinPopup ChestsWinPopup(const Contexts& contexts);

class ChestsFeature : public Feature {
public:
    explicit ChestsFeature(Contexts& contexts) { Add<ChestSystem>(contexts); }
};

} // namespace Tolvane
