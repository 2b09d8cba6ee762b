// An island scene loaded over the showcase, really drawn, with a camera that the finger drags and buildings
// that light up when tapped. It leaves island.png and island-lit.png beside the test program, for a look.
#include "engine/assets/Resources.h"
#include "engine/canvas/CanvasSpace.h"
#include "engine/core/SmoothDamp.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LoadedScenes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "platform/Window.h"
#include "support/CanvasTest.h"

#include <malloc.h>

namespace engine {

/// A building that lights up on a tap: its body takes another material, and its roof another colour.
class IslandLamp : public Component, public IPointerClickHandler {
public:
    Asset<Material> LitMaterial;
    Color LitRoof = Color::White();

    bool isLit() const { return _designed != nullptr; }

    void SetLit(bool isLit) {
        if (isLit == this->isLit()) {
            return;
        }
        auto& body = gameObject().Find("Body")->RequireComponent<MeshRenderer>();
        auto& roof = gameObject().Find("Roof")->RequireComponent<MeshRenderer>();
        if (isLit) {
            _designed = body.SharedMaterial();
            _roof = roof.GetColor();
            body.SetMaterial(LitMaterial);
            roof.SetColor(LitRoof);
        } else {
            body.SetMaterial(std::exchange(_designed, nullptr));
            roof.SetColor(_roof);
        }
    }

    void OnPointerClick(const PointerEvent&) override;

    ENGINE_FIELDS_AFTER(Component, LitMaterial, LitRoof)

private:
    Asset<Material> _designed;
    Color _roof;
};

/// On the scene's top object: the finger drags the ground under it and flings it on, and a tap on empty
/// ground puts the lights out.
class IslandCameraDrag : public Component, public IDragHandler, public IPointerClickHandler {
public:
    static constexpr float FastestPixelsPerSecond = 2500;

    Camera& WorldCamera() const { return *gameObject().GetComponentInChildren<Camera>(); }

    void PutOutTheLights() const {
        for (IslandLamp* lamp : gameObject().GetComponentsInChildren<IslandLamp>()) {
            lamp->SetLit(false);
        }
    }

    void OnPointerClick(const PointerEvent&) override { PutOutTheLights(); }

    void OnBeginDrag(const PointerEvent& eventData) override {
        _isDragging = true;
        // The ground that the finger first touched is the ground that it holds.
        Grab(eventData.PressPosition);
    }

    void OnDrag(const PointerEvent& eventData) override {
        Follow(eventData.Position);
        const float seconds = std::max(Time::UnscaledDeltaTime(), 1e-3F);
        _velocity = eventData.Delta / seconds;
        if (const float speed = glm::length(_velocity); speed > FastestPixelsPerSecond) {
            _velocity *= FastestPixelsPerSecond / speed;
        }
        _slowing = Vec2(0);
    }

    void OnEndDrag(const PointerEvent&) override { _isDragging = false; }

private:
    void Update() override {
        const float seconds = Time::DeltaTime();
        const float smooth = Lerp(0.4F, 0.25F, Clamp01(glm::length(_velocity) / FastestPixelsPerSecond));
        _velocity = SmoothDamp(_velocity, Vec2(0), _slowing, smooth, seconds);
        if (!_isDragging && _velocity != Vec2(0)) {
            Grab(_finger);
            Follow(_finger + _velocity * seconds);
        }
    }

    /// The ground under a pixel, or where the last one was when the pixel shows sky.
    Vec3 GroundUnder(Vec2 pixel) {
        const Ray ray = WorldCamera().ScreenPointToRay(pixel);
        if (const std::optional<float> along = Plane::Through({0, 0, 0}, Up).Raycast(ray)) {
            _ground = ray.PointAt(*along);
        }
        return _ground;
    }

    void Grab(Vec2 pixel) {
        _grabbed = GroundUnder(pixel);
        _cameraAtGrab = WorldCamera().transform().Position();
        _finger = pixel;
    }

    /// Keeps the grabbed ground under the finger.
    void Follow(Vec2 pixel) {
        Transform& camera = WorldCamera().transform();
        camera.SetPosition(_cameraAtGrab);
        camera.SetPosition(_cameraAtGrab - (GroundUnder(pixel) - _grabbed));
        _finger = pixel;
    }

    Vec3 _ground{0};
    Vec3 _grabbed{0};
    Vec3 _cameraAtGrab{0};
    Vec2 _finger{0};
    Vec2 _velocity{0};
    Vec2 _slowing{0};
    bool _isDragging = false;
};

void IslandLamp::OnPointerClick(const PointerEvent&) {
    const bool wasLit = isLit();
    gameObject().GetComponentInParent<IslandCameraDrag>()->PutOutTheLights();
    SetLit(!wasLit);
}

ENGINE_COMPONENT(IslandLamp);
ENGINE_COMPONENT(IslandCameraDrag);

namespace {

/// Taps the card that it sits on.
class TapCounter : public Component, public IPointerClickHandler {
public:
    int Taps = 0;
    void OnPointerClick(const PointerEvent&) override { ++Taps; }
};

/// A base, so that the context outlives the engine.
struct WithWindow {
    platform::Window window{{.Offscreen = true}};
};

class IslandShowcaseTest : WithWindow, public CanvasTest {
protected:
    static constexpr const char* SceneName = "Island/World";

