// The arena, the camera, the light and the background.
#include "game/PuzzleTest.h"

#include "app/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "game/arena/ArenaView.h"
#include "model/config/IdleConfig.h"
#include "model/config/LightingConfig.h"

namespace Tolvane {
namespace {

using engine::Engine;

class WorldTest : public PuzzleTest {
protected:
    static float CameraTarget() { return Game().cameraTargetPosY().Value; }
    static bool IsFollowing() { return Game().levelOverviewStart().Value; }

    static const engine::Material* MaterialOf(std::string_view object) {
        return The(object).GetComponentInChildren<engine::MeshRenderer>()->SharedMaterial().get();
    }
    static const engine::Material* Named(std::string_view material) {
        return engine::Resources::Current().Require<engine::Material>(material).get();
    }

    void Select(const std::string& type, const std::string& id) {
        Game().GetEntityWithSkinSelected(type).ReplaceSkinSelected(type, id);
        player->Frame();
    }

    void OpenLongLevel() {
        Configure("Brevanor LongLevelConfig",
                  R"({"OverviewDelay": 2, "OverviewStartCameraOffset": 3, "CameraOffset": -14})");
        UseLevels({"TwoPins", "Long"});
        LaunchToLevel();
        StartLevel(1);
    }
};

TEST_F(WorldTest, TheCameraFramesTheHeightOfALevelOrTheWidthOfALongOne) {
    Open("TwoPins");
    const auto distance = [](engine::Vec2 size) {
        The("Brevanor Arena")
            .RequireComponent<ArenaView>()
            .SetCamera(engine::Rect::FromSize({-4, -10}, size));
        return -CameraPosition().z;
    };
    EXPECT_NEAR(distance({20, 40}), 86.18, 0.01);
    EXPECT_EQ(engine::Vec2(CameraPosition()), engine::Vec2(6, -2.5));
    EXPECT_NEAR(distance({42, 10}), 87.83, 0.01);

    Contexts::sharedInstance().app.ReplaceSafeArea(30, 20, 0, 0);
    EXPECT_NEAR(distance({20, 40}), 90.91, 0.01);
    Game().ReplaceLongLevel(true);
    EXPECT_NEAR(distance({20, 40}), 43.91, 0.01);
}

TEST_F(WorldTest, ALongLevelIsShownToTheBottomAndThenFollowedOnlyDownwards) {
    OpenLongLevel();
    const float basket = Level().Basket.y;
    EXPECT_EQ(CameraTarget(), 0);
    player->Wait(1.8F);
    EXPECT_NEAR(CameraPosition().y, basket - 3, 0.01);
    EXPECT_FALSE(IsFollowing());
    ASSERT_TRUE(player->RunUntil(IsFollowing, 0.4F));
    EXPECT_EQ(CameraTarget(), -14);

    player->Wait(5);
    float highest = basket;
    for (const engine::GameObject* ball : All("Brevanor Ball")) {
        highest = std::max(highest, ball->transform().Position().y);
    }
    EXPECT_NEAR(CameraPosition().y, highest - 14, 0.5);

    Play("pull 1\npull 2");
    float height = CameraPosition().y;
    ASSERT_TRUE(player->RunUntil([&] {
        EXPECT_LE(CameraPosition().y, height);
        height = CameraPosition().y;
        return height == basket;
    }));
    EXPECT_FALSE(IsFollowing());
    EXPECT_NEAR(The("Brevanor Arena").Find("Meadow")->transform().Position().y, basket + 12.5, 0.01);
}

TEST_F(WorldTest, AnOverviewThatIsCutShortLeavesTheNextLevelsCameraAlone) {
    OpenLongLevel();
    for (const float seconds : {0.05F, 1.0F}) {
        StartLevel(1);
        player->Wait(seconds);
        StartLevel(0);
        const engine::Vec3 framed = CameraPosition();
        player->Wait(4);
        EXPECT_EQ(CameraPosition(), framed) << seconds;
        EXPECT_FALSE(IsFollowing());
    }
}

TEST_F(WorldTest, TheRecordsSetGravityAndLightAndThereIsNeverASecondSun) {
    Configure("Brevanor Physics Config", R"({"Gravity3D": [0, -7, 0], "Gravity2D": [0, -3]})");
    Configure("Brevanor Lighting Config", R"({"Fog": true, "FogMode": "Exponential", "Density": 0.25})");
    Open("TwoPins");
    EXPECT_EQ(Engine::Get<engine::Physics>().Gravity().y, -7);
    EXPECT_EQ(Engine::Get<engine::Physics>().Gravity2D().y, -3);
    EXPECT_EQ(Engine::Get<engine::RenderSettings>().FogMode, engine::FogMode::Exponential);
    EXPECT_EQ(Engine::Get<engine::RenderSettings>().FogDensity, 0.25F);
    EXPECT_THAT(engine::Camera::All(), testing::ElementsAre(Game().camera().Value.Get()));

    ConfigContext& config = Contexts::sharedInstance().config;
    config.ReplaceLightingConfig(config.lightingConfig().value);
    player->Wait(0.1F);
    EXPECT_EQ(All("Brevanor Directional Light").size(), 1);
    config.ReplaceLightingConfig(std::make_shared<PrefabLightingConfig>());
    player->Wait(0.1F);
    EXPECT_EQ(All("Brevanor Directional Light").size(), 0);
}

TEST_F(WorldTest, ThemesAndStarLevelsRepaintTheWallsTheSkyAndTheSurroundings) {
    Configure("Brevanor Config", R"({"StarLevelBackground": "Pin"})");
    Configure("Brevanor SkinsConfig", R"({"ThemeSkins": [
        {"Id": "Day", "BorderMaterial": "Wall", "BackgroundMaterial": "Sky", "CupPrefab": "Cup Default",
         "EnvironmentPrefab": "Skins/Meadow"},
        {"Id": "Bare", "BorderMaterial": "Steel", "BackgroundMaterial": "Bomb", "CupPrefab": "Cup Default"}]})");
    Open("TwoPins");
    Select("Theme", "Bare");
    EXPECT_EQ(MaterialOf("Brevanor Background"), Named("Bomb"));
    EXPECT_EQ(MaterialOf("Brevanor Arena"), Named("Steel"));
    EXPECT_EQ(The("Brevanor Arena").Find("Meadow"), nullptr);

