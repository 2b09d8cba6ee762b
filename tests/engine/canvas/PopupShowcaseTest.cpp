// Small 3D scenes in popups, really drawn. They leave popup-showcase.png and popup-tumbling.png beside the
// test program, for a look.
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Image.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "support/CanvasTest.h"
#include "support/Pictures.h"

namespace engine {
namespace {

/// The colours of the box's side towards the light and of the other, and of the card behind them.
constexpr std::string_view LitWrapping = "#ff7d9a";
constexpr std::string_view ShadedWrapping = "#e35e7c";
constexpr std::string_view Card = "#ffffff";
constexpr std::string_view Sky = "#8fd0f5";

/// How many of the rows of an area meet the first thing on them, coming from the left over the card, with a
/// pixel that is only partly covered.
int SoftEdges(const Picture& picture, const Rect& area, int rows) {
    const auto colorAt = [&](int x, int y) {
        const std::uint8_t* const pixel = &picture.Pixels[((picture.Height - 1 - y) * picture.Width + x) * 4];
        return Vec3(pixel[0], pixel[1], pixel[2]);
    };
    const Vec3 card = colorAt(int(area.Min.x) + 1, int(area.Min.y) + 1);
    int soft = 0;
    for (int row = 0; row < rows; ++row) {
        const int y = int(glm::mix(area.Min.y, area.Max.y, (row + 0.5F) / float(rows)));
        for (int x = int(area.Min.x) + 1; x + 3 < int(area.Max.x); ++x) {
            const float step = glm::distance(colorAt(x, y), card);
            if (step > 10) {
                soft += step < 0.7F * glm::distance(colorAt(x + 3, y), card) ? 1 : 0;
                break;
            }
        }
    }
    return soft;
}

class PopupShowcaseTest : WithWindow, public CanvasTest {
protected:
    PopupShowcaseTest() {
        Screen::SetSize({window.Width(), window.Height()});
        Instantiate("PopupShowcase/Scene");
        RunFrames();
    }

    static std::vector<Body*> Balls() { return Object("GumballScene/Balls").GetComponentsInChildren<Body>(); }

    static std::vector<Vec3> Positions(const std::vector<Body*>& bodies) {
        std::vector<Vec3> positions;
        for (const Body* body : bodies) {
            positions.push_back(body->Position());
        }
        return positions;
    }

    /// Stirs the balls as a machine would: round about the middle, with a kick upwards now and then.
    void Swirl(float seconds) {
        Random chance(7);
        float force = 60;
        for (float left = seconds; left > 0; left -= Time::FixedDeltaTime()) {
            for (Body* ball : Balls()) {
                const Vec3 p = ball->transform().LocalPosition();
                const Vec3 d = Normalized(Vec3(p.x, 0, p.z) + Vec3(0, 0, 0.001F));
                ball->AddAcceleration(Vec3(d.z, 0, -d.x) * force);
                force *= 0.999F;
                if (chance.Chance(0.02F)) {
                    ball->AddImpulse(Up * 6.0F);
                }
            }
            Step();
        }
    }

    /// A frame of one physics step, so that forces meet the steps alike in every run.
    void Step() { engine.RunFrame(Time::FixedDeltaTime()); }

    /// Runs until the machine's world sleeps; false if it does not within the time.
    bool Settle(float seconds = 20) {
        const PhysicsWorld& world = Object("GumballScene").RequireComponent<PhysicsWorld>();
        for (float left = seconds; left > 0 && !world.IsAtRest(); left -= Time::FixedDeltaTime()) {
            Step();
        }
        return world.IsAtRest();
    }

    std::vector<Vec3> SpinAndSettle() {
        Object("GumballScene/Machine").RequireComponent<Animator>().SetBool("Activate", true);
        Swirl(2);
        EXPECT_TRUE(Settle());
        return Positions(Balls());
    }

    Picture Draw() {
        renderer.Draw();
        return renderer.ReadPixels();
    }

    static Rect AreaOf(std::string_view path) { return ScreenRect(Object(path).rectTransform()); }

