// The popups that end a challenge: its reward, a revive for a video, and the way back.
#include "challenges/ChallengePlayTest.h"
#include "journeys/Legible.h"

namespace Tolvane {
namespace {

using namespace testing;

class ChallengePopupsTest : public ChallengePlayTest {
protected:
    // What the video earns depends on the popup and the kind of challenge: three moves, fifteen
    // seconds, both, or a fresh start. The button must already be showing, so callers wait 2.5
    // seconds first.
    void Revive() {
        Play("tap \"RetryButton\"");
        WatchVideo();
    }
};

TEST_F(ChallengePopupsTest, AWinPaysInFullOnceAndHalfAfterAndLeadsBackToTheNormalRoad) {
    LaunchToLevel();
    // The balance is taken after the launch and before the start, so the sums below contain just
    // the rewards.
    const int balance = Game().currency().Value;
    Start(0);
    Drive::Solve(*player);
    player->Until(CompletePopup);
    Play("wait 2");
    EXPECT_EQ(Game().currency().Value, balance + 30);
    // The claimed mark is what halves the next reward: 30 for the first win, then 15 for the
    // replay.
    EXPECT_TRUE(Challenge(0).isChallengeRewardClaimed());
    GoBack();
    EXPECT_EQ(Game().levelType().Value, LevelTypes::Normal);
    EXPECT_EQ(LevelService::CompletedLevels(), 0);

    Start(0);
    Drive::Solve(*player);
    player->Until(CompletePopup);
    Play("wait 2");
    EXPECT_EQ(Game().currency().Value, balance + 30 + 15);
    // Each receipt holds the amount and the balance after it, so the second one ends at 30 + 15 =
    // 45 above the start. Other receipts may stand among them.
    EXPECT_THAT(Receipts(), IsSupersetOf({fmt::format("30 {} challenge_0 SoftCurrency", balance + 30),
                                          fmt::format("15 {} challenge_0 SoftCurrency", balance + 45)}));
}

class ChallengePopupsByLanguageTest : public ChallengePopupsTest,
                                      public testing::WithParamInterface<std::string> {};

TEST_P(ChallengePopupsByLanguageTest, TheWinAndTheFailCanBeReadInEveryLanguage) {
    // The lambda runs once for each shape and plays challenges in it, so it must begin from the
    // same stored values each time. Otherwise a later pass would meet challenges already won or
    // lost.
    const platform::PreferenceValues fresh = stored;
    InEachShape(options, GetParam(), [&] {
        stored = fresh;
        LaunchToLevel();
        Start(0);
        Drive::Solve(*player);
        player->Until(CompletePopup);
        Play("wait 2");
        ExpectLegible(*player, CompletePopup);
        ExpectReadable(*player, CompletePopup);
        // Out of moves, and then lost by an accident, which offers the challenge again.
        for (const auto& [challenge, pin] : {std::pair{1, 1}, {0, 2}}) {
            // This leaves the popup of the round before: the win first, then the first loss.
            GoBack();
            Start(challenge);
            Drive::Pull(*player, pin);
            player->Until(FailPopup);
            // The way out shows last, a while after the video.
            Play("wait 4");
            ExpectLegible(*player, FailPopup);
            ExpectReadable(*player, FailPopup);
        }
        Quit();
    });
}

// The prefix is left empty, so the test names start with the fixture's name.
INSTANTIATE_TEST_SUITE_P(, ChallengePopupsByLanguageTest, testing::ValuesIn(ShippedLanguages()),
                         NameOfLanguage);

TEST_F(ChallengePopupsTest, TheRewardGrowsInWithAHopAndReadsAsAMultiple) {
    LaunchToLevel();
    Start(0);
    Drive::Solve(*player);
    player->Until(CompletePopup);
    // The transform is looked up once and then followed through the whole animation, so it must
    // stay the same object.
    const engine::RectTransform& inside = Drive::FindShown("Card/Reward/Inside")->rectTransform();
    float smallest = inside.LocalScale().x;
    float highest = 0;
    // Forty steps of 0.05 seconds sample two seconds, finely enough to meet both the smallest
    // scale and the top of the hop.
    for (int step = 0; step < 40; ++step) {
        Play("wait 0.05");
        smallest = std::min(smallest, inside.LocalScale().x);
        highest = std::max(highest, inside.AnchoredPosition().y);
    }
    EXPECT_LT(smallest, 0.1F) << "hidden until the reward is revealed";
    // The bounds leave room for the top falling between two samples, but not for a missing hop or
    // one above 80.
    EXPECT_GT(highest, 60);
    EXPECT_LE(highest, 80);
    EXPECT_FLOAT_EQ(inside.LocalScale().x, 1);
    EXPECT_FLOAT_EQ(inside.AnchoredPosition().y, 0) << "it lands where it was laid out";
    // The text is the 30 coins of challenge 0 from the fixture's settings.
    EXPECT_EQ(Drive::TextOf("Card/Reward/Inside/BonusCurrency"), "x30");
}

TEST_F(ChallengePopupsTest, AReviveGivesThreeMovesAndPlayGoesOnToTheWin) {
    LaunchToLevel();
    Start(1);
    // The upper balls come to rest on the lower pin, and the one move is spent.
    Drive::Pull(*player, 1);
    player->Until(FailPopup);
    Play("wait 2.5");
    Revive();
    Play("wait 0.5");
    EXPECT_EQ(Count(FailPopup), 1) << "pooled, and put away";
    EXPECT_EQ(Outcome(), "open");
    // The budget was 0, so the three moves of the revive are the whole remainder.
    EXPECT_EQ(Game().challengeRemainingMoves().Value, 3);
    // The revive goes on with the level as it stood. Pin 1 is already out, so pin 2 completes the
    // winning order.
    Drive::Pull(*player, 2);
    player->Until(CompletePopup);
    EXPECT_EQ(Outcome(), "won");
    EXPECT_THAT(Reported("firebase", "level_end", {"level_id", "result"}),
                ElementsAre("2 fail", "2 complete"));
}

TEST_F(ChallengePopupsTest, ATimeReviveGoesOnFromTheLastSecondsAndGivingUpReportsASecondFail) {
    LaunchToLevel();
    Start(2);
    Play("wait 10.5");
    player->Until(FailPopup);
    // The remainder is just above zero and is read before the revive. The fifteen seconds are
    // added to it, and the tolerance covers the time played since.
    const float left = Game().challengeRemainingTime().Value;
    Play("wait 2.5");
    Revive();
    EXPECT_NEAR(Game().challengeRemainingTime().Value, left + 15, 0.2);

    // Fifteen and a half seconds are more than the fifteen added plus the remainder of less than a
    // tenth, so the clock runs out again.
    Play("wait 15.5");
    player->Until(FailPopup);
    GoBack();
    // The three reports are the first loss, the loss after the revive, and the one sent when the
    // player goes back instead of trying again.
    EXPECT_THAT(Reported("firebase", "level_end", {"level_id", "result"}),
                ElementsAre("3 fail", "3 fail", "3 fail"));
    EXPECT_EQ(Result(2), fmt::format("3 0 {}", Today()));
    EXPECT_EQ(Game().levelType().Value, LevelTypes::Normal);
}

TEST_F(ChallengePopupsTest, BallsThatLandedWhileTheLevelStoodLostWinAtTheRevive) {
    LaunchToLevel();
    Start(1);
    Drive::Pull(*player, 1);
    player->Until(FailPopup);
    // The cup fills while the popup is open, as late balls would fill it.
    const int most = Game().brevanorMinRingCount().Max;
    // Setting the count to its maximum fills the cup without any ball having to fall.
    Game().ReplaceBrevanorMinRingCount(most, most);
    Play("wait 2.5");
    // A full cup does not turn a lost level into a win while the popup is open. The win is
    // recognised once the revive has lifted the loss.
    EXPECT_EQ(Outcome(), "failed");
    Revive();
    Play("wait 0.5");
    EXPECT_EQ(Outcome(), "won");
}

TEST_F(ChallengePopupsTest, AKillAsTheRewardIsPaidNeitherLosesNorRepeatsItsCoins) {
    const platform::PreferenceValues fresh = stored;
    // The frame in which the reward is paid, and the one after it.
    for (int extraFrames = 0; extraFrames < 2; ++extraFrames) {
        stored = fresh;
        LaunchToLevel();
        const int balance = Game().currency().Value;
        Start(0);
        Drive::Solve(*player);
        player->Until(CompletePopup);
        // An assertion ends the test here if the claim never comes, since the rest would then
        // prove nothing.
        ASSERT_TRUE(player->RunUntil([] { return Challenge(0).isChallengeRewardClaimed(); }));
        for (int frame = 0; frame < extraFrames; ++frame) {
            player->Frame();
        }
        Kill();
        LaunchToLevel();
        const bool isClaimed = Challenge(0).isChallengeRewardClaimed();
        // Either outcome is accepted as long as the two agree: claimed with 30 coins more, or
        // unclaimed with the old balance. A claim without coins would lose them, and coins without
        // a claim would be paid twice.
        EXPECT_EQ(Game().currency().Value, balance + (isClaimed ? 30 : 0))
            << extraFrames << " frames after the pay, claimed " << isClaimed;
        Quit();
    }
}

TEST_F(ChallengePopupsTest, TheOtherFailPopupOffersTheChallengeAgainFromItsStart) {
    // The designer may give the fail popup this variant instead.
    std::string popup = Shipped("templates/Brevanor ChallengeFailPopup.xml");
    // The number 22 is the length of "ChallengeFailPopupView". If that name were not in the
    // template, replace would throw.
    popup.replace(popup.find("ChallengeFailPopupView"), 22, "CustomChallengeFailPopup");
    assets.Write("templates/Brevanor ChallengeFailPopup.xml", popup);
    LaunchToLevel();
    Start(1);
    Drive::Pull(*player, 1);
    player->Until(FailPopup);
    Play("wait 2.5");
    EXPECT_EQ(Drive::TextOf("Brevanor ChallengeFailPopup/Title"), "Challenge failed!");
    Revive();
    Play("wait 0.5");
    // Challenge 1 starts with one move. A revive on top of the spent budget would show 3 instead.
    EXPECT_EQ(Game().challengeRemainingMoves().Value, 1) << "a restart, not three more moves";
    EXPECT_EQ(Outcome(), "open");
    // The restart is reported as a new start, unlocked by the video instead of by coins.
    EXPECT_EQ(Events("firebase", "level_start").back().Params.at("unlock_type"),
              platform::EventValue(std::string("rewarded")));

    // The same pin can be pulled again because the restart has put the level back.
    Drive::Pull(*player, 1);
    player->Until(FailPopup);
    Play("wait 4 \n tap \"ContinueButton\"");
    player->Until(Screen);
    EXPECT_EQ(Game().levelType().Value, LevelTypes::Normal);
    EXPECT_THAT(Reported("firebase", "level_end", {"result"}), ElementsAre("fail", "fail", "fail"))
        << "the way back reports a second fail";
}

// The state in which the level is lost, the texts the popup must show for it, and what the video
// gives. When startsAgain is set, the two added values are not checked.
struct RunOutCase {
    int moves;
    float seconds;
    std::string title;
    std::string retry;
    /// What the revive adds, or a fresh start.
    int addedMoves;
    float addedSeconds;
    bool startsAgain;

