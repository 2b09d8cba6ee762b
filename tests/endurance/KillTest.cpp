// A real process on a real data folder, killed at random moments of play.
#include "endurance/EnduranceTest.h"
#include "levels/LevelService.h"
#include "levels/PlayRecord.h"
#include "model/Contexts.h"
#include "model/values/ChallengeTypes.h"
#include "model/values/RewardTypes.h"
#include "model/values/SkinUnlockType.h"
#include "platform/DataFolder.h"
#include "ui/views/ViewGameContextExtension.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fmt/ranges.h>

#include <nlohmann/json.hpp>

#include <csignal>
#include <deque>
#include <fstream>
#include <string_view>

namespace Tolvane {
namespace {

constexpr int KillsPerRound = 4;
constexpr int CoinsPerWin = 25;
/// Star levels begin once this many levels are won, as the game is shipped.
constexpr int FirstLevelWithStarLevels = 11;
constexpr const char* FixedReward =
    R"({{"CurrencyFromLevelCompleteMin": {0}, "CurrencyFromLevelCompleteMax": {0},
    "CurrencyMultiplier": 1, "CurrencyMultiplierLevelStart": 1, "CurrencyMultiplierLevelInterval": 1}})";
/// Time enough to start, win and go on; a player who visits the features needs longer.
constexpr int LongestLifeInFrames = 700;
constexpr int LongestLifeAmongFeaturesInFrames = 3000;
constexpr int LongestDelayMicroseconds = 1500;
/// Long enough for a gift to open and pay.
constexpr int LongestPopupInFrames = 180;
/// What the disk holds lags what the game holds by a frame or two.
constexpr std::size_t FramesRemembered = 6;

/// What a frame is about to commit. Each includes the ones before it: a feature's change is one of
/// something besides the levels and coins.
enum class Change { None, Any, Balance, Feature };

/// All that the player owns or has earned, as the running game holds it, by the names below.
enum Entry {
    Levels,
    Coins,
    Hammers,
    Lives,
    Skins,
    Pieces,
    /// The stars towards the star gift, and the gift once they are enough and it is ready to open.
    Stars,
    StarGift,
    IslandStars,
    StructureLevels,
    /// The coins and hammers ever spent, which are stored with the balances that the spending lowered.
    CoinsSpent,
    HammersSpent,
    /// The sum of the challenges' states beyond available, which the levels make them, and of their rewards
    /// claimed: one rises as a challenge is unlocked, failed or won, or its full reward is paid.
    Challenges,
    /// A gumball spin whose prize is still to be shown, and a piece that the idle chest, a gift or a prize
    /// gave and that no puzzle has yet.
    OwedSpin,
    OwedPiece,
    EntryCount
};
constexpr std::array<const char*, EntryCount> EntryNames{
    "levels",      "coins",         "hammers",    "lives",        "skins",
    "pieces",      "stars",         "star gift",  "island stars", "structure levels",
    "coins spent", "hammers spent", "challenges", "owed spin",    "owed piece"};
/// What a player pays with, or spends.
constexpr std::array Payments{Coins, Hammers, Stars, StarGift, IslandStars};
/// What counts the payments, and so is no good got for them.
constexpr std::array Tallies{CoinsSpent, HammersSpent};

struct Ledger {
    std::array<int, EntryCount> Counts{};

    int& operator[](Entry entry) { return Counts[entry]; }
    int operator[](Entry entry) const { return Counts[entry]; }
    bool operator==(const Ledger&) const = default;

    std::string Describe() const {
        std::string text;
        for (int entry = 0; entry < EntryCount; ++entry) {
            text += fmt::format("{}{} {}", entry == 0 ? "" : ", ", EntryNames[entry], Counts[entry]);
        }
        return text;
    }

