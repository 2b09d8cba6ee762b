// Views made from templates, and game modules coming and going in the running app.
#include "app/AppTest.h"
#include "app/GamePauseFeature.h"
#include "app/games/GameSwitcherService.h"
#include "engine/scene/Scene.h"
#include "journeys/GameTest.h"
#include "roots/switcher/GameSwitcherFeature.h"
#include "ui/views/IView.h"
#include "ui/views/ViewGameContextExtension.h"

namespace Tolvane {
namespace {

// A switch may carry parameters like this one, which the module looks up by type. The default of 7
// is the number that turns up in the log as "start at 7".
struct StartAt : IGameSwitcherParameter {
    int Level = 7;
};

// Makes only the entity. Its object is built when the systems next run, so a test steps a frame
// before it asks for the object.
GameEntity CreateView(const std::string& asset, bool isPooled = false, GameEntity parent = {}) {
    const GameEntity entity = Contexts::sharedInstance().game.CreateEntity();
    entity.AddAsset(asset);
    entity.isPooled(isPooled);
    if (parent) {
        // The parent's view is read at once, so the parent must have had its frame before a child
        // is made under it.
        entity.AddParent(parent.view().Value);
    }
    return entity;
}

// Holds only for an entity that already has its view, which means after a frame has passed since
// CreateView.
engine::GameObject& ObjectOf(GameEntity entity) {
    return entity.view().Value->gameObject();
}

/// Makes something in each context, and writes down the steps that it is taken through.
class MarblesSystem : public System {
public:
    MarblesSystem(Contexts& contexts, std::string& steps) : System(contexts), _steps(steps) {}

    void Initialize() override {
        // A switch made without the parameter yields null here, and the log then says plain
        // "start". The two forms show which of the two switches a start belongs to.
        const auto start = GameSwitcherService::Instance().GetParameter<StartAt>();
        _steps += start ? fmt::format("start at {}", start->Level) : "start";
        // One plain and one pooled view, a score, a pitch and a config entity put something into
        // four contexts, so that whatever a tear-down forgets shows in the census.
        CreateView("Marble");
        CreateView("Marble", true);
        _contexts.gameState.ReplaceScore(1);
        _contexts.audio.CreateEntity().AddPitch(1);
        _contexts.config.CreateEntity();
    }

    // Each run leaves one dot, so the log shows how many frames lie between a start and an end.
    void Execute() override { _steps += '.'; }
    void TearDown() override { _steps += "end"; }

private:
    // Refers to the string held by the game, not by the system, so the log goes on over several
    // lives of the systems and can still be read after the last of them.
    std::string& _steps;
};

struct Marbles : IGame {
    explicit Marbles(std::string name = "Marbles") : Title(std::move(name)) {}

    std::string Name() const override { return Title; }
    std::shared_ptr<Feature> AfterEventsBarrierSystems() override { return nullptr; }
    // Letting go of the feature is what makes the next activation build new systems.
    void Reset() override { Systems.reset(); }

    std::shared_ptr<Feature> ViewBarrierSystems() override {
        // Built on the first call and handed out again until Reset, so repeated calls within one
        // activation share one feature and the system is not added twice.
        if (!Systems) {
            Systems = std::make_shared<GamePauseFeature>(Contexts::sharedInstance());
            Systems->Add<MarblesSystem>(Contexts::sharedInstance(), Steps);
        }
        return Systems;
    }

    std::string Title;
    std::shared_ptr<Feature> Systems;
    std::string Steps;
};

/// The app with no game active.
class RunningApp : public GameTest {
protected:
    void SetUp() override {
        // The offset of 1 is checked later on a view built under a parent. The other template has
        // no view part, which makes it the case of an object that cannot serve as a view.
        assets.Write("templates/Marble.xml", R"(<Object position="1 0 0"><UnityView/></Object>)");
        assets.Write("templates/Viewless.xml", "<Object/>");
        Launch();
        ASSERT_TRUE(player->RunUntil([] { return All().app.isAppInitialized(); }));
        player->Wait(1);
        // The game can only be added once the app is initialized, hence the wait before it. The
        // switch that follows names no known game, which leaves none active.
        All().app.CreateEntity().AddGame(marbles->Name(), marbles);
        SwitchTo("Nothing");
    }

    static Contexts& All() { return Contexts::sharedInstance(); }

    void SwitchTo(const std::string& name, GameSwitcherService::Parameters parameters = {}) {
        GameSwitcherService::Instance().SwitchGame(name, std::move(parameters));
        // The request is carried out in the next frame, so callers can look at the result straight
        // away.
        player->Frame();
    }

    /// The numbers of scene objects and of each context's entities, once everything has settled.
    std::vector<int> Census() {
        player->Wait(2);
        // The braces make a list of one number, the object count. The contexts' counts follow in a
        // fixed order, so two censuses can be compared as whole lists.
        std::vector counts{static_cast<int>(engine::Scene::Current().ObjectCount())};
        for (const ecs::Context* context : All().allContexts()) {
            counts.push_back(context->count());
        }
        return counts;
    }