    friend void PrintTo(const RunOutCase& test, std::ostream* out) {
        *out << test.moves << " moves, " << test.seconds << " s";
    }
};

class BothBudgetsFailTest : public ChallengePopupsTest, public WithParamInterface<RunOutCase> {};

TEST_P(BothBudgetsFailTest, ThePopupNamesWhatRanOutAndTheReviveRefillsIt) {
    const RunOutCase& test = GetParam();
    LaunchToLevel();
    // The normal twin alone is changed, because Start plays the normal difficulty here.
    Challenge(0).ReplaceChallengeType("MovesAndTime");
    Challenge(0).ReplaceChallengeMovesAndTime(4, 60);
    Start(0);
    Play("wait 0.5");
    // The remainder is set before the level is marked as lost, since the popup chooses its title
    // and button from it.
    Game().ReplaceChallengeRemainingMovesAndTime(test.moves, test.seconds);
    Game().isLevelFailed(true);
    player->Until(FailPopup);
    Play("wait 2.5");
    EXPECT_EQ(Drive::TextOf("Brevanor ChallengeFailPopup/Title"), test.title);
    EXPECT_EQ(Drive::TextOf("Brevanor ChallengeFailPopup/RetryButton/Label"), test.retry);
    // This is a copy, so it keeps the old values when the revive replaces the component.
    const auto before = Game().challengeRemainingMovesAndTime();
    const auto starts = Events("firebase", "level_start").size();
    Revive();
    const auto after = Game().challengeRemainingMovesAndTime();
    // A revive continues without a new level_start event, while a fresh start adds one.
    EXPECT_EQ(Events("firebase", "level_start").size() > starts, test.startsAgain);
    if (!test.startsAgain) {
        EXPECT_EQ(after.Moves - before.Moves, test.addedMoves);
        // The clock may run a little between the revive and this reading, hence the tolerance of
        // 0.3 seconds.
        EXPECT_NEAR(after.Time - before.Time, test.addedSeconds, 0.3F);
        EXPECT_FALSE(Game().isLevelFailed());
    }
}

// A remainder of 0.05 seconds already counts as time run out, matching a clock that stops just
// above zero. What ran out is refilled and the rest is left alone: 0 moves and 20 seconds become 3
// moves and 20 seconds.
INSTANTIATE_TEST_SUITE_P(Cases, BothBudgetsFailTest,
                         Values(RunOutCase{0, 20, "Out of moves!", "More moves", 3, 0, false},
                                RunOutCase{2, 0.05F, "Time's up!", "More time", 0, 15, false},
                                RunOutCase{0, 0, "Out of moves and time!", "More moves and time", 3, 15,
                                           false},
                                // Lost to a grey ball with both to spare: it starts over.
                                RunOutCase{2, 20, "Oops!", "Try again", 0, 0, true}));

} // namespace
} // namespace Tolvane
