// The whole app from launch to quit: loading, sessions, and what is stored on the way out.
#include "app/startup/StartupFailure.h"
#include "engine/scene/Time.h"
#include "journeys/GameTest.h"
#include "model/Contexts.h"

namespace Tolvane {
namespace {

using engine::DateTime;

class Boot : public GameTest {
protected:
    static AppContext& App() { return Contexts::sharedInstance().app; }

    // A failed ASSERT leaves only this helper, not the test that called it, so the test's next
    // lines still run after a launch that never finished.
    void LaunchAndLoad() {
        Launch();
        ASSERT_TRUE(player->RunUntil([] { return App().isAppInitialized(); }));
    }

    // The clock moves between the pause and the resume, so the seconds count as absence and not as
    // play. The last frame gives the app's systems a chance to act on the return before the test
    // looks.
    void LeaveFor(double seconds) {
        player->Pause();
        player->MoveClock(seconds);
        player->Resume();
        player->Frame();
    }
};

TEST_F(Boot, TheBarClimbsThroughTenStepsAndTheLoadingScreenGoes) {
    Launch();
    player->Until("First Loading Screen");
    const auto bar = [] { return App().GetGroup(AppMatcher::Progress()).GetSingleEntity().progress().Value; };
    player->Frame();
    // The limit of one minute on the player's clock ends the loop if the services never come up.
    for (float before = 0;
         !App().areAllServicesInitialized() && player->UtcNow() < options.StartTime.AddMinutes(1);) {
        // Equal values pass, because a loading step may take several frames during which the bar
        // stands still.
        EXPECT_GE(bar(), before);
        before = bar();
        player->Frame();
    }
    player->Wait(1);
    EXPECT_EQ(bar(), 1);
    player->Gone("First Loading Screen", 0);

    std::string steps;
    for (const std::string& line : log.Lines()) {
        if (line.find("] Loading progress: ") != line.npos) {
            // The cut starts at the last space and keeps it, so a line ending in "progress: 7"
            // adds " 7". The joined text then shows a missing, repeated or misplaced step at once.
            steps += line.substr(line.rfind(' '));
        }
    }
    EXPECT_EQ(steps, " 1 2 3 4 5 6 7 8 9 10");
}

/// A player waits for each loading frame, so none sleeps to keep the frame rate; one waits for a start-up
/// popup only as long as it takes to read, and the frames under it are paced again.
TEST_F(Boot, LoadingFramesArePacedOnlyOnceLoadedOrUnderAStartUpPopup) {
    Launch();
    int framesWithARate = 0;
    for (int frame = 0; !App().areAllServicesInitialized(); ++frame) {
        ASSERT_FALSE(engine::Time::IsPaced()) << "loading frame " << frame;
        ASSERT_LT(frame, 600);
        player->Frame();
        // Counts the loading frames that had a target rate and still were not paced. Without such
        // frames, the check above could pass merely because no rate was known yet.
        framesWithARate += engine::Time::TargetFrameRate() > 0 ? 1 : 0;
    }
    EXPECT_GT(framesWithARate, 1) << "the app's record gives the rate early in the loading";
    // Pacing is looked at one frame after the services are up, not in the same frame.
    player->Frame();
    EXPECT_TRUE(engine::Time::IsPaced());
    Kill();

    // Set between two launches, so that the second start has the consent popup due and stops under
    // it while loading.
    options.Platform.FixedDevice->Country = "DE";
    Launch();
    player->Until("GdprPopup");
    EXPECT_TRUE(engine::Time::IsPaced());
}

TEST_F(Boot, PausingAndQuittingAreSafeInEveryFrameOfTheLoading) {
    // Every round is a new launch interrupted after a set number of frames, from 0, before the
    // first frame has run, to 15. The number is printed on failure and tells which frame to look
    // at.
    for (int frames = 0; frames < 16; ++frames) {
        Launch();
        for (int frame = 0; frame < frames; ++frame) {
            player->Frame();
        }
        player->Pause();
        player->Resume();
        Quit();
        EXPECT_THAT(log.TakeUnhandledErrors(), testing::IsEmpty()) << frames;
    }
}

TEST_F(Boot, AMalformedRecordStopsStartUpWithItsName) {
    // The loading sequence reads the first, and the game's module the second.
    for (const auto& [record, field] :
         {std::pair{"App Config", "TargetFrameRate"}, {"Brevanor LevelConfig", "MinLevelForAds"}}) {
        const std::string place = fmt::format("{}.json: {}", record, field);
        // Doubled braces are fmt's escape for single ones, so the record becomes
        // {"TargetFrameRate": "many"}: valid JSON with text where a number belongs.
        Configure(record, fmt::format(R"({{"{}": "many"}})", field));
        Launch();
        EXPECT_ERROR(player->Wait(10), place);
        EXPECT_THAT(StartupFailure::Message(), testing::Optional(testing::HasSubstr(place)));
        log.TakeUnhandledErrors();
        Kill();
        // Emptied again, or the broken first record would stop the second round before the game's
        // module reads its own.
        Configure(record, "{}");
    }
}

TEST_F(Boot, AStartUpPopupWhoseTemplateGivesNoViewIsSkippedAndNamed) {
    struct Case {
        const char* Popup;
        std::function<void()> MakeDue;
    };
    // Each cause is a function, so it takes effect in its own round and not while the table is
    // built.
    const Case cases[] = {
        {"GdprPopup", [this] { options.Platform.FixedDevice->Country = "DE"; }},
        {"ForceUpdatePopup", [this] { Configure("App Config", R"({"LatestAppVersion": "99.0"})"); }},
    };
    for (const auto& [popup, makeDue] : cases) {
        SCOPED_TRACE(popup);
        makeDue();
        // The template can be read but holds no view. It stays in place for the next round, as
        // does the country, so the check below looks for one matching line among the errors and
        // not for an exact list.
        assets.Write(fmt::format("templates/{}.xml", popup), "<Rect/>");
        LaunchToMenu();
        EXPECT_TRUE(App().areAllServicesInitialized());
        EXPECT_THAT(log.Lines(engine::LogLevel::Error),
                    testing::Contains(testing::HasSubstr(fmt::format("The popup '{}' is skipped", popup))));
        Kill();
    }
}

TEST_F(Boot, AFirstScreenThatCannotBeShownStopsStartUpWithItsTemplate) {
    // The first template fails while it is read, at a component class that does not exist; the
    // second reads well but has no view. Both must end in the same sentence, with only the reason
    // differing.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Rect extends="Ui/Screen"><Foo/></Rect>)",
         "templates/Brevanor MainMenu.xml:1: there is no component class 'Foo'"},
        {"<Rect/>", "its template is missing or has no view"}};
    for (const auto& [xml, reason] : cases) {
        assets.Write("templates/Brevanor MainMenu.xml", xml);
        Launch();
        try {
            player->Wait(10);
        } catch (const std::exception&) {
            // That of the broken template itself, which reaches the frame loop as it always did.
        }
        EXPECT_THAT(
            StartupFailure::Message(),
            testing::Optional(fmt::format("The screen 'Brevanor MainMenu' cannot be shown: {}", reason)))
            << xml;
        log.TakeUnhandledErrors();
        Kill();
    }
}

