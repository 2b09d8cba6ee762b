// The lives on screen, their counter and the popup that gives one for a video; and the hard tab's lock.
#include "challenges/ChallengePlayTest.h"
#include "challenges/gameui/ChallengeProgressView.h"
#include "model/config/ThemeConfig.h"
#include "ui/views/ViewGameContextExtension.h"

namespace Tolvane {
namespace {

using namespace testing;

// Each test launches to a level, opens a popup straight on the game context, then changes the
// lives through ReplaceLife or a watched video and reads labels, colours and buttons off the
// running scene. Launching has to come first, since Open works on the live game.
class LifeViewsTest : public ChallengePlayTest {
protected:
    static constexpr const char* StorePopup = "LifeStorePopupView";

    LifeViewsTest() {
        // The counter is put into a bare popup under the name Counter, which is why the tests find
        // its labels at paths such as "Counter/Timer".
        assets.Write("templates/LifeCounterStage.xml", R"(<Rect extends="Ui/Popup"><ModalUiPopup/>
            <Override path="Card"><Rect name="Counter" extends="Challenges/LifeCounter"/></Override></Rect>)");
    }

    void Open(const char* popup) {
        ViewGameContextExtension::CreateGamePopup(Game(), popup, true);
        // Half a second of play passes before a test reads or taps anything in the popup.
        Play("wait 0.5");
    }
    static std::string Shown(std::string_view label) { return Drive::TextOf(label); }
    static const IThemeConfig& Theme() { return Contexts::sharedInstance().config.theme(); }
    static engine::Color ColorOf(std::string_view path) {
        return Drive::FindShown(path)->RequireComponent<engine::Graphic>().GetColor();
    }
};

TEST_F(LifeViewsTest, TheCounterCountsToANewValueAndShowsTheTimeToTheNextLife) {
    LaunchToLevel();
    Open("LifeCounterStage");
    EXPECT_EQ(Shown("Counter/Heart/Amount"), "5");
    EXPECT_EQ(Shown("Counter/Timer"), "Full");

    Game().ReplaceLife(2);
    // Waiting past the full second matters: 1800 - 1.1 leaves 1798.9 seconds, rounded up to 1799,
    // which is 29:59. A wait of 0.9 would still show 30:00.
    Play("wait 1.1");
    EXPECT_EQ(Shown("Counter/Heart/Amount"), "2");
    // The timer started at 30 minutes and has run a second; it shows whole seconds rounded up.
    EXPECT_EQ(Shown("Counter/Timer"), "29:59");
}

TEST_F(LifeViewsTest, TheStoreGivesALifeForAVideoUntilTheLivesArePlenty) {
    LaunchToLevel();
    // Three is two short of five, which leaves room for one refused video and two rewarded ones, 3
    // to 4 and 4 to 5.
    Game().ReplaceLife(3);
    Open(StorePopup);
    Play("tap \"GetButton\"");
    CloseVideo();
    EXPECT_EQ(Game().life().Value, 3) << "a video closed early gives nothing";
    Play("tap \"GetButton\"");
    WatchVideo();
    EXPECT_EQ(Game().life().Value, 4);
    Play("tap \"GetButton\"");
    WatchVideo();
    EXPECT_EQ(Game().life().Value, 5);
    // At five lives there is nothing left to wait for, so the timer component is gone from the
    // game entity.
    EXPECT_FALSE(Game().hasLifeTimer());
    Play("wait 0.5");
    EXPECT_EQ(Drive::FindTappable("GetButton"), nullptr) << "five lives are plenty";
    EXPECT_TRUE(Drive::IsShown("FullLabel"));
    // Under "Full" the button looks unavailable, not like one that waits for a tap.
    EXPECT_EQ(ColorOf("GetButton/Image"), Theme().Button().DisabledColor);
    EXPECT_THAT(Reported("firebase", "rewarded_video_show", {"trigger"}), Each("get_life"));
}

TEST_F(LifeViewsTest, TheStoreOpenedWithFullLivesShowsItsButtonUnavailableUntilALifeIsSpent) {
    LaunchToLevel();
    Open(StorePopup);
    EXPECT_TRUE(Drive::IsShown("FullLabel"));
    EXPECT_EQ(Drive::FindTappable("GetButton"), nullptr);
    EXPECT_EQ(ColorOf("GetButton/Image"), Theme().Button().DisabledColor);

    // The popup stays open here, so the button has to follow the change of lives and not just the
    // count it opened with.
    Game().ReplaceLife(4);
    Play("wait 0.5");
    EXPECT_NE(Drive::FindTappable("GetButton"), nullptr);
    // Offered, it is the yellow button with dark words.
    EXPECT_EQ(ColorOf("GetButton/Image"), Theme().Accent2Button().UpColor);
    EXPECT_EQ(ColorOf("GetButton/Label"), Theme().AccentButtonText().Color);
}

} // namespace
} // namespace Tolvane

namespace Tolvane {
namespace {

class ChallengeProgressTest : public ChallengePlayTest, public WithParamInterface<int> {};

TEST_P(ChallengeProgressTest, TheHardLockCountsCompletedNormalChallengesUntilTheHardOnesOpen) {
    const int completed = GetParam();
    UseLevels({"TwoPins"}, std::vector<std::string>(12, "OneMove"));
    // The unlock level is fixed here because the expectations below divide by 10 and look for "10"
    // in the label.
    Configure("Brevanor ChallengeConfig", R"({"HardChallengeUnlockLevel": 10})");
    for (int index = 0; index < completed; ++index) {
        // With 4 as the parameter, indexes 0 to 3 get a stored state. This is done ahead of
        // LaunchToLevel, so the game starts with that progress.
        stored[fmt::format("Brevanor.Challenge.{}.State", index)] = std::int64_t{4};
    }
    assets.Write("templates/HardProgressStage.xml", R"(<Rect extends="Ui/Popup"><ModalUiPopup/>
        <Override path="Card"><Rect name="Progress" extends="Challenges/HardProgress"/></Override></Rect>)");
    LaunchToLevel();
    Game().ReplaceCurrentChallengeDifficulty(ChallengeDifficulty::Hard);
    ViewGameContextExtension::CreateGamePopup(Game(), "HardProgressStage");
    Play("wait 0.5");
    const auto found = engine::Scene::Current().FindComponents<ChallengeProgressView>();
    ASSERT_EQ(found.size(), 1U);
    ChallengeProgressView* const progress = found.front();
    // Setup decides the active state, the bar and the label, and all three are read right after it
    // with no frame between.
    progress->Setup(Contexts::sharedInstance());
    EXPECT_EQ(progress->gameObject().ActiveSelf(), completed < 10);
    // Four completed fill 0.4 of the bar and ten fill it; the minimum keeps the expected value
    // from passing 1.
    EXPECT_FLOAT_EQ(progress->ProgressImage->FillAmount(), std::min(completed / 10.0F, 1.0F));
    EXPECT_THAT(progress->ProgressLabel->Text(),
                AllOf(HasSubstr(std::to_string(completed)), HasSubstr("10")));
}

// Four lies below the unlock level, and ten is the boundary itself, where the lock must already be
// gone.
INSTANTIATE_TEST_SUITE_P(Cases, ChallengeProgressTest, Values(4, 10));

} // namespace
} // namespace Tolvane