    /// Something was paid for, and nothing else of the player's changed with it.
    bool PaysForNothing(const Ledger& after) const {
        Ledger before = *this;
        Ledger got = after;
        for (const Entry tally : Tallies) {
            before[tally] = got[tally] = 0;
        }
        Ledger unpaid = got;
        for (const Entry payment : Payments) {
            unpaid[payment] = std::max(after[payment], Counts[payment]);
        }
        return unpaid != got && unpaid == before;
    }

    /// `after` is this ledger with what it owed paid, as the next start pays it: the spin's prize, a skin,
    /// piece, coins or hammers; the piece of a chest, gift or prize.
    bool IsPaidInto(const Ledger& after) const {
        const Ledger& owing = *this;
        if ((!owing[OwedSpin] && !owing[OwedPiece]) || after[OwedSpin] > owing[OwedSpin] ||
            after[OwedPiece] > owing[OwedPiece]) {
            return false;
        }
        Ledger paid = after;
        paid[OwedSpin] = owing[OwedSpin];
        paid[OwedPiece] = owing[OwedPiece];
        if (after[Pieces] == owing[Pieces] + 1) {
            paid[Pieces] = owing[Pieces];
        }
        if (owing[OwedSpin]) {
            paid[Skins] = after[Skins] == owing[Skins] + 1 ? owing[Skins] : after[Skins];
            paid[Coins] = std::min(after[Coins], owing[Coins]);
            paid[Hammers] = std::min(after[Hammers], owing[Hammers]);
        }
        return paid == owing;
    }
};

constexpr const char* ChallengeUnderWay = "a challenge under way";
/// The screens and popups of the features' flows, the frontmost first, by their templates. A kill is counted
/// at the first of them that is open.
constexpr std::array Moments{"GiftBoxPopUp",
                             "StarLevelGiftPopUp",
                             "ChestsPopup",
                             "GumballMachinePopUp",
                             "PuzzlePopup",
                             "IdleBoxPopUp",
                             "IdleGoldRushIntroPopup",
                             "LifeStorePopupView",
                             "Brevanor ChallengeFailPopup",
                             "ChallengeFailPopup",
                             "ChallengeCompletePopup",
                             "Brevanor LevelCompleteGiftPopup",
                             "Brevanor LevelCompleteStarLevelGiftPopup",
                             "Brevanor LevelCompleteSkinPopup",
                             ChallengeUnderWay,
                             "Brevanor ChallengesScreen",
                             "Brevanor SkinScreen",
                             "IdleGoldRushUi",
                             "IdleUi",
                             "AllPuzzlesScreen",
                             "PuzzlesScreen"};
constexpr int ElsewhereInTheGame = Moments.size();
/// The moments before it are popups.
const int FirstScreen = static_cast<int>(std::ranges::find(Moments, ChallengeUnderWay) - Moments.begin());

constexpr int NoAim = -1;

/// What the game tells its killer near the end of each frame.
struct Heartbeat {
    /// As of the frame before, which has been committed.
    int StoredLevels = 0;
    Change Coming = Change::None;
    Ledger Held;
    /// The game's clock, so that the next start goes on from there.
    std::int64_t UtcTicks = 0;
    /// Which of the moments it is in.
    int Moment = ElsewhereInTheGame;
    /// The popup that the player makes for, of `AimedPopups`, or none.
    int Aim = NoAim;
    /// Of coins and of hammers, the balance and what was ever spent; see EverHad.
    std::array<int, 2> Had{};
};

/// A popup that play opens too seldom for chance to kill in it, and the visit that opens it. A killed life
/// may make for one of them, and the kill waits for it to open.
struct AimedPopup {
    /// Its templates, any of which counts.
    std::vector<std::string_view> Templates;
    FeatureScreen Visit;
    ChallengeEnd End = ChallengeEnd::Either;

    bool IsOpenAt(const Heartbeat& beat) const {
        return beat.Moment < ElsewhereInTheGame &&
               std::ranges::find(Templates, Moments[beat.Moment]) != Templates.end();
    }
};

