// The fixture for tests that play challenges.
#pragma once

#include "app/time/TimeService.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"
#include "levels/FlowTest.h"
#include "levels/PlayRecord.h"
#include "ui/modals/ModalService.h"

#include <fstream>

namespace Tolvane {

/// Three challenges on one small level: three moves, one move and ten seconds.
class ChallengePlayTest : public FlowTest {
protected:
    // These are full object names, as Count and the waits use them. Note that CompletePopup has no
    // prefix while the other two do.
    static constexpr const char* CompletePopup = "ChallengeCompletePopup";
    static constexpr const char* FailPopup = "Brevanor ChallengeFailPopup";
    static constexpr const char* Screen = "Brevanor ChallengesScreen";

    // Levels and settings are put in place here, before a test launches the game. A test that
    // needs others calls UseLevels or Configure again before its own launch.
    ChallengePlayTest() {
        // Pins 1 and 2 win in that order; pin 2 alone drops the lower balls and leaves the upper ones.
        const std::string twoPins = ReadFixture("TwoPins");
        // ChallengeType 1 limits moves and 0 limits time, with Value in moves or seconds. The
        // three files share one layout, so the same pulls work in each.
        WriteFixture("ThreeMoves", WithOption(twoPins, R"({"ChallengeType": 1, "Value": 3})"));
        WriteFixture("OneMove", WithOption(twoPins, R"({"ChallengeType": 1, "Value": 1})"));
        WriteFixture("TenSeconds", WithOption(twoPins, R"({"ChallengeType": 0, "Value": 10})"));
        // The first list is the normal road and the second the challenges. The order gives the
        // indexes that Start takes: 0 has three moves, 1 has one move, 2 has ten seconds.
        UseLevels({"TwoPins"}, {"ThreeMoves", "OneMove", "TenSeconds"});
        // The three numbers in each list belong to challenges 0, 1 and 2. The first reward, 30, is
        // the amount that the reward tests count on.
        Configure("Brevanor ChallengeConfig",
                  R"({"HardChallengesEnabled": true, "EnableChallengeFreeRetry": true,
            "RemoteUnlockLevels": "1,1,1", "RemoteCosts": "0,0,0", "RemoteRewards": "30,40,50"})");
    }

    static std::string ReadFixture(const std::string& name);
    void WriteFixture(const std::string& name, const std::string& json) const {
        assets.Write(fmt::format("BrevanorLevels/Fixtures/{}.json", name), json);
    }
    static std::string WithOption(const std::string& json, const std::string& option) {
        // Everything from this key on is cut off and the object is closed again, so
        // ChallengeOption must be the last key. It must also be present, or the option would land
        // behind the closing brace.
        const std::size_t at = json.find("\"ChallengeOption\"");
        return json.substr(0, at) + "\"ChallengeOption\": " + option + "\n}\n";
    }

    void Start(int index, ChallengeDifficulty difficulty = ChallengeDifficulty::Normal,
               LevelUnlockType unlockType = LevelUnlockType::Coin) {
        // The request carries only the index and the unlock type, so the difficulty has to be set
        // first. It stays set afterwards, which is why a later Start without one goes back to
        // Normal.
        Game().ReplaceCurrentChallengeDifficulty(difficulty);
        Game().CreateEntity().AddStartChallenge(index, unlockType);
        // One frame carries out the request. Two requests in the same frame need a test to create
        // the entities itself.
        player->Frame();
    }

    /// Goes on from the popup to the normal level and closes the challenges screen over it.
    void GoBack() {
        // The continue button shows some seconds after the popup, so the tap has to wait for it.
        Play("wait 4 \n tap \"ContinueButton\"");
        player->Until(Screen);
        ModalService::Instance().CloseAllScreens();
        Play("wait 0.5");
    }

    // The normal and the hard challenge of one index are separate entities, so both parts of the
    // key are needed.
    static GameEntity Challenge(int index, ChallengeDifficulty difficulty = ChallengeDifficulty::Normal) {
        return Game().GetEntityWithChallengeLevel(index, difficulty);
    }
    /// The state's number, the score or "-", and the fail date or "-".
    static std::string Result(int index, ChallengeDifficulty difficulty = ChallengeDifficulty::Normal) {
        const GameEntity challenge = Challenge(index, difficulty);
        // A challenge lost on 5 January 2026 without an earlier win reads "3 0 2026-01-05", and
        // one won with a move left reads "4 1 -".
        return fmt::format("{} {} {}", static_cast<int>(challenge.challengeState().Value),
                           challenge.hasChallengeScore() ? std::to_string(challenge.challengeScore().Value)
                                                         : "-",
                           challenge.hasChallengeFailDateTime()
                               ? challenge.challengeFailDateTime().Value.ToString("yyyy-MM-dd")
                               : "-");
    }
    // It asks the game's own clock and uses the same format as Result, so it also holds when a
    // test sets another start time.
    static std::string Today() { return TimeService::Instance().Now().ToString("yyyy-MM-dd"); }
    /// The objects of that name anywhere in the scene, shown or not.
    static int Count(std::string_view name) {
        int count = 0;
        // A lambda cannot name itself, so it receives itself as an argument. The return type is
        // written out because it could not be deduced while the body calls itself.
        const auto visit = [&](const auto& self, const engine::Transform& transform) -> void {
            count += transform.gameObject().Name() == name ? 1 : 0;
            for (const engine::Transform* child : transform.Children()) {
                self(self, *child);
            }
        };
        for (const engine::Transform* root : engine::Scene::Current().Roots()) {
            visit(visit, *root);
        }
        return count;
    }
    static bool IsDefaultUiBlocked() { return !Game().defaultGameUiBlockers().Value.empty(); }
    // The time is rounded to one decimal, so a ten-second clock still reads "time 10.0" after a
    // frame or two. The kind with both budgets has no branch here; its tests read the component
    // directly.
    static std::string Limit() {
        if (Game().hasChallengeRemainingMoves()) {
            return fmt::format("moves {}", Game().challengeRemainingMoves().Value);
        }
        return Game().hasChallengeRemainingTime()
                   ? fmt::format("time {:.1f}", Game().challengeRemainingTime().Value)
                   : "none";
    }
};

// Defined inline because more than one test file includes this header.
inline std::string ChallengePlayTest::ReadFixture(const std::string& name) {
    // A file that cannot be opened gives an empty string and no error here, so a misspelt name
    // shows up later, when the level is used.
    std::ifstream file(engine::Resources::ProgramFolder() / "test-assets/BrevanorLevels/Fixtures" /
                       (name + ".json"));
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace Tolvane
