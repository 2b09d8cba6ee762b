// Loading the configuration records, and binding them to remote values.
#include "app/Version.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "model/config/AppConfig.h"
#include "model/config/BrevanorConfig.h"
#include "model/config/CurrencyConfig.h"
#include "model/config/LevelConfig.h"
#include "model/config/SceneConfig.h"
#include "model/config/ServiceConfig.h"
#include "model/records/ConfigLoaders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Tolvane {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

// Works on the shared contexts, because a record such as ScriptableBrevanorConfig is created alone
// and its Update takes no context to read remote values from.
class RecordsTest : public testing::Test {
protected:
    RecordsTest() {
        // Added before the loader runs, so messages from loading are gathered too. The sink does
        // not look at the level, so errors may also hold milder messages.
        engine::LogSinks().Add(
            {listener, [this](const engine::LogRecord& record) { errors.emplace_back(record.Message); }});
        InitAppConfigLoader::Initialize(contexts.config);
    }
    // Runs before the members are destroyed, so a message logged while the run ends still finds
    // the list alive.
    ~RecordsTest() override { engine::EndRun(); }

    // Replaces the whole set of remote values and lets the record read it. Errors from earlier
    // updates are dropped first, so a test sees only those of its latest call.
    void Update(IRemoteConfig& record, const platform::ConfigValues& values) {
        errors.clear();
        contexts.config.ReplaceRemoteConfig(values);
        record.Update();
    }

    Contexts& contexts = Contexts::sharedInstance();
    engine::Tracked listener;
    std::vector<std::string> errors;
};

TEST_F(RecordsTest, TheShippedRecordsLoadAndContactNobody) {
    InitServiceConfigLoader::Initialize(contexts);
    InitSceneConfigSystem(contexts).Initialize();

    const IAppConfig& app = contexts.config.app();
    EXPECT_EQ(app.ReferenceResolution(), engine::Vec2(1080, 1920));
    EXPECT_FALSE(app.UseReachability());
    // Both version bounds fall back to the running build, so the shipped record asks nobody to
    // update.
    EXPECT_EQ(app.LatestAppVersion(), BuildVersion());
    EXPECT_EQ(app.MinimumAppVersion(), BuildVersion());
    EXPECT_EQ(app.ReachabilityHost() + app.GdprDeleteDataUrl() + app.GdprDeleteDataKey() +
                  app.LtvPredictionUrlPattern(),
              "");
    const IServiceConfig& service = contexts.config.service();
    EXPECT_EQ(service.MaxSdkKey() + service.AdjustAppToken() + service.XpromoClickUrl(), "");
    EXPECT_EQ(service.BannerPosition(), BannerPosition::Bottom);
    // Equal indexes are allowed and mean a range of one scene.
    EXPECT_LE(contexts.config.scene().StartIndex(), contexts.config.scene().EndIndex());
    EXPECT_FALSE(
        engine::Resources::Current().Require<ScriptableBrevanorConfig>("Brevanor Config")->UsePhysics2d());
}

TEST_F(RecordsTest, RemoteValuesConvertByTheFieldsType) {
    IAppConfig& app = contexts.config.app();
    // Taken from the loaded record, so the test does not depend on the designer's number.
    const int frameRate = app.TargetFrameRate();
    // Truth values are accepted as a word in mixed case or as a digit. 4294967297 is 2^32 + 1,
    // which leaves 1 in the low 32 bits. An empty text is a value in its own right and replaces
    // the version.
    Update(app, {{"App_UseReachability", {"True"}},
                 {"App_ConsentAlertShowPreConsent", {"0"}},
                 {"App_AdFreeSeconds", {"4294967297"}},
                 {"App_AdFreeSkips", {"-1"}},
                 {"App_EcpmThreshold", {"0.35"}},
                 {"App_LatestAppVersion", {""}},
                 {"App_TargetFrameRate", {"7"}}});

    EXPECT_TRUE(app.UseReachability());
    EXPECT_FALSE(app.ConsentAlertShowPreConsent());
    EXPECT_EQ(app.AdFreeSeconds(), 1) << "only the low 32 bits count";
    EXPECT_EQ(app.AdFreeSkips(), -1);
    EXPECT_EQ(app.EcpmThreshold(), 0.35f);
    EXPECT_EQ(app.LatestAppVersion(), "");
    EXPECT_EQ(app.TargetFrameRate(), frameRate) << "only the designer sets it";
}