    Select("Theme", "Day");
    Game().isPlayingStarLevel(true);
    StartLevel(0);
    EXPECT_EQ(MaterialOf("Brevanor Background"), Named("Pin"));
    EXPECT_FALSE(The("Brevanor Arena").Find("Meadow")->ActiveSelf());

    Game().ReplaceLevelType("Challenge");
    Select("Theme", "Day");
    EXPECT_EQ(MaterialOf("Brevanor Background"), Named("Sky"));
}

TEST_F(WorldTest, WallLinesShowOnlyWithChestsAndASkinThatHasAMaterial) {
    Configure("Brevanor SkinsConfig",
              R"({"WallSkins": [{"Id": "Gold", "WallMaterial": "Pin"}, {"Id": "Plain"}]})");
    Open("TwoPins");
    const auto shownLines = [] {
        return The("Brevanor Arena").GetComponentsInChildren<engine::LineRenderer>().size();
    };
    EXPECT_EQ(shownLines(), 0);

    // The running game keeps the record that it loaded; the changed one is read afresh.
    Configure("Idle Config", R"({"UseChestSystem": true})");
    auto withChests = std::make_shared<ScriptableIdleConfig>();
    ReadField(engine::Field(*engine::Resources::Current().ReadMergedJson("config/Idle Config.json")),
              *withChests);
    Contexts::sharedInstance().config.ReplaceIdleConfig(withChests);
    Select("Wall", "Gold");
    EXPECT_EQ(shownLines(), Level().Border.size());
    Select("Wall", "Plain");
    EXPECT_EQ(shownLines(), 0);
}

} // namespace
} // namespace Tolvane
