// Pictures cut to the shape of another, drawn by a shader of their own, and moved in the atlas or let go
// while hidden; with a real OpenGL context.
#include "engine/assets/Resources.h"
#include "engine/canvas/Image.h"
#include "engine/core/Error.h"
#include "engine/render/Atlas.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/LoadedScenes.h"
#include "engine/scene/Screen.h"
#include "platform/Window.h"
#include "support/CanvasTest.h"

#include <array>
#include <chrono>
#include <thread>

namespace engine {
namespace {

constexpr int Side = 64;

/// A base of its own, so that the context outlives the engine.
struct WithContext {
    platform::Window window{{.Width = Side, .Height = Side, .Offscreen = true}};
};

/// A canvas of 64 x 64 pixels over black.
class CanvasDrawingTest : protected WithContext, public CanvasTest {
protected:
    CanvasDrawingTest() {
        Screen::SetSize({Side, Side});
        assets.Write("art/Disc.svg",
                     R"(<svg width="64" height="64"><circle cx="32" cy="32" r="32" fill="#fff"/></svg>)");
        // Rounded corners of 16 that keep their size.
        assets.Write("art/Card.svg", R"(<svg width="48" height="48" data-border="16 16 16 16">
            <rect width="48" height="48" rx="16" fill="#fff"/></svg>)");
        assets.Write("art/Dark.svg",
                     R"(<svg width="8" height="8"><rect width="8" height="8" fill="#800000"/></svg>)");
    }

    /// An image of half red, drawn by the puzzle's shader with a material of its own.
    Material& Piece(std::string_view path) {
        auto material = Material::WithShader(Shader::Find("PuzzleShader"));
        Object(path).RequireComponent<Image>().SetMaterial(material);
        return *material;
    }

    /// Draws a frame, and gives the red of each pixel asked for.
    template <std::size_t N>
    std::array<float, N> RedAt(const std::array<glm::ivec2, N>& points) {
        renderer.Draw();
        const Picture picture = renderer.ReadPixels();
        std::array<float, N> reds{};
        for (std::size_t i = 0; i < N; ++i) {
            reds[i] = picture.Pixels[((picture.Height - 1 - points[i].y) * picture.Width + points[i].x) * 4] /
                      255.0F;
        }
        return reds;
    }

    Renderer& renderer = Engine::Get<Renderer>();
};

TEST_F(CanvasDrawingTest, AnImageMaskCutsWhatLiesBelowToItsPictureWithASmoothEdge) {
    const struct {
        const char* Mask;
        std::array<glm::ivec2, 4> Points;
        std::array<float, 4> Reds;
    } cases[] = {
        // The middle, a corner, the edge of the circle where it is half covered, and the middle of a side.
        {"Sprite='Disc'", {{{32, 32}, {3, 3}, {9, 9}, {1, 32}}}, {1, 0, 0.5F, 1}},
        // Stretched, the card keeps corners of radius 16: a radius of 21 would leave (5, 5) out.
        {"Sprite='Card'", {{{32, 32}, {3, 3}, {5, 5}, {32, 1}}}, {1, 0, 1, 1}},
        {"", {{{32, 32}, {1, 1}, {62, 62}, {32, 1}}}, {1, 1, 1, 1}},
    };
    for (const auto& [mask, points, reds] : cases) {
        GameObject& canvas = Show(fmt::format(R"(<Rect anchor="fill"><Image {} Color="#ffffff00"/><ImageMask/>
            <Rect anchor="fill"><Image Color="#ff0000"/></Rect></Rect>)",
                                              mask));
        const std::array<float, 4> drawn = RedAt(points);
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_NEAR(drawn[i], reds[i], 0.25F) << mask << " at " << points[i].x << " " << points[i].y;
        }
        canvas.Destroy();
        RunFrames();
    }
}

TEST_F(CanvasDrawingTest, WhatIsNotMaskableShowsWholeAndLaterMasksCutAgain) {
    Show(R"(<Rect anchor="fill"><Image Sprite="Disc" Color="#ffffff00"/><ImageMask/>
        <Rect name="Piece" anchor="fill"><Image Color="#ff0000" Maskable="false"/></Rect></Rect>)");
    EXPECT_EQ(RedAt<1>({{{2, 2}}})[0], 1);
    Object("Piece").RequireComponent<Image>().SetMaskable(true);
    EXPECT_EQ(RedAt<1>({{{2, 2}}})[0], 0);
}

TEST_F(CanvasDrawingTest, ThePuzzleShaderSweepsItsShineOverOnePictureOnly) {
    Show(R"(<Rect name="Left" anchor="0 0 0.5 1"><Image Sprite="Dark"/></Rect>
        <Rect name="Right" anchor="0.5 0 1 1"><Image Sprite="Dark"/></Rect>)");
    Material& left = Piece("Left");
    Piece("Right");
    // The middle and a corner of the left picture, and the middle of the right.
    const std::array<glm::ivec2, 3> points{{{16, 32}, {1, 1}, {48, 32}}};
    const struct {
        const char* What;
        bool Shines;
        float Location;
        std::array<float, 3> Reds;
    } cases[] = {
        {"without the keyword", false, 0.5F, {0.5F, 0.5F, 0.5F}},
        {"at the middle", true, 0.5F, {1, 0.5F, 0.5F}},
        {"before it starts", true, 0, {0.5F, 0.5F, 0.5F}},
        {"at the corner", true, 0.1F, {0.5F, 0.9F, 0.5F}},
    };
    for (const auto& [what, shines, location, reds] : cases) {
        shines ? left.EnableKeyword("SHINE_ON") : left.DisableKeyword("SHINE_ON");
        left.SetFloat("_ShineLocation", location);
        const std::array<float, 3> drawn = RedAt(points);
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_NEAR(drawn[i], reds[i], 0.1F) << what << " at " << points[i].x << " " << points[i].y;
        }
    }
}

TEST_F(CanvasDrawingTest, ThePuzzleShaderDrawsItsOwnTextureAndIsCutByItsMaskAtEitherStencil) {
    // A corner piece of a popup's picture (stencil 0) keeps to the board's rounded corner as a small tile's
    // (stencil 1) does; only a piece drawn unmaskable, one that flies in, reaches past it.
    Show(R"(<Rect anchor="fill"><Image Sprite="Disc" Color="#ffffff00"/><ImageMask/>
        <Rect name="Piece" anchor="fill"><Image Sprite="Dark"/></Rect></Rect>)");
    Material& piece = Piece("Piece");
    Image& image = Object("Piece").RequireComponent<Image>();
    piece.SetTexture("_MainTex", image.GetSprite()->Page());
    for (const float stencil : {0.0F, 1.0F}) {
        piece.SetFloat("_Stencil", stencil);
        EXPECT_EQ(RedAt<1>({{{2, 2}}})[0], 0) << "stencil " << stencil;
        EXPECT_NEAR(RedAt<1>({{{32, 32}}})[0], 0.5F, 0.02F) << "stencil " << stencil;
    }
    image.SetMaskable(false);
    EXPECT_NEAR(RedAt<1>({{{2, 2}}})[0], 0.5F, 0.02F);
    image.SetMaskable(true);

    auto blue = std::make_shared<Texture>(1, 1, Texture::Format::Rgba);
    blue->Write(0, 0, 1, 1, std::array<std::uint8_t, 4>{0, 0, 255, 255});
    piece.SetTexture("_MainTex", blue);
    EXPECT_EQ(RedAt<1>({{{32, 32}}})[0], 0);
}

TEST_F(CanvasDrawingTest, AHiddenImageGivesItsPlaceInTheAtlasToANewPictureAndIsDrawnRightWhenShownAgain) {
    // Each picture, the largest packed, takes a quarter of a page: with two more below the others, a page is
    // full, and a fifth needs a page of its own or another's place.
    for (const auto& [name, fill] : {std::pair{"Red", "#ff0000"},
                                     {"Green", "#00ff00"},
                                     {"Blue", "#0000ff"},
                                     {"Below1", "#000001"},
                                     {"Below2", "#000002"}}) {
        assets.Write(fmt::format("art/{}.svg", name),
                     fmt::format(R"(<svg width="480" height="480"><rect width="480" height="480" fill="{}"/>
                         </svg>)",
                                 fill));
    }
    Show(
        R"(<Rect anchor="fill"><Image Sprite="Below1"/></Rect><Rect anchor="fill"><Image Sprite="Below2"/></Rect>
        <Rect name="Left" anchor="0 0 0.5 1"><Image Sprite="Red"/></Rect>
        <Rect name="Right" anchor="0.5 0 1 1"><Image Sprite="Green"/></Rect>
        <Rect name="Cover" anchor="0 0 0.5 1" active="false"><Image Sprite="Blue"/></Rect>)");
    const Atlas& atlas = Engine::Get<Atlas>();
    const Asset<Sprite> red = Object("Left").RequireComponent<Image>().GetSprite();
    const std::array<glm::ivec2, 2> points{{{16, 32}, {48, 32}}};
    EXPECT_EQ(RedAt(points), (std::array<float, 2>{1, 0}));
    EXPECT_EQ(atlas.Pages(), 1);

