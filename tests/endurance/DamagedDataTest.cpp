// Whatever is stored and whatever the server sends, the game starts and can be played.
#include "endurance/EnduranceTest.h"
#include "endurance/Rubbish.h"
#include "engine/core/Error.h"
#include "game/level/LevelFile.h"
#include "model/Contexts.h"
#include "model/config/ChallengeConfig.h"
#include "model/config/CurrencyConfig.h"
#include "rewards/gumball/GumballMachineFeature.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Tolvane {
namespace {

using namespace testing;
using platform::PreferenceValue;
namespace fs = std::filesystem;

/// Keys that the game reads, but that none of the sessions below asks for or writes.
constexpr std::array RareKeys{
    "Brevanor.HighScore",
    "Brevanor.HintActive0",
    "Tolvane.Firebase.TrackedAbTests",
    "Tolvane.Locale.SubRegion",
};

constexpr std::array RemotePrefixes{"App_",         "Brevanor_", "Challenge_", "Currency_", "DailyQuests_",
                                    "EventLevels_", "Idle_",     "Level_",     "Skin_",     "zembrik_exp_"};
constexpr std::string_view UnboundField = " could not be loaded from Firebase";

constexpr const char* FixtureLevel = "BrevanorLevels/Fixtures/TwoPins.json";
constexpr const char* Obstacles = R"({"Bombs": [{"Position": [-4, 9, 0], "Radius": 1}],
    "Rotators": [{"Position": [-2, 2, 0], "Radius": 2}], "Spikes": [{"Position": [0, -10, 0], "Bounds": [2, 2, 0]}]})";
constexpr std::array ExtremeNumbers{0.0, -1.0, 1e-30, 1e-3, 90.0, -9e3, 9e3, 2e9, 3e38, -3e38};

bool IsRefused(const LevelFile& file) {
    try {
        return !file.Parse();
    } catch (const engine::Error&) {
        return true;
    }
}

class DamagedDataTest : public EnduranceTest {
protected:
    DamagedDataTest() { options.FramesPerSecond = 30; }

    /// The first rounds give all keys the same value, so that each key meets each value. Later ones mix the
    /// values, and leave some keys alone.
    std::optional<PreferenceValue> HostileValue(int round) {
        if (round < std::ssize(HostileValues())) {
            return HostileValues()[round];
        }
        const float share = round % 2 == 0 ? 0.2F : 0.8F;
        return random.Chance(share) ? std::optional(AnyOf(HostileValues())) : std::nullopt;
    }

    /// A level won and another reached, with a visit to each feature's screen between them if asked.
    void PlayASession(bool throughEveryFeature = false) {
        Launch();
        WinALevel();
        ExpectEverythingInItsSense();
        for (const FeatureScreen& feature :
             throughEveryFeature ? FeatureScreens : std::span<const FeatureScreen>{}) {
            VisitAFeature(feature, 12);
        }
        ReachALevel();
        player->Pause();
        player->Resume();
        player->Frame();
        ExpectEverythingInItsSense();
        Quit();
    }

