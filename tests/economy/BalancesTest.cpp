// Granting and spending, the flying icons and the counters.
#include "economy/Grants.h"
#include "economy/Payouts.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "levels/FlowTest.h"
#include "model/Systems.h"

#include <climits>

namespace Tolvane {
namespace {

using namespace testing;
using namespace GameContextCurrencyExtensions;
using namespace GameContextHammerExtensions;
using engine::Vec2;

// Grants and spends coins and hammers in a launched game, then checks the balances, the stored
// values, the counters' text, the receipts, the flying icons and the sounds. A test changes a
// balance, lets the player run for a while so that the game can react, and only then reads. Fly
// watches one flight from start to end and leaves the last icon position in lastSeen, which tells
// where the flight went. SoundCounter gathers sound requests, but counts them only when a test
// calls Take.
class SoundCounter : public ReactiveSystem<AudioEntity> {
public:
    explicit SoundCounter(Contexts& contexts) : ReactiveSystem(contexts, AudioMatcher::Audio().Added()) {}

    /// How many sounds were asked for since the last call.
    std::size_t Take() {
        Step();
        // Handing the count out also sets it back to 0, so an old number cannot turn up again when
        // a later step has no requests to execute.
        return std::exchange(_count, 0);
    }

private:
    void Execute(const Entities& requests) override { _count = requests.size(); }

    std::size_t _count = 0;
};

class BalancesTest : public FlowTest {
protected:
    static constexpr Vec2 Source{100, 100};

    /// Where the icons now in the air are.
    std::vector<Vec2> Icons() {
        std::vector<Vec2> icons;
        for (engine::Image* icon : player->Until("FlyingCurrency").GetComponentsInChildren<engine::Image>()) {
            icons.push_back(Drive::WindowRect(icon->gameObject()).Center());
        }
        return icons;
    }

    /// Runs a flight to its end, and tells how many icons were in the air at most.
    std::size_t Fly() {
        std::size_t most = 0;
        // The watch returns false each time, so RunUntil never stops early and uses its whole
        // limit of 2. That way icons which set off late are counted too.
        const auto watch = [&] {
            const std::vector<Vec2> icons = Icons();
            most = std::max(most, icons.size());
            // An empty frame keeps the old position. After the flight this is therefore where the
            // first icon was in the last frame that still had one, close to its goal.
            lastSeen = icons.empty() ? lastSeen : icons.front();
            return false;
        };
        player->RunUntil(watch, 2);
        // An icon still in the air here would mean that the peak and lastSeen belong to an
        // unfinished flight.
        EXPECT_THAT(Icons(), IsEmpty());
        return most;
    }

