// Collection quests: their sequence, rewards, cooldowns and what is stored of them.
#include "app/ZembrikSecurity.h"
#include "economy/Grants.h"
#include "quests/QuestService.h"
#include "quests/QuestTest.h"
#include "quests/QuestUserDataSystem.h"
#include "quests/RemoteQuestData.h"

namespace Tolvane {
namespace {

using namespace testing;

// Runs collection quests through the service and the frame loop, and checks the quest entities,
// the stored keys, the planned reminder and the log. A collection is played in order: a quest
// gains progress, is claimed, cools down, and gives way to the next; once the sequence is passed,
// quests are drawn. Changes made directly on the game take effect in the next frame, so tests run
// a frame before reading them. The last test leaves the game out and checks how remote quest data
// is decrypted and refused.
class QuestsTest : public QuestTest {
protected:
    QuestsTest() {
        Configure("Brevanor Config", R"({"QuestsEnabled": true, "QuestUnlockLevel": 1})");
        // The first collection has two quests, enough to see one follow the other and then a draw.
        // The second has a single quest, so its sequence is passed as soon as that quest is.
        Configure("Brevanor QuestConfig", R"({"Quests": {"Collections": [
            {"CollectionQuestTimer": 60, "Quests": [
                {"Type": {"Value": "PinsPulled"}, "Goal": 2, "Reward": 10},
                {"Type": {"Value": "CompleteLevels"}, "Goal": 1, "Reward": 20}]},
            {"CollectionQuestTimer": 120, "Quests": [
                {"Type": {"Value": "BallsCollected"}, "Goal": 5, "Reward": 30}]}]}})");
    }

    /// As the quest row pays a finished quest: the cooldown starts, the quest completes, the coins come.
    static void Claim(int collection, double seconds) {
        // The cooldown comes from the caller and not from the collection's timer, so a test can
        // choose a short one, or 0 for none.
        const GameEntity quest = QuestOf(collection);
        QuestService::CompleteQuest(Shared(), quest, seconds);
        GameContextCurrencyExtensions::CollectCurrency(Game(), quest.questData().Reward);
    }

    static std::string Quest(int collection) {
        const GameEntity quest = QuestOf(collection);
        const QuestDataComponent& data = quest.questData();
        // Gives for example "0 PinsPulled 3/2 completed cooling": the quest's index, its type,
        // progress over goal, and the flags that are set. A quest that is ready after its cooldown
        // keeps "completed" and loses "cooling".
        return fmt::format("{} {} {}/{}{}{}", data.GoalIndex, data.Type.Value, data.CurrentAmount,
                           data.GoalAmount, quest.isQuestCompleted() ? " completed" : "",
                           quest.hasQuestCooldown() ? " cooling" : "");
    }
};

TEST_F(QuestsTest, ASequenceIsPlayedThroughItsRewardsAndCooldowns) {
    LaunchToLevel();
    EXPECT_EQ(Quest(0), "0 PinsPulled 0/2");
    EXPECT_EQ(Quest(1), "0 BallsCollected 0/5");
    EXPECT_EQ(Game().totalQuestsCompleted().PreviouslyCompleted, 0);
    EXPECT_EQ(Stored("Brevanor.Quests.TotalQuestCompleted"), "0");

    // Progress of 3 against a goal of 2 is kept as 3 and does not complete the quest; completion
    // comes with the claim further down.
    QuestService::UpdateQuestProgression(Shared(), "PinsPulled", 3);
    player->Frame();
    EXPECT_EQ(Quest(0), "0 PinsPulled 3/2") << "progress runs past the goal";
    EXPECT_EQ(Stored("Quests.Info.0.0.0.CurrentAmount"), "3");

    const int coins = Game().currency().Value;
    Claim(0, 60);
    player->Frame();
    EXPECT_EQ(Game().currency().Value, coins + 10);
    EXPECT_EQ(Quest(0), "0 PinsPulled 3/2 completed cooling");
    EXPECT_EQ(Stored("Quests.Info.0.0.Completed"), "1");
    // What is stored is the moment at which the cooldown ends, not the seconds left: 60 s after
    // the present time of the player's clock.
    EXPECT_EQ(Stored("Quests.Info.0.UnlockTime"), player->UtcNow().AddSeconds(60).ToString());
    // Other features plan reminders of their own.
    EXPECT_THAT(Reported("notifications", "schedule", {"id", "due_utc"}),
                Contains(StartsWith("170 ")).Times(1));
    // The reminder is due at the same moment as the stored unlock time.
    EXPECT_THAT(Reported("notifications", "schedule", {"id", "due_utc"}),
                Contains(fmt::format("170 {}", player->UtcNow().AddSeconds(60).ToString())));
    EXPECT_EQ(Game().totalQuestsCompleted().Value, 1);

    // A win during the cooldown leaves the quest where it is.
    Win();
    EXPECT_EQ(Quest(0), "0 PinsPulled 3/2 completed cooling");
    GoOn();
    // One second more than the cooldown of 60 s, so that it has surely run out.
    Play("wait 61");
    EXPECT_EQ(Quest(0), "0 PinsPulled 3/2 completed") << "ready, and waiting for the next normal win";
    Win();
    // The win that moves the collection on does not count for the quest it brings: CompleteLevels
    // still stands at 0/1.
    EXPECT_EQ(Quest(0), "1 CompleteLevels 0/1");
    EXPECT_EQ(Stored("Quillmere.QuestForCollection0"), "1");
    EXPECT_EQ(Stored("Quests.Info.0.1.Completed"), "0");

    // The last quest passed, the collection draws its quests from then on.
    Claim(0, 0);
    player->Frame();
    EXPECT_FALSE(QuestOf(0).hasQuestCooldown()) << "no timer, no cooldown";
    GoOn();
    Win();
    EXPECT_TRUE(QuestOf(0).isQuestSequenceCompleted());
    EXPECT_EQ(Stored("Quests.Info.0.0.SequenceCompleted"), "1");
    EXPECT_FALSE(QuestOf(0).isQuestCompleted());
    // The draw may give either quest, so its index is read here and then compared with the stored
    // one, and again after a restart.
    const int drawn = QuestOf(0).questData().GoalIndex;
    EXPECT_EQ(Stored("Quillmere.QuestForCollection0"), std::to_string(drawn));

    Quit();
    LaunchToMenu();
    EXPECT_TRUE(QuestOf(0).isQuestSequenceCompleted());
    EXPECT_EQ(QuestOf(0).questData().GoalIndex, drawn);
    EXPECT_EQ(Game().totalQuestsCompleted().Value, 0) << "the count starts afresh at each start";
}

