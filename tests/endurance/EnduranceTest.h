// The fixture for tests that mistreat the game, round after round. docs/endurance.md says how to run them
// long.
#pragma once

#include "engine/core/Random.h"
#include "journeys/GameTest.h"

class EnduranceTest : public GameTest {
protected:
    /// Plays `usualCount` rounds, or as many as BREVANOR_ROUNDS asks for, numbered from BREVANOR_FIRST_ROUND.
    /// Each begins as a new player, is seeded by its number alone, and names that number when it fails.
    void ForEachRound(int usualCount, const std::function<void(int round)>& play);

    template <class List>
    const auto& AnyOf(const List& list) {
        return std::data(list)[random.Range(0, static_cast<int>(std::size(list)))];
    }

    /// Finds its way from any screen to a level with all its pins in, or throws and says where it is stuck.
    void ReachALevel();
    /// The same, and then wins it.
    void WinALevel();

    engine::Random random{0};

private:
    void TakeAStepTowardsALevel();
};