    IslandShowcaseTest() {
        Screen::SetSize({window.Width(), window.Height()});
        Instantiate("Showcase/Scene");
        RunFrames();
        gameCamera = Camera::All().front();
        scenes.Loaded.Add({this, &IslandShowcaseTest::OnLoaded});
        scenes.Unloaded.Add({this, &IslandShowcaseTest::OnUnloaded});
    }

    /// Run as the game would: the game's camera, light and list step aside while the island is there.
    void OnLoaded(SceneHandle scene) {
        if (scene.Name() == SceneName) {
            ShowTheGame(false);
            scenes.SetActive(scene);
        }
    }

    void OnUnloaded(SceneHandle scene) {
        if (scene.Name() == SceneName) {
            ShowTheGame(true);
            scenes.SetActive(scenes.First());
        }
    }

    static void ShowTheGame(bool isShown) {
        Object("List").transform().Parent()->gameObject().SetActive(isShown);
        for (Transform* child : Object("Scene").transform().Children()) {
            GameObject& object = child->gameObject();
            if (object.GetComponent<Camera>() || object.GetComponent<DirectionalLight>()) {
                object.SetActive(isShown);
            }
        }
    }

    SceneHandle Open() {
        const SceneHandle island = scenes.LoadAdditive(SceneName);
        RunFrames(3);
        return island;
    }

    void Close(SceneHandle island) {
        scenes.Unload(island);
        RunFrames(3);
    }

    static Camera& WorldCamera() { return Object("World Camera").RequireComponent<Camera>(); }
    static IslandLamp& Lamp(std::string_view name) { return Object(name).RequireComponent<IslandLamp>(); }
    static Vec2 OnScreen(std::string_view name) {
        return WorldCamera().WorldToScreenPoint(Object(name).transform().Position() + Vec3(0, 1, 0));
    }

    /// The share of the pixels in an area that are about this colour.
    static float Share(const Picture& picture, const Rect& area, std::string_view color) {
        const Vec3 wanted = Vec3(Color::Parse(color)->ToVec4()) * 255.0F;
        float count = 0;
        for (int y = int(area.Min.y); y < int(area.Max.y); ++y) {
            for (int x = int(area.Min.x); x < int(area.Max.x); ++x) {
                const std::uint8_t* const pixel =
                    &picture.Pixels[((picture.Height - 1 - y) * picture.Width + x) * 4];
                count += glm::distance(Vec3(pixel[0], pixel[1], pixel[2]), wanted) < 40 ? 1 : 0;
            }
        }
        return count / (area.Width() * area.Height());
    }

    Picture Draw(std::string_view file) {
        renderer.Draw();
        Picture picture = renderer.ReadPixels();
        picture.SavePng(Resources::ProgramFolder() / file);
        return picture;
    }

