// Opens the challenges screen by itself once a run, when a free retry waits.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// When the main menu first shows: a player who has finished a few challenges, and failed one on an
/// earlier day, finds the screen open.
class AutoOpenChallengeScreenSystem : public ReactiveSystem<AppEntity> {
public:
    /// Completed or failed challenges, of both difficulties, that make a player who plays them.
    static constexpr int FewestPlayed = 4;

    explicit AutoOpenChallengeScreenSystem(Contexts& contexts)
        : ReactiveSystem(contexts, AppMatcher::GameReady().Added()) {}

private:
    bool Filter(AppEntity entity) const override { return entity.isGameReady(); }
    void Execute(const Entities&) override;
};

} // namespace Tolvane