TEST_F(Boot, SessionsAndTheInstallDateSurviveAKillAndAQuit) {
    UseDataFolder();
    LaunchAndLoad();
    const DateTime install = App().appInstall().Value;
    const DateTime firstStart = App().sessionStart().Value;
    EXPECT_LT((install - options.StartTime).TotalSeconds(), 5);
    EXPECT_GE(install, options.StartTime);
    EXPECT_TRUE(App().isFirstSession());
    // Of these 2.5 seconds at least 2 must be found after the kill, so the session's length has to
    // be stored during play and cannot wait for a quit.
    player->Wait(2.5F);
    Kill();

    LaunchAndLoad();
    EXPECT_FALSE(App().isFirstSession());
    EXPECT_EQ(App().lastSessionStart().Value, firstStart);
    EXPECT_GE(App().totalSessionLengthFirstSession().Value, 2);
    const float length = App().totalSessionLength().Value;
    Quit(); // in the very frame in which the second session was counted

    LaunchAndLoad();
    // The second session counts although the app quit in the frame that began it.
    EXPECT_EQ(App().totalSessions().Value, 3);
    EXPECT_EQ(App().appInstall().Value, install);
    EXPECT_GT(App().totalSessionLength().Value, length);
}

TEST_F(Boot, AReturnFromTheBackgroundStartsASessionUnlessAnAdWasShowing) {
    LaunchAndLoad();
    const DateTime firstStart = App().sessionStart().Value;
    // The two absences are equally long and differ only in this flag, so the flag alone decides
    // whether the return begins a session. It is cleared after the return, not before.
    App().isShowingAd(true);
    LeaveFor(30);
    App().isShowingAd(false);
    EXPECT_EQ(App().totalSessions().Value, 1);
    EXPECT_TRUE(App().isFirstSession());

    LeaveFor(30);
    const float firstLength = App().totalSessionLengthFirstSession().Value;
    player->Wait(2);
    EXPECT_EQ(App().totalSessions().Value, 2);
    EXPECT_EQ(App().lastSessionStart().Value, firstStart);
    EXPECT_EQ(App().totalSessionLengthFirstSession().Value, firstLength);
    // The first session's length stands still while the total takes in the two seconds just
    // played. The tolerance covers whole frames that do not add up to exactly 2.
    EXPECT_NEAR(App().totalSessionLength().Value, firstLength + 2, 0.1);
}

TEST_F(Boot, DamagedDatesDoNotBlockTheLaunchAndALongPlayTimeStillGrows) {
    // The dates and the count hold text that cannot be used, and each falls back on its own: the
    // install date to this launch, the last session to the empty date, the count to none, which
    // this launch makes 1. The length is sound but large: near 1e6 neighbouring floats are 0.0625
    // apart, so a sixtieth of a second added straight to one would be rounded away.
    stored = {{"Tolvane.App.Install", "never"},
              {"Tolvane.Session.LastSession", "-5"},
              {"Tolvane.Session.TotalSessions", "many"},
              {"Tolvane.Session.TotalLength", 1e6}};
    LaunchAndLoad();
    player->Wait(2);
    EXPECT_GE(App().appInstall().Value, options.StartTime);
    EXPECT_EQ(App().lastSessionStart().Value, DateTime());
    EXPECT_EQ(App().totalSessions().Value, 1);
    EXPECT_GE(App().totalSessionLength().Value, 1e6 + 2);
}

} // namespace
} // namespace Tolvane
