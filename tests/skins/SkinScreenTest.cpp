// The skin screen and its cells, through real taps, videos, kills and restarts.
#include "engine/assets/Resources.h"
#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"
#include "journeys/GameTest.h"
#include "model/Contexts.h"
#include "model/config/SkinConfig.h"
#include "skins/cells/SkinSelectionBase.h"
#include "skins/screen/SkinScreenParts.h"
#include "ui/themes/UiElement.h"
#include "ui/widgets/Labels.h"

#include <algorithm>
#include <functional>
#include <map>
#include <regex>

namespace Tolvane {
namespace {

/// The default ball and those named, each as `"Id": "BallA", "UnlockOrder": 1`.
std::string Balls(std::initializer_list<const char*> skins) {
    // BallDefault leads the list and is unlocked from the start, so every catalogue made here has
    // a ball that can be worn.
    std::string list = R"({"Id": "BallDefault", "UnlockedByDefault": true, "Mesh": "Sphere"})";
    for (const char* skin : skins) {
        // Doubled braces stand for single ones in the format. The fields "Id": "BallA",
        // "UnlockOrder": 1 become , {"Id": "BallA", "UnlockOrder": 1, "Mesh": "Sphere"}, with the
        // comma that parts it from the ball before.
        list += fmt::format(R"(, {{{}, "Mesh": "Sphere"}})", skin);
    }
    return fmt::format(R"({{"MarbleSkins": [{}]}})", list);
}

// Sold for coins, as are the two below. The fixture lists this ball, of order 3, ahead of orders 1
// and 2, so that taking the first of the list cannot pass for taking the lowest order.
constexpr char CoinBalls[] = R"("Id": "BallC", "UnlockOrder": 3)";
constexpr char CoinBallA[] = R"("Id": "BallA", "UnlockOrder": 1)";
constexpr char CoinBallB[] = R"("Id": "BallB", "UnlockOrder": 2)";

// Drives the skin screen with taps and drags, and reads the outcome both from the model and from
// the screen. A test stores its preferences and configures its catalogue first, then calls
// OpenScreen, which launches the game; the catalogue and the stored values are meant for that
// launch. Later changes of the balance go through the contexts instead. Tests of lasting effects
// end the game with Kill and launch again, so that only what reached the preferences is left to
// check.
class SkinScreenTest : public GameTest {
protected:
    SkinScreenTest() {
        // The screen that sells its coin skins itself; the gumball machine's page has tests of its own.
        ConfigureForFixture("Brevanor Config", R"({"EnableGumballMachine": false})");
        Configure("Brevanor SkinsConfig", Balls({CoinBalls, CoinBallA, CoinBallB}));
        // The skin button shows from three completed levels, and OpenScreen taps it. A test that
        // clears the preferences has to store this again.
        stored["Brevanor.CompletedLevels"] = std::int64_t{3};
    }

    static Contexts& contexts() { return Contexts::sharedInstance(); }
    static GameEntity Skin(const char* id) { return contexts().game.GetEntityWithSkinId(id); }
    static int Coins() { return contexts().game.currency().Value; }
    // Balls are selected under the type name Placeable, although the catalogue lists them as
    // MarbleSkins.
    static std::string SelectedBall() {
        return contexts().game.GetEntityWithSkinSelected("Placeable").skinSelected().Id;
    }
    bool IsEnabled(std::string_view button) {
        return player->Until(button).RequireComponent<UiElement>().IsEnabledInHierarchy();
    }

    /// The shipped English texts, with another address for the Instagram page.
    void WithInstagramLink(const std::string& address) const {
        // Starts from the shipped file and changes one line, so the other labels on the screen
        // keep their real words.
        std::string texts = Shipped("texts/base.txt");
        // The leading line break ties the match to the start of a line, and [^\n]* ends it where
        // that line ends. The replacement writes the break back, or the entry would run into the
        // line before it.
        texts = std::regex_replace(texts, std::regex("\nLinks\\.Instagram =[^\n]*"),
                                   "\nLinks.Instagram = " + address);
        assets.Write("texts/base.txt", texts);
    }

