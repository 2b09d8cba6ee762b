// The contract between the level flow and a game module's source of levels.
#pragma once

#include <string>

namespace Tolvane {

/// `level` is the index of a level file, counted from 0.
class ILevelProvider {
public:
    virtual ~ILevelProvider() = default;

    /// Prepares the list of levels and sets LevelCount.
    virtual void Initialize() = 0;
    /// Builds the level's world, with every entity flagged CleanUpWithLevel.
    virtual void CreateLevel(int level) = 0;
    /// Removes the running level. It comes before every CreateLevel, the first included.
    virtual void CleanUp() = 0;

    virtual void OnLevelStart(int level) = 0;
    /// The level that follows the one just started if it is won, so that its file can be read while the
    /// player looks at the win. A clean-up forgets it.
    virtual void ExpectNext(int) {}
    virtual void OnLevelComplete(int level) = 0;
    virtual void OnLevelFailed(int level) = 0;
    /// The popup that follows the win once a popup that took its place, such as a puzzle piece's, has
    /// closed: the same choice as the win's own, without the popups that would have opened at once.
    virtual std::string WinPopupAfterItsStandIn() const = 0;
};

} // namespace Tolvane