const FeatureScreen ChallengePlay{"ChallengesButton",
                                  "Brevanor ChallengesScreen",
                                  {"Available/UnlockButton", "Unlocked/PlayButton", "Failed/RetryButton",
                                   "Failed/FreeRetryButton", "GroupUnlocked"}};
const std::array AimedPopups{
    AimedPopup{{"ChallengeCompletePopup"}, ChallengePlay, ChallengeEnd::Won},
    AimedPopup{{"Brevanor ChallengeFailPopup", "ChallengeFailPopup"}, ChallengePlay, ChallengeEnd::Lost},
    AimedPopup{{"LifeStorePopupView"},
               {"ChallengesButton",
                "Brevanor ChallengesScreen",
                {"LifeContainer/StoreButton", "LifeStorePopupView/GetButton"}}},
    // The star bar's gift, once it is ready.
    AimedPopup{{"StarLevelGiftPopUp"},
               {"Gift/Ready/OpenButton",
                "StarLevelGiftPopUp",
                {"StarLevelGiftPopUp/Card/BoxButton", "PuzzlePopup/ContinueButton"}}},
};
constexpr int StarGiftAim = 3;

GameContext& Game() {
    return Contexts::sharedInstance().game;
}

template <class Count>
int SumOver(const ecs::Matcher<GameEntity>& matcher, const Count& count) {
    int sum = 0;
    for (const GameEntity entity : Game().GetGroup(matcher).GetEntities()) {
        sum += entity.isDestroyed() ? 0 : count(entity);
    }
    return sum;
}

Ledger Held() {
    const GameContext& game = Game();
    Ledger held;
    // A won level is stored as completed before the game goes on to the next.
    held[Levels] = platform::Platform::Prefs().GetInt("Brevanor.CompletedLevels");
    // What is promised or on its way is stored as if it were in already.
    held[Coins] =
        (game.hasCurrency() ? game.currency().Value : 0) +
        SumOver(GameMatcher::CurrencyAmount(), [](GameEntity gain) { return gain.currencyAmount().Value; });
    held[Hammers] =
        (game.hasHammer() ? game.hammer().Value : 0) +
        SumOver(GameMatcher::HammerAmount(), [](GameEntity gain) { return gain.hammerAmount().Value; });
    held[Lives] = game.hasLife() ? game.life().Value : 0;
    // Not those that the levels, the quests or the clock alone unlock: the next start may find them due.
    held[Skins] = SumOver(GameMatcher::SkinUnlocked(), [](GameEntity skin) {
        constexpr std::array Earned{SkinUnlockType::Level, SkinUnlockType::Goal, SkinUnlockType::Time};
        return !skin.hasSkinUnlockType() ||
               std::ranges::find(Earned, skin.skinUnlockType().Value) == Earned.end();
    });
    held[Pieces] = SumOver(GameMatcher::PuzzleState(), [](GameEntity puzzle) {
        return static_cast<int>(puzzle.puzzleState().Value.size());
    });
    // Stars enough are the gift: the next start makes it ready, and a star won while it is ready is let go.
    const bool isReady =
        game.hasStarLevelGiftStatus() && game.starLevelGiftStatus().Value == StarLevelGiftStatus::Ready;
    const int stars = game.hasStarAmount() ? game.starAmount().Value : 0;
    const bool isFull = game.hasStarAmount() && stars >= game.starAmount().MaxValue;
    held[Stars] = isReady || isFull ? 0 : stars;
    held[StarGift] = isReady || isFull;
    held[IslandStars] = game.hasIdleStar() ? game.idleStar().Value : 0;
    held[StructureLevels] = SumOver(GameMatcher::IdleStructureLevel(), [](GameEntity structure) {
        return structure.idleStructureLevel().Value;
    });
    held[CoinsSpent] = game.hasTotalCurrencySpent() ? game.totalCurrencySpent().Value : 0;
    held[HammersSpent] = game.hasTotalHammerSpent() ? game.totalHammerSpent().Value : 0;
    held[Challenges] = SumOver(GameMatcher::ChallengeState(), [](GameEntity challenge) {
        return std::max(static_cast<int>(challenge.challengeState().Value) -
                            static_cast<int>(ChallengeState::Available),
                        0) +
               challenge.isChallengeRewardClaimed();
    });
    held[OwedSpin] = game.hasPendingSpin() && !game.pendingSpin().Value.empty();
    held[OwedPiece] = (game.hasIdleChestPiece() && !game.idleChestPiece().Value.empty()) ||
                      (game.hasGiftPiece() && !game.giftPiece().Value.empty());
    return held;
}