    /// The skins whose cells show, each with how many cells show it.
    std::map<std::string, int> ShownCells() {
        std::map<std::string, int> cells;
        for (const SkinSelectionBase* cell :
             player->Until("Body/PageContainer").GetComponentsInChildren<SkinSelectionBase>()) {
            // A cell's object carries the id of its skin as its name, which lets a test pass the
            // key on to Skin. A count above 1 gives away a page that was filled twice.
            ++cells[cell->gameObject().Name()];
        }
        return cells;
    }

    void OpenScreen() {
        LaunchToLevel();
        // The last second lets the screen come to rest before a test taps it or measures where its
        // parts are.
        Play("tap \"SkinButton\" \n until \"Brevanor SkinScreen/Body/PageContainer\" \n wait 1");
    }
};

TEST_F(SkinScreenTest, TheButtonShowsFromItsLevelAndItsBadgeFollowsWhatCanBeBought) {
    // One level short of what the button needs.
    stored["Brevanor.CompletedLevels"] = std::int64_t{2};
    LaunchToLevel();
    player->Wait(1);
    EXPECT_FALSE(Drive::IsShown("SkinButton"));
    contexts().game.ReplaceCompletedLevels(3);
    // Writes the level that is already current: the replacement itself matters here, not a new
    // value.
    contexts().game.ReplaceCurrentLevel(contexts().game.currentLevel().Value);
    player->Wait(0.5F);
    EXPECT_TRUE(Drive::IsShown("SkinButton"));
    EXPECT_FALSE(Drive::IsShown("SkinButton/Badge/NotificationBubble"));

    // The first coin skin costs 250.
    contexts().game.ReplaceCurrency(250);
    player->Wait(1);
    EXPECT_TRUE(Drive::IsShown("SkinButton/Badge/NotificationBubble"));
    Play("tap \"SkinButton\" \n until \"Brevanor SkinScreen\"");
    EXPECT_THAT(Reported("facebook", "skin_selector_button", {}), testing::SizeIs(1));
}

TEST(SkinHeadings, AreWrittenInTheCapitalsOfTheirLanguage) {
    // The cases are those where simple upper-casing goes wrong. In Turkish i becomes İ and ı
    // becomes I, as in MAKİNESİNDEN and ALTINLA. German ß becomes SS, so the result can be longer
    // than the text: Große gives GROSSE.
    const struct {
        const char* language;
        const char* text;
        const char* capitals;
    } cases[] = {
        {"English", "Unlock with coins", "UNLOCK WITH COINS"},
        {"Turkish", "Altınla satın al, sakız makinesinden", "ALTINLA SATIN AL, SAKIZ MAKİNESİNDEN"},
        {"Polish", "Łódź, żółw, źdźbło, koń, ą ę ś ć", "ŁÓDŹ, ŻÓŁW, ŹDŹBŁO, KOŃ, Ą Ę Ś Ć"},
        {"German", "Große Straße für Bälle", "GROSSE STRASSE FÜR BÄLLE"},
        {"Russian", "Ёлка и ёж", "ЁЛКА И ЁЖ"},
        {"French", "À débloquer, œuvre", "À DÉBLOQUER, ŒUVRE"},
    };
    for (const auto& [language, text, capitals] : cases) {
        EXPECT_EQ(Capitals(text, language), capitals) << language;
    }
}

TEST_F(SkinScreenTest, PagesFollowTheMachinesAndTheSwipeStopsAtEitherEnd) {
    OpenScreen();
    // Without the gumball machine and the chests: balls, pins, themes and trails.
    EXPECT_EQ(player->Until("Body/Tabs/TabContainer").transform().Children().size(), 4U);
    EXPECT_EQ(Drive::TextOf("Brevanor SkinScreen/Title"), "Balls");
    EXPECT_EQ(Drive::TextOf("Heading"), "UNLOCK WITH COINS");
    // The strip of as many tabs as there are pages lights the shown page's tab.
    const auto isTabLit = [this](const char* strip) {
        // The lit tab is part of a picture, not a state of its own, so the sprite is compared. The
        // names count pages from 0: Tabs4-1 is the strip of four tabs with the second one lit.
        return player->Until("Body/Tabs").RequireComponent<engine::Image>().GetSprite() ==
               engine::Resources::Current().Require<engine::Sprite>(strip);
    };
    EXPECT_TRUE(isTabLit("skins/Tabs4-0"));

    const engine::Rect page = Drive::WindowRect(player->Until("Body/PageContainer"));
    const auto swipe = [&](float from, float to) {
        player->Drag({from, page.Center().y}, {to, page.Center().y}, 0.1F);
        player->Wait(1);
    };
    // A sixth of the page in from its left edge, so a swipe to or from the centre covers a third
    // of the width. On a page from 0 to 600 that is from 300 to 100.
    const float left = page.Min.x + page.Size().x / 6;
    swipe(page.Center().x, left);
    EXPECT_EQ(Drive::TextOf("Brevanor SkinScreen/Title"), "Pins");
    EXPECT_TRUE(isTabLit("skins/Tabs4-1"));
    // From Pins, two swipes reach Trails, the last page; the other two push against the end and
    // must change nothing.
    for (int turn = 0; turn < 4; ++turn) {
        swipe(page.Center().x, left);
    }
    EXPECT_EQ(Drive::TextOf("Brevanor SkinScreen/Title"), "Trails");
    EXPECT_TRUE(isTabLit("skins/Tabs4-3"));
    // Three swipes lead back to Balls, and the fourth pushes against the first page.
    for (int turn = 0; turn < 4; ++turn) {
        swipe(left, page.Center().x);
    }
    EXPECT_EQ(Drive::TextOf("Brevanor SkinScreen/Title"), "Balls");
}

TEST_F(SkinScreenTest, EveryPageShowsItsOwnCellsOnceHoweverItIsReached) {
    OpenScreen();
    // Kept from the first sight of the ball page, to compare with what it shows after all the
    // visits.
    const std::map<std::string, int> balls = ShownCells();
    const engine::Rect page = Drive::WindowRect(player->Until("Body/PageContainer"));
    const auto swipe = [&](int pages) {
        for (int turn = 0; turn < pages; ++turn) {
            // There is no wait between the drags, so a second one begins while the page is still
            // sliding from the first.
            player->Drag(page.Center(), {page.Min.x + page.Size().x / 6, page.Center().y}, 0.1F);
        }
        player->Wait(1);
    };
    const auto& tabs = player->Until("Body/Tabs/TabContainer").transform().Children();
    ASSERT_EQ(tabs.size(), 4U);
    const auto tap = [&](int tab) {
        player->TapAt(Drive::WindowRect(tabs[tab]->gameObject()).Center());
        player->Wait(1);
    };
    // The second swipe lands on a page that nothing has made yet, as the first still slides; the others are
    // made ahead, beside the page shown.
    const struct {
        const char* title;
        const char* type;
        const char* skin;
        // Each way of getting there starts from the page of the visit before: two swipes from
        // Balls give Themes, one from Balls gives Pins. Changing the order of the visits changes
        // where the swipes land.
        std::function<void()> reach;
    } visits[] = {{"Themes", "Theme", "ThemeDefault", [&] { swipe(2); }},
                  {"Balls", "Placeable", "BallDefault", [&] { tap(0); }},
                  {"Pins", "Pin", "PinDefault", [&] { swipe(1); }},
                  {"Trails", "Trail", "TrailDefault", [&] { tap(3); }}};
    for (const auto& [title, type, skin, reach] : visits) {
        reach();
        ASSERT_EQ(Drive::TextOf("Brevanor SkinScreen/Title"), title);
        const std::map<std::string, int> cells = ShownCells();
        EXPECT_TRUE(cells.contains(skin)) << title;
        // The shipped pages offer a skin for a video at random, and the fixture's balls do not.
        EXPECT_EQ(Drive::IsShown("UnlockRandomRewardedButton"), std::string_view(type) != "Placeable")
            << title;
        // A cell left over from another page fails by its type, and a cell made twice by its
        // count.
        for (const auto& [id, count] : cells) {
            EXPECT_EQ(Skin(id.c_str()).skinType().Value, type) << title << ": " << id;
            EXPECT_EQ(count, 1) << title << ": " << id;
        }
    }
    tap(0);
    EXPECT_EQ(ShownCells(), balls);
    // The default and the three coin balls. The number also rules out that two empty maps were
    // found equal above.
    EXPECT_EQ(balls.size(), 4U);
}

TEST_F(SkinScreenTest, ARandomUnlockForCoinsLandsOnTheLowestOrderAndSurvivesAKill) {
    // One coin less than the first price of 250.
    stored["Game.Currency"] = std::int64_t{249};
    OpenScreen();
    EXPECT_FALSE(IsEnabled("UnlockRandomMoneyButton"));
    contexts().game.ReplaceCurrency(260);
    player->Wait(0.2F);
    ASSERT_TRUE(IsEnabled("UnlockRandomMoneyButton"));

    Play("tap \"UnlockRandomMoneyButton\" \n wait 1");
    EXPECT_FALSE(Skin("BallA").isSkinUnlocked()) << "the highlight is still hopping";
    Play("wait 2.5");
    // By now, 3.5 seconds after the tap, the highlight has landed. BallA has the lowest order and
    // is both unlocked and put on, 260 - 250 leaves 10 coins, and the price of the next unlock has
    // gone up to 400.
    EXPECT_TRUE(Skin("BallA").isSkinUnlocked());
    EXPECT_FALSE(Skin("BallB").isSkinUnlocked());
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(SelectedBall(), "BallA");
    EXPECT_TRUE(Drive::IsShown("BallA/Selected"));
    EXPECT_FALSE(Drive::IsShown("BallDefault/Selected"));
    EXPECT_EQ(Drive::TextOf("UnlockRandomMoneyButton/Cost"), "400");
    player->Wait(0.1F);
    Kill();

    LaunchToLevel();
    // The skin, its selection and the payment have to come back together; any one of them missing
    // would mean that the purchase was stored in part.
    EXPECT_TRUE(Skin("BallA").isSkinUnlocked());
    EXPECT_EQ(SelectedBall(), "BallA");
    EXPECT_EQ(Coins(), 10);
}

TEST_F(SkinScreenTest, WithTheGumballMachineOnNoPageSellsARandomSkinForCoins) {
    // The machine sells the coin skins then, so the ball page leaves out the bar of buttons below it.
    Configure("Brevanor Config", R"({"EnableGumballMachine": true})");
    // Enough for several coin skins, so the missing buttons cannot be put down to the balance.
    stored["Game.Currency"] = std::int64_t{5000};
    OpenScreen();
    ASSERT_EQ(Drive::TextOf("Brevanor SkinScreen/Title"), "Gumball machine");
    // The screen's title names the machine, and nothing on its page says it again.
    const auto labels = Drive::FindShown("Brevanor SkinScreen")->GetComponentsInChildren<UiLabel>();
    // Hidden labels are left out of the count, and the one that remains is the title.
    EXPECT_EQ(std::ranges::count_if(labels,
                                    [](const UiLabel* label) {
                                        return Drive::IsShown(label->gameObject()) &&
                                               label->Text() == "Gumball machine";
                                    }),
              1);
    // The machine's page takes no swipe, so the ball page's tab, the second, is tapped.
    const auto& tabs = player->Until("Body/Tabs/TabContainer").transform().Children();
    // The second tab is used by index below, so the test stops here if it is not there.
    ASSERT_GE(tabs.size(), 2U);
    player->TapAt(Drive::WindowRect(tabs[1]->gameObject()).Center());
    player->Wait(1);
    ASSERT_EQ(Drive::TextOf("Brevanor SkinScreen/Title"), "Balls");
    for (const char* button : {"UnlockRandomMoneyButton", "GetMoneyThroughAdsButton", "BottomContainer"}) {
        EXPECT_FALSE(Drive::IsShown(button)) << button;
    }
}

TEST_F(SkinScreenTest, TheIconOfACellsButtonStandsClearOfItsWordOrPrice) {
    // The least distance, in window units, between the right edge of the icon and the left edge of
    // the label.
    constexpr float Gap = 4;
    Configure("Brevanor SkinsConfig", Balls({R"("Id": "BallAd", "UnlockType": "Rewarded")",
                                             R"("Id": "BallBuy", "UnlockType": "Buy", "UnlockOrder": 500)"}));
    OpenScreen();
    for (const std::string cell : {"BallAd", "BallBuy"}) {
        const engine::Rect icon = Drive::WindowRect(*Drive::FindShown(cell + "/BuyButton/Icon"));
        const engine::Rect word = Drive::WindowRect(*Drive::FindShown(cell + "/BuyButton/Label"));
        // Where the two overlap, the difference is negative and fails as well. A gap from 40 to 44
        // is just enough.
        EXPECT_GE(word.Min.x - icon.Max.x, Gap) << cell;
    }
}

TEST_F(SkinScreenTest, ABuyCellSellsAtItsPriceOnceTheBalanceReachesIt) {
    // For the type Buy, UnlockOrder is the price in coins and not a place in a row. The balance
    // starts one coin below it.
    Configure("Brevanor SkinsConfig", Balls({R"("Id": "BallBuy", "UnlockType": "Buy", "UnlockOrder": 500)"}));
    stored["Game.Currency"] = std::int64_t{499};
    OpenScreen();
    EXPECT_FALSE(IsEnabled("BallBuy/BuyButton"));
    EXPECT_EQ(Drive::TextOf("BallBuy/BuyButton/Label"), "500");
    // Too dear: the price says no, whether the cell or its button is tapped.
    for (const char* tapped : {"BallBuy/Icon", "BallBuy/BuyButton"}) {
        // Taps one path and watches the button: it has to swing out by more than 3 and come back
        // to rest near 0. Tapping the icon must move the price as well, since that is where the
        // refusal shows.
        const Swing swing = TapAndWatch(tapped, "BallBuy/BuyButton");
        EXPECT_GT(swing.Widest, 3) << tapped;
        EXPECT_NEAR(swing.End, 0, 0.5F) << tapped;
    }
    EXPECT_FALSE(Skin("BallBuy").isSkinUnlocked());
    EXPECT_EQ(Coins(), 499);

    contexts().game.ReplaceCurrency(500);
    player->Wait(0.2F);
    EXPECT_TRUE(IsEnabled("BallBuy/BuyButton"));
    Play("tap \"BallBuy/BuyButton\" \n wait 0.5");
    // 500 - 500: the whole balance goes, and nothing is left that a second charge could take
    // unnoticed.
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(Skin("BallBuy").isSkinUnlocked());
    EXPECT_EQ(SelectedBall(), "BallBuy");
    EXPECT_FALSE(Drive::IsShown("BallBuy/BuyButton"));
    Play("tap \"BallBuy\" \n wait 0.5");
    EXPECT_EQ(Coins(), 0) << "an owned skin is only selected";
    Kill();

    LaunchToLevel();
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(Skin("BallBuy").isSkinUnlocked());
    EXPECT_EQ(SelectedBall(), "BallBuy");
}

TEST_F(SkinScreenTest, AVideoCellGivesItsSkinOnlyForAWatchedVideo) {
    Configure("Brevanor SkinsConfig", Balls({R"("Id": "BallVideo", "UnlockType": "Rewarded")"}));
    OpenScreen();
    // CloseButton leaves the video early and ContinueButton ends it as watched; only the second
    // may unlock the skin. The taps go to the cell itself and not to a button in it.
    Play("tap \"BallVideo\" \n tap \"RewardedPlaceholder/CloseButton\" \n wait 1");
    EXPECT_FALSE(Skin("BallVideo").isSkinUnlocked());
    Play("tap \"BallVideo\" \n tap \"RewardedPlaceholder/ContinueButton\" \n wait 1");
    EXPECT_TRUE(Skin("BallVideo").isSkinUnlocked());
    EXPECT_EQ(SelectedBall(), "BallVideo");
    EXPECT_TRUE(Drive::IsShown("BallVideo/RotatorImage"));
}

TEST_F(SkinScreenTest, CountsShowHowFarALockedSkinIsAndQuestsCountNoneWhileOff) {
    // For the type Goal, UnlockOrder is the count to reach, which gives the 3 in "0/3".
    constexpr char QuestBall[] = R"("Id": "BallQuest", "UnlockType": "Goal", "UnlockOrder": 3)";
    // The pages of a game whose quests are on list the quests' skins too (the entry "Time" stands for them).
    std::string withQuestPages = Balls({QuestBall});
    // The last character is the closing brace of the whole object. Inserting just before it puts
    // SkinPages beside MarbleSkins in the same object.
    withQuestPages.insert(withQuestPages.size() - 1, R"(, "SkinPages": [
        {"LocalizedName": "GumballMachine.Title", "Type": "Placeable", "PageIcon": "icons/gumball",
         "Skins": {"SkinUnlock": ["Puzzle"]}},
        {"LocalizedName": "Brevanor.SkinType.Balls", "Type": "Placeable", "PageIcon": "icons/skin-ball",
         "Skins": {"SkinUnlock": ["Money", "Time"]}}])");
    // Each case holds a catalogue, a label and its text. The level ball shows the three completed
    // levels that the fixture stores against the 50 it needs, so "3/50".
    for (const auto& [skins, label, expected] :
         std::vector<std::tuple<std::string, const char*, const char*>>{
             {Balls({R"("Id": "BallLevel", "UnlockType": "Level", "UnlockOrder": 50)"}),
              "BallLevel/LevelText", "3/50"},
             {withQuestPages, "BallQuest/QuestText", "0/3"}}) {
        Configure("Brevanor SkinsConfig", skins);
        OpenScreen();
        EXPECT_EQ(Drive::TextOf(label), expected);
        // Ends the game, so that the next catalogue is there before the next launch.
        Quit();
    }