    /// What no value may bring about, though its type allows it: a count, a cost or a reward below 0, a
    /// factor below 1, a value past its most, a prize owed for a spin that never was, and a moment that no
    /// clock reaches.
    static void ExpectEverythingInItsSense() {
        Contexts& contexts = Contexts::sharedInstance();
        const GameContext& game = contexts.game;
        EXPECT_GE(game.currency().Value, 0);
        EXPECT_GE(game.hammer().Value, 0);
        EXPECT_GE(GumballSpins::SpinPrice(contexts), 0) << "a spin that pays";
        EXPECT_GE(contexts.config.currency().CurrencyMultiplier(), 1) << "a video that takes from a reward";
        if (game.hasLevelEndCurrency()) {
            EXPECT_GE(game.levelEndCurrency().Value, 0) << "a win that takes coins";
        }
        if (game.hasLife()) {
            // The store's video gives lives up to its own limit of 5 whatever the most.
            constexpr int StoreLimit = 5;
            EXPECT_THAT(game.life().Value,
                        AllOf(Ge(0), Le(std::max(contexts.config.challenge().MaxLifeAmount(), StoreLimit))));
        }
        if (game.hasGiftProgress()) {
            EXPECT_THAT(game.giftProgress().Value, AllOf(Ge(0), Le(100)));
        }
        if (game.hasStarAmount()) {
            EXPECT_THAT(game.starAmount().Value, AllOf(Ge(0), Le(game.starAmount().MaxValue)));
        }
        if (game.hasIdleStar()) {
            EXPECT_GE(game.idleStar().Value, 0);
        }
        EXPECT_THAT(GumballSpins::PendingSpin(game), testing::AnyOf("", "coins", "free", "rewarded"));
        const engine::DateTime lastDate = engine::DateTime::FromTicks(engine::DateTime::MaxTicks);
        for (const GameEntity area : game.GetGroup(GameMatcher::IdleCollectTime()).GetEntities()) {
            EXPECT_LT(area.idleCollectTime().Value, lastDate) << "an area that never pays again";
        }
        EXPECT_THAT(Reported("notifications", "schedule", {"due_utc"}), Each(Not(StartsWith("9999-"))));
    }

    /// The log names each remote field that the server leaves out, though not its record.
    std::vector<std::string> FieldsLeftOutBy(const nlohmann::json& served) {
        const LogWatch watch;
        options.Platform.DeveloperFeatures = {"debug", "events", "quests"};
        Serve(served);
        LaunchToMenu();
        Kill();
        std::vector<std::string> fields;
        for (std::string line : watch.Lines()) {
            if (const std::size_t end = line.find(UnboundField); end != std::string::npos) {
                line.front() = static_cast<char>(std::toupper(line.front()));
                fields.push_back(line.substr(0, end));
            }
        }
        return fields;
    }

