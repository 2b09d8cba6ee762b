// Turns a request to play a challenge into a running challenge level.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// Answers each frame's last request: counts the start in the challenge's play record, builds the level and
/// reports its start. A request waits while there is no provider that has challenges.
class StartChallengeSystem : public ReactiveSystem<GameEntity> {
public:
    explicit StartChallengeSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::StartChallenge().Added()) {}

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities& requests) override;
};

} // namespace Tolvane
