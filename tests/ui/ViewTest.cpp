// Views and their entities, effects, and the safe area.
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "ui/UiTest.h"
#include "ui/effects/GameContextEffectsExtension.h"
#include "ui/safearea/SafeArea.h"
#include "ui/views/UnityView.h"

namespace Tolvane {
namespace {

using engine::Vec3;
using GameContextEffectsExtension::CreateEffect;

using ViewTest = UiTest;

TEST_F(ViewTest, AnUnlinkedViewOutlivesItsEntity) {
    Design("Plate", "Ui/Card", "<UnityView/>");
    Start();
    const GameEntity entity = ViewGameContextExtension::CreateAppCanvasView(All().game, "Plate");
    player->Frame();
    Get<UnityView>("Plate").Unlink();
    // The second call finds nothing left to cut, and must do no harm.
    Get<UnityView>("Plate").Unlink();
    entity.isDestroyed(true);
    player->Frame();
    EXPECT_TRUE(Drive::IsShown("Plate"));
}

TEST_F(ViewTest, OpeningAndClosingLeavesNoListenerEntitiesOrObjectsBehind) {
    Start();
    const auto census = [] {
        return std::tuple(All().app.count(), All().config.count(), engine::Scene::Current().ObjectCount());
    };
    // Read once Start has closed what was open. The two Backs below answer the screen and the
    // popup, so the same three counts must come back.
    const auto before = census();
    OpenScreen("SampleControls");
    OpenPopup("SampleButtons");
    Back();
    Back();
    EXPECT_EQ(census(), before);

    ListenerEntity<GameEntity> listener;
    listener.Create().Destroy();
    EXPECT_NO_THROW(listener.Destroy()) << "its entity went first, as when a game is torn down";
}

TEST_F(ViewTest, AnEffectEndsInGameTimeAndItsViewStartsAfreshForTheNext) {
    Start();
    const GameEntity early =
        CreateEffect(All().game, "RingEffect", Vec3(1, 2, 3), {}, engine::Color{1, 0, 0});
    player->Wait(0.7F);
    const engine::GameObject& view = Object("RingEffect");
    EXPECT_EQ(view.transform().Position(), Vec3(1, 2, 3));
    early.isDestroyed(true);
    player->Frame();

    const GameEntity next = CreateEffect(All().game, "RingEffect");
    engine::Time::SetTimeScale(0);
    player->Wait(3);
    // The view is the same object used again, so the position and the red that `early` gave it
    // must be gone.
    EXPECT_EQ(&next.view().Value->gameObject(), &view);
    EXPECT_EQ(view.transform().Position(), Vec3(0));
    EXPECT_EQ(Get<engine::SpriteRenderer>("RingEffect/Ring1Sprite").GetColor(),
              engine::Color::White().WithAlpha(0.3F));
    engine::Time::SetTimeScale(1);
    // The effect lasts between 0.9 s and 1.1 s of game time, and the 3 s at scale 0 count for
    // nothing. `early` had used 0.7 s, so its timer, had it survived, would have ended `next`
    // within this wait.
    player->Wait(0.9F);
    EXPECT_TRUE(next) << "the first effect's timer is gone";
    player->Wait(0.2F);
    EXPECT_FALSE(next || view.ActiveSelf());
}

TEST_F(ViewTest, ContentAndCamerasKeepClearOfTheInsetsAndBackgroundsCoverThem) {
    assets.Write("templates/Flat.xml",
                 R"(<Object><Camera Orthographic="true" OrthographicSize="10"/><SafeAreaCamera/></Object>)");
    options.Width = 1080;
    options.Height = 2340;
    Launch();
    // Set between Launch and Start, because Start runs the app until it is initialized. The bottom
    // comes first, then the top.
    engine::Screen::SetInsets({0, 50}, {0, 100});
    Start();
    // A factor of 0.875 with the fraction dropped fits both: 87.5 gives 87 and 43.75 gives 43. It
    // also fits the background's 131 below, taken from the two insets together: 150 gives 131.25.
    EXPECT_EQ(SafeAreaUtil::CalculatePhysicalHeight(100), 87);
    EXPECT_EQ(SafeAreaUtil::CalculatePhysicalHeight(50), 43);

    const engine::Camera& camera = engine::Instantiate("Flat").RequireComponent<engine::Camera>();
    const GameEntity screen = OpenScreen("SampleControls");
    EXPECT_FLOAT_EQ(camera.OrthographicSize, 12.1875F);
    // The middle of the clear area lies 25 pixels under the screen's. A pixel is 2 * 12.1875 /
    // 2340 units high, so the camera rises by about 0.26 to bring its picture down by as much.
    EXPECT_FLOAT_EQ(camera.transform().Position().y, 12.1875F * 50 / 2340);
    const float banner = RectOf("BannerSpace").Height();
    EXPECT_EQ(RectOf("SampleControls"), (engine::Rect{{0, 87}, {1080, 2340 - 43 - banner}}));
    EXPECT_EQ(Object("SampleControls/Background").rectTransform().SizeDelta().y, 131);
    const engine::Rect sky = RectOf("SampleControls/Background/Image");
    EXPECT_TRUE(sky.Contains({0, 0}) && sky.Contains({1079, 2339}));
    EXPECT_GT(RectOf("SampleControls/BackButton").Min.y, 100);
    player->Tap("SampleControls/BackButton");
    Settle();
    EXPECT_FALSE(screen);
}

TEST_F(ViewTest, AnImplausiblyTallTopInsetCountsAsNone) {
    // 300 is the tallest top inset believed. The bottom keeps its 400, so the limit does not hold
    // there.
    for (const auto& [reported, kept] : {std::pair{300, 300}, {301, 0}}) {
        Launch();
        engine::Screen::SetInsets({0, 400}, {0, reported});
        Start();
        EXPECT_EQ(All().app.safeArea().Top, kept);
        EXPECT_EQ(All().app.safeArea().Bottom, 400);
        Quit();
    }
}

} // namespace
} // namespace Tolvane