    void Serve(const nlohmann::json& values) const {
        dataFolder.Write("remote-config.json",
                         values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }

    void Damage(const fs::path& name, bool truncates) {
        std::ifstream file(dataFolder.Path() / name, std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(file), {});
        dataFolder.Write(name, truncates ? bytes.substr(0, random.Range(0, static_cast<int>(bytes.size())))
                                         : Scrambled(bytes, random));
    }
};

TEST_F(DamagedDataTest, AnyValueUnderAnyStoredKey) {
    // Every key that the game asks for, with every feature on board, also those of a developer's start,
    // and in both modes of the island world. A player far enough in, with savings, reaches the keys that
    // only a feature's screens, purchases, challenges, buildings and chests read.
    platform::PreferenceKeys keys(RareKeys.begin(), RareKeys.end());
    options.Platform.DeveloperFeatures = {"debug", "events", "quests"};
    options.AssetFolders = {assets.Path()};
    platform::Preferences::NoteKeysAskedIn(&keys);
    for (const bool chests : {false, true}) {
        Configure("Idle Config",
                  fmt::format(R"({{"UseChestSystem": {}, "UpgradedIdleRequirement": 0}})", chests));
        stored = {{"Brevanor.CompletedLevels", std::int64_t{30}},
                  {"Brevanor.HighestLevel", std::int64_t{30}},
                  {"Game.Currency", std::int64_t{5000}},
                  {"Game.Hammer", std::int64_t{60}},
                  {"Idle.Stars", std::int64_t{300}}};
        PlayASession(true);
    }
    platform::Preferences::NoteKeysAskedIn(nullptr);
    for (const auto& [key, value] : std::exchange(stored, {})) {
        keys.insert(key);
    }
    EXPECT_THAT(keys,
                IsSupersetOf({"Brevanor.CompletedLevels", "Game.Currency", "Tolvane.Gdpr.Consent",
                              "GunballMachine.PendingSpin", "Idle.BoxCount", "Brevanor.Challenge.0.State"}));
    fmt::print("{} stored keys\n", keys.size());
    Configure("App Config", R"({"FirstAdFreeSeconds": 0, "AdFreeSeconds": 0, "EnableEcpmOffer": true})");
    Configure("Brevanor LevelConfig", R"({"MinLevelForAds": 0})");
    ForEachRound(3, [&](int round) {
        Configure("Idle Config", fmt::format(R"({{"UseChestSystem": {}}})", round % 2 == 1));
        for (const std::string& key : keys) {
            if (const std::optional<PreferenceValue> value = HostileValue(round)) {
                stored[key] = *value;
            }
        }
        PlayASession(true);
    });
}

TEST_F(DamagedDataTest, AnyValueUnderAnyRemoteKey) {
    UseDataFolder();
    nlohmann::json ones;
    for (const std::string& field : FieldsLeftOutBy({{"Unknown", 1}})) {
        for (const char* prefix : RemotePrefixes) {
            ones[prefix + field] = 1;
        }
    }
    ASSERT_TRUE(ones.contains("App_AdFreeSeconds"));
    ASSERT_THAT(FieldsLeftOutBy(ones), IsEmpty()) << "A record's prefix is missing from RemotePrefixes";

    ForEachRound(4, [&](int round) {
        nlohmann::json served = nlohmann::json::object();
        for (const auto& [key, one] : ones.items()) {
            if (const std::optional<PreferenceValue> value = HostileValue(round)) {
                served[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, *value);
            }
        }
        Serve(served);
        // Far enough in for ads, offers and the rating.
        dataFolder.Write("link.txt", fmt::format("https://localhost/?level={}", random.Range(0, 30)));
        PlayASession();
    });
}

TEST_F(DamagedDataTest, FilesThatAreTruncatedOrScrambled) {
    UseDataFolder();
    Serve({{"App_AdFreeSeconds", 60}});
    PlayASession();
    // The second start makes the good copy.
    LaunchToMenu();
    Quit();
    const TemporaryFolder intact;
    fs::copy(dataFolder.Path(), intact.Path());

    ForEachRound(3, [&](int round) {
        fs::copy(intact.Path(), dataFolder.Path());
        const bool truncates = round % 2 == 0;
        const bool sparesTheRest = round % 3 != 2;
        for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(intact.Path()), {})) {
            if (file.filename() == "preferences.sqlite" || !sparesTheRest) {
                Damage(file.filename(), truncates);
            }
        }
        PlayASession();
        // A scrambled value may pass for a sound one, but a file that was cut short must be noticed.
        if (truncates && sparesTheRest) {
            EXPECT_THAT(stored["Brevanor.CompletedLevels"], VariantWith<std::int64_t>(2));
        }
    });
}

TEST_F(DamagedDataTest, ALevelWithAnExtremeNumberIsRefusedOrPlays) {
    nlohmann::json sound = nlohmann::json::parse(std::ifstream(options.AssetFolders.front() / FixtureLevel));
    sound.update(nlohmann::json::parse(Obstacles));
    const nlohmann::json leaves = sound.flatten();
    assets.Write("BrevanorLevels/_names.json", R"({"LevelNames": ["Extreme"]})");

    ForEachRound(3, [&](int) {
        LevelFile file{"BrevanorLevels/Extreme.json"};
        do {
            nlohmann::json changed = leaves;
            for (nlohmann::json& leaf : changed) {
                if (leaf.is_number() && random.Chance(0.03F)) {
                    leaf = AnyOf(ExtremeNumbers);
                }
            }
            file.Json = changed.unflatten().dump();
        } while (IsRefused(file));
        SCOPED_TRACE(file.Json);
        assets.Write(file.Path, file.Json);
        LaunchToLevel();
        ASSERT_EQ(Contexts::sharedInstance().game.brevanorGlobalLevelData().Value->Bombs.size(), 1);
        player->Wait(1);
        for (const GameEntity pin :
             Contexts::sharedInstance().game.GetGroup(GameMatcher::BrevanorStickData()).GetEntities()) {
            player->TapAt(Drive::WindowPoint(pin.brevanorStickData().Value->Points.back()));
        }
        player->Wait(4);
    });
}

} // namespace
} // namespace Tolvane
