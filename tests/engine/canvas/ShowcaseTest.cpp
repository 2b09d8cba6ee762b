// A whole scene, really drawn. It leaves showcase.png beside the test program, for a look.
#include "engine/assets/Resources.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Text.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Template.h"
#include "support/Allocations.h"
#include "support/CanvasTest.h"
#include "support/Pictures.h"

namespace engine {
namespace {

class ShowcaseTest : WithWindow, public CanvasTest {
protected:
    ShowcaseTest() {
        Screen::SetSize({window.Width(), window.Height()});
        Instantiate("Showcase/Scene");
        PileBalls();
        for (int row = 1; row <= 30; ++row) {
            Instantiate("Showcase/Row", &Object("Content").transform())
                .GetComponentInChildren<Text>()
                ->SetText(fmt::format("Level {0} · Уровень {0}", row));
        }
        RunFrames();
    }

    static void PileBalls() {
        const Color colors[] = {{1, 0.3F, 0.4F}, {1, 0.8F, 0.2F}, {0.3F, 0.8F, 0.4F}, {0.3F, 0.5F, 1}};
        for (int row = 0; row < 9; ++row) {
            for (int place = 0; place < row + 2; ++place) {
                GameObject& ball = Instantiate("Showcase/Ball", &Object("Funnel").transform());
                ball.transform().SetLocalPosition({place - (row + 1) / 2.0, 0.87 * row - 1, 0});
                ball.RequireComponent<MeshRenderer>().SetColor(colors[(row * row + place) % 4]);
            }
        }
    }

    Renderer& renderer = Engine::Get<Renderer>();
};

TEST_F(ShowcaseTest, DrawsTextAndAClippedListInFewCallsAndRestsWithoutAllocating) {
    Object("List").RequireComponent<ScrollRect>().SetVerticalNormalizedPosition(0.49F);
    RunFrames();
    renderer.Draw();
    const Picture picture = renderer.ReadPixels();
    picture.SavePng(Resources::ProgramFolder() / "showcase.png");

    const auto areaOf = [](std::string_view name) { return ScreenRect(Object(name).rectTransform()); };
    const auto isInked = testing::AllOf(testing::Gt(0.01), testing::Lt(0.3));
    EXPECT_THAT(Share(picture, areaOf("Latin"), "#203050"), isInked);
    EXPECT_THAT(Share(picture, areaOf("Latin"), "#d02060"), isInked);
    EXPECT_THAT(Share(picture, areaOf("Cyrillic"), "#203050"), isInked);
    const Rect list = areaOf("List");
    EXPECT_GT(Share(picture, list, "#dceeff"), 0.6);
    EXPECT_LT(Share(picture, {{list.Min.x, 0}, {list.Max.x, list.Min.y - 1}}, "#dceeff"), 0.1);
    EXPECT_LE(renderer.DrawCalls(), 8);

    // Short of the driver, which allocates as it likes.
    DrawList overlay;
    const auto runAndPaint = [&] {
        RunFrames(3);
        overlay.Clear();
        renderer.Overlay(overlay);
    };
    runAndPaint();
    EXPECT_EQ(CountAllocations(runAndPaint), 0U);
}

} // namespace
} // namespace engine