    Vec2 lastSeen{0};
};

TEST_F(BalancesTest, GrantsAddUpAndOnlyANetLossCountsAsSpent) {
    LaunchToLevel();
    CollectCurrency(Game(), 150);
    CollectCurrencyAt(Game(), Source, 50);
    CollectHammer(Game(), 9);
    player->Wait(0.1F);
    // No time passes between this spending and the grant after it, so they count as one change:
    // from 150 + 50 = 200 down to 130, which is 70 spent and not 100. The hammers go from 9 to 5,
    // so 4 are spent.
    Game().ReplaceCurrency(100);
    CollectCurrency(Game(), 30);
    Game().ReplaceHammer(5);
    player->Wait(0.1F);
    Quit();

    // The second launch has to read everything back from what the first run stored.
    LaunchToLevel();
    EXPECT_EQ(Game().currency().Value, 130);
    EXPECT_EQ(Game().hammer().Value, 5);
    EXPECT_EQ(Prefs().GetInt("Game.CurrencySpent"), 70);
    EXPECT_EQ(Prefs().GetInt("Game.HammerSpent"), 4);
}

TEST_F(BalancesTest, BalancesSaturate) {
    // Only 5 more coins fit, so the grant of 10 would overflow an int. The hammers reach the limit
    // with the first grant and are granted INT_MAX again on top of it.
    stored = {{"Game.Currency", std::int64_t{INT_MAX - 5}}, {"Game.Hammer", std::int64_t{1}}};
    LaunchToLevel();
    CollectCurrencyAt(Game(), Source, 10);
    CollectHammer(Game(), INT_MAX);
    CollectHammer(Game(), INT_MAX);
    player->Wait(2);
    EXPECT_EQ(Drive::TextOf("Coins"), std::to_string(INT_MAX));
    EXPECT_EQ(Game().hammer().Value, INT_MAX);

    Win();
    Quit();
    EXPECT_EQ(std::get<std::int64_t>(stored.at("Game.Currency")), INT_MAX);
}

TEST_F(BalancesTest, APayoutIsPaidOnceAndReportedOnceWithTheBalanceItComesTo) {
    stored = {{"Game.Currency", std::int64_t{INT_MAX - 5}}, {"Game.Hammer", std::int64_t{1}}};
    LaunchToLevel();
    // The receipt expected below names the full 10, although only 5 fit, next to the capped
    // balance.
    Payouts::Pay<Coins>(Game(), 10, {"test", "near_the_top"}, Source);
    EXPECT_GT(Fly(), 0U);
    Payouts::Pay<Hammers>(Game(), 3, {"test", "plain"});
    // Told only: another way pays it, by 7.
    Payouts::Report<Hammers>(Game(), 2, {"test", "told"}, 7);
    // Neither hammer call passes a source, so no icon may fly.
    EXPECT_EQ(Fly(), 0U);
    EXPECT_EQ(Game().currency().Value, INT_MAX);
    // 1 stored and 3 paid. The 2 that are only reported leave the balance alone.
    EXPECT_EQ(Game().hammer().Value, 4);
    EXPECT_THAT(Receipts(), ElementsAre(fmt::format("10 {} near_the_top SoftCurrency", INT_MAX),
                                        "3 4 plain hammer", "2 8 told hammer"));
}

TEST_F(BalancesTest, ADamagedStoredBalanceStartsAtNothingWithAMessageThatNamesIt) {
    // Each stored value with the balance it must load as: below zero, outside the range of int or
    // of another type gives 0, while both ends of the valid range are kept.
    const std::pair<platform::PreferenceValue, int> cases[] = {
        {std::int64_t{-5}, 0},
        {std::int64_t{INT_MIN}, 0},
        {std::int64_t{INT_MAX} + 1, 0},
        {std::int64_t{-4294967297}, 0},
        {std::string("many"), 0},
        {1.5, 0},
        {std::int64_t{INT_MAX}, INT_MAX},
        {std::int64_t{0}, 0},
    };
    for (const auto& [value, balance] : cases) {
        for (const char* key : {"Game.Currency", "Game.Hammer"}) {
            LogWatch watch;
            // Replaces the whole store, so the other balance has no stored value that could add a
            // warning of its own.
            stored = {{key, value}};
            LaunchToLevel();
            const bool isCoins = std::string_view(key) == "Game.Currency";
            EXPECT_EQ(isCoins ? Game().currency().Value : Game().hammer().Value, balance) << key;
            // A balance of 0 alone does not prove damage, since the last case stores a valid 0.
            // That one must load without a warning.
            const bool damaged = balance == 0 && value != platform::PreferenceValue(std::int64_t{0});
            EXPECT_EQ(std::ranges::count_if(watch.Lines(engine::LogLevel::Warn),
                                            [&](const std::string& line) {
                                                return line.find(fmt::format("stored balance {}", key)) !=
                                                       std::string::npos;
                                            }),
                      damaged ? 1 : 0)
                << key;
            Quit();
        }
    }
}

TEST_F(BalancesTest, AnIconACoinUpToTheLimitFliesToTheNewestCounterOfItsKind) {
    // With a limit of 8, grants of 3 and 1 fly one icon per coin, while the grant of 50 flies 8.
    Configure("Brevanor CurrencyConfig", R"({"FlyingMoneyParticles": 8})");
    LaunchToLevel();
    const auto missedBy = [this](const char* icon) {
        return glm::distance(lastSeen, Drive::WindowRect(player->Until(icon)).Center());
    };
    CollectCurrencyAt(Game(), Source, 3);
    EXPECT_EQ(Fly(), 3);
    EXPECT_LT(missedBy("Coins/Icon"), 40);
    CollectHammerAt(Game(), Source, 3);
    EXPECT_EQ(Fly(), 3);
    EXPECT_LT(missedBy("Hammers/Icon"), 40);

    assets.Write("templates/Purse.xml",
                 R"(<Rect extends="Rewards/CoinCounter" anchor="left" position="200 0"/>)");
    // From here on there are two coin counters, and the newer one must draw the icons. Once it is
    // hidden, they must go to the older one again.
    engine::GameObject& purse = engine::Instantiate("Purse", &player->Until("Brevanor GameUi").transform());
    CollectCurrencyAt(Game(), Source, 50);
    EXPECT_EQ(Fly(), 8);
    EXPECT_LT(missedBy("Purse/Icon"), 40);

    purse.SetActive(false);
    CollectCurrencyAt(Game(), Source, 1);
    EXPECT_EQ(Fly(), 1);
    EXPECT_LT(missedBy("Coins/Icon"), 40);
}

TEST_F(BalancesTest, IconsFromTheWorldStartWhereThePlayerSeesThatPoint) {
    LaunchToLevel();
    const engine::Vec3 source{4, -9, 0};
    CollectCurrencyAt(Game(), source, 1);
    // Stops at the first frame that has an icon, before it can travel far from its start.
    ASSERT_TRUE(player->RunUntil([this] { return !Icons().empty(); }, 1));
    EXPECT_LT(glm::distance(Icons().front(), Drive::WindowPoint(source)), 30);
}

TEST_F(BalancesTest, ACounterAlwaysEndsOnTheBalance) {
    LaunchToLevel();
    // Leaves the counter halfway: after 0.3 its number must lie strictly between the old and the
    // new balance, or the steps that follow would interrupt nothing.
    const auto interruptACount = [this] {
        const int before = Game().currency().Value;
        CollectCurrencyAt(Game(), Source, 100);
        player->Wait(0.3F);
        EXPECT_THAT(std::stoi(Drive::TextOf("Coins")), AllOf(Gt(before), Lt(before + 100)));
    };
    interruptACount();
    // The balance drops below the number on show while the counter is still counting up.
    Game().ReplaceCurrency(7);
    player->Wait(2);
    EXPECT_EQ(Drive::TextOf("Coins"), "7");

    interruptACount();
    engine::GameObject& counter = player->Until("Coins");
    // Hiding the counter breaks off its count. When shown again it must still arrive at 7 + 100 =
    // 107.
    counter.SetActive(false);
    counter.SetActive(true);
    player->Wait(2);
    EXPECT_EQ(Drive::TextOf("Coins"), "107");
}

TEST_F(BalancesTest, ACounterChimesForAGainOnly) {
    stored["Game.Currency"] = std::int64_t{50};
    LaunchToLevel();
    // Created after the launch, so that sounds from the start of the game are not counted.
    SoundCounter chimes(Contexts::sharedInstance());

    Game().ReplaceCurrency(20);
    player->Wait(1);
    EXPECT_EQ(chimes.Take(), 0);
    // A grant without a source chimes once, whatever its size. The one with a source, further
    // down, chimes 5 to 14 times for the same 500 coins.
    CollectCurrency(Game(), 500);
    player->Wait(1);
    EXPECT_EQ(chimes.Take(), 1);
    CollectCurrencyAt(Game(), Source, 500);
    player->Wait(2);
    EXPECT_THAT(chimes.Take(), AllOf(Gt(4), Lt(15)));
}

} // namespace
} // namespace Tolvane
