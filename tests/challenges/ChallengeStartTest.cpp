// Entering a challenge behind the fade: each way in checks the fade first, so a second tap costs nothing.
#include "challenges/start/ChallengeStart.h"
#include "challenges/ChallengePlayTest.h"

namespace Tolvane {
namespace {

using namespace testing;

// Each row is one way into a challenge, run through the same test body. The press is called at
// least twice with the same contexts and owner, so it must not keep anything of its own between
// calls.
struct StartCase {
    std::string name;
    bool livesEnabled;
    std::function<void(Contexts&, engine::Owner)> press;
    /// After two presses in one frame.
    int livesLeft;
    // Also steers the test: above zero, a video is watched and the press is repeated after it.
    int videos;
    /// As the start is reported, which has no word for a life.
    std::string unlockType;

    friend void PrintTo(const StartCase& test, std::ostream* out) { *out << test.name; }
};

class ChallengeStartTest : public ChallengePlayTest, public WithParamInterface<StartCase> {};

TEST_P(ChallengeStartTest, ASecondPressWhileTheFadeIsUpSpendsAndStartsNothing) {
    const StartCase& test = GetParam();
    Configure("Brevanor ChallengeConfig", fmt::format(R"({{"LivesEnabled": {}}})", test.livesEnabled));
    LaunchToLevel();
    Contexts& contexts = Contexts::sharedInstance();
    // What a cell would be: an object that lives as long as the screen.
    const engine::Owner owner = *All("Safe Game Canvas").front();
    // No frame is played between the two presses, so the second meets just what the first left
    // behind at once.
    for (int press = 0; press < 2; ++press) {
        test.press(contexts, owner);
    }
    // The press after the video must add neither a second start nor a second video to the counts
    // below.
    if (test.videos > 0) {
        WatchVideo();
        test.press(contexts, owner);
    }
    Play("wait 1");
    const auto starts = Events("firebase", "level_start");
    // The launch goes to a normal level first, so starts are told apart by their progression
    // instead of being counted whole.
    const auto challenges = std::ranges::count_if(starts, [](const platform::EventRecord& start) {
        return start.Params.at("progression") == platform::EventValue(std::string("Challenge"));
    });
    EXPECT_EQ(challenges, 1);
    EXPECT_EQ(Game().levelType().Value, LevelTypes::Challenge);
    EXPECT_EQ(Events("firebase", "level_start").back().Params.at("unlock_type"),
              platform::EventValue(test.unlockType));
    EXPECT_EQ(Game().life().Value, test.livesLeft);
    // An ad show counts if one of its parameters, under whatever key, holds the retry's name, so
    // ads shown for other reasons stay out.
    const auto videos =
        std::ranges::count_if(Events("firebase", "ad_show"), [](const platform::EventRecord& show) {
            return std::ranges::any_of(show.Params, [](const auto& parameter) {
                return parameter.second == platform::EventValue(std::string("challenge_retry"));
            });
        });
    EXPECT_EQ(videos, test.videos);
}

// The second and third retry rows differ from the first in one thing each. With the same call and
// lives switched off, five lives stay five and the start reads "free_retry"; passing false instead
// of true then asks for a video.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChallengeStartTest,
    Values(StartCase{"play", true,
                     [](Contexts& c, engine::Owner o) {
                         ChallengeStart::BehindFade(c, o, 0, LevelUnlockType::Coin);
                     },
                     5, 0, "coin"},
           StartCase{"play again for a life", true,
                     [](Contexts& c, engine::Owner o) { ChallengeStart::PlayAgain(c, o, 0); }, 4, 0, ""},
           StartCase{"retry for a life", true,
                     [](Contexts& c, engine::Owner o) { ChallengeStart::Retry(c, o, 0, true); }, 4, 0, ""},
           StartCase{"free retry", false,
                     [](Contexts& c, engine::Owner o) { ChallengeStart::Retry(c, o, 0, true); }, 5, 0,
                     "free_retry"},
           StartCase{"retry for a video", false,
                     [](Contexts& c, engine::Owner o) { ChallengeStart::Retry(c, o, 0, false); }, 5, 1,
                     "rewarded"}));

// The count must stay at 0 and not fall to -1, and the level type must still be normal, which
// shows that the refused start left the running level alone.
TEST_F(ChallengePlayTest, WithoutLivesTheStoreOpensInsteadOfAStart) {
    LaunchToLevel();
    Game().ReplaceLife(0);
    ChallengeStart::PlayAgain(Contexts::sharedInstance(), *All("Safe Game Canvas").front(), 0);
    player->Until("LifeStorePopupView");
    EXPECT_EQ(Game().levelType().Value, LevelTypes::Normal);
    EXPECT_EQ(Game().life().Value, 0);
}

} // namespace
} // namespace Tolvane
