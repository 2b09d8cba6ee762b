#include "endurance/EnduranceTest.h"

#include "drive/Puzzle.h"
#include "drive/WayOn.h"
#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "engine/scene/GameObject.h"
#include "levels/PlayRecord.h"
#include "model/Contexts.h"
#include "model/config/BrevanorConfig.h"
#include "ui/modals/ModalService.h"

#include <cstdlib>

using namespace Tolvane;

const std::array<FeatureScreen, 4> FeatureScreens{
    FeatureScreen{"SkinButton",
                  "Brevanor SkinScreen",
                  {"FreeSpinButton", "SpendMoneyToSpinButton", "UnlockRandomMoneyButton", "BuyButton",
                   "CollectButton", "Content0", "Content1", "Content2", "GetSkinFreeButton", "Tab"}},
    FeatureScreen{"ChallengesButton",
                  "Brevanor ChallengesScreen",
                  {"Available/UnlockButton", "Unlocked/PlayButton", "Failed/RetryButton",
                   "Failed/FreeRetryButton", "TabArea/Hard", "TabArea/Normal", "GroupUnlocked",
                   "LifeContainer/StoreButton", "LifeStorePopupView/GetButton"}},
    FeatureScreen{"IdleWorldButton",
                  "IdleUi",
                  {"CollectAll/Button", "GetGiftButton", "BoxButton", "IdleGoldRushIntroPopup/StartButton",
                   "IdleGoldRushUi/Offer", "Node/Button", "PuzzlePopup/ContinueButton"}},
    FeatureScreen{"PuzzleButton",
                  "AllPuzzlesScreen",
                  {"AllPuzzlesScreen/Button", "PuzzlesCollectionScreen/SinglePuzzleUi",
                   "PuzzlesScreen/PuzzleUi", "PuzzlePopup/OpenButton", "PuzzlePopup/ContinueButton"}},
};

namespace {

constexpr int MostSteps = 100;
constexpr float SecondsPerStep = 0.5F;
constexpr int MostAttempts = 3;
/// Longer than any level's end animation, after which its popup opens.
constexpr int MostStepsAwaitingEndPopup = 8;

int NumberFromEnvironment(const char* variable, int fallback) {
    const char* const text = std::getenv(variable);
    const std::optional<int> number = text ? engine::ParseInt(text) : fallback;
    if (!number || *number < 0) {
        throw engine::Error("{} must be a count", variable);
    }
    return *number;
}

GameContext& Game() {
    return Contexts::sharedInstance().game;
}

bool IsInAChallenge() {
    return Game().hasLevelType() && Game().levelType().Value == LevelTypes::Challenge;
}

/// A screen over the level, such as the island world, may leave the level's own buttons tappable.
bool CanReachAPin() {
    const auto pins = Game().GetGroup(GameMatcher::BrevanorStickData()).GetEntities();
    return std::ranges::any_of(
        pins, [](GameEntity pin) { return Drive::CanReach(pin.brevanorStickData().Value->Id); });
}

bool IsAtAnUntouchedLevel() {
    return Game().hasBrevanorGlobalLevelData() && !Game().isLevelComplete() && !Game().isLevelFailed() &&
           Game().GetGroup(GameMatcher::BrevanorStickComplete()).empty() &&
           !ModalService::Instance().HasAnyModalUi() && Drive::FindTappable("PauseButton") && CanReachAPin();
}

} // namespace

void EnduranceTest::ForEachRound(int usualCount, const std::function<void(int round)>& play) {
    const int first = NumberFromEnvironment("BREVANOR_FIRST_ROUND", 0);
    const int end = first + NumberFromEnvironment("BREVANOR_ROUNDS", usualCount);
    const Drive::DriverOptions initialOptions = options;
    for (int round = first; round < end; ++round) {
        // Printed rather than traced, because a sanitizer's report ends the process.
        fmt::print("Round {}\n", round);
        std::fflush(stdout);
        std::filesystem::remove_all(dataFolder.Path());
        options = initialOptions;
        options.Seed = round;
        random = engine::Random(round);
        EXPECT_NO_THROW(play(round));
        player.reset();
        EXPECT_THAT(log.TakeUnhandledErrors(), testing::IsEmpty());
    }
}

void EnduranceTest::ReachALevel() {
    for (int step = 0; step < MostSteps; ++step) {
        player->Wait(SecondsPerStep);
        if (IsAtAnUntouchedLevel()) {
            return;
        }
        TakeAStepTowardsALevel();
    }
    throw engine::Error("No level can be reached from here:\n{}", Drive::DescribeScene());
}

