// Whole scenes, really drawn. They leave showcase.png and widgets-*.png beside the test program, for a look.
#include "engine/assets/Resources.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/PageSwipe.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Template.h"
#include "support/Allocations.h"
#include "support/CanvasTest.h"
#include "support/Pictures.h"

namespace engine {
namespace {

/// A scene on the whole window, drawn for real.
class DrawnSceneTest : WithWindow, public CanvasTest {
protected:
    DrawnSceneTest() { Screen::SetSize({window.Width(), window.Height()}); }

    /// What running and painting a few frames allocates once they have been run before, short of the driver,
    /// which allocates as it likes.
    std::size_t AllocationsAtRest() {
        DrawList overlay;
        const auto runAndPaint = [&] {
            RunFrames(3);
            overlay.Clear();
            renderer.Overlay(overlay);
        };
        runAndPaint();
        return CountAllocations(runAndPaint);
    }

    Renderer& renderer = Engine::Get<Renderer>();
};

class ShowcaseTest : public DrawnSceneTest {
protected:
    ShowcaseTest() {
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

    EXPECT_EQ(AllocationsAtRest(), 0U);
}

/// A shop of skins: tabs over pages that a sideways flick turns, a grid of cells made at run time that
/// scrolls under the rounded card that cuts it, and a picture puzzle with a shining piece and one that flies
/// in.
class WidgetShowcaseTest : public DrawnSceneTest {
protected:
    WidgetShowcaseTest() {
        Instantiate("Showcase/Widgets");
        FillGrid();
        FillList();
        DressPuzzle();
        for (const char* list : {"Grid", "List"}) {
            Object(list).RequireComponent<PageSwipe>().Swiped.Add({this, &WidgetShowcaseTest::TurnPage});
        }
        Object("Progress").RequireComponent<Slider>().SetValue(0.75F);
        RunFrames();
    }

    static void FillGrid() {
        const Color colors[] = {{1, 0.35F, 0.48F},     {1, 0.81F, 0.25F},    {0.38F, 0.9F, 0.45F},
                                {0.12F, 0.42F, 0.88F}, {0.5F, 0.28F, 0.94F}, {1, 0.6F, 0.3F}};
        const char* looks[] = {"Showcase/Owned", "Showcase/Owned", "Showcase/Unlockable", "Showcase/Locked"};
        for (int cell = 0; cell < 18; ++cell) {
            GameObject& made = Instantiate("Showcase/Cell", &Object("Cells").transform());
            const int state = cell < 4 ? 0 : cell % 4;
            auto& icon = made.Find("Icon")->RequireComponent<Image>();
            icon.SetColor(colors[cell % 6]);
            icon.SetMaterial(Resources::Current().Require<Material>(looks[state]));
            made.Find("Lock")->SetActive(state == 3);
            made.Find("Selected")->SetActive(cell == 1);
            made.Find("Fill")->RequireComponent<Image>().SetFillAmount(state < 2 ? 1 : 0.2F * (cell % 5));
        }
    }

    static void FillList() {
        for (int row = 1; row <= 12; ++row) {
            Instantiate("Showcase/ListRow", &Object("Rows").transform())
                .GetComponentInChildren<Text>()
                ->SetText(fmt::format("Challenge {}", row));
        }
    }

    /// Every piece has a material of its own; the second shines halfway through its sweep.
    void DressPuzzle() {
        for (int piece = 0; piece < 4; ++piece) {
            auto material = Material::WithShader(Shader::Find("PuzzleShader"));
            material->SetFloat("_Stencil", piece == 3 ? 0 : 1);
            if (piece == 1) {
                material->EnableKeyword("SHINE_ON");
                material->SetFloat("_ShineLocation", 0.5F);
            }
            Object(fmt::format("Piece{}", piece)).RequireComponent<Image>().SetMaterial(material);
            pieces.push_back(std::move(material));
        }
    }

