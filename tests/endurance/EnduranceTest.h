// The fixture for tests that mistreat the game, round after round. docs/endurance.md says how to run them
// long.
#pragma once

#include "engine/core/Random.h"
#include "journeys/GameTest.h"

#include <array>
#include <vector>

/// A screen that a monkey's blind taps seldom find: the button that opens it, the view it shows, and the
/// buttons in it that spend, claim, build or start, by the ends of their paths.
struct FeatureScreen {
    const char* Button;
    const char* View;
    std::vector<const char*> Acts;
};
/// The skin screen with its gumball machine and chests, the challenges, the island world with its chests and
/// gold rush, and the picture puzzles.
extern const std::array<FeatureScreen, 4> FeatureScreens;

/// How a challenge that a visit starts is to end.
enum class ChallengeEnd { Either, Won, Lost };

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
    /// Opens the feature's screen from a level, when its button is there, and taps what a player does there
    /// a few times. A challenge that starts is won or lost, as `end` asks; on the island a building is bought
    /// now and then.
    void VisitAFeature(const FeatureScreen& feature, int acts = 8, ChallengeEnd end = ChallengeEnd::Either);

    engine::Random random{0};

private:
    void TakeAStepTowardsALevel();
    bool TapAnyOf(const std::vector<const char*>& acts);
    void BuildSomething();
    void PlayTheChallenge(ChallengeEnd end);

    int _stepsAwaitingEndPopup = 0;
};
