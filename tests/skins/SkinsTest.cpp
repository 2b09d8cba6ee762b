#include "analytics/TrackingService.h"
#include "app/storage/UserData.h"
#include "platform/Platform.h"
#include "skins/SkinFeature.h"
#include "skins/SkinService.h"
#include "support/EngineTest.h"

namespace Tolvane {
namespace {

using testing::ElementsAre;
using Ids = std::vector<std::string>;

constexpr char Catalogue[] = R"({
  "MarbleSkins": [{"Id": "a", "UnlockOrder": 7}, {"Id": "b", "UnlockedByDefault": true, "UnlockOrder": 9},
                  {"Id": "c", "UnlockOrder": 7}, {"Id": "d", "UnlockType": "Level"},
                  {"Id": "off", "UnlockType": "Disabled"}],
  "PinSkins": [{"Id": "p", "UnlockOrder": 5}, {"Id": "q", "UnlockOrder": 2}],
  "ThemeSkins": [], "TrailSkins": [], "WallSkins": []})";

Ids IdsOf(const SkinList<>& skins) {
    Ids ids;
    for (const auto& skin : skins) {
        ids.push_back(skin->Id);
    }
    return ids;
}

struct WithPlatform {
    platform::Platform device{{}};
};

class Skins : protected WithPlatform, public EngineTest {
protected:
    Skins() {
        const AppEntity module = contexts.app.CreateEntity();
        module.AddGame("Brevanor", nullptr);
        module.isActiveGame(true);
        contexts.game.ReplaceCompletedLevels(0);
        assets.Write("config/Brevanor SkinsConfig.json", Catalogue);
        TrackingService::SetInstance(
            std::make_unique<TrackingService>(contexts, std::vector<std::unique_ptr<ITracker>>()));
    }

    void Start() {
        feature.Initialize();
        feature.Execute();
    }

    static std::string Stored(const char* key) { return UserData::Read(key, "absent"); }
    GameEntity Skin(const char* id) { return contexts.game.GetEntityWithSkinId(id); }

    Contexts& contexts = Contexts::sharedInstance();
    Brevanor::SkinFeature feature{contexts};
};

TEST_F(Skins, AFirstStartSelectsAnOwnedSkinOfEachTypeOrElseItsFirst) {
    Start();
    EXPECT_THAT(SkinService::GetSkinTypes(), ElementsAre("Placeable", "Pin"));
    EXPECT_EQ(Stored("Brevanor.Skin.Unlocked"), "b");
    EXPECT_EQ(Stored("Brevanor.Skin.Seen"), "b");
    EXPECT_EQ(Stored("Brevanor.Skin.Selected.Placeable"), "b");
    EXPECT_EQ(Stored("Brevanor.Skin.Selected.Pin"), "p");
    EXPECT_EQ(Stored("Brevanor.Skin.PreviousSelected.Pin"), "p");
    EXPECT_EQ(SkinService::FirstForMoney(contexts.config.brevanorSkins().PinSkins())->Id, "q");
}

TEST_F(Skins, StoredStateComesBackAndUnknownIdsSurviveChanges) {
    UserData::Write("Brevanor.Skin.Unlocked", "a, gone");
    UserData::Write("Brevanor.Skin.Selected.Placeable", "off");
    UserData::Write("Brevanor.Skin.Selected.Pin", "q");
    UserData::Write("Brevanor.Skin.PreviousSelected.Pin", "p");
    Start();
    EXPECT_EQ(SkinService::Selected<Brevanor::PlaceableSkinData>()->Id, "a");
    EXPECT_EQ(SkinService::Selected<Brevanor::PinSkinData>()->Id, "q") << "owned or not";
    EXPECT_EQ(Stored("Brevanor.Skin.PreviousSelected.Pin"), "q") << "the change has been reported";

    Skin("a").isSkinUnlocked(false);
    Skin("c").isSkinUnlocked(true);
    Skin("d").isSkinUnlockable(true);
    contexts.game.GetEntityWithSkinSelected("Placeable").ReplaceSkinSelected("Placeable", "c");
    feature.Execute();
    EXPECT_EQ(Stored("Brevanor.Skin.Unlocked"), "gone, b, c");
    EXPECT_EQ(Stored("Brevanor.Skin.Unlockable"), "d");
    EXPECT_EQ(Stored("Brevanor.Skin.Selected.Placeable"), "c");
}