    const auto swap = [&](std::string_view hidden, std::string_view shown) {
        Object(hidden).SetActive(false);
        RunFrames();
        Object(shown).SetActive(true);
        RunFrames();
        renderer.Draw();
    };
    swap("Left", "Cover");
    EXPECT_FALSE(red->IsPlaced()) << "the hidden red gave its place to the blue";
    EXPECT_EQ(atlas.Pages(), 1);
    const Picture blue = renderer.ReadPixels();
    EXPECT_EQ(blue.Pixels[((Side - 1 - 32) * Side + 16) * 4 + 2], 255);

    swap("Cover", "Left");
    EXPECT_TRUE(red->IsPlaced());
    EXPECT_EQ(atlas.Pages(), 1);
    EXPECT_EQ(RedAt(points), (std::array<float, 2>{1, 0})) << "the green kept its place, being shown";
}

TEST_F(CanvasDrawingTest, AScenesPicturesThatNothingShowsAnyMoreAreGivenBackWhenItGoesAndDrawnTheSameAgain) {
    // One too large for the atlas, with a texture of its own, red with a white band across its top so that a
    // picture drawn from the wrong texture or upside down shows; and one with a place on a page.
    assets.Write("art/Poster.svg", R"(<svg width="700" height="700"><rect width="700" height="700"
        fill="#ff0000"/><rect width="700" height="200" fill="#ffffff"/></svg>)");
    assets.Write("templates/Lookout.xml", R"(<Rect><Canvas/>
        <Rect name="Poster" anchor="0 0 0.5 1"><Image Sprite="Poster"/></Rect>
        <Rect name="Disc" anchor="0.5 0 1 1"><Image Sprite="Disc"/></Rect></Rect>)");
    LoadedScenes& scenes = Engine::Get<LoadedScenes>();
    const SceneHandle lookout = scenes.LoadAdditive("Lookout");
    RunFrames();
    const std::array sprites{Object("Poster").RequireComponent<Image>().GetSprite(),
                             Object("Disc").RequireComponent<Image>().GetSprite()};
    renderer.Draw();
    const Picture before = renderer.ReadPixels();
    EXPECT_EQ(before.Pixels[(Side / 4 * Side + Side / 4) * 4], 255) << "the poster's red below its band";
    ASSERT_TRUE(sprites[0]->IsPlaced() && sprites[1]->IsPlaced());

    scenes.Unload(lookout);
    // Its objects go in the next frame, and its end is told in the one after.
    RunFrames(3);
    EXPECT_FALSE(sprites[0]->IsPlaced()) << "no other picture needed the memory, but the scene has gone";
    EXPECT_FALSE(sprites[1]->IsPlaced());

    scenes.LoadAdditive("Lookout");
    RunFrames();
    renderer.Draw();
    EXPECT_EQ(renderer.ReadPixels().Pixels, before.Pixels) << "painted again, byte for byte";
}