    Renderer& renderer = Engine::Get<Renderer>();
};

TEST_F(PopupShowcaseTest, DrawsEachSceneLitInsideItsPopupAndMovesAndFadesItWithThePopup) {
    RunSeconds(0.5F);
    const Picture picture = Draw();
    picture.SavePng(Resources::ProgramFolder() / "popup-showcase.png");

    // The box is in its view and nowhere else, on the card that shows through around it.
    const Rect gift = AreaOf("Gift/View");
    EXPECT_GT(Share(picture, gift, LitWrapping), 0.03);
    EXPECT_GT(Share(picture, gift, ShadedWrapping), 0.01);
    EXPECT_GT(Share(picture, {gift.Min, {gift.Max.x, gift.Min.y + 10}}, Card), 0.9);
    // With several samples a pixel, the box's edges are smooth.
    const Vec2 box = Centre(picture, gift, LitWrapping);
    EXPECT_GE(SoftEdges(picture, {{gift.Min.x, box.y - 40}, {gift.Max.x, box.y + 40}}, 10), 3);
    // The screen's camera sees neither scene: between the popups there is only sky.
    EXPECT_GT(
        Share(picture, {{0, AreaOf("Gumballs").Max.y + 4}, {Screen::Width(), AreaOf("Gift").Min.y - 4}}, Sky),
        0.99);

    // The picture follows the popup, and fades with it. Time stands still, so that the box does not turn.
    Time::SetTimeScale(0);
    RunFrames();
    const Vec2 before = Centre(Draw(), gift, LitWrapping);
    Object("Gift").transform().SetLocalPosition(Object("Gift").transform().LocalPosition() +
                                                Vec3(0, -150, 0));
    RunFrames(2);
    const Vec2 after = Centre(Draw(), AreaOf("Gift/View"), LitWrapping);
    EXPECT_NEAR(after.y - before.y, -150 * Object("Gift").transform().LossyScale().y, 1);
    EXPECT_NEAR(after.x, before.x, 1);

    Object("Gift").RequireComponent<CanvasGroup>().SetAlpha(0.5F);
    RunFrames();
    EXPECT_LT(Share(Draw(), AreaOf("Gift/View"), LitWrapping), 0.001);

    // A popup that grows as it opens draws into the same texture all the way.
    const auto texture = [] { return Object("Gift/View").RequireComponent<RawImage>().GetTexture(); };
    const Asset<Texture> atFullSize = texture();
    Object("Gift").transform().SetLocalScale(Vec3(0.6F));
    RunFrames();
    EXPECT_EQ(texture(), atFullSize);
}

TEST_F(PopupShowcaseTest, TheBallsTumbleAndSettleTheSameWayOnEveryRun) {
    const std::vector<Vec3> start = Positions(Balls());
    const std::vector<Vec3> first = SpinAndSettle();
    Object("Gumballs").Destroy();
    Step();
    EXPECT_EQ(Scene::Current().Find("GumballScene"), nullptr);
    Instantiate("PopupShowcase/Gumballs", Object("Gift").transform().Parent());
    EXPECT_EQ(Positions(Balls()), start);
    EXPECT_EQ(SpinAndSettle(), first);

    const Vec3 globe = Object("GumballScene/Globe").transform().Position();
    float travelled = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        travelled += glm::distance(first[i], start[i]);
        EXPECT_LT(glm::distance(first[i], globe), 2.5F) << "ball " << i;
    }
    EXPECT_GT(travelled / float(first.size()), 0.5F);
}

TEST_F(PopupShowcaseTest, APopupPooledInMidAnimationCostsNothingAndReturnsAsNew) {
    Animator& machine = Object("GumballScene/Machine").RequireComponent<Animator>();
    const Quat knobAtRest = Object("Machine/Knob").transform().LocalRotation();
    machine.SetBool("Activate", true);
    Swirl(0.5F);
    ASSERT_EQ(machine.StateName(), "Turning");
    ASSERT_FALSE(Object("GumballScene").RequireComponent<PhysicsWorld>().IsAtRest());

    GameObject& popup = Object("Gumballs");
    popup.SetActive(false);
    Step();
    EXPECT_FALSE(Scene::Current().Find("GumballScene/Machine")->ActiveInHierarchy());
    EXPECT_EQ(Camera::IntoTextures().size(), 1U);
    EXPECT_EQ(Camera::All().size(), 1U);
    Draw();

    popup.SetActive(true);
    Step();
    EXPECT_EQ(machine.StateName(), "Ready");
    EXPECT_FALSE(machine.GetBool("Activate"));
    EXPECT_EQ(Object("Machine/Knob").transform().LocalRotation(), knobAtRest);
    EXPECT_EQ(Camera::IntoTextures().size(), 2U);
    // The balls start from rest where they were, and settle again.
    EXPECT_TRUE(Settle());
    EXPECT_GT(Share(Draw(), AreaOf("Gumballs/View"), Card), 0.3);
}

TEST_F(PopupShowcaseTest, AClosedPopupLetsGoOfItsPictureAndMakesANewOneWhenItOpensAgain) {
    const auto texture = [] { return Object("Gift/View").RequireComponent<RawImage>().GetTexture(); };
    Draw();
    const std::weak_ptr<const Texture> shown = texture();
    const glm::ivec2 size(shown.lock()->Width(), shown.lock()->Height());

    Object("Gift").SetActive(false);
    Step();
    Draw();
    EXPECT_TRUE(shown.expired()) << "nothing may keep the closed popup's picture";

    Object("Gift").SetActive(true);
    RunFrames();
    const Picture reopened = Draw();
    ASSERT_NE(texture(), nullptr);
    EXPECT_EQ(glm::ivec2(texture()->Width(), texture()->Height()), size);
    EXPECT_GT(Share(reopened, AreaOf("Gift/View"), LitWrapping), 0.03);
}

TEST_F(PopupShowcaseTest, TwoPicturesOfOneSizeShareTheirSamplesAndNeitherShowsInTheOther) {
    // The two popups' pictures have one size, so they are drawn in turn into the same samples.
    Time::SetTimeScale(0);
    RunFrames();
    const Rect gift = AreaOf("Gift/View");
    ASSERT_EQ(gift.Size(), AreaOf("Gumballs/View").Size());
    const auto giftPixels = [&](const Picture& frame) {
        std::vector<std::uint8_t> pixels;
        for (int y = int(gift.Min.y); y < int(gift.Max.y); ++y) {
            const auto row =
                frame.Pixels.begin() + ((frame.Height - 1 - y) * frame.Width + int(gift.Min.x)) * 4;
            pixels.insert(pixels.end(), row, row + int(gift.Width()) * 4);
        }
        return pixels;
    };
    const Picture both = Draw();
    ASSERT_GT(Share(both, gift, LitWrapping), 0.03);
    const std::vector<std::uint8_t> together = giftPixels(both);

    Object("Gumballs").SetActive(false);
    RunFrames();
    EXPECT_EQ(giftPixels(Draw()), together) << "alone";

    Object("Gumballs").SetActive(true);
    RunFrames();
    const Picture again = Draw();
    EXPECT_EQ(giftPixels(again), together) << "beside the other, opened again";
    EXPECT_GT(Share(again, AreaOf("Gumballs/View"), Card), 0.3);
}

TEST_F(PopupShowcaseTest, AViewDestroyedWhileItsPhysicsRunsTakesItsSceneAlong) {
    Object("GumballScene/Machine").RequireComponent<Animator>().SetBool("Activate", true);
    Swirl(0.5F);
    Draw().SavePng(Resources::ProgramFolder() / "popup-tumbling.png");
    Object("Gumballs").Destroy();
    Step();
    EXPECT_EQ(Scene::Current().Find("GumballScene"), nullptr);
    EXPECT_EQ(Camera::IntoTextures().size(), 1U);
    RunSeconds(1);
    Draw();

    // Without its camera an image keeps the last picture.
    Object("GiftScene/Camera").Destroy();
    RunFrames(2);
    EXPECT_GT(Share(Draw(), AreaOf("Gift/View"), LitWrapping), 0.03);
    EXPECT_THAT(Camera::IntoTextures(), testing::IsEmpty());
}

TEST_F(PopupShowcaseTest, AnImageWithoutItsCameraOrItsPictureSaysWhichIsMissing) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(<Rect><Canvas/><Rect><RawImage/><CameraImage/></Rect></Rect>)", "Camera"},
        {R"(<Rect><Canvas/><Rect><CameraImage/><Object name="Camera"><Camera/></Object></Rect></Rect>)",
         "RawImage"},
    };
    for (const auto& [xml, missing] : cases) {
        Make(xml);
        const std::vector<std::string> errors = log.TakeUnhandledErrors();
        ASSERT_FALSE(errors.empty()) << xml;
        EXPECT_THAT(errors.front(), testing::HasSubstr(missing));
    }
}

TEST_F(PopupShowcaseTest, OnlyATextureMadeForDrawingTakesACamera) {
    Camera& camera = Object("GiftScene/Camera").RequireComponent<Camera>();
    EXPECT_ERROR(camera.SetTargetTexture(std::make_shared<Texture>(4, 4, Texture::Format::Rgba)),
                 "can only draw into a texture made for drawing");
    Texture drawn(4, 4, Texture::Format::Drawn);
    const std::uint8_t pixel[4] = {};
    EXPECT_ERROR(drawn.Write(0, 0, 1, 1, pixel), "Only a camera draws");
}

} // namespace
} // namespace engine
