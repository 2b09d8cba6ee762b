// Draws with a real OpenGL context and looks at the pixels.
#include "engine/render/Renderer.h"

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shapes.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Template.h"
#include "platform/Window.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"

#include <numeric>

namespace engine {
namespace {

// Renders small scenes into an offscreen window of 64 by 64 pixels and compares single pixels,
// whole pictures or the number of draw calls with values worked out by hand. Scenes come from XML
// templates through Add and AddSolid or are made in code by PlaceSolid; overlays are callbacks
// that fill a DrawList. The fixture's camera maps a world unit to a pixel, so positions in the
// scene can be read as pixels, with y counted from the bottom. At draws a new frame on each call,
// so a change to the scene shows in the next At, and DrawCalls then tells of that frame.
constexpr int Side = 64;
constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};

// Alpha is left out of the comparison. The limit of 0.03 lets one channel be off by 7 of 255
// steps, but not by 8.
MATCHER_P(Shows, color, "") {
    *result_listener << fmt::format("which is {:.2} {:.2} {:.2}", arg.r, arg.g, arg.b);
    return glm::distance(Vec3(arg.ToVec4()), Vec3(color.ToVec4())) < 0.03F;
}

/// A base of its own, so that the context outlives the engine.
struct WithContext {
    // Bases are built in the order they are listed and destroyed in reverse, so RendererTest has
    // to name WithContext before EngineTest.
    platform::Window window{{.Width = Side, .Height = Side, .Offscreen = true}};
};

/// The camera shows one world unit as one pixel, with the origin at the bottom left.
class RendererTest : protected WithContext, public EngineTest {
protected:
    // An orthographic size of 32 is half the visible height. Centred on (32, 32), the square view
    // therefore spans 0 to 64 both ways.
    RendererTest() {
        Screen::SetSize({Side, Side});
        Add(R"(<Object position="32 32 -100"><Camera Orthographic="true" OrthographicSize="32"/></Object>)");
    }

    GameObject& Add(const std::string& xml) {
        // Templates are found by name, so each gets a new one and cannot be mistaken for an
        // earlier one.
        const std::string name = fmt::format("Object{}", _templates++);
        assets.Write("templates/" + name + ".xml", xml);
        return Instantiate(name);
    }

    // `place` and `material` are attributes pasted into the XML as they are, so `place` may also
    // set a layer. Unlit keeps the pixels at the plain base colour whatever the lights.
    GameObject& AddSolid(std::string_view mesh, std::string_view place, std::string_view material) {
        return Add(fmt::format(R"(<Object {}><MeshFilter Mesh="{}"/>
            <MeshRenderer><Material Style="Unlit" {}/></MeshRenderer></Object>)",
                               place, mesh, material));
    }

    /// A solid four pixels across, made in code.
    static MeshRenderer& PlaceSolid(Asset<Mesh> mesh, Vec3 position, Color color,
                                    const std::shared_ptr<Material>& material) {
        GameObject& object = GameObject::Create("Solid");
        object.transform().SetPosition(position);
        object.transform().SetLocalScale(Vec3(4));
        object.AddComponent<MeshFilter>().SetMesh(std::move(mesh));
        auto& drawn = object.AddComponent<MeshRenderer>();
        drawn.SetMaterial(material);
        drawn.SetColor(color);
        return drawn;
    }

    /// Draws a frame and reads one pixel of it.
    Color At(int x, int y) {
        renderer.Draw();
        const Picture picture = renderer.ReadPixels();
        // The picture's rows run from the top while y counts from the bottom: (4, 4) is in row 59
        // and starts at byte (59 * 64 + 4) * 4 = 15120.
        const std::uint8_t* pixel = &picture.Pixels[((picture.Height - 1 - y) * picture.Width + x) * 4];
        return {pixel[0] / 255.0F, pixel[1] / 255.0F, pixel[2] / 255.0F};
    }

    Renderer& renderer = Engine::Get<Renderer>();

private:
    int _templates = 0;
};