TEST_F(CanvasDrawingTest, APicturePaintedAheadForAnImageHiddenBeforeItsFirstDrawIsLetGoAndPaintedAgain) {
    Show(R"(<Rect name="Piece" anchor="fill" active="false"><Image Sprite="Dark"/></Rect>)");
    const Asset<Sprite> dark = Object("Piece").RequireComponent<Image>().GetSprite();
    Object("Piece").SetActive(true);
    RunFrames();
    ASSERT_TRUE(dark->IsPaintedAhead());
    // Hidden and shown again within a frame, as a pooled popup is, it keeps what was painted.
    Object("Piece").SetActive(false);
    Object("Piece").SetActive(true);
    RunFrames();
    EXPECT_TRUE(dark->IsPaintedAhead());

    // The picture goes once its thread is done, without waiting for it.
    Object("Piece").SetActive(false);
    constexpr int MostFrames = 500;
    for (int frame = 0; frame < MostFrames && dark->IsPaintedAhead(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        RunFrames();
    }
    EXPECT_FALSE(dark->IsPaintedAhead()) << "nothing shows it, and it was never drawn";
    EXPECT_FALSE(dark->IsPlaced());

    Object("Piece").SetActive(true);
    RunFrames();
    EXPECT_NEAR(RedAt<1>({{{32, 32}}})[0], 0.5F, 0.02F) << "painted again when shown";
}

TEST_F(CanvasDrawingTest, AHiddenPictureTooLargeForTheAtlasGivesUpItsTextureToTheNextSuchPicture) {
    // Wider than the atlas packs, as a theme's scenery is.
    for (const auto& [name, fill] : {std::pair{"Scenery", "#800000"}, {"Other", "#ff0000"}}) {
        assets.Write(fmt::format("art/{}.svg", name),
                     fmt::format(R"(<svg width="800" height="64"><rect width="800" height="64" fill="{}"/>
                         </svg>)",
                                 fill));
    }
    Show(R"(<Rect name="Scenery" anchor="fill"><Image Sprite="Scenery"/></Rect>
        <Rect name="Other" anchor="fill" active="false"><Image Sprite="Other"/></Rect>)");
    const Asset<Sprite> scenery = Object("Scenery").RequireComponent<Image>().GetSprite();
    const Asset<Sprite> other = Object("Other").RequireComponent<Image>().GetSprite();
    EXPECT_NEAR(RedAt<1>({{{32, 32}}})[0], 0.5F, 0.02F);
    const std::weak_ptr<const Texture> texture = scenery->Page();
    // A level hides its scenery for a while and the next shows it again: it is not painted anew each time.
    Object("Scenery").SetActive(false);
    RunFrames();
    renderer.Draw();
    EXPECT_TRUE(scenery->IsPlaced());

    Object("Other").SetActive(true);
    RunFrames();
    EXPECT_NEAR(RedAt<1>({{{32, 32}}})[0], 1, 0.02F);
    EXPECT_FALSE(scenery->IsPlaced()) << "the next theme's scenery replaced it";
    renderer.Draw();
    EXPECT_TRUE(texture.expired()) << "nothing holds its texture";

    Object("Other").SetActive(false);
    Object("Scenery").SetActive(true);
    RunFrames();
    EXPECT_NEAR(RedAt<1>({{{32, 32}}})[0], 0.5F, 0.02F) << "painted again when shown";
    EXPECT_FALSE(other->IsPlaced());
}

