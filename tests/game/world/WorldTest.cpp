// The arena, the camera, the light and the background.
#include "game/PuzzleTest.h"

#include "app/assets/Assets.h"
#include "drive/Sight.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Template.h"
#include "game/arena/ArenaView.h"
#include "game/level/LevelFile.h"
#include "game/pins/StickView.h"
#include "model/config/AppConfig.h"
#include "model/config/IdleConfig.h"
#include "model/config/LightingConfig.h"

#include <filesystem>
#include <fstream>
#include <iterator>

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

TEST_F(WorldTest, TheCameraFramesALevelWholeBetweenTheControlsAtEveryWindowShape) {
    Open("TwoPins");
    auto& arena = The("Brevanor Arena").RequireComponent<ArenaView>();
    // Below the lowest control at the top, and above the hint and skip buttons and the banner.
    const auto freeBand = [] {
        engine::Rect band{{0, 0}, engine::Screen::Size()};
        for (engine::GameObject* control : Drive::ControlsOf(*Drive::FindShown("Brevanor GameUi"))) {
            const engine::Rect rect = Drive::WindowRect(*control);
            if (control->ActiveSelf() && !rect.IsEmpty() && rect.Max.y < band.Max.y / 2) {
                band.Min.y = std::max(band.Min.y, rect.Max.y);
            }
        }
        // The hint and skip buttons come and go; where they would be counts.
        const engine::Scene& scene = engine::Scene::Current();
        for (engine::GameObject* below :
             {scene.Find("Brevanor BottomUi/HintButton"), scene.Find("Brevanor BottomUi/SkipButton"),
              scene.Find("BannerSpace")}) {
            band.Max.y = std::min(band.Max.y, Drive::WindowRect(*below).Min.y);
        }
        return band;
    };
    const engine::Rect tall = engine::Rect::FromSize({-4, -10}, {20, 40});
    const engine::Rect wide = engine::Rect::FromSize({-4, -10}, {42, 10});
    for (const engine::Vec2 screen :
         {engine::Vec2(540, 960), engine::Vec2(540, 1260), engine::Vec2(768, 1024)}) {
        engine::Screen::SetSize(screen);
        player->Frame();
        const engine::Rect band = freeBand();
        for (const engine::Rect& framed : {tall, wide}) {
            arena.SetCamera(framed);
            const engine::Vec2 top = Drive::WindowPoint({framed.Min.x, framed.Max.y, 0});
            const engine::Vec2 bottom = Drive::WindowPoint({framed.Max.x, framed.Min.y, 0});
            const std::string shape =
                fmt::format("{}x{}, {}x{}", screen.x, screen.y, framed.Width(), framed.Height());
            EXPECT_GE(top.y, band.Min.y - 0.5F) << shape;
            EXPECT_LE(bottom.y, band.Max.y + 0.5F) << shape;
            EXPECT_GE(top.x, -0.5F) << shape;
            EXPECT_LE(bottom.x, screen.x + 0.5F) << shape;
            // Not smaller than it need be: it fills the band's height, but for the card row that is kept for
            // the weekend museum and the star levels, or the screen's width.
            const bool fillsHeight = bottom.y - top.y > 0.85F * band.Height();
            const bool fillsWidth = bottom.x - top.x > 0.98F * screen.x;
            EXPECT_TRUE(fillsHeight || fillsWidth) << shape;
        }
    }
    // A long level shows its top first, just below the controls, as wide as the screen unless the ball that
    // the camera follows 14 above it would reach the rows at the top, or the cup, with the camera settled on
    // the basket, the buttons at the bottom.
    Game().ReplaceLongLevel(true);
    for (const engine::Vec2 screen : {engine::Vec2(540, 960), engine::Vec2(768, 1024)}) {
        engine::Screen::SetSize(screen);
        player->Frame();
        const engine::Rect band = freeBand();
        const std::string shape = fmt::format("{}x{}", screen.x, screen.y);
        for (const float width : {16.0F, 40.0F}) {
            arena.SetCamera(engine::Rect::FromSize({-width / 2, -200}, {width, 210}));
            const engine::Vec2 corner = Drive::WindowPoint({-width / 2, 10, 0});
            EXPECT_GE(corner.x, -1) << shape;
            EXPECT_GE(corner.y, band.Min.y) << shape;
            EXPECT_LT(corner.y, 0.3F * screen.y) << shape;
            const float distance = -CameraPosition().z;
            for (const float camera : {-50.0F, -80.0F}) {
                The("Brevanor Camera").transform().SetPosition({0, camera, -distance});
                EXPECT_GT(Drive::WindowPoint({0, camera + 14 + 0.55F, 0}).y, band.Min.y) << shape;
                // Settled on a basket at the camera's height, whose full cup's foot is 13 below it.
                EXPECT_LT(Drive::WindowPoint({0, camera - 13, 0}).y, band.Max.y) << shape;
            }
            // The follow begins before a ball has fallen, 14 below the highest one, which here lies 8 below
            // the top: the walls above it stay clear of the rows too.
            arena.SetCamera(engine::Rect::FromSize({-width / 2, -200}, {width, 210}), 2.0F);
            The("Brevanor Camera").transform().SetPosition({0, 2.0F - 14, CameraPosition().z});
            EXPECT_GE(Drive::WindowPoint({0, 10, 0}).y, band.Min.y) << shape;
        }
    }
    // Where those allow, the width fills the screen.
    engine::Screen::SetSize({540, 960});
    player->Frame();
    arena.SetCamera(engine::Rect::FromSize({-20, -200}, {40, 210}));
    EXPECT_NEAR(Drive::WindowPoint({-20, 10, 0}).x, 0, 1);
}

