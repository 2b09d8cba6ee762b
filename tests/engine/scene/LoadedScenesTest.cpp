/*
 * Loads scenes from XML templates beside the game's own objects and checks when they arrive and
 * go, which scene an object belongs to and whose light is in force. Requests return at once and
 * are carried out while RunFrames steps the engine, so the frames run between a request and a
 * check are part of what is tested. The fixture notes the Loaded and Unloaded callbacks in one
 * list, which TakeEvents empties, and compares object counts with the one taken before the test
 * body ran.
 */
#include "engine/scene/LoadedScenes.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Differs from the `#ffe0c0` of Isle, so a check can tell whose light is in force.
constexpr Color GameAmbient{0.2F, 0.3F, 0.4F};

class LoadedScenesTest : public EngineTest {
protected:
    // Isle brings a SceneEnvironment and Plain has none, which covers both cases of a switch. The
    // members declared below are already initialised here, as that happens before the
    // constructor's body.
    LoadedScenesTest() {
        assets.Write("templates/Isle.xml", R"(<Object>
            <SceneEnvironment AmbientLight="#ffe0c0" Fog="true" FogColor="#a0c8f0" FogMode="Linear"/>
            <Object name="Hill"/></Object>)");
        assets.Write("templates/Plain.xml", "<Object><Object name=\"Meadow\"/></Object>");
        settings.AmbientLight = GameAmbient;
        settings.Pipeline.AntiAliasing = false;
        scenes.Loaded.Add({this, [this](SceneHandle scene) { events.push_back("loaded " + scene.Name()); }});
        scenes.Unloaded.Add(
            {this, [this](SceneHandle scene) { events.push_back("unloaded " + scene.Name()); }});
    }

    // Leaves the list empty, so an event is matched by one check only.
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    /// Loads and runs the frames until its Loaded.
    SceneHandle Load(const std::string& name) {
        // The exact match below also fails on events left from earlier steps, so a test takes
        // those before it calls this.
        const SceneHandle scene = scenes.LoadAdditive(name);
        RunFrames();
        EXPECT_THAT(TakeEvents(), testing::ElementsAre("loaded " + name));
        return scene;
    }

    LoadedScenes& scenes = Engine::Get<LoadedScenes>();
    RenderSettings& settings = Engine::Get<RenderSettings>();
    std::vector<std::string> events;
    // Counted before the test adds objects, so the checks hold whatever the base fixture has
    // created.
    const std::size_t objectsBefore = Scene::Current().ObjectCount();
};

TEST_F(LoadedScenesTest, LoadsBesideTheGameOverFramesAndUnloadsWithCallbacksInLaterFrames) {
    GameObject& game = GameObject::Create("Game");
    // The handle is valid at once, while the objects and IsLoaded wait for the frames.
    const SceneHandle isle = scenes.LoadAdditive("Isle");
    EXPECT_TRUE(isle.IsValid());
    EXPECT_FALSE(isle.IsLoaded());
    EXPECT_EQ(Scene::Current().Find("Hill"), nullptr);

    RunFrames();
    EXPECT_NE(Scene::Current().Find("Isle/Hill"), nullptr);
    EXPECT_THAT(TakeEvents(), testing::ElementsAre("loaded Isle"));
    EXPECT_TRUE(isle.IsLoaded());
    EXPECT_EQ(scenes.Find("Isle"), isle);
    EXPECT_EQ(scenes.SceneOf(*Scene::Current().Find("Hill")), isle);
    EXPECT_EQ(scenes.SceneOf(game), scenes.First());

    // Unloading has three stages: Find forgets the scene at once, its objects are gone after the
    // first run of frames, and the callback comes in the second.
    scenes.Unload(isle);
    EXPECT_EQ(scenes.Find("Isle"), SceneHandle());
    RunFrames();
    EXPECT_EQ(Scene::Current().Find("Hill"), nullptr);
    EXPECT_THAT(TakeEvents(), testing::IsEmpty());
    RunFrames();
    EXPECT_THAT(TakeEvents(), testing::ElementsAre("unloaded Isle"));
    EXPECT_FALSE(isle.IsValid());
    EXPECT_EQ(Scene::Current().ObjectCount(), objectsBefore + 1);
    EXPECT_FALSE(game.IsBeingDestroyed());
}

/// Runs a test's code in its next Update.
class Asker : public Component {
public:
    std::function<void()> Ask;

private:
    void Update() override {
        if (Ask) {
            // Ask is emptied before the call, so a request runs once, and one that sets Ask again
            // leaves it for the next Update.
            std::exchange(Ask, {})();
        }
    }
};