void EnduranceTest::TakeAStepTowardsALevel() {
    const GameContext& game = Game();
    if (!game.isLevelComplete() && !game.isLevelFailed()) {
        _stepsAwaitingEndPopup = 0;
    } else {
        // The level's end popup follows its animation: a tap before it would give up a won challenge. Should
        // none come, the steps go on as for any screen.
        if (!ModalService::Instance().HasAnyModalUi() &&
            ++_stepsAwaitingEndPopup <= MostStepsAwaitingEndPopup) {
            return;
        }
        // A lost challenge is mostly given up, which its popup offers after the video that revives it.
        if (IsInAChallenge() && game.isLevelFailed() && !Drive::FindTappable("ContinueButton") &&
            !random.Chance(0.1F)) {
            return;
        }
    }
    if (Drive::IsShown("RewardedPlaceholder")) {
        player->Tap("RewardedPlaceholder/ContinueButton");
        player->Gone("RewardedPlaceholder");
    } else if (Drive::IsShown("Brevanor ChallengesScreen") && game.hasLife() && game.life().Value <= 0) {
        // Without a life a challenge's play button opens the lives store: the way to a level is back.
        player->Back();
    } else if (Drive::FindTappable("BonusButton") && random.Chance(0.7F)) {
        player->Tap("BonusButton");
    } else if (const char* const way = Drive::FindWayOn()) {
        player->Tap(way);
    } else if (Drive::IsShown("ChestsPopup") && Drive::FindTappable("Content0")) {
        // The skin chests offer a way on once a chest is picked.
        player->Tap(AnyOf(std::array{"Content0", "Content1", "Content2"}));
    } else if (Drive::FindTappable("CollectButton")) {
        // A prize of the gumball machine.
        player->Tap("CollectButton");
    } else if (Drive::FindTappable("CloseButton")) {
        player->Tap("CloseButton");
    } else if (Drive::FindTappable("BackButton")) {
        // A player leaves a screen by the back key. Should the key not do what the button would, the steps
        // run out and the round fails with the scene.
        player->Back();
    } else if (Drive::FindTappable("RestartButton")) {
        player->Tap("RestartButton");
    } else if (Drive::FindTappable("Brevanor ChallengeGameUi/CancelButton")) {
        // A challenge has no restart: a revived one that is under way is given up.
        player->Tap("Brevanor ChallengeGameUi/CancelButton");
    } else if (!Drive::AllTappable().empty()) {
        player->Back();
    }
}

void EnduranceTest::WinALevel() {
    for (int attempt = 0; attempt < MostAttempts; ++attempt) {
        ReachALevel();
        Drive::Solve(*player);
        player->RunUntil([] { return Game().isLevelComplete() || Game().isLevelFailed(); });
        if (Game().isLevelComplete()) {
            return;
        }
    }
    throw engine::Error("Following the hints does not win the level:\n{}", Drive::DescribeScene());
}

void EnduranceTest::VisitAFeature(const FeatureScreen& feature, int acts, ChallengeEnd end) {
    ReachALevel();
    if (!Drive::FindTappable(feature.Button)) {
        return;
    }
    player->Tap(feature.Button);
    player->Wait(1);
    for (int act = 0; act < acts; ++act) {
        if (IsInAChallenge()) {
            PlayTheChallenge(end);
            return;
        }
        if (Drive::IsShown("RewardedPlaceholder")) {
            player->Tap("RewardedPlaceholder/ContinueButton");
        } else if (Drive::IsShown("IdleUi") && random.Chance(0.4F)) {
            BuildSomething();
        } else if (!TapAnyOf(feature.Acts) && Drive::FindTappable("CloseButton")) {
            // A popup of the feature's that offers nothing more to do.
            player->Tap("CloseButton");
        }
        player->Wait(random.Range(0.3F, 3.0F));
    }
}

bool EnduranceTest::TapAnyOf(const std::vector<const char*>& acts) {
    std::vector<engine::GameObject*> found;
    for (engine::GameObject* const object : Drive::AllTappable()) {
        const std::string path = object->Path();
        if (std::ranges::any_of(acts, [&](const char* act) { return path.ends_with(act); })) {
            found.push_back(object);
        }
    }
    if (found.empty()) {
        return false;
    }
    player->TapAt(Drive::WindowRect(*AnyOf(found)).Center());
    return true;
}

void EnduranceTest::BuildSomething() {
    // As the build panel's button does: only a structure that may be built, and that the balance pays for.
    const GameContext& game = Game();
    const bool paysHammers = Contexts::sharedInstance().config.brevanor().EnableHammer();
    const int balance = paysHammers ? (game.hasHammer() ? game.hammer().Value : 0)
                                    : (game.hasCurrency() ? game.currency().Value : 0);
    std::vector<GameEntity> affordable;
    for (const GameEntity structure : Game().GetGroup(GameMatcher::IdleCurrencyCosts()).GetEntities()) {
        if (structure.isIdleStructureUpgradable() && structure.isIdleStructureUnlockable() &&
            structure.idleCurrencyCosts().Value <= balance) {
            affordable.push_back(structure);
        }
    }
    if (!affordable.empty()) {
        AnyOf(affordable).doIdleBuyStructureUpgrade(true);
    }
}

void EnduranceTest::PlayTheChallenge(ChallengeEnd end) {
    // Won by the hints, or lost by wrong pins or the clock.
    player->Wait(1);
    if (end == ChallengeEnd::Won || (end == ChallengeEnd::Either && random.Chance(0.5F))) {
        Drive::Solve(*player);
    } else {
        const auto pins = Game().GetGroup(GameMatcher::BrevanorStickData()).GetEntities();
        for (int pull = 0; pull < 3 && !pins.empty() && !Drive::HasEnded(); ++pull) {
            const int id = AnyOf(pins).brevanorStickData().Value->Id;
            if (Drive::CanReach(id)) {
                Drive::Pull(*player, id);
            }
        }
    }
    player->RunUntil([] { return Game().isLevelComplete() || Game().isLevelFailed(); }, 60);
}
