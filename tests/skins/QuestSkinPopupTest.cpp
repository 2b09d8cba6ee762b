// The level-complete popup of the quests and its bar towards a progress skin.
#include "engine/canvas/CanvasElement.h"
#include "journeys/GameTest.h"
#include "model/Contexts.h"

namespace Tolvane {
namespace {

// Runs the quest form of the level-complete popup, which a template written into the assets puts
// in the place of the skin popup. One ball is to be earned at 50 a level, so the second win fills
// its bar. The first test follows that bar with quests off, through the video to the worn skin;
// the second turns quests on before the launch and watches their list come and go. Fades are read
// as the alpha of a CanvasGroup, because an element can count as shown while it is still
// transparent.
class QuestSkinPopupTest : public GameTest {
protected:
    QuestSkinPopupTest() {
        ConfigureForFixture("Brevanor Config", R"({"EnableGiftBox": false})");
        HoldShippedProgressSkinsBack();
        // The game's design may put this popup in the place of the skin popup.
        assets.Write("templates/Brevanor LevelCompleteSkinPopup.xml",
                     R"(<Rect extends="Levels/SkinQuestCompletePopup"/>)");
        Configure("Brevanor SkinsConfig", R"({"MarbleSkins": [
          {"Id": "BallDefault", "UnlockedByDefault": true, "Mesh": "Sphere"},
          {"Id": "BallOne", "UnlockType": "Progress", "UnlockOrder": 1, "Mesh": "Sphere"}]})");
        Configure("Brevanor SkinConfig", R"({"MinProgress": 50, "MaxProgress": 50})");
    }

    static Contexts& contexts() { return Contexts::sharedInstance(); }
    static int Progress() { return contexts().game.skinProgress().Value; }
    // The button can be found while it is fully transparent, which lets a test read it before its
    // fade has begun.
    float LoseAlpha() {
        return player->Until("LoseSkinButton").RequireComponent<engine::CanvasGroup>().Alpha();
    }
};

TEST_F(QuestSkinPopupTest, AFullBarIsStoredEmptyAtOnceAndOffersItsSkinForAVideoOnly) {
    LaunchToLevel();
    Play("solve \n until \"Brevanor LevelCompleteSkinPopup\" \n wait 3");
    EXPECT_EQ(Progress(), 50);
    EXPECT_EQ(Drive::TextOf("ProgressText"), "50%");
    EXPECT_FALSE(Drive::IsShown("QuestWindow")) << "quests are off";
    Play("tap \"ContinueButton\" \n gone \"Brevanor LevelCompleteSkinPopup\" \n wait 1");

    Play("solve \n until \"Brevanor LevelCompleteSkinPopup\" \n wait 0.5");
    // 50 + 50 has filled the bar, and half a second into the popup the stored value is already 0,
    // while BallOne is still the current skin.
    EXPECT_EQ(Progress(), 0) << "stored before the bar has moved";
    EXPECT_EQ(contexts().game.skinProgressCurrentSkin().Value, "BallOne");
    Play("until \"GetSkinButton\" \n wait 0.6");
    // The id has moved from the current skin to the previous one: the bar is closed although the
    // offer is still open.
    EXPECT_FALSE(contexts().game.hasSkinProgressCurrentSkin());
    EXPECT_EQ(contexts().game.skinProgressPreviousSkin().Value, "BallOne");
    EXPECT_LT(LoseAlpha(), 0.01F) << "the lesser choice waits";
    EXPECT_FALSE(Drive::FindTappable("LoseSkinButton"));
    player->Wait(3);
    EXPECT_GT(LoseAlpha(), 0.99F);
    EXPECT_TRUE(Drive::FindTappable("LoseSkinButton"));

    Play("tap \"GetSkinButton\" \n tap \"RewardedPlaceholder/ContinueButton\" \n wait 2");
    EXPECT_TRUE(contexts().game.GetEntityWithSkinId("BallOne").isSkinUnlocked());
    EXPECT_EQ(contexts().game.GetEntityWithSkinSelected("Placeable").skinSelected().Id, "BallOne");
    Play("tap \"ContinueButton\" \n gone \"Brevanor LevelCompleteSkinPopup\"");
}

TEST_F(QuestSkinPopupTest, WithQuestsOnTheirListComesInAfterTheBarAndFadesAsThePopupGoes) {
    options.Platform.DeveloperFeatures = {"quests"};
    Configure("Brevanor Config", R"({"QuestsEnabled": true, "QuestUnlockLevel": 1})");
    // One collection with one quest is enough for the QuestRow looked for below.
    Configure("Brevanor QuestConfig", R"({"Quests": {"Collections": [
        {"CollectionQuestTimer": 60, "Quests": [{"Type": {"Value": "PinsPulled"}, "Goal": 10, "Reward": 20}]}]}})");
    const auto rows = [this] {
        return player->Until("QuestWindow/Quests/Rows").RequireComponent<engine::CanvasGroup>().Alpha();
    };
    LaunchToLevel();
    Play("solve \n until \"Brevanor LevelCompleteSkinPopup\"");
    EXPECT_TRUE(Drive::IsShown("QuestWindow"));
    EXPECT_LT(rows(), 0.01F) << "hidden as the popup comes in";
    Play("wait 1.2");
    EXPECT_GT(rows(), 0.99F);
    EXPECT_TRUE(Drive::IsShown("QuestWindow/Quests/Rows/QuestRow"));

    // The popup goes once the player has gone on; the list fades out on its way.
    const engine::Ref<engine::CanvasGroup> group =
        &player->Until("QuestWindow/Quests/Rows").RequireComponent<engine::CanvasGroup>();
    Play("wait 2 \n tap \"ContinueButton\"");
    // Keeps the lowest alpha of the whole exit, since a single reading could fall before the fade
    // or after the popup has gone.
    float lowest = 1;
    player->RunUntil(
        [&] {
            lowest = std::min(lowest, group->Alpha());
            return !Drive::IsShown("Brevanor LevelCompleteSkinPopup");
        },
        5);
    // Asks for a visible part of the fade, not that it reaches 0 before the popup goes.
    EXPECT_LT(lowest, 0.9F);
}

} // namespace
} // namespace Tolvane
