// Turns a request to play an event level into the running event level.
#pragma once

#include "model/Systems.h"

#include <array>

namespace Tolvane {

/// Answers each frame's last request: counts the start in the level's play record, builds the level and
/// reports its start. A request waits while there is no provider that has event levels.
class StartEventLevelsSystem : public ReactiveSystem<GameEntity> {
public:
    /// The normal level's number under which each event level is reported; one beyond the table takes the
    /// last, a negative one the first.
    static constexpr std::array<int, 10> EventLevelIndices{13, 21, 53, 132, 182, 2, 346, 473, 446, 7};

    explicit StartEventLevelsSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::StartEventLevels().Added()) {}

    /// The entry of EventLevelIndices for an event level, clamped to the table.
    static int ReportedLevel(int level);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities& requests) override;
};

} // namespace Tolvane