/// Of coins and of hammers, the balance and what was ever spent: a purchase moves the one into the other, and
/// gains add, so nothing lowers it. The promised gains are left out, as one may give way to another: a
/// level's coins to its hammers.
std::array<int, 2> EverHad() {
    const GameContext& game = Game();
    return {(game.hasCurrency() ? game.currency().Value : 0) +
                (game.hasTotalCurrencySpent() ? game.totalCurrencySpent().Value : 0),
            (game.hasHammer() ? game.hammer().Value : 0) +
                (game.hasTotalHammerSpent() ? game.totalHammerSpent().Value : 0)};
}

class KillTest : public EnduranceTest {
protected:
    KillTest() {
        UseDataFolder();
        options.FramesPerSecond = 30;
        Configure("App Config", R"({"FirstAdFreeSeconds": 0, "AdFreeSeconds": 10})");
    }

    /// Every level offers the video, which pays early but no more.
    void UseFixedReward() const {
        Configure("Brevanor CurrencyConfig", fmt::format(FixedReward, CoinsPerWin));
    }

    /// The shipped game, far enough in for challenges, star levels and the island world, with savings to
    /// spend on skins, spins, challenges and buildings, and some of their lives. Half the players have the
    /// world's chests, most of those past the start of star levels have the star gift ready, and the gold
    /// rush is on offer from the start.
    void ChooseAPlayerOfEveryFeature() {
        options.AssetFolders = {assets.Path()};
        platform::DataFolder folder(dataFolder.Path());
        platform::Preferences start(folder);
        const int levels = random.Range(10, 60);
        start.SetInt("Brevanor.CompletedLevels", levels);
        start.SetInt("Brevanor.HighestLevel", levels);
        start.SetInt("Game.Currency", random.Range(0, 3000));
        start.SetInt("Game.Hammer", random.Range(0, 60));
        start.SetInt("Idle.Stars", random.Range(0, 300));
        start.SetInt("Game.Life", random.Range(0, 6));
        // Stars enough for either count that the gift needs, once star levels have begun.
        if (levels >= FirstLevelWithStarLevels && random.Chance(0.6F)) {
            start.SetInt("Game.StarLevel.StarAmount", 4);
        }
        start.Commit();
        Configure("Idle Config", fmt::format(R"({{"UseChestSystem": {}, "UpgradedIdleRequirement": 0}})",
                                             random.Chance(0.5F)));
        visitsFeatures = true;
    }

    /// Plays until killed, and returns the last frames that it heard of, the last one at the back.
    std::deque<Heartbeat> PlayUntilKilled() {
        int pipeEnds[2];
        EXPECT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(pipeEnds[0]);
            PlayForever(pipeEnds[1]);
        }
        close(pipeEnds[1]);
        if (child < 0) {
            throw std::system_error(errno, std::generic_category(), "fork");
        }

        std::deque<Heartbeat> heard;
        const auto listen = [&] {
            Heartbeat beat;
            if (read(pipeEnds[0], &beat, sizeof beat) <= 0) {
                return false;
            }
            if (!heard.empty()) {
                const Ledger& before = heard.back().Held;
                if (before.PaysForNothing(beat.Held)) {
                    ADD_FAILURE() << "Paid for, and nothing given:\n  " << before.Describe() << "\n  "
                                  << beat.Held.Describe();
                }
                for (int entry = 0; entry < EntryCount; ++entry) {
                    framesChanging[entry] += before.Counts[entry] != beat.Held.Counts[entry];
                }
            }
            heard.push_back(beat);
            if (heard.size() > FramesRemembered) {
                heard.pop_front();
            }
            return true;
        };
        const bool isInItsPopup =
            listen() && heard.back().Aim != NoAim && WaitsInTheAimedPopup(heard, listen);
        if (!isInItsPopup) {
            WaitsAtRandom(heard, listen);
        }
        usleep(random.Range(0, LongestDelayMicroseconds));
        kill(child, SIGKILL);

