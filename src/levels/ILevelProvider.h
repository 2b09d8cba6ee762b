// The contract between the level flow and a game module's source of levels.
#pragma once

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
};

} // namespace Tolvane