TEST_F(LoadedScenesTest, AskedForInsideAFrameASceneLoadsInTheNextAndUnloadsAFrameLater) {
    std::vector<std::int64_t> frames;
    scenes.Loaded.Add({this, [&](SceneHandle) { frames.push_back(Time::FrameCount()); }});
    scenes.Unloaded.Add({this, [&](SceneHandle) { frames.push_back(Time::FrameCount()); }});
    auto& asker = GameObject::Create("Asker").AddComponent<Asker>();
    SceneHandle isle;
    asker.Ask = [&] {
        frames.push_back(Time::FrameCount());
        isle = scenes.LoadAdditive("Isle");
    };
    RunFrames(3);
    asker.Ask = [&] {
        frames.push_back(Time::FrameCount());
        scenes.Unload(isle);
    };
    RunFrames(3);
    // Request, Loaded, request, Unloaded: a load asked for in frame 10 reports in frame 11. The
    // size is asserted first because the lines below index up to 3.
    ASSERT_EQ(frames.size(), 4U);
    EXPECT_EQ(frames[1], frames[0] + 1);
    EXPECT_EQ(frames[3], frames[2] + 1);
}

TEST_F(LoadedScenesTest, TheActiveSceneOwnsNewObjectsAndBringsItsLightAndAir) {
    GameObject& game = GameObject::Create("Game");
    const SceneHandle isle = Load("Isle");
    scenes.SetActive(isle);
    EXPECT_EQ(scenes.Active(), isle);
    EXPECT_EQ(settings.AmbientLight, Color::Parse("#ffe0c0"));
    EXPECT_TRUE(settings.Fog);
    EXPECT_EQ(settings.FogMode, FogMode::Linear);
    EXPECT_FALSE(settings.Pipeline.AntiAliasing) << "the pipeline stays the game's";

    // Without a parent an object joins the active scene; with one it joins the scene of its
    // parent, whichever is active.
    GameObject& bubble = GameObject::Create("Bubble");
    GameObject& gameChild = GameObject::Create("Part", &game.transform());
    EXPECT_EQ(scenes.SceneOf(bubble), isle);
    EXPECT_EQ(scenes.SceneOf(gameChild), scenes.First());
    // Taken to the top it stays where it was; put below another scene's object it moves there.
    gameChild.transform().SetParent(nullptr);
    EXPECT_EQ(scenes.SceneOf(gameChild), scenes.First());
    gameChild.transform().SetParent(&bubble.transform());
    EXPECT_EQ(scenes.SceneOf(gameChild), isle);
    // Back under Game before Isle is unloaded, or it would go with Bubble. Game and Part are the
    // two objects counted at the end.
    gameChild.transform().SetParent(&game.transform());

    scenes.SetActive(scenes.First());
    EXPECT_EQ(settings.AmbientLight, GameAmbient);
    EXPECT_FALSE(settings.Fog);
    scenes.SetActive(isle);
    // Changed after Isle was loaded, so the value can only come back if switching away stores the
    // current settings for the scene being left.
    settings.FogDensity = 0.5F;
    scenes.SetActive(scenes.First());
    scenes.SetActive(isle);
    EXPECT_EQ(settings.FogDensity, 0.5F) << "what was changed while it was active is kept for it";

    // Unloading the active scene makes the first one active again, together with its light.
    scenes.Unload(isle);
    RunFrames(2);
    EXPECT_EQ(scenes.Active(), scenes.First());
    EXPECT_EQ(settings.AmbientLight, GameAmbient);
    EXPECT_THAT(Scene::Current().Roots(), testing::ElementsAre(&game.transform()));
    EXPECT_EQ(Scene::Current().ObjectCount(), objectsBefore + 2);
}

TEST_F(LoadedScenesTest, AnObjectGivenToAnotherSceneGoesWithThatOneAndNotWithTheActiveOne) {
    const SceneHandle isle = Load("Isle");
    const SceneHandle plain = Load("Plain");
    scenes.SetActive(isle);
    GameObject& stays = GameObject::Create("Stays");
    GameObject& child = GameObject::Create("Child", &stays.transform());
    GameObject& leaves = GameObject::Create("Leaves");
    scenes.MoveToScene(stays, scenes.First());
    scenes.MoveToScene(leaves, plain);
    EXPECT_EQ(scenes.SceneOf(child), scenes.First()) << "what is below it moves with it";
    // Only top objects can be moved, since a child belongs to the scene of its parent.
    EXPECT_ERROR(scenes.MoveToScene(child, isle), "'Stays/Child' is not a top object");

    scenes.Unload(isle);
    RunFrames(2);
    EXPECT_TRUE(Scene::Current().Find("Stays/Child"));
    EXPECT_TRUE(Scene::Current().Find("Leaves"));
    scenes.Unload(plain);
    RunFrames(2);
    EXPECT_FALSE(Scene::Current().Find("Leaves"));
    EXPECT_ERROR(scenes.MoveToScene(stays, plain), "not there");
    EXPECT_EQ(Scene::Current().ObjectCount(), objectsBefore + 2);
}