        if (!heard.empty()) {
            ++killsIn[heard.back().Moment];
            for (int entry = 0; entry < EntryCount; ++entry) {
                killsAfterAChange[entry] += std::ranges::any_of(heard, [&](const Heartbeat& beat) {
                    return beat.Held.Counts[entry] != heard.front().Held.Counts[entry];
                });
            }
        }
        while (listen()) {
        }
        close(pipeEnds[0]);

        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The game died by itself";
        if (heard.empty()) {
            throw engine::Error("The game died before its first frame");
        }
        return heard;
    }

    /// Waits for the life's aimed popup to open and then in it for a random frame or the commit of what it
    /// pays or spends, or says that it did not open in time.
    bool WaitsInTheAimedPopup(std::deque<Heartbeat>& heard, const std::function<bool()>& listen) {
        const int aim = heard.back().Aim;
        const AimedPopup& popup = AimedPopups[aim];
        const auto isOpen = [&] { return popup.IsOpenAt(heard.back()); };
        ++aimedAt[aim];
        for (int frames = 0; frames < LongestLifeAmongFeaturesInFrames && !isOpen() && listen(); ++frames) {
        }
        if (!isOpen()) {
            return false;
        }
        ++aimReached[aim];
        if (random.Chance(0.5F)) {
            // The commit of what it pays or spends.
            while (isOpen() && heard.back().Coming < Change::Balance && listen()) {
            }
            if (random.Chance(0.5F)) {
                listen();
            }
        } else {
            for (int frames = random.Range(0, LongestPopupInFrames); frames > 0 && isOpen() && listen();
                 --frames) {
            }
        }
        return true;
    }

    /// Waits a random while, most often for a commit, and for a player among the features sometimes for the
    /// first popup that opens, or for the first purchase.
    void WaitsAtRandom(const std::deque<Heartbeat>& heard, const std::function<bool()>& listen) {
        const int longest = visitsFeatures ? LongestLifeAmongFeaturesInFrames : LongestLifeInFrames;
        // A purchase is stored with what it adds to the spent counts, so a kill just after it loses neither.
        if (visitsFeatures && random.Chance(0.3F)) {
            for (int frames = 0; frames < 3 * longest && !IsAPurchase(heard) && listen(); ++frames) {
            }
            if (random.Chance(0.5F)) {
                listen();
            }
            return;
        }
        for (int frames = random.Range(0, AnyOf(std::array{10, longest, longest})); frames > 0 && listen();
             --frames) {
        }
        // Writing takes so small a share of the time that chance alone would never interrupt it.
        // A popup commits seldom while it is shown, so some kills wait for one instead, for a while.
        if (visitsFeatures && random.Chance(0.25F)) {
            for (int frames = 0;
                 frames < longest && (heard.empty() || heard.back().Moment >= FirstScreen) && listen();
                 ++frames) {
            }
            for (int frames = random.Range(0, 60); frames > 0 && listen(); --frames) {
            }
        }
        const Change aim =
            AnyOf(visitsFeatures ? std::array{Change::Any, Change::Balance, Change::Feature, Change::Feature}
                                 : std::array{Change::None, Change::Any, Change::Balance, Change::Balance});
        while ((heard.empty() || heard.back().Coming < aim) && listen()) {
        }
        // Either while that commit is under way, or just after it.
        if (random.Chance(0.5F)) {
            listen();
        }
    }

    /// The wins that analytics heard of in every run on the data folder so far, however each ended.
    int WinsReported() const {
        int wins = 0;
        for (const auto& file : std::filesystem::directory_iterator(dataFolder.Path())) {
            if (!file.path().filename().string().starts_with("events")) {
                continue;
            }
            std::ifstream lines(file.path());
            for (std::string line; std::getline(lines, line);) {
                const nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
                wins += record.value("service", "") == "firebase" &&
                        record.value("event", "") == "currency_receive" &&
                        record["params"].value("location", "") == "level_end";
            }
        }
        return wins;
    }

    /// The last frame paid coins or hammers.
    static bool IsAPurchase(const std::deque<Heartbeat>& heard) {
        if (heard.size() < 2) {
            return false;
        }
        const Ledger& before = heard[heard.size() - 2].Held;
        const Ledger& after = heard.back().Held;
        return after[Coins] < before[Coins] || after[Hammers] < before[Hammers];
    }

    /// Starts again where the killed game left off, in its time.
    void LaunchAfter(const std::deque<Heartbeat>& heard) {
        options.StartTime = engine::DateTime::FromTicks(heard.back().UtcTicks);
        LaunchToMenu();
        player->Wait(1);
    }

    /// Of each entry: the frames in which it changed, and the kills within a few frames of that. Then the
    /// kills in each moment of the features' flows.
    void PrintWhatChanged() const {
        for (int moment = 0; moment < ElsewhereInTheGame; ++moment) {
            fmt::print("{}: {} kills\n", Moments[moment], killsIn[moment]);
        }
        fmt::print("elsewhere: {} kills\n", killsIn[ElsewhereInTheGame]);
        for (int aim = 0; aim < static_cast<int>(AimedPopups.size()); ++aim) {
            fmt::print("made for {}: {} lives, opened in {}\n", fmt::join(AimedPopups[aim].Templates, " or "),
                       aimedAt[aim], aimReached[aim]);
        }
        for (int entry = 0; entry < EntryCount; ++entry) {
            fmt::print("{}: changed in {} frames, {} kills just after\n", EntryNames[entry],
                       framesChanging[entry], killsAfterAChange[entry]);
        }
    }

    bool visitsFeatures = false;
    std::array<int, EntryCount> framesChanging{};
    std::array<int, EntryCount> killsAfterAChange{};
    std::array<int, ElsewhereInTheGame + 1> killsIn{};
    std::array<int, AimedPopups.size()> aimedAt{};
    std::array<int, AimedPopups.size()> aimReached{};