    void TurnPage(bool forward) {
        page = std::clamp(page + (forward ? 1 : -1), 0, 1);
        for (int shown = 0; shown < 2; ++shown) {
            const auto left = static_cast<float>(shown - page);
            Object(fmt::format("Page{}", shown)).rectTransform().SetAnchors({left, 0}, {left + 1, 1});
            // The chosen tab is blue, and the drawn icons on it white.
            const std::vector<Image*> tab =
                Object(fmt::format("Tab{}", shown)).GetComponentsInChildren<Image>();
            tab[0]->SetColor(*Color::Parse(shown == page ? "#1f6be0" : "#ffffff"));
            if (shown > 0) {
                tab[1]->SetColor(*Color::Parse(shown == page ? "#ffffff" : "#6a45e0"));
            }
        }
    }

    /// Draws the scene and keeps the picture as widgets-NAME.png.
    Picture Shoot(std::string_view name) {
        RunSeconds(0.8F);
        renderer.Draw();
        Picture picture = renderer.ReadPixels();
        picture.SavePng(Resources::ProgramFolder() / fmt::format("widgets-{}.png", name));
        return picture;
    }

    static Rect AreaOf(std::string_view name) { return ScreenRect(Object(name).rectTransform()); }

    std::vector<std::shared_ptr<Material>> pieces;
    int page = 0;
};

TEST_F(WidgetShowcaseTest, AGridUnderARoundedCardAndAPuzzleWithAPieceThatFliesIn) {
    ScrollRect& grid = Object("Grid").RequireComponent<ScrollRect>();
    grid.SetVerticalNormalizedPosition(0.45F);
    const Picture picture = Shoot("grid");

    // The puzzle's rounded card cuts the corner off the green hill of the piece at its bottom left, and
    // leaves the bottom edge beside the corner.
    const Rect puzzle = AreaOf("Puzzle");
    EXPECT_LT(Share(picture, {puzzle.Min, puzzle.Min + Vec2(5)}, "#2a8a4d"), 0.05);
    EXPECT_GT(Share(picture, {puzzle.Min + Vec2(40, 1), puzzle.Min + Vec2(60, 6)}, "#2a8a4d"), 0.9);
    // The piece that flies in is above the puzzle's mask, and reaches out of it.
    const Rect flying = AreaOf("Piece3");
    EXPECT_GT(flying.Max.x, puzzle.Max.x);
    EXPECT_LT(Share(picture,
                    {{puzzle.Max.x + 2, flying.Center().y}, {flying.Max.x - 8, flying.Center().y + 8}},
                    "#eeeaff"),
              0.5);
    EXPECT_LE(renderer.DrawCalls(), 40);

    // Cut-outs and shaders cost nothing in memory from frame to frame.
    EXPECT_EQ(AllocationsAtRest(), 0U);
}

TEST_F(WidgetShowcaseTest, ASidewaysFlickTurnsToAListThatThenScrollsUpright) {
    const Rect pager = AreaOf("Pager");
    const Vec2 middle = pager.Center();
    Press(middle);
    MoveTo(middle + Vec2(-15, 3));
    MoveTo(middle + Vec2(-200, 10), 3);
    Lift();
    EXPECT_EQ(page, 1);
    EXPECT_NEAR(Object("Grid").RequireComponent<ScrollRect>().VerticalNormalizedPosition(), 1, 1e-4);

    ScrollRect& list = Object("List").RequireComponent<ScrollRect>();
    Press(middle);
    MoveTo(middle + Vec2(-4, 20));
    MoveTo(middle + Vec2(-30, 260), 8);
    RunSeconds(0.2F);
    Lift();
    Shoot("list");
    EXPECT_EQ(page, 1);
    EXPECT_LT(list.VerticalNormalizedPosition(), 0.9F);
    EXPECT_EQ(AreaOf("Page1"), pager);
}

} // namespace
} // namespace engine