    // Held by the test as well as by the app, so that Steps can be read after the player has quit.
    std::shared_ptr<Marbles> marbles = std::make_shared<Marbles>();
};

TEST_F(RunningApp, AModuleRunsFromItsActivationToItsTearDown) {
    SwitchTo("Marbles", {std::make_shared<StartAt>()});
    // The parameter was there during Initialize and is gone once the switch is done, so a later
    // start cannot pick it up by mistake.
    EXPECT_FALSE(GameSwitcherService::Instance().GetParameter<StartAt>());
    // The module never set a tag itself: the entity behind its score was marked with the name of
    // the active game.
    EXPECT_EQ(All().gameState.scoreEntity().gameTag().Value, "Marbles");
    All().gameState.isPause(true);
    player->Frame();
    EXPECT_TRUE(All().game.isGamePause());

    // A weak pointer, since a shared one would itself keep the old systems alive and the check for
    // their end would fail.
    const std::weak_ptr<Feature> first = marbles->Systems;
    // Switching to the game that already runs still ends it and starts it afresh, this time
    // without a parameter.
    SwitchTo("Marbles");
    EXPECT_TRUE(first.expired());
    player->Quit();
    // The dot after the first end is the frame in which the views let go.
    EXPECT_EQ(marbles->Steps, "start at 7...end.start..end");
}

TEST_F(RunningApp, AModuleLeavesNothingBehind) {
    const std::vector<int> before = Census();
    SwitchTo("Marbles");
    // A pooled view that is let go stays on as an inactive object, so the tear-down has to clear
    // spares as well as live views.
    const GameEntity spare = CreateView("Marble", true);
    player->Frame();
    spare.isDestroyed(true);
    EXPECT_NE(Census(), before);

    SwitchTo("Nothing");
    EXPECT_FALSE(All().app.isActiveGame());
    EXPECT_EQ(Census(), before);
}

TEST_F(RunningApp, TheShippedGameCanBeTornDownAndActivatedAgainWithoutLeaks) {
    const std::vector<int> without = Census();
    SwitchTo("Brevanor");
    const std::vector<int> with = Census();
    // Going on from the menu before the tear-down means that more than the freshly started state
    // has to be cleaned up.
    player->Tap("Brevanor MainMenu/PlayButton");
    player->Wait(1);

    SwitchTo("Nothing");
    EXPECT_EQ(Census(), without);
    SwitchTo("Brevanor");
    EXPECT_EQ(Census(), with);
}

TEST_F(RunningApp, APooledViewIsReusedAndANewOneGoesUnderTheCurrentParent) {
    const GameEntity oldParent = CreateView("Marble");
    const GameEntity newParent = CreateView("Marble");
    player->Frame();
    const GameEntity first = CreateView("Marble", true, oldParent);
    player->Frame();
    // Kept beyond the life of its entity, so that the next pooled view can be compared with it.
    const engine::Ref<engine::GameObject> object = ObjectOf(first);
    first.isDestroyed(true);
    player->Frame();
    EXPECT_FALSE(object->ActiveSelf());

    const GameEntity reused = CreateView("Marble", true, oldParent);
    player->Frame();
    EXPECT_EQ(&ObjectOf(reused), object.Get());
    EXPECT_TRUE(object->ActiveSelf());

    // The spare goes with its parent, behind the pool's back.
    reused.isDestroyed(true);
    // Both go in the same frame: the object returns to the pool while its parent's object is
    // destroyed together with its children. The pool must not hand out that dead spare.
    oldParent.isDestroyed(true);
    player->Frame();
    const GameEntity fresh = CreateView("Marble", true, newParent);
    player->Frame();
    EXPECT_EQ(ObjectOf(fresh).transform().Parent(), &ObjectOf(newParent).transform());
    // The template's own position counts from the new parent, so the view neither keeps a place in
    // the world nor picks up one from the old parent.
    EXPECT_EQ(ObjectOf(fresh).transform().LocalPosition(), engine::Vec3(1, 0, 0));
}

TEST_F(RunningApp, AMissingViewIsLoggedAndNeitherBlocksTheGameNorDropsTheBatch) {
    // The three are made before any frame passes, so one batch holds two failures followed by a
    // good view, and the last check shows that the batch went on to its end.
    const GameEntity popup = ViewGameContextExtension::CreateAppPopup(All().game, "Unheard Of");
    const GameEntity viewless = CreateView("Viewless", true);
    const GameEntity marble = CreateView("Marble");
    player->Wait(1);

    EXPECT_THAT(log.Lines(engine::LogLevel::Error),
                testing::IsSupersetOf({"Missing view = Unheard Of", "Missing view = Viewless"}));
    // The popup's entity is removed altogether. Had it stayed as the top modal without a view,
    // nobody could close it.
    EXPECT_FALSE(popup);
    EXPECT_TRUE(All().game.GetGroup(GameMatcher::TopModal()).empty());
    // Here the entity lives on without a view, but the object made from its template is taken out
    // of the scene again.
    EXPECT_TRUE(viewless && !viewless.hasView());
    EXPECT_FALSE(engine::Scene::Current().Find("Viewless"));
    EXPECT_TRUE(marble.hasView());
}

using GameDiscovery = AppTest;

TEST_F(GameDiscovery, OnlyALoneModuleStartsByItself) {
    for (const std::size_t count : {0, 1, 2}) {
        std::vector<std::shared_ptr<IGame>> games{std::make_shared<Marbles>("B"),
                                                  std::make_shared<Marbles>("A")};
        // Cuts the list to none, only "B", or both. With one game a switch is requested, and with
        // none or two the app is marked ready without a request.
        games.resize(count);
        InitializeGameSwitcherSystem system(contexts, games);
        system.Initialize();
        contexts.app.isAppInitialized(true);
        system.Step();
        EXPECT_EQ(contexts.app.hasRequestGameSwitch(), count == 1);
        EXPECT_EQ(contexts.app.isGameReady(), count != 1);
        // The rounds share the same contexts, and a request or flag left from one would decide the
        // next.
        contexts.Reset();
    }
}

} // namespace
} // namespace Tolvane