TEST_F(QuestsTest, ACooldownEndingOnTheWinPopupMovesTheQuestOnAtOnce) {
    LaunchToLevel();
    // The win comes first, so that the popup is already open when the cooldown of 2 s ends within
    // the wait of 3 s. In the test above the cooldown ended away from the popup, and the quest
    // waited for the next win.
    Win();
    Claim(1, 2);
    player->Frame();
    EXPECT_TRUE(QuestOf(1).hasQuestCooldown());
    Play("wait 3");
    // The collection has one quest, so the sequence is passed and the draw finds that quest again.
    EXPECT_EQ(Quest(1), "0 BallsCollected 0/5");
    EXPECT_TRUE(QuestOf(1).isQuestSequenceCompleted());
}

TEST_F(QuestsTest, AQuestAskedForAgainIsNotRestoredAsCompleted) {
    // An earlier pass through the collection left the second quest's flag behind.
    stored["Quests.Info.0.1.Completed"] = std::int64_t{1};
    LaunchToLevel();
    // A skipped quest gives way to the next one within a frame, without progress, claim or
    // cooldown.
    QuestOf(0).isQuestSkipped(true);
    player->Frame();
    EXPECT_EQ(Quest(0), "1 CompleteLevels 0/1");
    // Asking for the quest has to overwrite the old flag; a 1 left in storage would make the
    // restart below take the quest for completed.
    EXPECT_EQ(Stored("Quests.Info.0.1.Completed"), "0");
    Quit();
    LaunchToMenu();
    EXPECT_EQ(Quest(0), "1 CompleteLevels 0/1") << "not completed, and so not unpaid";
}

TEST_F(QuestsTest, ADrawEndsWhenEveryTypeIsTaken) {
    Configure("Brevanor QuestConfig", R"({"Quests": {"Collections": [
        {"CollectionQuestTimer": 0, "Quests": [{"Type": {"Value": "PinsPulled"}, "Goal": 1, "Reward": 1}]},
        {"CollectionQuestTimer": 0, "Quests": [{"Type": {"Value": "PinsPulled"}, "Goal": 1, "Reward": 1},
                                                {"Type": {"Value": "PinsPulled"}, "Goal": 2, "Reward": 1}]}]}})");
    LaunchToLevel();
    const std::vector<GameEntity> quests = Game().GetGroup(GameMatcher::QuestData()).GetEntities();
    const QuestCollection& collection = Shared().config.quest().QuestData().Collections[1];
    // Every quest here has the type PinsPulled, which the first collection's quest already holds.
    // A draw that went on until it met an unused type would not end, so it has to settle for index
    // 0 or 1.
    const int index = QuestService::GetRandomIndex(collection, quests);
    EXPECT_THAT(index, AnyOf(0, 1));
    QuestOf(1).isQuestSequenceCompleted(true);
    // The same draw again, this time made by the game: with the sequence passed, skipping the
    // quest asks for a drawn one.
    QuestOf(1).isQuestSkipped(true);
    player->Frame();
    EXPECT_EQ(QuestOf(1).questData().Type.Value, "PinsPulled");
}