    // The shipped pages offer no skin that only quests earn while the quests are off.
    Configure("Brevanor SkinsConfig", Balls({QuestBall}));
    OpenScreen();
    EXPECT_FALSE(Drive::IsShown("BallQuest"));
    // Shows that the page did come up, so the missing quest ball is not just an empty screen.
    EXPECT_TRUE(Drive::IsShown("BallDefault"));
}

TEST_F(SkinScreenTest, ATimedSkinCountsDownEverySecondUntilItUnlocks) {
    Configure("Brevanor SkinsConfig",
              Balls({R"("Id": "BallTime", "UnlockType": "Time", "UnlockOrder": 1800)"}));
    OpenScreen();
    // Only a change of the text is asked for, since how far the count has run by the time the
    // screen is open depends on the launch.
    const std::string before = Drive::TextOf("BallTime/RemainingTime");
    player->Wait(1);
    EXPECT_NE(Drive::TextOf("BallTime/RemainingTime"), before);
    // UnlockOrder is a time in seconds for this type. Moving the clock by the full 1800 passes the
    // end wherever the count stood, and the wait gives the cell time to notice.
    player->MoveClock(1800);
    player->Wait(2);
    EXPECT_EQ(Drive::TextOf("BallTime/RemainingTime"), "0s");
    EXPECT_TRUE(Skin("BallTime").isSkinUnlocked());
    EXPECT_FALSE(Drive::IsShown("BallTime/Lock"));
}

TEST_F(SkinScreenTest, TheInstagramCellOpensOnlyAWebPageAndGivesItsSkinAfterAMoment) {
    Configure("Brevanor SkinsConfig", Balls({R"("Id": "BallLevel", "UnlockType": "Level", "UnlockOrder": 50)",
                                             R"("Id": "BallGram", "UnlockType": "Instagram")"}));
    // Each address is paired with whether a page may open. Only the http and https ones do; an
    // empty text, other schemes and a shell command do not. The skin is given in every case.
    for (const auto& [address, opens] :
         std::vector<std::pair<std::string, bool>>{{"https://example.com/brevanor", true},
                                                   {"http://example.com/brevanor", true},
                                                   {"", false},
                                                   {"file:///etc/passwd", false},
                                                   {"market://details?id=x", false},
                                                   {"x; rm -rf ~", false}}) {
        WithInstagramLink(address);
        OpenScreen();
        // Forgets the events of the launch and of earlier rounds, so that an open_url found below
        // belongs to this tap.
        platform::Platform::Events().ClearRecent();
        Play("tap \"BallGram\" \n wait 0.2");
        // Still locked 0.2 seconds after the tap, and unlocked at 0.7, whether or not a page was
        // opened.
        EXPECT_FALSE(Skin("BallGram").isSkinUnlocked()) << address;
        Play("wait 0.5");
        const std::vector<std::string> opened = Reported("device", "open_url", {"url"});
        EXPECT_EQ(opened, opens ? std::vector{address} : std::vector<std::string>()) << address;
        EXPECT_TRUE(Skin("BallGram").isSkinUnlocked()) << address;
        EXPECT_EQ(SelectedBall(), "BallGram");
        Quit();
        // The skin won in this round must not be owned in the next one. Clearing also removes the
        // completed levels that the skin button needs, so they are stored again.
        stored.clear();
        stored["Brevanor.CompletedLevels"] = std::int64_t{3};
    }
}

TEST_F(SkinScreenTest, TheFeaturedCellsShowTheSkinInColourAndTheirLockGivesWayToTheVideo) {
    // Gives three of the unlock types a cell template of their own, while coin skins keep the
    // plain one.
    Configure("Brevanor SkinConfig", R"({"SelectionTemplates": [
        {"Type": "Money", "Template": "Skins/Screen/PlainCell"},
        {"Type": "Level", "Template": "Skins/Screen/CustomLevelCell"},
        {"Type": "Instagram", "Template": "Skins/Screen/CustomInstagramCell"},
        {"Type": "Progress", "Template": "Skins/Screen/CustomProgressCell"}]})");
    Configure("Brevanor SkinsConfig",
              Balls({R"("Id": "BallLevel", "UnlockType": "Level", "UnlockOrder": 50)",
                     R"("Id": "BallGram", "UnlockType": "Instagram")",
                     R"("Id": "BallBar", "UnlockType": "Progress", "UnlockOrder": 1)",
                     R"("Id": "BallLetGo", "UnlockType": "Progress", "UnlockOrder": 2)"}));
    // BallLetGo starts as a skin that was let go at a full bar, and BallBar as one whose bar is
    // still to fill; both are of the type Progress.
    stored["Brevanor.Skin.Unlockable"] = std::string("BallLetGo");
    OpenScreen();
    const auto material = [this](std::string_view cell) {
        return player->Until(fmt::format("{}/Icon", cell)).RequireComponent<engine::Image>().GetMaterial();
    };
    const auto& unlocked = contexts().config.skin().SkinProgressUnlockedIcon();
    EXPECT_EQ(Drive::TextOf("BallLevel/LevelText"), "3/50");
    EXPECT_TRUE(Drive::IsShown("BallLevel/Lock"));
    // Scrolls the page by a drag of 400 units, to bring the later cells into reach.
    Play("drag 270 650 270 250 0.5 \n wait 1");
    EXPECT_EQ(material("BallBar"), unlocked) << "in full colour while its bar is still to fill";
    EXPECT_TRUE(Drive::IsShown("BallBar/Lock/Sign"));
    EXPECT_FALSE(Drive::IsShown("BallBar/BuyButton"));

    EXPECT_EQ(material("BallLetGo"), unlocked);
    EXPECT_FALSE(Drive::IsShown("BallLetGo/Lock/Sign")) << "the video button stands in its place";
    Play("tap \"BallLetGo/BuyButton\" \n tap \"RewardedPlaceholder/ContinueButton\" \n wait 1");
    EXPECT_TRUE(Skin("BallLetGo").isSkinUnlocked());
    // The video clears the unlockable mark as it unlocks, so the skin cannot stay on offer once it
    // is owned.
    EXPECT_FALSE(Skin("BallLetGo").isSkinUnlockable());
    EXPECT_EQ(SelectedBall(), "BallLetGo");
    EXPECT_FALSE(Drive::IsShown("BallLetGo/Lock"));

    Play("tap \"BallGram\" \n wait 0.7");
    EXPECT_TRUE(Skin("BallGram").isSkinUnlocked());
    EXPECT_EQ(SelectedBall(), "BallGram");
}