TEST_F(LoadedScenesTest, AnEnvironmentlessSceneKeepsTheLightThatWasInForce) {
    const SceneHandle plain = Load("Plain");
    scenes.SetActive(plain);
    EXPECT_EQ(settings.AmbientLight, GameAmbient);
    // White is set while Plain is active and so stays with Plain; the first scene gets its own
    // light back.
    settings.AmbientLight = Color::White();
    scenes.SetActive(scenes.First());
    EXPECT_EQ(settings.AmbientLight, GameAmbient);
}

TEST_F(LoadedScenesTest, RequestsInTheMiddleOfALoadEndInPairedCallbacks) {
    const SceneHandle isle = scenes.LoadAdditive("Isle");
    EXPECT_EQ(scenes.LoadAdditive("Isle"), isle) << "a second load while loading";
    // Unloading during the load is accepted, even twice, and still gives one Loaded followed by
    // one Unloaded.
    scenes.Unload(isle);
    scenes.Unload(isle);
    EXPECT_EQ(scenes.Find("Isle"), SceneHandle());

    RunFrames(3);
    EXPECT_THAT(TakeEvents(), testing::ElementsAre("loaded Isle", "unloaded Isle"));
    EXPECT_EQ(Scene::Current().ObjectCount(), objectsBefore);

    // A load asked for while the last copy goes makes a fresh one.
    const SceneHandle first = Load("Isle");
    EXPECT_EQ(scenes.LoadAdditive("Isle"), first) << "a second load once loaded";
    scenes.Unload(first);
    // The copy being unloaded is not reused. The new one reports Loaded before the old one reports
    // Unloaded, so the name alone does not tell a listener which copy is meant.
    const SceneHandle second = scenes.LoadAdditive("Isle");
    EXPECT_NE(second, first);
    RunFrames(2);
    EXPECT_THAT(TakeEvents(), testing::ElementsAre("loaded Isle", "unloaded Isle"));
    EXPECT_TRUE(second.IsLoaded());
    EXPECT_EQ(scenes.Roots(second).size(), 1U);
}

TEST_F(LoadedScenesTest, RefusesWhatCannotBeDone) {
    const SceneHandle isle = scenes.LoadAdditive("Isle");
    EXPECT_ERROR(scenes.SetActive(isle), "before it has loaded");
    EXPECT_ERROR(scenes.MoveToScene(GameObject::Create("Early"), isle),
                 "'Early' cannot be moved to scene 'Isle'");
    EXPECT_ERROR(scenes.Unload(scenes.First()), "first scene cannot be unloaded");
    EXPECT_ERROR(scenes.Unload(SceneHandle()), "not there");
    // An unknown name fails in the call itself, unlike a template with bad content, which fails
    // later during the frames.
    EXPECT_ERROR(scenes.LoadAdditive("Atlantis"), "Atlantis");
    RunFrames(2);
    scenes.Unload(isle);
    RunFrames(2);
    EXPECT_ERROR(scenes.SetActive(isle), "not there");
    EXPECT_ERROR(scenes.Unload(isle), "not there");
}

TEST_F(LoadedScenesTest, ABrokenSceneIsReportedAndEndsAsUnloaded) {
    assets.Write("templates/Broken.xml", R"(<Object><SceneEnvironment Fog="maybe"/></Object>)");
    scenes.LoadAdditive("Broken");
    // The load fails inside a frame, where no caller can catch it, so the error reaches the log.
    // Unloaded then comes without a Loaded before it, which listeners have to allow for.
    RunFrames(2);
    EXPECT_THAT(log.TakeUnhandledErrors(), testing::ElementsAre(testing::HasSubstr("Fog")));
    EXPECT_THAT(TakeEvents(), testing::ElementsAre("unloaded Broken"));
    EXPECT_EQ(scenes.Find("Broken"), SceneHandle());
    EXPECT_EQ(Scene::Current().ObjectCount(), objectsBefore);
}

} // namespace
} // namespace engine