    LoadedScenes& scenes = Engine::Get<LoadedScenes>();
    Renderer& renderer = Engine::Get<Renderer>();
    Camera* gameCamera = nullptr;
};

TEST_F(IslandShowcaseTest, TheIslandLoadsOverTheGameAndLeavesNothingBehind) {
    const auto heapInUse = [] { return mallinfo2().uordblks; };
    const std::size_t heapCold = heapInUse();
    Close(Open());
    RecordProperty("HeapKeptByTheFirstRound", std::to_string(heapInUse() - heapCold));
    const std::size_t objects = Scene::Current().ObjectCount();
    const std::vector<Transform*> roots = Scene::Current().Roots();
    const Color gameAmbient = Engine::Get<RenderSettings>().AmbientLight;
    auto& card = Object("Card").AddComponent<TapCounter>();

    const SceneHandle island = Open();
    ASSERT_TRUE(island.IsLoaded());
    EXPECT_EQ(scenes.Active(), island);
    EXPECT_THAT(Camera::All(), testing::ElementsAre(&WorldCamera()));
    EXPECT_TRUE(Engine::Get<RenderSettings>().Fog);

    const Picture picture = Draw("island.png");
    const Vec2 mill = OnScreen("Mill");
    EXPECT_GT(Share(picture, {mill - 40.0F, mill + 40.0F}, "#fff4dc"), 0.05) << "the mill's walls";
    const std::uint8_t* const sea = &picture.Pixels[(picture.Height - 1 - 20) * picture.Width * 4 + 5 * 4];
    EXPECT_GT(sea[2], sea[0] + 60) << "the sea, below the island";
    // The game's canvas draws and takes taps with the game's camera off.
    const Rect cardArea = ScreenRect(Object("Card").rectTransform());
    EXPECT_GT(Share(picture, cardArea, "#ffffff"), 0.3);
    Tap(cardArea.Center());
    EXPECT_EQ(card.Taps, 1);

    Close(island);
    EXPECT_FALSE(island.IsValid());
    EXPECT_EQ(scenes.Active(), scenes.First());
    EXPECT_THAT(Camera::All(), testing::ElementsAre(gameCamera));
    EXPECT_EQ(Engine::Get<RenderSettings>().AmbientLight, gameAmbient);
    EXPECT_EQ(Scene::Current().ObjectCount(), objects);
    EXPECT_EQ(Scene::Current().Roots(), roots);

    // Once its assets have been read, going back and forth costs no memory.
    const std::size_t heapBefore = heapInUse();
    const SceneHandle again = Open();
    RecordProperty("HeapOfTheOpenIsland", std::to_string(heapInUse() - heapBefore));
    Close(again);
    for (int round = 0; round < 4; ++round) {
        Close(Open());
    }
    // The rasteriser's threads allocate on their own now and then, so one batch of rounds may end up a little
    // higher by chance; a leak grows in every batch, so the smaller growth of two batches is what counts.
    const std::size_t afterFirstBatch = heapInUse();
    for (int round = 0; round < 5; ++round) {
        Close(Open());
    }
    const auto growth = std::min(static_cast<std::ptrdiff_t>(afterFirstBatch - heapBefore),
                                 static_cast<std::ptrdiff_t>(heapInUse() - afterFirstBatch));
    RecordProperty("HeapGrowthAfterFiveRounds", std::to_string(growth));
    EXPECT_EQ(Scene::Current().ObjectCount(), objects);
    // Drawn each time, the renderer's buffers swing with what a frame holds and with the rasteriser's
    // threads, so these are only measured, for a look.
    std::size_t highest = 0;
    for (int round = 0; round < 12; ++round) {
        const SceneHandle drawn = Open();
        renderer.Draw();
        Close(drawn);
        highest = std::max(highest, heapInUse());
    }
    RecordProperty("HeapOfTwelveDrawnRoundsAtMost", std::to_string(highest - heapBefore));
    RecordProperty("HeapAfterTwelveDrawnRounds", std::to_string(heapInUse() - heapBefore));
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(growth, 16 * 1024);
#endif
}

TEST_F(IslandShowcaseTest, TheFingerDragsTheWorldCameraAndATappedBuildingLightsUp) {
    Open();
    Tap(OnScreen("Bakery"));
    EXPECT_TRUE(Lamp("Bakery").isLit());
    EXPECT_EQ(Object("Bakery/Body").RequireComponent<MeshRenderer>().SharedMaterial()->Style, Shading::Unlit);
    EXPECT_EQ(Object("Bakery/Roof").RequireComponent<MeshRenderer>().GetColor(), Color::Parse("#ffd040"));
    const Picture lit = Draw("island-lit.png");
    const Vec2 bakery = OnScreen("Bakery");
    EXPECT_GT(Share(lit, {bakery - 20.0F, bakery + 20.0F}, "#fff2a0"), 0.3);

    Tap(OnScreen("Tower"));
    EXPECT_FALSE(Lamp("Bakery").isLit());
    EXPECT_TRUE(Lamp("Tower").isLit());
    Tap(OnScreen("Tower") + Vec2(0, -120));
    EXPECT_FALSE(Lamp("Tower").isLit()) << "a tap on empty ground puts the lights out";

    // A drag that begins on a building pans the camera, keeps the ground under the finger, and is no tap
    // even when it ends where it began.
    const Vec3 cameraBefore = WorldCamera().transform().Position();
    const Vec2 start = OnScreen("Mill");
    const Ray grabbed = WorldCamera().ScreenPointToRay(start);
    const Vec3 ground = grabbed.PointAt(*Plane::Through({0, 0, 0}, Up).Raycast(grabbed));
    Press(start);
    MoveTo(start + Vec2(150, 0), 10);
    const Ray under = WorldCamera().ScreenPointToRay(start + Vec2(150, 0));
    EXPECT_LT(glm::distance(under.PointAt(*Plane::Through({0, 0, 0}, Up).Raycast(under)), ground), 0.01F);
    EXPECT_LT(WorldCamera().transform().Position().x, cameraBefore.x - 1);
    MoveTo(start, 10);
    EXPECT_LT(glm::distance(WorldCamera().transform().Position(), cameraBefore), 0.01F);
    RunFrames(10);
    Lift();
    EXPECT_FALSE(Lamp("Mill").isLit());

    // A fling coasts on after the finger has gone, and comes to rest.
    Press(OnScreen("Bakery"));
    MoveTo(OnScreen("Bakery") + Vec2(-200, 0), 4);
    Lift();
    const float released = WorldCamera().transform().Position().x;
    RunSeconds(0.2F);
    const float coasting = WorldCamera().transform().Position().x;
    EXPECT_GT(coasting, released + 0.5F);
    RunSeconds(3);
    const float rest = WorldCamera().transform().Position().x;
    RunSeconds(0.5F);
    EXPECT_NEAR(WorldCamera().transform().Position().x, rest, 1e-3F);
    EXPECT_FALSE(Lamp("Bakery").isLit());
}

} // namespace
} // namespace engine