TEST_F(SkinScreenTest, AKillAtAnyMomentOfAPurchaseNeitherLosesNorDoublesCoinsOrSkins) {
    Configure("Brevanor SkinsConfig",
              Balls({CoinBallA, CoinBallB, R"("Id": "BallBuy", "UnlockType": "Buy", "UnlockOrder": 500)"}));
    // In the frame of the tap, during the hops of a random unlock, and in the frame in which it lands.
    for (const char* script : {"tap \"BallBuy/BuyButton\"", "tap \"UnlockRandomMoneyButton\" \n wait 1.5",
                               "tap \"UnlockRandomMoneyButton\" \n wait 2.98"}) {
        // Kills 0, 1 or 2 frames after the script, which makes nine moments with the three
        // scripts.
        for (int frames = 0; frames < 3; ++frames) {
            stored.clear();
            stored["Brevanor.CompletedLevels"] = std::int64_t{3};
            // Enough for BallBuy at 500 or for one random unlock at 250.
            stored["Game.Currency"] = std::int64_t{500};
            OpenScreen();
            Play(script);
            for (int frame = 0; frame < frames; ++frame) {
                player->Frame();
            }
            Kill();
            LaunchToLevel();
            // BallB is left out, because the random unlock goes to the lowest order, BallA. Each
            // round makes one purchase, so the sum is 0 or 1.
            const int owned = int(Skin("BallBuy").isSkinUnlocked()) + int(Skin("BallA").isSkinUnlocked());
            const int spent = 500 - Coins();
            // Either outcome will do as long as it is whole: nothing owned and nothing spent, or
            // one skin for 500 or 250. A skin with 0 spent, or 250 spent without a skin, would
            // mean that the kill split the purchase.
            EXPECT_TRUE((owned == 0 && spent == 0) || (owned == 1 && (spent == 500 || spent == 250)))
                << script << ", killed " << frames << " frames on: " << owned << " owned for " << spent;
            // The game has to be closed before the next round clears and rewrites the preferences.
            Quit();
        }
    }
}

} // namespace
} // namespace Tolvane