private:
    [[noreturn]] void PlayForever(int killer) {
        try {
            // Draws of its own, apart from its killer's.
            random = engine::Random(random.NextBits());
            Launch();
            player->RunUntil([] { return Contexts::sharedInstance().app.isGameReady(); });
            ChooseAnAim();
            _committed.emplace(Prefs().All());
            engine::Engine::At(engine::Phase::Effects).Add({this, [this, killer] { Beat(killer); }});
            for (;;) {
                if (_aim != NoAim) {
                    VisitAFeature(AimedPopups[_aim].Visit, 8, AimedPopups[_aim].End);
                } else if (visitsFeatures && random.Chance(0.6F)) {
                    VisitAFeature(AnyOf(FeatureScreens));
                }
                WinALevel();
                player->Pause();
                player->Resume();
            }
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
        }
        _exit(EXIT_FAILURE);
    }

    /// Half the lives of a player among the features make for one of the aimed popups: for the star gift
    /// most often while it is ready.
    void ChooseAnAim() {
        if (!visitsFeatures || random.Chance(0.5F)) {
            return;
        }
        const GameContext& game = Game();
        const bool isGiftReady =
            game.hasStarLevelGiftStatus() && game.starLevelGiftStatus().Value == StarLevelGiftStatus::Ready;
        _aim = isGiftReady && random.Chance(0.5F) ? StarGiftAim : random.Range(0, StarGiftAim);
    }

    void Beat(int killer) {
        // Until then the player's things are still being read.
        if (!Contexts::sharedInstance().app.isGameReady()) {
            return;
        }
        Heartbeat beat{_committed->GetInt("Brevanor.CompletedLevels")};
        beat.Held = Held();
        beat.Had = EverHad();
        beat.UtcTicks = player->UtcNow().Ticks();
        const auto open = std::ranges::find_if(Moments, [](const char* moment) {
            return moment == ChallengeUnderWay
                       ? Game().hasLevelType() && Game().levelType().Value == LevelTypes::Challenge
                       : ViewGameContextExtension::IsOpen(Game(), moment);
        });
        beat.Moment = static_cast<int>(open - Moments.begin());
        beat.Aim = _aim;
        if (Prefs().All() != _committed->All()) {
            Ledger others = beat.Held;
            others[Levels] = _ledgerCommitted[Levels];
            others[Coins] = _ledgerCommitted[Coins];
            beat.Coming = others != _ledgerCommitted      ? Change::Feature
                          : beat.Held != _ledgerCommitted ? Change::Balance
                                                          : Change::Any;
            _committed.emplace(Prefs().All());
            _ledgerCommitted = beat.Held;
        }
        if (write(killer, &beat, sizeof beat) < 0) {
            _exit(EXIT_FAILURE);
        }
    }

    std::optional<platform::Preferences> _committed;
    Ledger _ledgerCommitted;
    int _aim = NoAim;
};