TEST_F(RecordsTest, AnUnreadableValueKeepsTheLastGoodOneAndSparesTheOthers) {
    IAppConfig& app = contexts.config.app();
    // Sets good values that differ from what the bad ones could turn into, such as 40 against 1
    // for a truncated "1.5".
    Update(app,
           {{"App_UseReachability", {"true"}}, {"App_AdFreeSeconds", {"40"}}, {"App_EcpmThreshold", {"2"}}});
    // Three values fail, each for its own type: no truth value, a fraction for a whole number, and
    // 1e99, which lies beyond the float range of about 3.4e38. The skips between them must still
    // be taken.
    Update(app, {{"App_UseReachability", {"abc"}},
                 {"App_AdFreeSeconds", {"1.5"}},
                 {"App_AdFreeSkips", {"9"}},
                 {"App_EcpmThreshold", {"1e99"}}});

    EXPECT_TRUE(app.UseReachability());
    EXPECT_EQ(app.AdFreeSeconds(), 40);
    EXPECT_EQ(app.EcpmThreshold(), 2);
    EXPECT_EQ(app.AdFreeSkips(), 9);
    // A failed field is reported twice: once by its field name, as for a missing key, and once
    // with the key and the text that could not be read.
    EXPECT_THAT(errors, Contains("adFreeSeconds could not be loaded from Firebase. Did you update "
                                 "RemoteConfig in the Firebase dashboard?"));
    EXPECT_THAT(errors, testing::Not(Contains(StartsWith("adFreeSkips "))));
    EXPECT_THAT(errors, testing::IsSupersetOf(
                            {R"(The remote value App_UseReachability is "abc", which is no truth value)",
                             R"(The remote value App_AdFreeSeconds is "1.5", which is no whole number)",
                             R"(The remote value App_EcpmThreshold is "1e99", which is no number)"}));
}

// The counts equal the number of fields bound to a remote key, so binding a new field to one of
// these records changes its number here. A new first or last field changes the names as well.
TEST_F(RecordsTest, EachAbsentKeyLogsOneErrorInFieldOrder) {
    ScriptableBrevanorConfig game;
    PrefabLevelConfig level;
    const struct {
        // Refers to the records above, which therefore have to outlive the table.
        IRemoteConfig& Record;
        std::size_t Keys;
        const char* First;
        const char* Last;
    } cases[] = {{contexts.config.app(), 26, "useReachability ", "top10PercentInterstitial "},
                 {game, 49, "enableHammer ", "enableNewCurrencyReward "},
                 {level, 9, "onlyNativeRatePopup ", "harderLevelChallengeRequirement "}};
    for (const auto& each : cases) {
        // The set holds one key that no record knows, so it is not empty and yet every bound field
        // misses its value.
        Update(each.Record, {{"Unrelated", {"1"}}});
        // Has to stop the test on a mismatch, since front and back are undefined on an empty list.
        ASSERT_THAT(errors, SizeIs(each.Keys));
        // The expected names end in a blank, so a longer field name with the same beginning does
        // not match.
        EXPECT_THAT(errors.front(), StartsWith(each.First));
        EXPECT_THAT(errors.back(), StartsWith(each.Last));
    }
}

/// A remote value of a type that the field takes, but out of its sense.
struct SenseCase {
    // The part before the underscore picks the record: "Currency_" goes to the coins, all else to
    // the game.
    const char* Key;
    const char* Value;
    /// What the field holds after the update, the designer's value being 7.
    int After;

    // GoogleTest finds this by its name and prints a failing case as key=value instead of raw
    // bytes.
    friend void PrintTo(const SenseCase& test, std::ostream* out) { *out << test.Key << "=" << test.Value; }
};

class RemoteSenseTest : public RecordsTest, public testing::WithParamInterface<SenseCase> {};