TEST_F(WorldTest, EveryShippedLevelKeepsEachRingsTouchAreaWithinTheWindowAtEveryShape) {
    // Then a finger anywhere on a ring has room to draw it outwards before it meets the edge. A long level's
    // camera moves up and down, so there only the sides count.
    std::vector<std::pair<std::string, std::shared_ptr<const LevelDataContainer>>> levels;
    for (const auto& file : std::filesystem::directory_iterator(engine::Resources::ProgramFolder() /
                                                                "assets" / "BrevanorLevels")) {
        if (file.path().extension() == ".json" && !file.path().stem().string().starts_with("_")) {
            std::ifstream text(file.path());
            const LevelFile level{file.path().string(),
                                  std::string(std::istreambuf_iterator<char>(text), {})};
            levels.emplace_back(file.path().stem().string(), level.Parse());
        }
    }
    ASSERT_GE(levels.size(), 200U);
    Open("TwoPins");
    auto& arena = The("Brevanor Arena").RequireComponent<ArenaView>();
    const engine::Vec2 reference = Contexts::sharedInstance().config.app().ReferenceResolution();
    int faults = 0;
    for (const engine::Vec2 screen :
         {engine::Vec2(540, 1260), engine::Vec2(540, 1170), engine::Vec2(540, 1080), engine::Vec2(540, 960),
          engine::Vec2(600, 900), engine::Vec2(768, 1024)}) {
        engine::Screen::SetSize(screen);
        player->Frame();
        const float reach =
            Brevanor::StickView::RingTouchRadius * std::min(screen.x / reference.x, screen.y / reference.y);
        for (const auto& [name, level] : levels) {
            Game().ReplaceLongLevel(level->isLongLevel);
            const std::vector<engine::Vec2> rings = ArenaView::RingCentres(*level);
            arena.SetCamera(ArenaView::FramedSpan(*level), std::nullopt, rings);
            for (const engine::Vec2 ring : rings) {
                const engine::Vec2 at = Drive::WindowPoint(engine::Vec3(ring, 0));
                const float room = std::min(at.x, screen.x - at.x);
                const float upright = level->isLongLevel ? room : std::min(at.y, screen.y - at.y);
                if (std::min(room, upright) < reach - 0.5F && ++faults <= 10) {
                    ADD_FAILURE() << fmt::format(
                        "{} at {}x{}: the ring at ({:.1f}, {:.1f}) stands {:.0f} px from "
                        "an edge, within its touch radius of {:.0f} px",
                        name, screen.x, screen.y, ring.x, ring.y, std::min(room, upright), reach);
                }
            }
        }
    }
    EXPECT_EQ(faults, 0);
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

TEST_F(WorldTest, TheScriptedPlayerAimsOnlyOnceALongLevelsCameraHasCaughtUpWithTheBalls) {
    OpenLongLevel();
    // How far the camera goes on within a moment after the wait: a drag aimed just then lands that much
    // elsewhere on its pin for a player whose frames or events come a little later.
    constexpr float Moment = 0.3F;
    const auto glideAfter = [&](const std::function<bool(Drive::Driver&)>& wait) {
        StartLevel(1);
        EXPECT_TRUE(wait(*player));
        const float aimedAt = CameraPosition().y;
        player->Wait(Moment);
        return std::abs(CameraPosition().y - aimedAt);
    };
    // The balls lie still from the start, while the camera shows the way down to the cup and back.
    EXPECT_GT(glideAfter(Drive::Settle), 1);
    // Balls that creep on may draw the camera after them, but no faster than a stand-still allows.
    EXPECT_LT(glideAfter(Drive::AwaitCalm), Moment);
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
    Configure("Brevanor RenderPipelineAsset", R"({"AntiAliasing": false})");
    Open("TwoPins");
    EXPECT_FALSE(Engine::Get<engine::RenderSettings>().Pipeline.AntiAliasing)
        << "the light keeps the pipeline";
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
