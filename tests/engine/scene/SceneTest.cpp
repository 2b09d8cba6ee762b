/*
 * Checks the order in which component hooks run through a parent and its child, and what switching
 * off, destroying or throwing in a hook does to it, then reparenting and physics steps. Each
 * Diarist writes object name and hook into one string shared with the fixture. A test changes the
 * hierarchy or runs frames, then takes the string, which empties it, so each expectation covers
 * only what came since the last take.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Error.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// Writes its hooks down, and runs a test's own code in one of them.
class Diarist : public Component {
public:
    explicit Diarist(std::shared_ptr<std::string> diary) : _diary(std::move(diary)) {}

    std::map<std::string, std::function<void()>> On;

private:
    void Awake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const std::string& hook) {
        *_diary += gameObject().Name() + "." + hook + " ";
        // Taking the action out of the map makes it run once, even when it sets off the same hook
        // again, and keeps it alive while it runs.
        if (const auto action = On.extract(hook)) {
            action.mapped()();
        }
    }

    std::shared_ptr<std::string> _diary;
};

class SceneTest : public EngineTest {
protected:
    SceneTest() { parent.SetActive(false); }

    Diarist& Watch(GameObject& object) { return object.AddComponent<Diarist>(_diary); }
    std::string TakeDiary() { return std::exchange(*_diary, ""); }

    // Must stay above `child`, whose initializer already needs it.
    GameObject& parent = GameObject::Create("a");
    GameObject& child = GameObject::Create("b", &parent.transform());

private:
    // Diarists hold it too, so one that outlives these members can still write.
    std::shared_ptr<std::string> _diary = std::make_shared<std::string>();
};

TEST_F(SceneTest, RunsHooksThroughTheHierarchyAndDestroysAtTheEndOfTheFrame) {
    Watch(parent);
    const Ref<Diarist> inner = Watch(child);
    parent.SetActive(true);
    EXPECT_EQ(TakeDiary(), "a.wake b.wake a.enable b.enable ");

    parent.SetActive(false);
    parent.SetActive(true);
    // Destroying only marks the objects: `inner` stays valid until the frame ends, and `b`, marked
    // both by itself and through its parent, still gets each closing hook once.
    parent.Destroy();
    child.Destroy();
    EXPECT_EQ(TakeDiary(), "a.disable b.disable a.enable b.enable ");
    EXPECT_TRUE(inner);

    RunFrames();
    EXPECT_EQ(TakeDiary(), "a.start b.start a.update b.update a.disable b.disable a.destroy b.destroy ");
    EXPECT_FALSE(inner);
    EXPECT_EQ(Scene::Current().ObjectCount(), 0);
}

TEST_F(SceneTest, KeepsHooksPairedWhenOneSwitchesTheObjectOff) {
    // `b` is awake by then but not yet enabled, so it gets neither an enable nor a disable.
    Watch(parent).On["enable"] = [this] { parent.SetActive(false); };
    Watch(child);
    parent.SetActive(true);
    RunFrames();
    EXPECT_EQ(TakeDiary(), "a.wake b.wake a.enable a.disable ");
}

TEST_F(SceneTest, ReportsAThrowingHookAndGoesOn) {
    // The note is written before the throw and the action runs once, hence two updates of `a` but
    // one error.
    Watch(parent).On["update"] = [] { throw Error("Oops"); };
    Watch(child);
    parent.SetActive(true);
    RunFrames(2);
    EXPECT_THAT(TakeDiary(), testing::EndsWith("a.update b.update a.update b.update "));
    EXPECT_THAT(log.TakeUnhandledErrors(), testing::ElementsAre("Oops"));
}

TEST_F(SceneTest, KeepsTheWorldPoseUnderANewParent) {
    GameObject& other = GameObject::Create("c");
    other.transform().SetPosition({5, 0, 0});
    other.transform().SetRotation(FromEuler({0, 0, 90}));
    other.transform().SetLocalScale(Vec3(2));
    child.transform().SetPosition({5, 4, 0});

    child.transform().SetParent(&other.transform());

    // The child stands (0, 4, 0) from `c`. Undoing the quarter turn gives (4, 0, 0), and halving
    // for the scale of 2 gives (2, 0, 0).
    EXPECT_LT(glm::distance(child.transform().LocalPosition(), Vec3(2, 0, 0)), 1e-5F);
    EXPECT_EQ(child.transform().LocalScale(), Vec3(0.5F));
    EXPECT_TRUE(child.ActiveInHierarchy());
    EXPECT_ERROR(other.transform().SetParent(&child.transform()), "below itself");
}

TEST_F(SceneTest, StepsPhysicsByScaledTimeUnlessFrozen) {
    int steps = 0;
    Engine::At(Phase::Physics).Add({this, [&] { ++steps; }});
    Time::SetTimeScale(0.5F);
    RunFrames(61);
    EXPECT_EQ(steps, 25);

    Tracked freezer;
    Time::FreezeWhile(freezer);
    RunFrames(60);
    EXPECT_EQ(steps, 25);
    // Ends the freeze. The frozen frames are not made up for: 60 more frames bring 25 steps, not
    // 50.
    freezer.Renew();
    RunFrames(60);
    EXPECT_EQ(steps, 50);
}

} // namespace
} // namespace engine