TEST_F(Skins, QueriesSortByUnlockOrderAndKeepTiesInPlace) {
    using enum SkinUnlockType;
    Start();
    Skin("c").isSkinUnlockable(true);
    const auto notPassedUp = [](GameEntity skin) { return !skin.isSkinUnlockable(); };

    EXPECT_THAT(IdsOf(SkinService::GetLockedSkins(Money)), ElementsAre("q", "p", "a", "c"));
    EXPECT_THAT(IdsOf(SkinService::GetLockedSkins(Money, notPassedUp)), ElementsAre("q", "p", "a"));
    EXPECT_THAT(IdsOf(SkinService::GetLockedSkins("Placeable", Money)), ElementsAre("a", "c"));
    EXPECT_THAT(IdsOf(SkinService::GetLockedSkins("Placeable", notPassedUp)),
                ElementsAre("d", "off", "a", "b"));
    EXPECT_THAT(IdsOf(SkinService::GetLockedSkins(Ids{"c", "x", "b", "d", "a", "p"}, Money)),
                ElementsAre("p", "c", "a"));
    EXPECT_THAT(IdsOf(SkinService::GetUnlockedSkins("Placeable", Money)), ElementsAre("b"));
    EXPECT_THAT(IdsOf(SkinService::GetAllSkinsByType(Money)), ElementsAre("q", "p", "a", "c", "b"));
}

TEST_F(Skins, TheRemoteOrderOverridesTheSkinsThatItNamesExactly) {
    assets.Write("config/Brevanor SkinConfig.json", R"({"SkinUnlockOrder": "c,,a,c, p"})");
    Start();
    for (const auto& [id, order] : {std::pair{"c", 0}, {"a", 2}, {"p", 5}, {"b", 9}}) {
        EXPECT_EQ(Skin(id).skinUnlockOrder().Value, order) << id;
        EXPECT_EQ(Skin(id).skinData().Value->UnlockOrder, order) << id;
    }
}

TEST_F(Skins, AnOldSaveIsMergedWithoutLosingAnythingNewer) {
    for (const auto& [key, value] : {std::pair{"Game.Skin.Unlocked", "a, b"},
                                     {"Brevanor.Skin.Unlocked", "b, c"},
                                     {"Game.Skin.Unlockable", "d"},
                                     {"Game.Skin.Progress.PreviousSkin", "d"},
                                     {"Game.Skin.Progress.CurrentSkin", "a"},
                                     {"Game.Skin.Selected.Pin", "q"},
                                     {"Game.Skin.Selected.Placeable", "a"},
                                     {"Brevanor.Skin.Selected.Placeable", "c"}}) {
        UserData::Write(key, value);
    }
    UserData::Write("Game.Skin.Progress", 40);
    UserData::Write("Brevanor.Skin.Progress", 25);
    Start();

    EXPECT_EQ(UserData::Read("Brevanor.Skin.Progress", 0), 40);
    EXPECT_FALSE(UserData::Has("Game.Skin.Progress"));
    for (const auto& [key, value] : {std::pair{"Brevanor.Skin.Unlocked", "a, b, c"},
                                     {"Game.Skin.Unlocked", "absent"},
                                     {"Brevanor.Skin.Progress.PreviousSkin", "d"},
                                     {"Brevanor.Skin.Progress.CurrentSkin", "absent"},
                                     {"Game.Skin.Progress.CurrentSkin", "absent"},
                                     {"Brevanor.Skin.Selected.Pin", "q"},
                                     {"Game.Skin.Selected.Pin", "q"},
                                     {"Brevanor.Skin.Selected.Placeable", "c"}}) {
        EXPECT_EQ(Stored(key), value) << key;
    }
}

TEST_F(Skins, ProgressSkinsStayWhereTheyAreWithoutAnOldListOfPassedUpSkins) {
    UserData::Write("Game.Skin.Progress.CurrentSkin", "d");
    Start();
    EXPECT_EQ(Stored("Game.Skin.Progress.CurrentSkin"), "d");
    EXPECT_EQ(Stored("Brevanor.Skin.Progress.CurrentSkin"), "absent");
}

} // namespace
} // namespace Tolvane