TEST_F(QuestsTest, DamagedStoredQuestsStartAgainAndTheGamePlays) {
    // 99 and -3 lie past either end of collections that hold one quest each, so both have to fall
    // back to index 0.
    stored["Quillmere.QuestForCollection0"] = std::int64_t{99};
    stored["Quillmere.QuestForCollection1"] = std::int64_t{-3};
    stored["Quests.Info.0.UnlockTime"] = std::string("not a moment");
    stored["Brevanor.Quests.TotalQuestCompleted"] = std::string("many");
    Configure("Brevanor QuestConfig", R"({"Quests": {"Collections": [
        {"CollectionQuestTimer": 0, "Quests": [{"Type": {"Value": "LargeBalls"}, "Goal": 2, "Reward": 1}]},
        {"CollectionQuestTimer": 0, "Quests": [{"Type": {"Value": "BallsCollected"}, "Goal": 5, "Reward": 1}]}]}})");
    LaunchToLevel();
    EXPECT_EQ(Quest(0), "0 LargeBalls 0/2");
    EXPECT_EQ(Quest(1), "0 BallsCollected 0/5");
    EXPECT_THAT(log.Lines(engine::LogLevel::Warn), Contains(HasSubstr("stored quest 99 of collection 0")));
    // No mapping describes the type, so the quest has no text and no icon.
    EXPECT_EQ(QuestOf(0).questData().Description, "");
    EXPECT_EQ(QuestOf(0).questData().Icon, nullptr);
    Win();
}

TEST_F(QuestsTest, DamagedRemoteQuestsLeaveNoQuestsAndTheGamePlays) {
    UseDataFolder();
    dataFolder.Write("remote-config.json", R"({"Brevanor_QuestDataJSON": "bm90IHF1ZXN0cw=="})");
    LaunchToLevel();
    EXPECT_THAT(log.Lines(engine::LogLevel::Error), Contains(HasSubstr("RemoteSettings parse error : ")));
    // The parse error is expected and has just been checked, so it is taken from the log.
    log.TakeUnhandledErrors();
    EXPECT_TRUE(Game().GetGroup(GameMatcher::QuestData()).GetEntities().empty());
    // With no quest entities, both progress and wins must find nothing to update and carry on.
    QuestService::UpdateQuestProgression(Shared(), "PinsPulled", 1);
    Win();
    GoOn();
    Win();
}

TEST(RemoteQuestsTest, DecryptIntoCollectionsOrThrow) {
    const std::string key = "K7q2Zt9LmW4xB8vR1nC6pD3sF5hJ0gYa";
    const std::string plain = R"({"items": [{"CollectionQuestTimer": 30, "Quests": [
        {"Type": {"Value": "EarnCoins"}, "Goal": 100, "Reward": 15, "Amount": 4}]}]})";
    // The text is encrypted here and decrypted with the same key, so the test needs no stored
    // ciphertext.
    const std::vector<QuestCollection> collections =
        DecryptQuestCollections(ZembrikSecurity::EncryptStringAES(plain, key), key);
    ASSERT_EQ(collections.size(), 1);
    EXPECT_EQ(collections[0].CollectionQuestTimer, 30);
    ASSERT_EQ(collections[0].Quests.size(), 1);
    EXPECT_EQ(collections[0].Quests[0].Type.Value, "EarnCoins");
    EXPECT_EQ(collections[0].Quests[0].Amount, 4);

    const std::string other = "A1b2C3d4E5f6G7h8J9k0L1m2N3p4Q5r6";
    // Builds a payload that is encrypted with the right key and well formed but for the numbers
    // passed in, so a refusal is due to those numbers.
    const auto quest = [&](std::string_view numbers) {
        return ZembrikSecurity::EncryptStringAES(
            fmt::format(R"({{"items": [{{"Quests": [{{"Type": {{"Value": "EarnCoins"}}, {}}}]}}]}})",
                        numbers),
            key);
    };
    const auto rest = [&](std::string_view seconds) {
        return ZembrikSecurity::EncryptStringAES(
            fmt::format(R"({{"items": [{{"CollectionQuestTimer": {}, "Quests": []}}]}})", seconds), key);
    };
    // A goal of nothing would pay at once and again, and a reward below 0 would take coins away.
    for (const std::string& damaged :
         {ZembrikSecurity::EncryptStringAES(plain, other), std::string("%%%"),
          ZembrikSecurity::EncryptStringAES("[1, 2", key), quest(R"("Goal": 0, "Reward": 5)"),
          quest(R"("Goal": 3, "Reward": -2147483648)"), quest(R"("Goal": 3, "Reward": 1, "Amount": -1)"),
          rest("-1")}) {
        // A wrong key, text that is no ciphertext, broken JSON and numbers out of range all end in
        // the same error type with the same opening words, so a caller has one thing to catch.
        EXPECT_THAT([&] { DecryptQuestCollections(damaged, key); },
                    ThrowsMessage<engine::Error>(StartsWith("The remote quest data: ")))
            << damaged;
    }
    // The smallest values that pass: a goal of 1 and a reward of 0. This payload also has no timer
    // and no amount, so leaving those out is not what refused the cases above.
    EXPECT_EQ(DecryptQuestCollections(quest(R"("Goal": 1, "Reward": 0)"), key)[0].Quests[0].Goal, 1);
}

} // namespace
} // namespace Tolvane