TEST_F(KillTest, NoStoredLevelOrCoinIsLostAndNoWinIsPaidTwice) {
    UseFixedReward();
    ForEachRound(1, [this](int) {
        int levels = 0;
        for (int kills = 0; kills < KillsPerRound; ++kills) {
            levels = std::max(levels, PlayUntilKilled().back().StoredLevels);
            LaunchToMenu();
            EXPECT_GE(LevelService::CompletedLevels(), levels);
            levels = LevelService::CompletedLevels();
            EXPECT_EQ(Contexts::sharedInstance().game.currency().Value, levels * CoinsPerWin);
            // Each win once, also one killed on its popup: this start reports what that run could not.
            EXPECT_EQ(WinsReported(), levels);
            EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / "preferences.damaged-1.sqlite"));
            Kill();
        }
    });
}

// The next start holds what the killed game held in one of its last frames, and pays only what that frame
// still owed: the prize of a spin whose reveal was cut short, and a piece that the idle chest, a gift or a
// prize gave and the puzzle popup had not placed. A gift box or star gift that was open is charged at its
// close, so it is offered again rather than owed. No frame pays for something and gets nothing.
TEST_F(KillTest, NothingOfThePlayersIsLostOrPaidTwiceInAnyFeature) {
    ForEachRound(1, [this](int) {
        ChooseAPlayerOfEveryFeature();
        for (int kills = 0; kills < KillsPerRound; ++kills) {
            const std::deque<Heartbeat> heard = PlayUntilKilled();
            LaunchAfter(heard);
            const Ledger after = Held();
            // What a player ever had, spent or not, only grows: a purchase stored without its count would
            // lower it, also where the frame itself showed the purchase before the count.
            const std::array<int, 2> had = EverHad();
            for (const int kind : {0, 1}) {
                EXPECT_GE(had[kind], heard.front().Had[kind])
                    << (kind == 0 ? "coins" : "hammers") << " had and spent went back from\n  "
                    << heard.front().Held.Describe() << "\nto\n  " << after.Describe();
            }
            EXPECT_TRUE(std::ranges::any_of(
                heard,
                [&](const Heartbeat& beat) { return beat.Held == after || beat.Held.IsPaidInto(after); }))
                << "The last frames held\n  " << heard.front().Held.Describe() << "\n  "
                << heard.back().Held.Describe() << "\nand the next start\n  " << after.Describe();
            EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / "preferences.damaged-1.sqlite"));
            Kill();
        }
    });
    PrintWhatChanged();
}

} // namespace
} // namespace Tolvane
