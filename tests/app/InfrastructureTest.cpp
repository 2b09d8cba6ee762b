// The queue, asset caches, SDK waits, web requests, scene loads and small scene behaviours.
#include "app/AppTest.h"
#include "app/assets/Assets.h"
#include "app/behaviours/SceneBehaviours.h"
#include "app/behaviours/SpriteGradient.h"
#include "app/dispatch/QueueOnMainThreadSystem.h"
#include "app/extensions/SceneExtensions.h"
#include "app/math/TweenBezierExtensions.h"
#include "app/scenes/SceneFeature.h"
#include "app/startup/AwaitSdk.h"
#include "app/web/WebRequestHelper.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Template.h"
#include "roots/boot/StartupSystems.h"
#include "support/TestServer.h"

namespace Tolvane {
namespace {

using engine::Vec3;
using testing::ElementsAre;
using testing::HasSubstr;
using Infrastructure = AppTest;

TEST_F(Infrastructure, QueuedWorkWaitsOutAPauseAndSurvivesAFailingAction) {
    // The test's own thread is named as the main one, so the thread below counts as a foreign one.
    root.Add<QueueOnMainThreadSystem>(contexts, std::this_thread::get_id());
    root.Initialize();
    Dispatcher& dispatcher = *contexts.app.mainThreadDispatcher().Value;
    std::string order;
    std::thread([&] {
        dispatcher.Queue([&] { order += 'a'; });
        dispatcher.Queue([] { throw engine::Error("broken callback"); });
        dispatcher.Queue([&] { order += 'b'; });
        // Running the queue from the foreign thread must not execute its actions there: the order
        // is still without a and b after the join.
        dispatcher.Run();
    }).join();

    contexts.app.isAppPaused(true);
    // Work queued on the main thread is not held back by the pause, so it overtakes the two
    // actions that were queued before it.
    dispatcher.Queue([&] { order += "main "; });
    Step();
    EXPECT_EQ(order, "main ");
    contexts.app.isAppPaused(false);
    Step();
    // The throwing action sits between a and b. Its error is reported as unhandled, and the rest
    // of the queue still runs in order.
    EXPECT_EQ(order, "main ab");
    EXPECT_THAT(log.TakeUnhandledErrors(), ElementsAre(HasSubstr("broken callback")));
}

TEST_F(Infrastructure, LogLinesAlignTheirLevels) {
    LoggingSystem(contexts).Initialize();
    // The shorter level gets a second space, so that the sources line up beneath each other.
    EXPECT_EQ(engine::FormatLogRecord({engine::LogLevel::Info, "AdService", "Loaded"}),
              "[INFO]  AdService: Loaded");
    EXPECT_EQ(engine::FormatLogRecord({engine::LogLevel::Error, "AdService", "x"}), "[ERROR] AdService: x");
}

TEST_F(Infrastructure, ACacheKeepsAssetsAndMissesUntilItIsCleared) {
    using engine::Template;
    EXPECT_FALSE(Assets::Load<Template>(true, "Late"));
    assets.Write("templates/Late.xml", "<Object/>");
    engine::Resources::Current().UnloadUnused();
    // The first miss was remembered, so the file written since is not found through the cache, and
    // unloading unused assets does not change that. Only the uncached load looks again.
    EXPECT_FALSE(Assets::Load<Template>(true, "Late"));
    EXPECT_TRUE(Assets::Load<Template>(false, "Late"));

    Assets::ClearCaches();
    // The weak pointer does not keep the template alive, so its survival of the next unload is due
    // to the cache alone.
    const std::weak_ptr<Template> cached = Assets::Load<Template>(true, "Late");
    engine::Resources::Current().UnloadUnused();
    EXPECT_FALSE(cached.expired());
    Assets::ClearCaches();
    engine::Resources::Current().UnloadUnused();
    EXPECT_TRUE(cached.expired());
    EXPECT_ERROR(Assets::Instantiate(false, "Nothing"), "'Nothing'");
}

TEST_F(Infrastructure, AFailedOrSilentSdkCountsAsNotInitialised) {
    const engine::TaskCompletionSource<bool> working, failing, silent;
    const std::array waits{AwaitSdk(working.GetTask(), "Working"), AwaitSdk(failing.GetTask(), "Failing"),
                           AwaitSdk(silent.GetTask(), "Silent")};
    working.TrySetResult(true);
    failing.TrySetException(engine::Error("no network"));
    // The limit lies between 4.9 and 5.1 seconds: the silent wait is still open here and has given
    // up after the next 0.2. A failure ends its wait at once with false, so no caller has to catch
    // the exception.
    RunSeconds(4.9F);
    EXPECT_TRUE(waits[0].Result());
    EXPECT_FALSE(waits[1].Result());
    EXPECT_FALSE(waits[2].IsCompleted());
    RunSeconds(0.2F);
    EXPECT_FALSE(waits[2].Result());
    EXPECT_THAT(log.Lines(engine::LogLevel::Warn), ElementsAre(HasSubstr("no network"), HasSubstr("Silent")));
}

TEST_F(Infrastructure, AWebResponseHasABodyOnlyOnRequestAndReportsAnErrorStatus) {
    support::TestServer server({.Body = "gone"});
    // Sends one request and returns its answer. The callback writes to a local variable, so the
    // answer has to arrive before the lambda returns; `value` throws if it did not.
    const auto send = [&](bool keepBody) {
        std::optional<WebResponse> response;
        WebRequestHelper::SendWebRequest(
            server.Url(), "DELETE",
            [=](platform::HttpRequest& request) { request.KeepResponseBody |= keepBody; },
            {this, [&](const WebResponse& answer) { response = answer; }});
        platform::Platform::Web().Wait(10);
        // The transfer is over, but the answer is only delivered during a frame, so nothing may
        // have arrived yet.
        EXPECT_FALSE(response);
        RunFrames();
        return response.value();
    };
    EXPECT_EQ(send(true).Response, "gone");
    const WebResponse bare = send(false);
    EXPECT_TRUE(bare.Success && !bare.Response);
    EXPECT_EQ(server.Requests().at(0).Method, "DELETE");

    // The server does reply, yet a status of 503 counts as a failure and must come with an error
    // text.
    server.SetReply({.Status = 503});
    const WebResponse failed = send(true);
    EXPECT_FALSE(failed.Success || failed.Error.empty());
}

TEST_F(Infrastructure, PreloadingRaisesItsFlagWhenTheLastSceneIsIn) {
    assets.Write("config/Build Scenes.json", R"({"Scenes": ["Boot Scene", "One", "Two"]})");
    // The end index is exclusive: 1 to 3 means scenes 1 and 2, One and Two, and leaves out the
    // boot scene at 0.
    assets.Write("config/Scene Config.json", R"({"StartIndex": 1, "EndIndex": 3})");
    assets.Write("templates/One.xml", "<Object/>");
    assets.Write("templates/Two.xml", "<Object/>");
    root.Add<SceneFeature>(contexts);
    root.Initialize();
    PreloadScenesFromBuildSettingsLoader::Initialize(contexts);
    Step();
    // One frame is not enough for two scenes, and the flag must not be raised while one of them is
    // outstanding.
    EXPECT_FALSE(contexts.app.areAllScenesPreloaded());
    Step();
    EXPECT_TRUE(contexts.app.areAllScenesPreloaded());
    EXPECT_EQ(engine::Scene::Current().Roots().size(), 2U);

    // Index 2 is Two. Loading it as the single scene removes both preloaded roots, so the new one
    // must be the only root left.
    const AppEntity load = ScenesContextExtension::LoadSceneAsync(contexts.app, 2, LoadSceneMode::Single);
    Step(2);
    EXPECT_THAT(engine::Scene::Current().Roots(), ElementsAre(&load.scene().Value->transform()));
    EXPECT_FALSE(load.hasProgress());
}

TEST_F(Infrastructure, GroundBoundsCoverTurnedCollidersAndAFingerFindsTheGround) {
    assets.Write("templates/Yard.xml", R"(<Object>
        <Object position="0 0 3"><SphereCollider Radius="1"/></Object>
        <Object position="2 9 3.5" rotation="0 90 0"><BoxCollider Size="3 1 2"/></Object>
        <Object name="Eye" position="4 10 0" rotation="45 0 0"><Camera/></Object>
    </Object>)");
    const engine::GameObject& yard = engine::Instantiate("Yard");
    // The sphere covers x from -1 to 1 and z from 2 to 4. The quarter turn swaps the box's sides,
    // so it covers x from 1 to 3 and z from 2 to 5. The rectangle joins both and ignores the
    // heights.
    const engine::Rect ground = GameObjectExtensions::GetBounds(yard);
    EXPECT_LT(glm::distance(ground.Min, engine::Vec2(-1, 2)) + glm::distance(ground.Max, engine::Vec2(3, 5)),
              1e-4);

    // The plane lies at height 2. The camera looks down at 45 degrees from height 10, so the ray
    // through the middle of the screen falls 8 and advances 8, to z = 8.
    const Vec3 point =
        PlaneExtensions::GetInputPosition({engine::Up, -2}, *yard.GetComponentInChildren<engine::Camera>(),
                                          engine::Vec2(engine::Screen::Size()) / 2.0F);
    EXPECT_LT(glm::distance(point, Vec3(4, 2, 8)), 1e-3);
}

TEST_F(Infrastructure, APathTweenStaysOnItsCurveWhateverTheEase) {
    engine::GameObject& object = engine::GameObject::Create("Mover");
    // At parameter t the curve has x = 2t and y = 4t(1 - t), which is x(2 - x). The ease
    // overshoots at both ends, and there y would turn negative, so the parameter has to be kept
    // within 0 and 1.
    TweenBezierExtensions::BezierMove(object, Vec3(0), {1, 2, 0}, {2, 0, 0}, 1)
        .WithEase(engine::Ease::InOutBack);
    for (int frame = 0; frame < 70; ++frame) {
        RunFrames();
        const Vec3 at = object.transform().Position();
        EXPECT_NEAR(at.y, at.x * (2 - at.x), 1e-5);
        EXPECT_GE(at.y, 0);
    }
    EXPECT_EQ(object.transform().Position(), Vec3(2, 0, 0));
}

TEST_F(Infrastructure, ALampFlickersOnlyWhileEnabled) {
    assets.Write("templates/Lamp.xml", R"(<Object>
        <SpriteRenderer/><LampFlicker Sprite="." FlickerDuration="1" FlickerCurve="0 0, 1 1"/>
    </Object>)");
    engine::GameObject& lamp = engine::Instantiate("Lamp");
    const auto brightness = [&] { return lamp.RequireComponent<engine::SpriteRenderer>().GetColor().a; };
    // More than one full flicker has passed, so a change after this point shows that the curve
    // repeats.
    RunSeconds(1.2F);
    const float before = brightness();
    RunSeconds(0.3F);
    EXPECT_NE(brightness(), before);
    // The height of the lamp follows the same value as its alpha, so the two cannot drift apart.
    EXPECT_EQ(lamp.transform().LocalScale(), Vec3(2, brightness() + 1, 1));

    lamp.SetActive(false);
    const float last = brightness();
    RunSeconds(0.3F);
    EXPECT_EQ(brightness(), last);
}

TEST_F(Infrastructure, AShorterGradientLeavesNoKeysBehind) {
    engine::Material material;
    SpriteGradient::SetGradient({{{}, {.Time = 1}}, {{}, {0.5F, 1}}}, material);
    EXPECT_EQ(std::get<float>(material.Properties.at("_Alpha1")), 0.5F);
    // The same material now gets one colour key and no alpha keys. The entries of the longer
    // gradient must be overwritten with -1, or the old alpha of 0.5 would remain.
    SpriteGradient::SetGradient({{{}}, {}}, material);
    EXPECT_EQ(std::get<float>(material.Properties.at("_ColorTime1")), -1);
    EXPECT_EQ(std::get<float>(material.Properties.at("_Alpha1")), -1);
    EXPECT_EQ(std::get<int>(material.Properties.at("_Colors")), 1);
}

} // namespace
} // namespace Tolvane
