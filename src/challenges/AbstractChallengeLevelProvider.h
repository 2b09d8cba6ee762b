// The base of a level provider that also has challenges.
#pragma once

#include "challenges/IChallengeLevelProvider.h"
#include "levels/AbstractDefaultLevelProvider.h"

namespace Tolvane {

/// After a win it opens the popup that the handed-in choice calls for, after a failed challenge that
/// challenge's own.
class AbstractChallengeLevelProvider : public AbstractDefaultLevelProvider, public IChallengeLevelProvider {
public:
    explicit AbstractChallengeLevelProvider(Contexts& contexts) : AbstractDefaultLevelProvider(contexts) {}

    void OnLevelComplete(int level) override;
    void OnLevelFailed(int level) override;

protected:
    /// The win brings a puzzle piece, whose popup takes the place of the level-complete popup.
    virtual bool WinShowsPuzzlePiece() const { return false; }
};

} // namespace Tolvane
