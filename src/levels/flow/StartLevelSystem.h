// Starts every normal level.
#pragma once

#include "app/games/GameSwitcherService.h"
#include "model/Systems.h"

#include <map>
#include <vector>

namespace Tolvane {

/// Sent with a game switch, it says where the level flow starts.
struct GameSwitcherStartLevelParameter : IGameSwitcherParameter {
    explicit GameSwitcherStartLevelParameter(int level) : Level(level) {}

    /// Counted from 1.
    int Level;
};

/// Asks for the first level, and answers each frame's last request by building that level.
class StartLevelSystem : public ReactiveSystem<GameEntity> {
public:
    explicit StartLevelSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::StartLevel().Added()) {}

    void Initialize() override;

    /// The file for a level number. A pass through the repeating files has the same order on every run.
    int ConvertLevelIndex(int level);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities& requests) override;

    std::vector<int> GenerateShuffledLevelOrder(int pass) const;
    /// False if the level's file could not be read, which the player is then told. `number` is the level's
    /// number, and `level` the index of its file.
    bool CreateLevel(int level, int number);
    void TrackStart();

    /// By pass number.
    std::map<int, std::vector<int>> _shuffledLevelOrder;
};

} // namespace Tolvane