TEST_F(RendererTest, NearThingsCoverFarOnesAndSeeThroughOnesBlendFromTheBack) {
    // The nearer green quad is added first, so the right blend depends on sorting by depth and not
    // on the order of creation.
    AddSolid("Quad", R"(position="48 48 1" scale="16")", R"(BaseColor="#00ff0080")");
    AddSolid("Quad", R"(position="48 48 2" scale="16")", R"(BaseColor="#ff000080")");
    AddSolid("Sphere", R"(position="16 16 0" scale="16")", R"(BaseColor="#ff0000")");
    AddSolid("Cube", R"(position="16 16 40" scale="28")", R"(BaseColor="#0000ff")");

    EXPECT_THAT(At(16, 16), Shows(Red));
    EXPECT_THAT(At(4, 4), Shows(Blue));
    // Half red over black gives 0.5 red; half green over that leaves 0.25 red and 0.5 green.
    // Blended the other way round, the two would change places.
    EXPECT_THAT(At(48, 48), Shows(Color{0.25F, 0.5F, 0}));
    EXPECT_THAT(At(16, 48), Shows(Color::Black()));
}

TEST_F(RendererTest, EdgesAreSmooth) {
    // The right edge is at 0.5 + 16 = 16.5, the middle of pixel 16, so half of that pixel is
    // covered.
    AddSolid("Quad", R"(position="0.5 32" scale="32")", "");
    EXPECT_THAT(At(16, 32), Shows(Color::Grey()));
}

TEST_F(RendererTest, WithoutAntiAliasingEdgesAreHardAndNearThingsStillCoverFarOnes) {
    Engine::Get<RenderSettings>().Pipeline.AntiAliasing = false;
    AddSolid("Quad", R"(position="0.5 32" scale="32")", "");
    AddSolid("Quad", R"(position="8 8 5" scale="16")", R"(BaseColor="#ff0000")");
    // The farther quad comes second and would cover the red one if depth were not tested.
    AddSolid("Quad", R"(position="8 8 9" scale="16")", R"(BaseColor="#0000ff")");

    const Color edge = At(16, 32);
    // The edge runs exactly through the pixel's middle, so either side may win, but nothing in
    // between is allowed.
    EXPECT_TRUE(edge.r == 0 || edge.r == 1) << edge.r;
    EXPECT_THAT(At(8, 8), Shows(Red));
}

TEST_F(RendererTest, ABackdropFillsTheViewFromTopToBottomBehindEverything) {
    Add(R"(<Object><MeshFilter Mesh="Quad"/>
        <MeshRenderer><Material Style="Backdrop" BaseColor="#ff0000" ShadeColor="#0000ff"/></MeshRenderer></Object>)");
    // At depth 50 this quad is farther away than the backdrop's object at 0 and must still show in
    // front of it.
    AddSolid("Quad", R"(position="32 32 50" scale="8")", R"(BaseColor="#00ff00")");
    // White would come through wherever the backdrop failed to cover the view.
    Camera::All().front()->BackgroundColor = Color::White();

    EXPECT_THAT(At(0, Side - 1), Shows(Red));
    EXPECT_THAT(At(Side - 1, 0), Shows(Blue));
    EXPECT_THAT(At(32, 32), Shows(Green));
}

/// Frames with nothing in the world, as the loading screen's, are drawn without samples and prepare the
/// programs of a full one.
TEST_F(RendererTest, FramesWithAnEmptyWorldLeaveNoTraceOnThemOrOnTheSceneAfterThem) {
    Camera::All().front()->BackgroundColor = Blue;
    // Each At draws, so this makes 24 frames, with both corners and the middle looked at over and
    // over.
    for (int frame = 0; frame < 8; ++frame) {
        for (const glm::ivec2 pixel :
             {glm::ivec2(0, 0), glm::ivec2(32, 32), glm::ivec2(Side - 1, Side - 1)}) {
            ASSERT_THAT(At(pixel.x, pixel.y), Shows(Blue)) << "frame " << frame;
        }
    }
    Add(R"(<Object><MeshFilter Mesh="Quad"/>
        <MeshRenderer><Material Style="Backdrop" BaseColor="#ff0000" ShadeColor="#000000"/></MeshRenderer></Object>)");
    AddSolid("Quad", R"(position="32 32 50" scale="8")", R"(BaseColor="#00ff00")");
    AddSolid("Sphere", R"(position="48 16 40" scale="8")", R"(BaseColor="#ffffff")");
    // Its right edge is at 8.5 + 4 = 12.5, the middle of pixel 12. Only green is measured there,
    // because the backdrop has none and its red varies with height.
    AddSolid("Quad", R"(position="8.5 40 30" scale="8")", R"(BaseColor="#ffffff")");

    EXPECT_THAT(At(0, Side - 1), Shows(Red));
    EXPECT_THAT(At(32, 32), Shows(Green));
    EXPECT_THAT(At(48, 16), Shows(Color::White()));
    EXPECT_NEAR(At(12, 40).g, 0.5F, 0.15F) << "the edge through this pixel's middle is smooth";
}

/// After its first frames the renderer prepares the driver's programs between two frames, by drawing
/// where nothing can show: into the world and into a picture, as a camera that draws for the interface has.
TEST_F(RendererTest, PreparingTheDriversProgramsLeavesNoTraceOnTheFramesOrOnACamerasPicture) {
    constexpr int Frames = 20;
    // The two cameras share no layer, so the solids for the picture do not show directly in the
    // world.
    Camera::All().front()->CullingMask = LayerMask::Of({0});
    AddSolid("Quad", R"(position="16 16 10" scale="16")", R"(BaseColor="#ff0000")");
    AddSolid("Quad", R"(position="20 44 5" scale="16")", R"(BaseColor="#00ff0080")");
    GameObject& pictures = Add(R"(<Object position="32 32 -100"><Camera Orthographic="true"
        OrthographicSize="32" CullingMask="5" BackgroundColor="#00000000"/></Object>)");
    AddSolid("Quad", R"(position="32 32 10" scale="24 40 1" layer="5")", R"(BaseColor="#ffff00")");
    AddSolid("Sphere", R"(position="32 32 0" scale="20" layer="5")", R"(BaseColor="#0000ff80")");
    // Half as wide as the view, the picture shows x from 16 to 48 at the same scale of one unit to
    // a pixel.
    const auto picture = std::make_shared<Texture>(Side / 2, Side, Texture::Format::Drawn);
    pictures.RequireComponent<Camera>().SetTargetTexture(picture);
    renderer.Overlay.Add({this, [&](DrawList& list) {
                              // The v coordinate runs from the top of a picture down and the
                              // overlay's y runs up, so the lower corners take v 1.
                              const DrawVertex corners[] = {{{Side / 2, 0, 0}, {0, 1}},
                                                            {{Side / 2, Side, 0}, {0, 0}},
                                                            {{Side, Side, 0}, {1, 0}},
                                                            {{Side, 0, 0}, {1, 1}}};
                              list.AddQuads(corners, {.Image = picture.get()});
                          }});

    EXPECT_THAT(At(16, 16), Shows(Red));
    // Pixel 48 is the middle of the right half, and so of the picture: half blue over yellow gives
    // 0.5 in every channel.
    EXPECT_THAT(At(48, 32), Shows(Color{0.5F, 0.5F, 0.5F})) << "the picture's see-through sphere";
    const std::vector<std::uint8_t> first = renderer.ReadPixels().Pixels;
    for (int frame = 1; frame < Frames; ++frame) {
        // The warm-up comes between two frames, and the frame after it has to match the first byte
        // for byte.
        renderer.WarmUpAside();
        renderer.Draw();
        ASSERT_TRUE(renderer.ReadPixels().Pixels == first) << "frame " << frame;
    }
}

/// A loading screen's world is drawn without samples, which are made between frames where they are tried
/// out on the back buffer. The frame is then never read as though it were still the one drawn.
TEST_F(RendererTest, TheSamplesMadeBetweenFramesChangeNoFrameThatIsReadAndOneTheyDrewOverIsRefused) {
    constexpr int Frames = 20;
    Add(R"(<Rect><Canvas/><Rect anchor="fill" inset="8"><Image Color="#3366cc"/></Rect></Rect>)");
    renderer.Draw();
    const std::vector<std::uint8_t> first = renderer.ReadPixels().Pixels;
    int refused = 0;
    for (int frame = 1; frame < Frames; ++frame) {
        renderer.WarmUpAside();
        try {
            // Reading throws when the warm-up has drawn over the last frame, so stale or foreign
            // pixels are never handed out.
            renderer.ReadPixels();
        } catch (const Error&) {
            ++refused;
        }
        // After a refusal a new frame makes the picture readable again, and it must equal the
        // first.
        renderer.Draw();
        ASSERT_TRUE(renderer.ReadPixels().Pixels == first) << "frame " << frame;
    }
    EXPECT_EQ(refused, 1) << "only the frame after which the samples were made";
    // The quad fills the strip that the image's inset of 8 leaves free at the bottom. Its right
    // edge is at 40.5, the middle of pixel 40.
    AddSolid("Quad", R"(position="32.5 4 10" scale="16 8 1")", R"(BaseColor="#ff0000")");
    EXPECT_THAT(At(32, 2), Shows(Red)) << "the world is drawn with the samples made aside";
    EXPECT_NEAR(At(40, 2).r, 0.5F, 0.15F) << "the quad's edge through this pixel's middle is smooth";
}

/// A sphere 33 pixels across whose outline runs through the middle of the pixels 15 to either side.
TEST_F(RendererTest, SpheresAreRoundToTheirOutlineAndKeepTheirShapeAndPicture) {
    assets.Write("art/halves.svg", R"(<svg width="16" height="16"><rect width="8" height="16" fill="#f00"/>
        <rect x="8" width="8" height="16" fill="#00f"/></svg>)");
    // The radius is 16.5, so the outline on the right is at 48.5, the middle of pixel 48. The
    // centre at 32.5 is the middle of row 32, where the sphere is widest.
    AddSolid("Sphere", R"(position="32 32.5" scale="33")", R"(BaseColor="#00ff00")");
    // Its half axes are 8 and 4: 6.5 to the right of the centre is inside, and 6.5 above it is
    // outside.
    AddSolid("Sphere", R"(position="12 54" scale="16 8 16")", R"(BaseColor="#00ff00")");
    AddSolid("Sphere", R"(position="52 10" scale="16")", R"(BaseMap="halves")");
    AddSolid("Sphere", R"(position="52 54" scale="16" rotation="0 180 0")", R"(BaseMap="halves")");

    EXPECT_THAT(At(32, 32), Shows(Green));
    EXPECT_THAT(At(47, 32), Shows(Green));
    EXPECT_NEAR(At(48, 32).g, 0.5F, 0.15F) << "the outline crosses this pixel's middle";
    EXPECT_THAT(At(49, 32), Shows(Color::Black()));
    EXPECT_THAT(At(18, 54), Shows(Green)) << "squashed, it is wider than tall";
    EXPECT_THAT(At(12, 60), Shows(Color::Black()));
    EXPECT_THAT(At(48, 10), Shows(Red));
    EXPECT_THAT(At(56, 10), Shows(Blue));
    EXPECT_THAT(At(48, 54), Shows(Blue)) << "turned round, its picture is seen from behind";
}

TEST_F(RendererTest, ATexturesSmallerLevelsAverageItAndFollowWritesToSomeRows) {
    constexpr int Width = 64;
    constexpr int Levels = 3;
    // Drawn 8 pixels wide, the 64 pixel texture is shown at its third smaller level, one of whose
    // pixels averages 8 by 8.
    constexpr int Shown = Width >> Levels;
    const auto stripes = std::make_shared<Texture>(Width, Width, Texture::Format::Rgba, Levels);
    // Kept in main memory, so that a write of a few rows is averaged with the rows around it.
    stripes->isKeepingPixels(true);
    std::vector<std::uint8_t> pixels;
    for (int pixel = 0; pixel < Width * Width; ++pixel) {
        // The width is even, so even and odd pixels line up as columns. Any square of 8 by 8 then
        // holds as much red as blue.
        const bool isRed = pixel % 2 == 0;
        pixels.insert(pixels.end(), {std::uint8_t(isRed ? 255 : 0), 0, std::uint8_t(isRed ? 0 : 255), 255});
    }
    stripes->Write(0, 0, Width, Width, pixels);
    renderer.Overlay.Add({this, [&](DrawList& list) {
                              const DrawVertex corners[] = {{{0, 0, 0}, {0, 1}},
                                                            {{0, Shown, 0}, {0, 0}},
                                                            {{Shown, Shown, 0}, {1, 0}},
                                                            {{Shown, 0, 0}, {1, 1}}};
                              list.AddQuads(corners, {.Image = stripes.get()});
                          }});
    EXPECT_THAT(At(2, 2), Shows(Color{0.5F, 0, 0.5F}));

    // Two green rows of the eight that the second row of the smallest level averages.
    std::vector<std::uint8_t> green;
    for (int pixel = 0; pixel < Width * 2; ++pixel) {
        green.insert(green.end(), {0, 255, 0, 255});
    }
    // Rows 9 and 10 are within rows 8 to 15, which become the second row of the smallest level.
    stripes->Write(0, 9, Width, 2, green);
    EXPECT_THAT(At(2, Shown - 1), Shows(Color{0.5F, 0, 0.5F}));
    // Two of eight rows are green, which gives 0.25. The other six keep half red and half blue:
    // 0.75 * 0.5 = 0.375 each.
    EXPECT_THAT(At(2, Shown - 2), Shows(Color{0.375F, 0.25F, 0.375F}));
}

TEST_F(RendererTest, ATextureLetsGoOfItsPixelsOnceDrawnAndThenTakesWholeSquaresOfItsSmallestLevel) {
    constexpr int Width = 64;
    constexpr int Levels = 3;
    constexpr int Block = 1 << Levels;
    const auto page = std::make_shared<Texture>(Width, Width, Texture::Format::Rgba, Levels);
    const auto filled = [](int pixels, std::vector<std::uint8_t> color) {
        std::vector<std::uint8_t> all;
        for (int pixel = 0; pixel < pixels; ++pixel) {
            all.insert(all.end(), color.begin(), color.end());
        }
        return all;
    };
    // At first the whole page is written, so every level is complete before the main memory's copy
    // goes.
    page->Write(0, 0, Width, Width, filled(Width * Width, {0, 0, 255, 255}));
    // At half its size on the left, and at its smallest level on the right.
    const auto quad = [](float left, float side) {
        return std::array<DrawVertex, 4>{DrawVertex{{left, 0, 0}, {0, 1}},
                                         {{left, side, 0}, {0, 0}},
                                         {{left + side, side, 0}, {1, 0}},
                                         {{left + side, 0, 0}, {1, 1}}};
    };
    renderer.Overlay.Add({this, [&](DrawList& list) {
                              list.AddQuads(quad(0, Width / 2), {.Image = page.get()});
                              list.AddQuads(quad(40, Width / Block), {.Image = page.get()});
                          }});
    EXPECT_THAT(At(2, 2), Shows(Blue));
    // The first drawing moved the pixels to the GPU and released them here, so they can no longer
    // be read.
    EXPECT_ERROR(page->Pixels(), "only on the GPU");

    // The square at (8, 0) covers columns 4 to 7 and the top four rows at half size, and a single
    // pixel, the second of the top row, at the smallest level.
    page->Write(Block, 0, Block, Block, filled(Block * Block, {0, 255, 0, 255}));
    EXPECT_THAT(At(5, 30), Shows(Green)) << "the write, at half size";
    EXPECT_THAT(At(2, 30), Shows(Blue)) << "beside it, kept on the GPU";
    EXPECT_THAT(At(41, 7), Shows(Green)) << "the write, at the smallest level";
    EXPECT_THAT(At(40, 7), Shows(Blue));
    EXPECT_THAT(At(42, 7), Shows(Blue));
    // The size is right but x 1 is no multiple of 8. Without the pixels around it in main memory,
    // a part of a square could not be averaged.
    EXPECT_ERROR(page->Write(1, Block, Block, Block, filled(Block * Block, {0, 0, 0, 0})),
                 "whole squares of 8 pixels, not 8 by 8 at (1, 8)");
}

TEST_F(RendererTest, CopiesAndOneOffMeshesShareDrawCallsButKeepTheirColours) {
    const auto material = std::make_shared<Material>(Material{.Style = Shading::Unlit});
    const auto place = [&](Asset<Mesh> mesh, Vec3 position, Color color) -> MeshRenderer& {
        return PlaceSolid(std::move(mesh), position, color, material);
    };
    const auto sphere = Resources::Current().Require<Mesh>("Sphere");
    for (int index = 0; index < 15; ++index) {
        place(sphere, {2 + 4 * index, 10, 0}, index % 2 ? Red : Green);
        // Each cube is a mesh of its own, made on the spot, whereas the spheres are copies of one
        // mesh. The two kinds take different ways to a single draw call.
        place(std::make_shared<Mesh>(shapes::Cube()), {2 + 4 * index, 30, 0}, index % 2 ? Blue : Red);
    }
    // A greyed copy must still join the other spheres: it is the sixteenth in their draw call.
    place(sphere, {10, 50, 0}, Green).SetGreyscale(1);
    place(Resources::Current().Require<Mesh>("Cone"), {500, 0, 0}, Red).SetGreyscale(1);

    EXPECT_THAT(At(2, 10), Shows(Green));
    EXPECT_THAT(At(6, 10), Shows(Red));
    EXPECT_THAT(At(6, 30), Shows(Blue));
    // Greyscale weighs the channels as the eye does, and pure green counts 0.587.
    EXPECT_THAT(At(10, 50), Shows(Color{0.587F, 0.587F, 0.587F}));
    // One call is for the spheres and one for the cubes; a third would mean that the cone was
    // drawn.
    EXPECT_EQ(renderer.DrawCalls(), 2) << "the cone is out of the picture";
}

TEST_F(RendererTest, SmallCopiesJoinTheOtherMeshesOfTheirLookUnlessOneIsGreyed) {
    const auto material = std::make_shared<Material>(Material{.Style = Shading::Unlit});
    const auto place = [&](Asset<Mesh> mesh, Vec3 position, Color color) -> MeshRenderer& {
        return PlaceSolid(std::move(mesh), position, color, material);
    };
    const auto cube = std::make_shared<Mesh>(shapes::Cube());
    std::vector<MeshRenderer*> cubes;
    for (int index = 0; index < 8; ++index) {
        // The pointers are kept so that a single copy can be greyed later.
        cubes.push_back(&place(cube, {4 + 8 * index, 10, 0}, index % 2 ? Red : Blue));
    }
    place(std::make_shared<Mesh>(shapes::Cube()), {32, 40, 0}, Green);

    EXPECT_THAT(At(4, 10), Shows(Blue));
    EXPECT_THAT(At(12, 10), Shows(Red));
    EXPECT_THAT(At(32, 40), Shows(Green));
    // Few copies of a small mesh are merged with the other cube instead of being instanced, since
    // they share its material.
    EXPECT_EQ(renderer.DrawCalls(), 1);
    cubes[1]->SetGreyscale(1);
    // The grey of pure red is 0.299, and its neighbour must keep its colour.
    EXPECT_THAT(At(12, 10), Shows(Color{0.299F, 0.299F, 0.299F}));
    EXPECT_THAT(At(20, 10), Shows(Blue));
    EXPECT_EQ(renderer.DrawCalls(), 2) << "the copies are instanced, and the other cube is drawn alone";
}

TEST_F(RendererTest, ADeeperCameraDrawsItsLayersOverTheOthers) {
    // With half the orthographic size, this camera shows 16 to 48 of the world at twice the scale.
    GameObject& top = Add(R"(<Object position="32 32 -100"><Camera Orthographic="true" OrthographicSize="16"
        Depth="1" Clear="DepthOnly" CullingMask="5" BackgroundColor="#00ff00"/></Object>)");
    Camera::All().front()->CullingMask = LayerMask::Of({0});
    AddSolid("Quad", R"(position="32 32 0" scale="64")", R"(BaseColor="#ff0000")");
    // At depth 50 it is behind the red quad and shows only because the second camera clears the
    // depth before it draws.
    AddSolid("Quad", R"(position="32 32 50" scale="16" layer="5")", R"(BaseColor="#0000ff")");

    // Pixel 20 is at 16 + 20 / 2 = 26 in the world, inside the blue quad from 24 to 40. At the
    // first camera's scale it would miss it.
    EXPECT_THAT(At(20, 20), Shows(Blue));
    EXPECT_THAT(At(4, 4), Shows(Red));
    // Clearing the colour as well replaces what the lower camera drew with this camera's
    // background.
    top.RequireComponent<Camera>().Clear = ClearMode::ColorAndDepth;
    EXPECT_THAT(At(4, 4), Shows(Green));
    // Now it draws first, and the other camera covers it.
    top.RequireComponent<Camera>().Depth = -1;
    EXPECT_THAT(At(20, 20), Shows(Red));
}

TEST_F(RendererTest, AShiftedLensMovesNearAndFarAlikeAndPointsAreFoundWhereTheyAreDrawn) {
    // Seen in perspective from 32 away, a unit at depth 0 is a pixel, and at depth 32 half a pixel.
    Camera& camera = *Camera::All().front();
    camera.Orthographic = false;
    // At 90 degrees half the view is as high as the distance: 32 units on 32 pixels at depth 0,
    // and 64 units at depth 32.
    camera.FieldOfView = 90;
    camera.transform().SetPosition({32, 32, -32});
    AddSolid("Quad", R"(position="40 44 0" scale="6")", R"(BaseColor="#00ff00")");
    AddSolid("Quad", R"(position="32 32 32" scale="12")", R"(BaseColor="#0000ff")");
    // By the pixels expected below, the shift counts in halves of the view: 0.25 * 32 is 8 to the
    // right and 0.5 * 32 is 16 down. It is the same at every depth, whereas moving the camera
    // would shift the far quad by half as much.
    camera.LensShift = {0.25F, -0.5F};

    // A quarter of the width to the right and half the height down: 8 and 16 pixels.
    EXPECT_THAT(At(48, 28), Shows(Green));
    EXPECT_THAT(At(40, 16), Shows(Blue));
    EXPECT_THAT(At(40, 44), Shows(Color::Black())) << "where the near one stood unshifted";
    EXPECT_NEAR(glm::distance(Vec2(camera.WorldToScreenPoint({40, 44, 0})), Vec2(48, 28)), 0, 0.01F);
    EXPECT_NEAR(glm::distance(Vec2(camera.WorldToScreenPoint({32, 32, 32})), Vec2(40, 16)), 0, 0.01F);
    const Ray ray = camera.ScreenPointToRay({48, 28});
    // Follows the ray to the plane z = 0, on which the near quad stands.
    const Vec3 hit = ray.Origin + ray.Direction * (-ray.Origin.z / ray.Direction.z);
    EXPECT_NEAR(glm::distance(hit, Vec3(40, 44, 0)), 0, 0.01F) << "a press finds what is drawn under it";
}

TEST_F(RendererTest, TheSunLightsOneSideAndFogThickensByItsMode) {
    // Turned by 90 degrees about y, the light shines towards positive x, so the left of the sphere
    // is the bright side.
    Add(R"(<Object rotation="0 90 0"><DirectionalLight Intensity="0.5"/></Object>)");
    Add(R"(<Object position="16 48" scale="24"><MeshFilter Mesh="Sphere"/>
        <MeshRenderer><Material Gloss="0"/></MeshRenderer></Object>)");
    EXPECT_GT(At(7, 48).r, At(25, 48).r + 0.2F);

    AddSolid("Quad", R"(position="48 16" scale="16")", R"(BaseColor="#000000")");
    RenderSettings& settings = Engine::Get<RenderSettings>();
    // Replaces the settings as a whole, so those not named here return to their defaults. Fog is
    // still off, and the first check expects no red.
    settings = {.FogColor = Red, .FogDensity = 0.005F, .FogStartDistance = 25, .FogEndDistance = 125};
    EXPECT_THAT(At(48, 16), Shows(Color::Black()));
    settings.Fog = true;
    // The quad is 100 from the camera. Linear gives (100 - 25) / (125 - 25) = 0.75, exponential 1
    // - exp(-0.5) = 0.393, and squared 1 - exp(-0.25) = 0.221.
    for (const auto& [mode, red] : {std::pair{FogMode::Linear, 0.75F},
                                    {FogMode::Exponential, 0.393F},
                                    {FogMode::ExponentialSquared, 0.221F}}) {
        settings.FogMode = mode;
        EXPECT_THAT(At(48, 16), Shows(Color{red, 0, 0})) << EnumName(mode);
    }
}

TEST_F(RendererTest, GlossRimLightAndMetalEachChangeALitSurfaceOnTheirOwn) {
    Add(R"(<Object rotation="30 60 0"><DirectionalLight Intensity="0.6"/></Object>)");
    const auto brightness = [&](std::string_view finish) {
        GameObject& ball = Add(fmt::format(R"(<Object position="32 32" scale="40"><MeshFilter Mesh="Sphere"/>
            <MeshRenderer><Material BaseColor="#3366cc" {}/></MeshRenderer></Object>)",
                                           finish));
        renderer.Draw();
        // The ball is hidden for the measurements that follow; the frame already drawn still shows
        // it when it is read.
        ball.SetActive(false);
        const std::vector<std::uint8_t> pixels = renderer.ReadPixels().Pixels;
        // The 64-bit start value sets the type of the sum, which a start of one byte's type would
        // make wrap round.
        return std::accumulate(pixels.begin(), pixels.end(), std::int64_t{0});
    };
    const std::int64_t matte = brightness("");
    for (const char* finish : {R"(Gloss="0.8")", R"(RimLight="0.5")", R"(Metal="1")"}) {
        EXPECT_NE(brightness(finish), matte) << finish;
    }
    // Spelling out the zeros must match leaving them out, and sharpness without gloss must have no
    // effect.
    EXPECT_EQ(brightness(R"(Gloss="0" RimLight="0" Metal="0" Sharpness="5")"), matte);
}

TEST_F(RendererTest, SpritesStandUprightAndLinesAndTrailsFollowTheirPoints) {
    assets.Write("art/flag.svg", R"(<svg width="16" height="16"><rect width="16" height="8" fill="#f00"/>
        <rect y="8" width="8" height="8" fill="#00f" fill-opacity="0.5"/></svg>)");
    Add(R"(<Object position="8 8"><SpriteRenderer Sprite="flag" PixelsPerUnit="1"/></Object>)");
    Add(R"(<Object><LineRenderer Positions="0 30, 64 30" StartWidth="4" EndWidth="4" Color="#00ff00"/></Object>)");
    GameObject& comet = Add(R"(<Object><TrailRenderer StartWidth="4" EndWidth="4" Seconds="0.1"/></Object>)");
    // The comet goes 4 units a frame and ends at 60. It passed 20 ten frames before the end,
    // longer ago than the trail lasts, and 50 less than three frames before.
    for (int x = 0; x <= 60; x += 4) {
        comet.transform().SetPosition({x, 50, 0});
        RunFrames();
    }

    // Red is the upper half of the file's picture and must be the upper half on the screen.
    EXPECT_THAT(At(12, 12), Shows(Red));
    EXPECT_THAT(At(4, 4), Shows(Color{0, 0, 0.5F}));
    EXPECT_THAT(At(40, 31), Shows(Green));
    EXPECT_THAT(At(50, 50), Shows(Color::White()));
    EXPECT_THAT(At(20, 50), Shows(Color::Black()));
    // Sprite, line and trail go out together in one call.
    EXPECT_EQ(renderer.DrawCalls(), 1);
    // Twice the trail's lifetime without a move leaves nothing of it.
    RunSeconds(0.2F);
    EXPECT_THAT(At(50, 50), Shows(Color::Black()));
}

TEST_F(RendererTest, ATiledLineRepeatsItsPictureWhereAStretchedOneShowsItOnce) {
    // Red on its first half, blue on its second.
    assets.Write("art/tile.svg", R"(<svg width="16" height="8"><rect width="8" height="8" fill="#f00"/>
        <rect x="8" width="8" height="8" fill="#00f"/></svg>)");
    assets.Write("materials/Tiles.json", R"({"Style": "Unlit", "BaseMap": "tile"})");
    // The lower line bends, so that its tiles run on round the corner at (40, 10).
    Add(R"(<Object><LineRenderer Positions="0 10, 40 10, 40 30" StartWidth="4" EndWidth="4" TileLength="16"
        Material="Tiles"/></Object>)");
    Add(R"(<Object><LineRenderer Positions="0 50, 64 50" StartWidth="4" EndWidth="4" Material="Tiles"/></Object>)");

    // Colours follow the length along the line, red for the first 8 of each 16. The point (40, 14)
    // is 44 along, and 44 % 16 = 12 is blue; (40, 21) is 51 along, and 51 % 16 = 3 is red.
    const std::pair<Vec2, Color> tiled[] = {{{4, 10}, Red},   {{12, 10}, Blue}, {{20, 10}, Red},
                                            {{28, 10}, Blue}, {{36, 10}, Red},  {{40, 14}, Blue},
                                            {{40, 21}, Red},  {{40, 28}, Blue}};
    for (const auto& [point, color] : tiled) {
        EXPECT_THAT(At(int(point.x), int(point.y)), Shows(color)) << point.x << " " << point.y;
    }
    EXPECT_THAT(At(12, 50), Shows(Red));
    // Stretched over 64, the picture stays red up to 32; tiled, this pixel would already be blue.
    EXPECT_THAT(At(24, 50), Shows(Red));
    EXPECT_THAT(At(40, 50), Shows(Blue));
    EXPECT_THAT(At(60, 50), Shows(Blue));
}

TEST_F(RendererTest, TheOverlayIsClippedAndShowsLaterWritesToItsTexture) {
    const auto glyphs = std::make_shared<Texture>(2, 2, Texture::Format::Coverage);
    renderer.Overlay.Add({this, [&](DrawList& list) {
                              const DrawVertex corners[] = {{{0, 0, 0}, {0, 1}},
                                                            {{0, Side, 0}, {0, 0}},
                                                            {{Side, Side, 0}, {1, 0}},
                                                            {{Side, 0, 0}, {1, 1}}};
                              // The clip rectangle ends at x 32, so the right half of the quad
                              // stays hidden.
                              list.AddQuads(corners, {glyphs.get(), Rect{{0, 0}, {32, 64}}, 0, false, Red});
                          }});
    // A new coverage texture is empty, so the quad shows nothing before the write.
    EXPECT_THAT(At(4, 4), Shows(Color::Black()));

    // One byte a pixel fills the lower of the two rows. The texture has already been drawn, so the
    // write has to reach the GPU again.
    glyphs->Write(0, 1, 2, 1, std::vector<std::uint8_t>{255, 255});
    EXPECT_THAT(At(4, 4), Shows(Red));
    EXPECT_THAT(At(4, 60), Shows(Color::Black()));
    EXPECT_THAT(At(60, 4), Shows(Color::Black()));
}

TEST_F(RendererTest, ParticlesFlyFadeAndShareOneDrawCall) {
    std::vector<ParticleSystem*> systems;
    for (const char* place : {"10 10", "30 10", "50 10"}) {
        systems.push_back(
            Add(fmt::format(R"(<Object position="{}"><ParticleSystem Speed="60" Spread="0" Size="6"
            Lifetime="0.8" StartColor="#00ff00" MaxParticles="5"/></Object>)",
                            place))
                .GetComponent<ParticleSystem>());
        // The limit of 5 holds for emitting by hand too, and the surplus is dropped.
        systems.back()->Emit(8);
    }
    EXPECT_EQ(systems[0]->ParticleCount(), 5);
    systems[1]->transform().SetPosition({-100, 0, 0});
    RunSeconds(0.5F);
    // A speed of 60 for half a second carries the particles from height 10 to 40.
    EXPECT_THAT(At(30, 40), Shows(Green)) << "particles stay behind when their system moves";
    EXPECT_EQ(renderer.DrawCalls(), 1);

    systems[2]->gameObject().Destroy();
    // A second in all is past the lifetime of 0.8, so no particle is left and no draw call is
    // spent on empty systems.
    RunSeconds(0.5F);
    EXPECT_THAT(At(30, 40), Shows(Color::Black()));
    EXPECT_EQ(renderer.DrawCalls(), 0);
    // A frame with idle systems must not allocate at all.
    EXPECT_EQ(CountAllocations([&] { RunFrames(); }), 0);
}

TEST_F(RendererTest, ATrailOfParticlesByDistanceRestsWithItsObjectAndGrowsWithItsWay) {
    GameObject& ball =
        Add(R"(<Object position="10 10" scale="2"><ParticleSystem PlayOnAwake="true" Looping="true"
        RateOverDistance="0.5" Speed="0" Lifetime="100" MaxParticles="100"/></Object>)");
    auto& particles = *ball.GetComponent<ParticleSystem>();
    RunSeconds(1);
    // Being placed at (10, 10) must not count as a way travelled from the origin.
    EXPECT_EQ(particles.ParticleCount(), 0) << "a ball at rest leaves nothing behind";

    // 40 units are 20 of the ball's own lengths.
    for (int step = 1; step <= 10; ++step) {
        ball.transform().SetPosition({10 + 4 * step, 10, 0});
        RunFrames();
    }
    // 20 lengths at 0.5 each are 10 particles. The lifetime of 100 seconds keeps them all, so the
    // count tells exactly how many were emitted.
    EXPECT_EQ(particles.ParticleCount(), 10);
    RunSeconds(1);
    EXPECT_EQ(particles.ParticleCount(), 10);
}

} // namespace
} // namespace engine
