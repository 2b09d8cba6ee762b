// The base of a level provider that also has challenges.
#pragma once

#include "challenges/IChallengeLevelProvider.h"
#include "levels/AbstractDefaultLevelProvider.h"

namespace Tolvane {

/// Decides which popup follows a level, with whatever reward is due.
class AbstractChallengeLevelProvider : public AbstractDefaultLevelProvider, public IChallengeLevelProvider {
public:
    explicit AbstractChallengeLevelProvider(Contexts& contexts) : AbstractDefaultLevelProvider(contexts) {}

    void OnLevelComplete(int level) override;
    void OnLevelFailed(int level) override;

protected:
    /// The win brings a puzzle piece, whose popup takes the place of the level-complete popup.
    virtual bool WinShowsPuzzlePiece() const { return false; }

private:
    std::string RewardPopup() const;
};

} // namespace Tolvane
