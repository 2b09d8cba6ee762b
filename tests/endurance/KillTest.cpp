// A real process on a real data folder, killed at random moments of play.
#include "endurance/EnduranceTest.h"
#include "levels/LevelService.h"
#include "model/Contexts.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace Tolvane {
namespace {

constexpr int KillsPerRound = 4;
constexpr int CoinsPerWin = 25;
constexpr const char* FixedReward =
    R"({{"CurrencyFromLevelCompleteMin": {0}, "CurrencyFromLevelCompleteMax": {0},
    "CurrencyMultiplier": 1, "CurrencyMultiplierLevelStart": 1, "CurrencyMultiplierLevelInterval": 1}})";
/// Time enough to start, win and go on.
constexpr int LongestLifeInFrames = 700;
constexpr int LongestDelayMicroseconds = 1500;

/// What a frame is about to commit. Each includes the ones before it.
enum class Change { None, Any, Coins };

/// What the game tells its killer near the end of each frame.
struct Heartbeat {
    /// As of the frame before, which has been committed.
    int StoredLevels = 0;
    Change Coming = Change::None;
};

class KillTest : public EnduranceTest {
protected:
    KillTest() {
        UseDataFolder();
        options.FramesPerSecond = 30;
        // Every level offers the video, which pays early but no more.
        Configure("Brevanor CurrencyConfig", fmt::format(FixedReward, CoinsPerWin));
        Configure("App Config", R"({"FirstAdFreeSeconds": 0, "AdFreeSeconds": 10})");
    }

    /// Returns how many completed levels the game is known to have stored before it died.
    int PlayUntilKilled() {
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

        Heartbeat last;
        const auto listen = [&] { return read(pipeEnds[0], &last, sizeof last) > 0; };
        for (int frames = random.Range(0, AnyOf(std::array{10, LongestLifeInFrames, LongestLifeInFrames}));
             frames > 0 && listen(); --frames) {
        }
        // Writing takes so small a share of the time that chance alone would never interrupt it.
        const Change aim = AnyOf(std::array{Change::None, Change::Any, Change::Coins});
        while (last.Coming < aim && listen()) {
        }
        // Either while that commit is under way, or just after it.
        if (random.Chance(0.5F)) {
            listen();
        }
        usleep(random.Range(0, LongestDelayMicroseconds));
        kill(child, SIGKILL);
        while (listen()) {
        }
        close(pipeEnds[0]);

        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The game died by itself";
        return last.StoredLevels;
    }

private:
    [[noreturn]] void PlayForever(int killer) {
        try {
            Launch();
            _committed.emplace(Prefs().All());
            engine::Engine::At(engine::Phase::Effects).Add({this, [this, killer] { Beat(killer); }});
            for (;;) {
                WinALevel();
                player->Pause();
                player->Resume();
            }
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
        }
        _exit(EXIT_FAILURE);
    }

    void Beat(int killer) {
        Heartbeat beat{_committed->GetInt("Brevanor.CompletedLevels")};
        if (Prefs().All() != _committed->All()) {
            const bool pays = Prefs().GetInt("Game.Currency") != _committed->GetInt("Game.Currency");
            beat.Coming = pays ? Change::Coins : Change::Any;
            _committed.emplace(Prefs().All());
        }
        if (write(killer, &beat, sizeof beat) < 0) {
            _exit(EXIT_FAILURE);
        }
    }

    std::optional<platform::Preferences> _committed;
};

TEST_F(KillTest, NoStoredLevelOrCoinIsLostAndNoWinIsPaidTwice) {
    ForEachRound(1, [this](int) {
        int levels = 0;
        for (int kills = 0; kills < KillsPerRound; ++kills) {
            levels = std::max(levels, PlayUntilKilled());
            LaunchToMenu();
            EXPECT_GE(LevelService::CompletedLevels(), levels);
            levels = LevelService::CompletedLevels();
            EXPECT_EQ(Contexts::sharedInstance().game.currency().Value, levels * CoinsPerWin);
            EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / "preferences.damaged-1.sqlite"));
            Kill();
        }
    });
}

} // namespace
} // namespace Tolvane