TEST_P(RemoteSenseTest, ACostBelowZeroOrAFactorBelowOneKeepsTheDesignersValue) {
    const SenseCase& test = GetParam();
    ScriptableBrevanorConfig game;
    PrefabCurrencyConfig coins;
    const engine::Data designed = engine::Data::FromJson(
        R"({"GumballMachineCost": 7, "GumballMachineCostIncrease": 7, "StarLevelRewardCoinsMin": 7})",
        "game");
    // Gives the tested fields the designer's value of 7 before the remote update, so a refused
    // value is seen as an unchanged 7.
    engine::ReadField(engine::Field(designed), game);
    engine::ReadField(engine::Field(engine::Data::FromJson(R"({"CurrencyMultiplier": 7})", "coins")), coins);
    const std::string key = test.Key;
    // The cast gives both branches one type, as the two record classes do not convert to each
    // other.
    IRemoteConfig& record = key.starts_with("Currency_") ? static_cast<IRemoteConfig&>(coins) : game;
    Update(record, {{key, {test.Value}}});

    // A case with a new key needs an entry here, or at() throws.
    const std::map<std::string, int> fields{
        {"Brevanor_GumballMachineCost", game.GumballMachineCost()},
        {"Brevanor_GumballMachineCostIncrease", game.GumballMachineCostIncrease()},
        {"Brevanor_StarLevelRewardCoinsMin", game.StarLevelRewardCoinsMin()},
        {"Currency_CurrencyMultiplier", coins.CurrencyMultiplier()}};
    EXPECT_EQ(fields.at(key), test.After);
    // Works because no case sends 7 itself; an accepted 7 would be mistaken for a refusal.
    const bool refused = test.After == 7;
    // Keys absent from the update log errors too, so only lines about this key are counted. The "
    // is " after it keeps GumballMachineCost from matching GumballMachineCostIncrease.
    EXPECT_EQ(std::ranges::count_if(errors,
                                    [&](const std::string& line) {
                                        return line.starts_with("The remote value " + key + " is ");
                                    }),
              refused ? 1 : 0);
}

// The accepted cases sit on the limits: a cost may be 0, while a multiplier starts at 1, so its 0
// is refused.
INSTANTIATE_TEST_SUITE_P(Cases, RemoteSenseTest,
                         testing::Values(SenseCase{"Brevanor_GumballMachineCost", "-500", 7},
                                         // Its low 32 bits would be -500 too.
                                         SenseCase{"Brevanor_GumballMachineCost", "4294966796", 7},
                                         SenseCase{"Brevanor_GumballMachineCost", "0", 0},
                                         SenseCase{"Brevanor_GumballMachineCostIncrease", "-1", 7},
                                         SenseCase{"Brevanor_StarLevelRewardCoinsMin", "-100", 7},
                                         SenseCase{"Currency_CurrencyMultiplier", "0", 7},
                                         SenseCase{"Currency_CurrencyMultiplier", "-5", 7},
                                         SenseCase{"Currency_CurrencyMultiplier", "1", 1},
                                         SenseCase{"Currency_CurrencyMultiplier", "3", 3}));

// A designed value has no earlier one to fall back on, so it is raised to its lowest allowed value
// instead of being refused: -100 and -50 become 0, and the multiplier 0 becomes 1.
TEST_F(RecordsTest, ADesignedRewardBelowZeroIsReadAsZeroAndNamed) {
    PrefabCurrencyConfig coins;
    engine::ReadField(engine::Field(engine::Data::FromJson(
                          R"({"CurrencyFromLevelCompleteMin": -100, "CurrencyFromLevelCompleteMax": -50,
                              "CurrencyMultiplier": 0})",
                          "config/Brevanor CurrencyConfig.json")),
                      coins);
    EXPECT_EQ(coins.CurrencyFromLevelCompleteMin(), 0);
    EXPECT_EQ(coins.CurrencyFromLevelCompleteMax(), 0);
    EXPECT_EQ(coins.CurrencyMultiplier(), 1);
    // One message has to hold both the file and the field with its value, so that the designer can
    // find the entry.
    EXPECT_THAT(errors, Contains(AllOf(HasSubstr("Brevanor CurrencyConfig.json"),
                                       HasSubstr("CurrencyFromLevelCompleteMin is -100"))));
    EXPECT_THAT(errors, Contains(HasSubstr("CurrencyFromLevelCompleteMax is -50")));
}

} // namespace
} // namespace Tolvane