TEST_F(CanvasDrawingTest, APictureTooLargeForTheAtlasThatNothingShowsForAWhileGivesUpItsTexture) {
    // As the main menu's pictures are, once the player has gone on to play.
    assets.Write("art/Hills.svg", R"(<svg width="800" height="64"><rect width="800" height="64"
        fill="#800000"/></svg>)");
    Show(R"(<Rect name="Menu" anchor="fill"><Image Sprite="Hills"/></Rect>)");
    const Asset<Sprite> hills = Object("Menu").RequireComponent<Image>().GetSprite();
    EXPECT_NEAR(RedAt<1>({{{32, 32}}})[0], 0.5F, 0.02F);
    const std::weak_ptr<const Texture> texture = hills->Page();

    // Shown all along, it keeps its texture however long; hidden for less than the while, too.
    const auto drawAfter = [&](double seconds) {
        RunSeconds(static_cast<float>(seconds));
        renderer.Draw();
    };
    drawAfter(2 * Sprite::UnshownTextureSeconds);
    Object("Menu").SetActive(false);
    drawAfter(Sprite::UnshownTextureSeconds / 2);
    EXPECT_TRUE(hills->IsPlaced());
    Object("Menu").SetActive(true);
    drawAfter(1);
    Object("Menu").SetActive(false);
    drawAfter(Sprite::UnshownTextureSeconds / 2);
    EXPECT_TRUE(hills->IsPlaced()) << "the while begins when it was last hidden";

    drawAfter(Sprite::UnshownTextureSeconds / 2 + 1);
    EXPECT_FALSE(hills->IsPlaced());
    renderer.Draw();
    EXPECT_TRUE(texture.expired()) << "nothing holds its texture";

    Object("Menu").SetActive(true);
    RunFrames();
    EXPECT_NEAR(RedAt<1>({{{32, 32}}})[0], 0.5F, 0.02F) << "painted again when shown";
}

TEST_F(CanvasDrawingTest, AShaderThatDoesNotBuildIsNamedOnceAndItsPictureDrawnPlainly) {
    assets.Write("shaders/Broken.vert", "void main() { gl_Position = vec4(0.0); }");
    assets.Write("shaders/Broken.frag", "out vec4 pixel; void main() { pixel = vec4(1.0) }");
    Show(R"(<Rect name="Piece" anchor="fill"><Image Sprite="Dark"/></Rect>)");
    Object("Piece").RequireComponent<Image>().SetMaterial(Material::WithShader(Shader::Find("Broken")));
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_NEAR(RedAt<1>({{{32, 32}}})[0], 0.5F, 0.02F);
    }
    const std::vector<std::string> errors = log.Lines(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_THAT(errors[0], testing::HasSubstr("shaders/Broken.frag does not compile"));
}

TEST_F(CanvasDrawingTest, AMaterialNamesItsShaderAndKeywords) {
    assets.Write("materials/Shine.json",
                 R"({"Shader": "PuzzleShader", "Keywords": ["SHINE_ON", "SHINE_ON"]})");
    assets.Write("materials/Lost.json", R"({"Shader": "Nowhere"})");
    const auto shine = Resources::Current().Load<Material>("Shine");
    EXPECT_EQ(shine->Shader, Shader::Find("PuzzleShader"));
    EXPECT_EQ(shine->Keywords, std::set<std::string>{"SHINE_ON"});
    EXPECT_THAT([] { Resources::Current().Load<Material>("Lost"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("Nowhere")));
    EXPECT_THAT([] { Shader::Find("Nowhere"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("Nowhere")));
}

} // namespace
} // namespace engine
