// A long sitting of the shipped game that uses every feature on the way, for the memory it leaves behind.
#include "bench/Meter.h"
#include "bench/Scenarios.h"
#include "drive/Puzzle.h"
#include "drive/Sight.h"
#include "engine/core/Error.h"
#include "model/Contexts.h"

#include <array>

namespace Tolvane::Bench {

namespace {

using Drive::Driver;

/// Enough for every island of the idle world to open.
constexpr int Levels = 60;
constexpr int FrameRate = 30;
/// Often enough that every screen on the way is drawn, and so has its pictures made.
constexpr int FramesPerDrawing = 10;
/// When the player turns to each feature; gifts, chests, gumball prizes and puzzle pieces come on the way.
constexpr int SkinScreenAt = 20;
constexpr int ChallengeAt = 25;
constexpr int PuzzlesAt = 30;

/// The reminder of the idle world is followed through its steps into the world, which is left again.
const char* FindWayThroughTheReminder() {
    constexpr std::array Steps{"IdleReminderIntroPopup/BuildButton", "IdleReminderTutorial1Popup/Button",
                               "IdleReminderTutorial2Popup/Button", "IdleReminderTutorial3Popup/Button",
                               "IdleUi/CloseButton"};
    const auto step = std::ranges::find_if(Steps, Drive::FindTappable);
    return step != Steps.end() ? *step : FindWayOnOrPrize();
}

/// Follows the hints of a normal level or a challenge to its win. One that they lose at this pace and after
/// what came before is played again, as a player would.
void Win(Driver& player) {
    constexpr int Attempts = 3;
    for (int attempt = 1;; ++attempt) {
        Drive::Solve(player);
        const bool hasEnded = player.RunUntil(Drive::HasEnded);
        if (hasEnded && !Contexts::sharedInstance().game.isLevelFailed()) {
            return;
        }
        if (attempt == Attempts) {
            throw engine::Error("The hints did not win level {} in {} attempts:\n{}",
                                Contexts::sharedInstance().game.currentLevel().Value, Attempts,
                                Drive::DescribeScene());
        }
        // Never silently: a level that jams at some pace is a fault of the level.
        fmt::print(stderr, "The hints did not win level {} at this pace; it is played again\n",
                   Contexts::sharedInstance().game.currentLevel().Value);
        GoOnToNextLevel(player);
    }
}

/// Spins the gumball machine for free or for coins, whichever it offers, and takes the prize.
void BuyAtTheSkinScreen(Driver& player) {
    player.Tap("Brevanor GameUi/SkinButton");
    player.Until("Brevanor SkinScreen/Body/PageContainer");
    player.Wait(1);
    const char* const spin =
        Drive::FindTappable("FreeSpinButton") ? "FreeSpinButton" : "SpendMoneyToSpinButton";
    player.Tap(spin);
    player.Until("GumballMachinePopUp");
    player.Wait(2.5F);
    // A prize of hammers is collected by its own button.
    player.Tap(Drive::FindTappable("GumballMachinePopUp/CollectHammerButton")
                   ? "GumballMachinePopUp/CollectHammerButton"
                   : "GumballMachinePopUp/CollectButton");
    player.Gone("GumballMachinePopUp");
    // A prize of a puzzle piece is placed in its picture first, and the skin screen comes back after it.
    constexpr int MostSteps = 40;
    for (int step = 0; step < MostSteps && !Drive::FindTappable("PauseButton"); ++step) {
        player.Wait(0.25F);
        if (Drive::FindTappable("Brevanor SkinScreen/BackButton")) {
            player.Tap("Brevanor SkinScreen/BackButton");
        } else if (const char* const way = FindWayOnOrPrize()) {
            player.Tap(way);
        }
    }
    ReturnToLevel(player);
}

/// Unlocks the first challenge for coins, wins it and goes back to the level.
void PlayChallenge(Driver& player) {
    player.Tap("Brevanor GameUi/ChallengesButton");
    player.Until("Brevanor ChallengesScreen");
    player.Wait(1);
    // The screen shows the groups, or at first the cells of the only group.
    if (Drive::FindTappable("GroupUnlocked")) {
        player.Tap("GroupUnlocked");
        player.Wait(1);
    }
    if (Drive::FindTappable("Body/Challenges/Content/UnlockButton")) {
        player.Tap("Body/Challenges/Content/UnlockButton");
        player.Wait(1);
    }
    player.Tap("Body/Challenges/Content/PlayButton");
    player.Gone("Brevanor ChallengesScreen");
    player.Wait(1);
    Win(player);
    // The end popup, and whatever the rewards put after it, lead back to the screen.
    constexpr int MostSteps = 40;
    for (int step = 0; step < MostSteps && !Drive::IsShown("Brevanor ChallengesScreen"); ++step) {
        player.Wait(0.25F);
        if (const char* const way = FindWayOnOrPrize()) {
            player.Tap(way);
        }
    }
    if (!Drive::IsShown("Brevanor ChallengesScreen")) {
        throw engine::Error("The challenges screen does not come back after a challenge:\n{}",
                            Drive::DescribeScene());
    }
    player.Wait(1);
    player.Tap("Brevanor ChallengesScreen/BackButton");
    player.Gone("Brevanor ChallengesScreen");
    ReturnToLevel(player);
}

/// Looks through the packs of the picture puzzles and back.
void LookAtPuzzles(Driver& player) {
    player.Tap("Brevanor GameUi/PuzzleButton");
    player.Until("AllPuzzlesScreen");
    player.Wait(1);
    player.Tap("AllPuzzlesScreen/Button");
    player.Until("PuzzlesCollectionScreen");
    player.Wait(1);
    player.Back();
    player.Wait(1);
    player.Back();
    ReturnToLevel(player);
}

} // namespace

Figures MeasureSession() {
    const Drive::ScratchFolder dataFolder;
    Drive::DriverOptions options = NewPlayer(dataFolder);
    options.FramesPerSecond = FrameRate;
    Driver player(options);
    Drive::LeaveMenu(player);
    int frames = 0;
    const engine::Tracked drawing;
    player.AfterFrame.Add({&drawing, [&] {
                               if (frames++ % FramesPerDrawing == 0) {
                                   player.Draw();
                               }
                           }});

    for (int level = 1; level <= Levels; ++level) {
        Win(player);
        GoOnToNextLevel(player, FindWayThroughTheReminder);
        if (level == SkinScreenAt) {
            BuyAtTheSkinScreen(player);
        } else if (level == ChallengeAt) {
            PlayChallenge(player);
        } else if (level == PuzzlesAt) {
            LookAtPuzzles(player);
        }
    }
    // The idle world, once as it is and once with every island built up and its gold rush on.
    OpenWorld(player);
    CloseWorld(player);
    BuildEverything(player);
    OpenWorld(player);
    StartGoldRush(player);
    player.Wait(10);
    CloseWorld(player);
    return {{"long_session_rss_mb", ResidentMegabytes()}};
}

} // namespace Tolvane::Bench
