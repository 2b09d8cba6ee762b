// The preferences on a real disk: kills, damage and a disk that is full.
#include "platform/Preferences.h"

#include "platform/DataFolder.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Stores values through one Preferences object and, but for the range check, reads them back
// through another on the same folder, so only what reached the disk counts. In between, the tests
// kill a writing child process, overwrite the file or stop files from growing. Play makes the
// short runs that the damage and full-disk tests build on.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

class PreferencesTest : public testing::Test {
protected:
    /// One clean run of the game that stores a level.
    void Play(int level) {
        Preferences preferences(Folder);
        preferences.SetInt("Level", level);
        preferences.Sync();
    }

    TemporaryFolder Temporary;
    // The name holds characters with a meaning in URIs, so a path put into one unescaped would
    // lead elsewhere.
    DataFolder Folder{Temporary.Path() / "odd ?name#%"};
    const fs::path File = Folder.File("preferences.sqlite");
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossRuns) {
    const std::string hostileKey = "'; DROP TABLE preferences; --";
    // Four bytes: two for the letter in UTF-8, a zero byte and the mark. Without the length the
    // string would end at the zero.
    const std::string text("Ж\0!", 4);
    {
        Preferences preferences(Folder);
        preferences.SetInt(hostileKey, -7);
        preferences.SetFloat("Whole", 2);
        preferences.SetString("Digits", "12");
        preferences.SetString("Text", text);
        preferences.SetInt("Deleted", 1);
        preferences.Commit();
        preferences.DeleteKey("Deleted");
        preferences.Commit();
        // Must be missing from All() below, as destroying the object does not commit.
        preferences.SetInt("Uncommitted", 1);
    }
    Preferences preferences(Folder);
    EXPECT_EQ(
        preferences.All(),
        (PreferenceValues{{hostileKey, std::int64_t{-7}}, {"Whole", 2.0}, {"Digits", "12"}, {"Text", text}}));
    EXPECT_EQ(preferences.GetInt("Digits", 5), 5);
    EXPECT_EQ(preferences.GetInt("Whole", 5), 5);
    EXPECT_EQ(preferences.GetString("Whole", "none"), "none");

    preferences.DeleteAll();
    preferences.Commit();
    EXPECT_THAT(Preferences(Folder).All(), testing::IsEmpty());
}

TEST_F(PreferencesTest, NumbersOutOfRangeReadAsTheFallback) {
    const Preferences preferences({{"Int", std::int64_t{1} << 40}, {"Float", 1e300}});
    EXPECT_EQ(preferences.GetInt("Int", 3), 3);
    EXPECT_EQ(preferences.GetFloat("Float", 3), 3);
}

TEST_F(PreferencesTest, AKillLeavesEachFrameWholeOrAbsent) {
    constexpr int Keys = 40;
    int lastFrame = 0;
    for (int round = 0; round < 20; ++round) {
        int committed[2];
        ASSERT_EQ(pipe(committed), 0);
        const pid_t game = fork();
        if (game == 0) {
            Preferences preferences(Folder);
            for (int frame = lastFrame + 1;; ++frame) {
                for (int key = 0; key < Keys; ++key) {
                    // All keys carry the same frame number, so a half-stored frame shows as keys
                    // that disagree. The padding makes a frame about 12 kB (40 times 300 bytes),
                    // and std::stoi stops at the first space when reading the number back.
                    preferences.SetString(std::to_string(key), std::to_string(frame) + std::string(300, ' '));
                }
                frame % 16 == 0 ? preferences.Sync() : preferences.Commit();
                if (write(committed[1], &frame, sizeof frame) < 0) {
                    _exit(1);
                }
            }
        }
        // With the parent's write end still open, the draining loop after the kill would wait for
        // ever instead of meeting the end of the pipe.
        close(committed[1]);
        int promised = 0;
        ASSERT_GT(read(committed[0], &promised, sizeof promised), 0);
        usleep(static_cast<useconds_t>(round * 337));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        while (read(committed[0], &promised, sizeof promised) > 0) {
        }
        close(committed[0]);

        const Preferences preferences(Folder);
        lastFrame = std::stoi(preferences.GetString("0"));
        // The kill can fall between a commit and its report: frame 17 may be stored while 16 is
        // the last number in the pipe. A lower number than promised would be a lost commit.
        EXPECT_GE(lastFrame, promised);
        for (int key = 0; key < Keys; ++key) {
            ASSERT_EQ(std::stoi(preferences.GetString(std::to_string(key))), lastFrame);
        }
    }
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheLastGoodCopyServes) {
    Play(4);
    Play(5);
    const std::string sound = ReadFile(File);
    // Wrong content, an empty file, a cut one, and one whose length and first 4096 bytes are
    // right. The subtraction needs a stored file of at least 4096 bytes, or it wraps.
    const std::string damages[] = {"This is not a database at all.", "", sound.substr(0, 5000),
                                   sound.substr(0, 4096) + std::string(sound.size() - 4096, 'x')};
    for (const std::string& damage : damages) {
        std::ofstream(File, std::ios::binary) << damage;
        // The good copy is one run behind, hence 4 and not 5.
        EXPECT_EQ(Preferences(Folder).GetInt("Level"), 4);
    }
    for (size_t i = 0; i < std::size(damages); ++i) {
        EXPECT_EQ(ReadFile(Folder.File("preferences.damaged-" + std::to_string(i + 1) + ".sqlite")),
                  damages[i]);
    }

    Play(6);
    EXPECT_EQ(Preferences(Folder).GetInt("Level"), 6);
}

TEST_F(PreferencesTest, DamageWithoutAGoodCopyStartsAfresh) {
    std::ofstream(File) << "This is not a database at all.";
    Play(1);
    EXPECT_EQ(Preferences(Folder).GetInt("Level"), 1);
}

/// While it lives no file can grow, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit none{0, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _before;
    // Runs before the constructor's body, so the signal is already ignored when the limit drops to
    // zero. Otherwise the first refused write would end the process; now it fails with an error.
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(PreferencesTest, WhatAFullDiskRefusedIsSavedOnceThereIsRoom) {
    const LogWatch log;
    {
        Preferences preferences(Folder);
        {
            const FullDisk full;
            preferences.SetInt("Level", 8);
            preferences.Commit();
        }
        // Only Coins changes here, yet this commit must also bring the refused Level to the disk.
        preferences.SetInt("Coins", 30);
        preferences.Commit();
    }
    EXPECT_EQ(Preferences(Folder).GetInt("Level"), 8);
    EXPECT_THAT(log.Lines(engine::LogLevel::Error),
                testing::ElementsAre(testing::StartsWith("Cannot write")));
}

TEST_F(PreferencesTest, AStartOnAFullDiskStillFindsTheProgress) {
    Play(4);
    int level = 0;
    {
        const FullDisk full;
        level = Preferences(Folder).GetInt("Level");
        Play(5);
    }
    EXPECT_EQ(level, 4);
    EXPECT_EQ(Preferences(Folder).GetInt("Level"), 4);
}

} // namespace
} // namespace platform
