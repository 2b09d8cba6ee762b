// The quest rows of a level-complete popup: progress, payment and cooldown, and the panel before quests open.
#include "app/assets/Assets.h"
#include "engine/canvas/Image.h"
#include "engine/scene/GameObject.h"
#include "quests/QuestTest.h"
#include "quests/views/QuestsView.h"
#include "ui/widgets/Labels.h"

#include <fmt/format.h>

namespace Tolvane {
namespace {

using namespace testing;

// Puts quest rows on the screen and compares their labels, bar fills and locked panel with the
// quest data behind them. Two tests build the list themselves over a running level, after setting
// the progress they want to see; the last one swaps the level-complete popup's template and wins a
// level to get there. The rows animate, so the waits decide which moment of a bar or a payment is
// checked.
class QuestViewsTest : public QuestTest {
protected:
    QuestViewsTest() {
        Configure("Brevanor Config", R"({"QuestsEnabled": true, "QuestUnlockLevel": 3})");
        Configure("Brevanor QuestConfig", R"({"Quests": {"Collections": [
            {"CollectionQuestTimer": 3725, "Quests": [{"Type": {"Value": "PinsPulled"}, "Goal": 10, "Reward": 20}]}]}})");
    }

    // Each call builds another list from the prefab, so a second call in a test starts from the
    // quest data as it is by then.
    QuestsView& ShowList() {
        engine::GameObject& list =
            Assets::Instantiate(false, "Quests/QuestList", &The("Safe Game Canvas").transform());
        auto& view = list.RequireComponent<QuestsView>();
        view.Show(0.25F, 0);
        return view;
    }
    static std::string Label(std::string_view name) {
        return Drive::FindShown(name)->RequireComponent<UiLabel>().Text();
    }
    static float Fill(std::string_view name) {
        return Drive::FindShown(name)->RequireComponent<engine::Image>().FillAmount();
    }
};

TEST_F(QuestViewsTest, ARowGrowsToItsGoalPaysAndCoolsDown) {
    StoreProgress(4, 4);
    stored["Quests.Info.0.0.0.CurrentAmount"] = std::int64_t{7};
    LaunchToLevel();
    // Progress is 7 of 10, with 3 from before this level. The bar therefore starts at 3/10 = 0.3,
    // is near 0.4 when checked after 0.9 s, and ends at 0.7.
    QuestOf(0).ReplaceQuestData(0, 0, "Quests.Type.PinsPulled", QuestOf(0).questData().Type, nullptr, 3, 7,
                                10, 20);
    ShowList();
    Play("wait 0.9");
    EXPECT_EQ(Label("QuestRow/ProgressLabel"), "7/10");
    EXPECT_FLOAT_EQ(Fill("QuestRow/ProgressEarnedImage"), 0.7F);
    EXPECT_NEAR(Fill("QuestRow/ProgressImage"), 0.4F, 0.05F)
        << "the bar starts at the progress before this level";
    Play("wait 1.5");
    EXPECT_NEAR(Fill("QuestRow/ProgressImage"), 0.7F, 1e-4F);

    const int coins = Game().currency().Value;
    // 12 is past the goal of 10, so this time the row completes the quest and pays its 20 coins.
    QuestOf(0).ReplaceQuestData(0, 0, "Quests.Type.PinsPulled", QuestOf(0).questData().Type, nullptr, 5, 12,
                                10, 20);
    ShowList();
    Play("wait 3");
    EXPECT_TRUE(QuestOf(0).isQuestCompleted());
    EXPECT_GE(Game().currency().Value, coins + 20);
    EXPECT_THAT(Reported("firebase", "quest_complete", {"quest_type"}), ElementsAre("PinsPulled"));
    Play("wait 1");
    // 3725 s is 01:02:05. Some seconds have passed by now, and the prefix holds whether the label
    // still shows two minutes or already one.
    EXPECT_THAT(Label("QuestDeactive/DescriptionDeactiveLabel"), HasSubstr("01:0"))
        << "about 3725 s, as hh:mm:ss";
}

TEST_F(QuestViewsTest, BeforeQuestsOpenThePanelCountsTheLevels) {
    StoreProgress(1, 1);
    LaunchToLevel();
    ShowList();
    Play("wait 3");
    // The stored progress of 1 shows as 2 of the 3 levels asked for, which leaves 3 - 2 = 1 to go.
    EXPECT_EQ(Label("LockedPanel/ProgressLabel"), "2/3");
    EXPECT_EQ(Label("LockedPanel/UnlockLabel"), "Quests open in 1 level");
}

TEST_F(QuestViewsTest, TheQuestPopupPaysOnceShowsItsListOnlyWithQuestsOnAndGoesOn) {
    // Nothing in the game opens it, so here it stands in for the popup of a won level.
    assets.Write("templates/Brevanor LevelCompletePopup.xml",
                 R"(<Rect extends="Brevanor LevelCompleteQuestPopup"/>)");
    UseFixedReward();
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "quests on" : "quests off");
        Configure("Brevanor Config", fmt::format(R"({{"QuestsEnabled": {}, "QuestUnlockLevel": 3}})",
                                                 enabled ? "true" : "false"));
        StoreProgress(4, 4);
        LaunchToLevel();
        const int coins = Game().currency().Value;
        Win();
        player->Wait(3);
        ASSERT_TRUE(player->Until(CompletePopup).Find("QuestWindow"));
        EXPECT_EQ(Drive::IsShown("QuestWindow"), enabled);
        EXPECT_EQ(Drive::IsShown("QuestRow/DescriptionActiveLabel"), enabled);
        // The second tap must neither pay nor advance again: progress goes from 4 to 5, not 6, and
        // the fixed 25 coins come once.
        DoubleTap("ContinueButton");
        player->Wait(2);
        EXPECT_FALSE(Drive::IsShown(CompletePopup));
        EXPECT_EQ(Saved(), fmt::format("5 5 {}", coins + 25)) << "the next level, and the level's coins once";
        Kill();
    }
}

} // namespace
} // namespace Tolvane
