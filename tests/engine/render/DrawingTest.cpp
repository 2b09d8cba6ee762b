// The parts of drawing that need no OpenGL context.
#include "engine/assets/Resources.h"
#include "engine/canvas/FaceCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Picture.h"
#include "engine/render/Shapes.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

#include <glm/gtc/matrix_transform.hpp>

#include <fstream>
#include <iterator>
#include <ranges>

namespace engine {
namespace {

// Checks the parts of drawing that can be computed on the processor: merging quads into batches,
// packing pictures into atlas pages, loading sprites, textures and meshes, and the geometry of
// cameras, solids and particles. Tests write small art, mesh or template files into a temporary
// asset folder and load them through Resources or Instantiate. For sprites the moment matters:
// loading tells the size, while the first Uv call decodes the picture and gives it its place in
// the atlas.
class Drawing : public EngineTest {
protected:
    /// "art/tile.png", 3 by 2 pixels of `value`, and "art/cut.png", the same cut after its header.
    void WriteTileAndItsCut(std::uint8_t value) {
        std::filesystem::create_directories(assets.Path() / "art");
        Picture{3, 2, std::vector<std::uint8_t>(3 * 2 * 4, value)}.SavePng(assets.Path() / "art/tile.png");
        std::ifstream file(assets.Path() / "art/tile.png", std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // A PNG opens with 8 bytes of signature and 25 of header chunk, so 40 bytes keep the width
        // and height but lose the pixels.
        assets.Write("art/cut.png", bytes.substr(0, 40));
    }
};

TEST_F(Drawing, TheOverlayMergesBatchesOnlyWhereTheOrderCannotShow) {
    const Texture cards(1, 1, Texture::Format::Rgba);
    const Texture letters(1, 1, Texture::Format::Coverage);
    DrawList list;
    const auto add = [&](const Texture& image, float x) {
        const DrawVertex corners[] = {{{x, 0, 0}}, {{x, 9, 0}}, {{x + 9, 9, 0}}, {{x + 9, 0, 0}}};
        list.AddQuads(corners, {.Image = &image});
    };
    // Quads are 9 wide and 10 apart. The card at 10 misses the letters at 0 to 9, so it can join
    // the first card's batch beneath them; the letters likewise share a second batch.
    for (const float x : {0.0F, 10.0F, 20.0F}) {
        add(cards, x);
        add(letters, x);
    }
    EXPECT_EQ(list.Batches().size(), 2);
    // It spans 15 to 24 and lies on the letters at 10 to 19 and at 20 to 29. Joined to the batch
    // of cards it would end up under them.
    add(cards, 15);
    EXPECT_EQ(list.Batches().size(), 3) << "this card covers letters";
}

TEST_F(Drawing, ACameraListMergesBatchesWhereTheyMissEachOtherOnTheScreen) {
    const Texture cards(1, 1, Texture::Format::Rgba);
    const Texture letters(1, 1, Texture::Format::Coverage);
    // The eye stands 10 in front of the badges. With 60 degrees of view, the screen's half width
    // there is about 5.8 units.
    const Mat4 eye = glm::perspective(glm::radians(60.0F), 1.0F, 0.1F, 1000.0F) *
                     glm::lookAt(Vec3(0, 0, 10), Vec3(0), Vec3(0, 1, 0));
    const auto add = [&](DrawList& list, const Texture& image, float x, float z = 0, float nearEdge = 0) {
        // `nearEdge` moves the quad's right side towards the eye and so tilts it.
        const DrawVertex corners[] = {
            {{x, 0, z}}, {{x, 2, z}}, {{x + 2, 2, z + nearEdge}}, {{x + 2, 0, z + nearEdge}}};
        list.AddQuads(corners, {.Image = &image});
    };
    const auto badges = [&](DrawList& list) {
        for (const float x : {-4.0F, 0.0F, 4.0F}) {
            add(list, cards, x);
            add(list, letters, x);
        }
    };

    DrawList unseen(DrawList::Space::World);
    badges(unseen);
    EXPECT_EQ(unseen.Batches().size(), 6) << "without the camera's view nothing may be reordered";

    DrawList seen(DrawList::Space::World);
    seen.SetViewProjection(eye);
    badges(seen);
    EXPECT_EQ(seen.Batches().size(), 2);
    add(seen, cards, 20);
    EXPECT_EQ(seen.Batches().size(), 2) << "off to the side of the letters";
    // At a distance of 110 the half width of the view is about 63.5, so the card covers 0.315 to
    // 0.346 of it. The letters at 0 to 2, seen from 10 away, reach from 0 to 0.346.
    add(seen, cards, 20, -100);
    EXPECT_EQ(seen.Batches().size(), 3) << "as far to the side, but so far off that it lies on the letters";

    DrawList crossing(DrawList::Space::World);
    crossing.SetViewProjection(eye);
    add(crossing, cards, -4);
    add(crossing, letters, -4);
    // Its right side is at z 20 while the eye is at 10. Points behind the eye have no usable place
    // on the screen, so the card must count as covering everything drawn before.
    add(crossing, cards, 4, 0, 20);
    EXPECT_EQ(crossing.Batches().size(), 3) << "a card that reaches behind the eye may cover anything";
}

TEST_F(Drawing, NoMipLevelOfAnAtlasMixesTwoPictures) {
    Atlas atlas;
    std::vector<std::pair<const Texture*, Rect>> taken;
    // A picture keeps its place for as long as its region is held.
    std::vector<Atlas::Region> held;
    for (int index = 0; index < 150; ++index) {
        // Sizes vary without chance, so a failure repeats: index 11 gives 3 + 407 % 400 = 10 by 3
        // + 1001 % 300 = 104.
        const int width = 3 + index * 37 % 400;
        const int height = 3 + index * 91 % 300;
        const Atlas::Region region =
            atlas.Add({width, height, std::vector<std::uint8_t>(width * height * 4)});
        // One pixel of the smallest level averages a square with this side. Smooth sampling at a
        // picture's edge can therefore read about that far beyond it, and the margin around each
        // picture must be its own.
        const float block = 1 << Atlas::MipLevels;
        const Rect sampled{region.TopLeft * float(Atlas::PageSize) - block,
                           region.BottomRight * float(Atlas::PageSize) + block};
        EXPECT_EQ(sampled.Size(), Vec2(width, height) + 2 * block);
        for (const auto& [page, other] : taken) {
            // Places may coincide on different pages. Comparing bare page pointers works because
            // `held` keeps the pages alive, so no address is used twice.
            ASSERT_TRUE(page != region.Page.get() || sampled.Intersection(other).IsEmpty()) << index;
        }
        taken.emplace_back(region.Page.get(), sampled);
        held.push_back(region);
    }
    // The pictures did not fit on one page, so the loop has also tried the step to a new one.
    EXPECT_NE(taken.front().first, taken.back().first);
}

TEST_F(Drawing, AnAtlasTakesBackThePlacesOfPicturesThatAreGoneAndAPageWithNoneLeft) {
    Atlas atlas;
    const auto add = [&](int index) {
        const int width = 3 + index * 37 % 400;
        const int height = 3 + index * 91 % 300;
        return atlas.Add({width, height, std::vector<std::uint8_t>(width * height * 4)});
    };
    const auto sampled = [](const Atlas::Region& region) {
        const float block = 1 << Atlas::MipLevels;
        return Rect{region.TopLeft * float(Atlas::PageSize) - block,
                    region.BottomRight * float(Atlas::PageSize) + block};
    };
    std::vector<Atlas::Region> regions;
    for (int index = 0; index < 150; ++index) {
        regions.push_back(add(index));
    }
    const int pages = atlas.Pages();
    ASSERT_GT(pages, 2);
    // A weak pointer, since a shared one would itself keep the page from going.
    const std::weak_ptr<const Texture> firstPage = regions.front().Page;

    // Every other picture goes, and the same pictures come again: they fit in the places given back.
    for (int index = 0; index < 150; index += 2) {
        // All the places are given back before any is asked for, so the pictures that return must
        // find room among the gaps between the odd ones.
        regions[index] = {};
    }
    for (int index = 0; index < 150; index += 2) {
        regions[index] = add(index);
    }
    EXPECT_EQ(atlas.Pages(), pages);
    for (std::size_t index = 0; index < regions.size(); ++index) {
        for (std::size_t other = 0; other < index; ++other) {
            ASSERT_TRUE(regions[index].Page != regions[other].Page ||
                        sampled(regions[index]).Intersection(sampled(regions[other])).IsEmpty())
                << index << " meets " << other;
        }
    }

    // A page goes with its last picture; none is left when every picture has gone.
    std::erase_if(regions, [&](const Atlas::Region& region) { return region.Page == firstPage.lock(); });
    // erase_if destroys the regions at its end, and lock() holds the page only for each
    // comparison, so nothing is left that owns it.
    EXPECT_TRUE(firstPage.expired());
    EXPECT_EQ(atlas.Pages(), pages - 1);
    regions.clear();
    EXPECT_EQ(atlas.Pages(), 0);
    // The margin belongs to the place: the picture itself starts one block in from the corner.
    EXPECT_EQ(sampled(add(7)).Min, Vec2(0)) << "a new page begins at its corner";
}

TEST_F(Drawing, APictureThatWithItsMarginsPassesHalfAPageHasATextureOfItsOwnAndOpensNoPage) {
    // Such as a reward's flare, whose shelf only pictures of over a quarter of a page's height could share.
    Atlas atlas;
    std::vector<Atlas::Region> regions;
    // Either side alone can rule a picture out: 497 by 8 fails by its width and 8 by 512 by its
    // height. A packed picture is recognised by its texture being as wide as a page.
    for (const auto& [width, height, isPacked] :
         {std::tuple{496, 496, true}, {497, 8, false}, {8, 512, false}, {512, 512, false}}) {
        regions.push_back(atlas.Add({width, height, std::vector<std::uint8_t>(width * height * 4)}));
        EXPECT_EQ(regions.back().Page->Width() == Atlas::PageSize, isPacked) << width << "x" << height;
        EXPECT_EQ(atlas.Pages(), 1) << width << "x" << height;
    }
}

TEST_F(Drawing, ASpriteDeclaresItsSizeAndBorderAndDamagedArtIsNamed) {
    assets.Write("art/card.svg",
                 R"(<svg width="40" height="20" data-border="1 2 3 4" data-resolution="2"/>)");
    const auto card = Resources::Current().Require<Sprite>("card");
    EXPECT_EQ(card->Size(), Vec2(40, 20));
    EXPECT_EQ(card->Border().Right, 3);
    // The declared size is in units and the resolution multiplies it into pixels: 40 by 20 at 2
    // gives 80 by 40. The sprite's y runs up and the atlas's down, hence the corners (1, 0) and
    // (0, 1) for a positive difference.
    EXPECT_EQ((card->Uv({1, 0}) - card->Uv({0, 1})) * float(Atlas::PageSize), Vec2(80, 40));

    assets.Write("art/cut.svg", "<svg width=");
    assets.Write("art/flat.svg", R"(<svg width="10" height="tall"/>)");
    assets.Write("art/noise.png", "noise");
    assets.Write("meshes/dot.json", R"({"Parts": [{"Shape": "Lathe", "Profile": ["1 1"]}]})");
    // The message must lead to the file, and for a bad attribute to the attribute as well. The
    // same noise.png is reported whether it is asked for as a texture or as a sprite.
    EXPECT_ERROR(Resources::Current().Load<Sprite>("cut"), "art/cut.svg");
    EXPECT_ERROR(Resources::Current().Load<Sprite>("flat"), "art/flat.svg: height");
    EXPECT_ERROR(Resources::Current().Load<Texture>("noise"), "art/noise.png");
    EXPECT_ERROR(Resources::Current().Load<Mesh>("dot"), "meshes/dot.json");
    EXPECT_ERROR(Resources::Current().Load<Sprite>("noise"), "art/noise.png: the picture cannot be read");
}

TEST_F(Drawing, ArtFilesWithTheSameBytesShareOneSpriteAndOnePlaceInTheAtlas) {
    // Such as the boards of two puzzles that are cut alike.
    const std::string board = R"(<svg width="30" height="30"><rect width="9" height="9"/></svg>)";
    assets.Write("art/board-a.svg", board);
    assets.Write("art/board-b.svg", board);
    assets.Write("art/board-c.svg", R"(<svg width="30" height="30"><rect width="8" height="9"/></svg>)");
    const auto a = Resources::Current().Require<Sprite>("board-a");
    const auto b = Resources::Current().Require<Sprite>("board-b");
    const auto c = Resources::Current().Require<Sprite>("board-c");
    // Identity is compared, not content: both names must lead to one object. The third board has
    // the same size but another byte, which is enough to set it apart.
    EXPECT_EQ(&*a, &*b);
    EXPECT_NE(&*a, &*c);
    EXPECT_EQ(a->Uv({0, 0}), b->Uv({0, 0}));
    EXPECT_NE(a->Uv({0, 0}), c->Uv({0, 0}));
}

TEST_F(Drawing, SpritesThatNobodyHoldsGiveTheirPlacesBackBeforeTheAtlasTakesAnotherPage) {
    // Each of these, the largest packed, takes a quarter of a page: with three held, the next fills it.
    for (const char* name : {"a", "b", "c", "held1", "held2", "held3"}) {
        // The name inside the text makes the bytes differ; files with equal bytes would share one
        // sprite and one place.
        assets.Write(fmt::format("art/{}.svg", name),
                     fmt::format(R"(<svg width="480" height="480"><text>{}</text></svg>)", name));
    }
    const Atlas& atlas = Engine::Get<Atlas>();
    std::vector<Asset<Sprite>> held;
    for (const char* name : {"held1", "held2", "held3"}) {
        held.push_back(Resources::Current().Require<Sprite>(name));
        // A sprite takes its place in the atlas with its first Uv, not when it is loaded.
        held.back()->Uv({0, 0});
    }
    auto a = Resources::Current().Require<Sprite>("a");
    a->Uv({0, 0});
    const std::weak_ptr<Sprite> shown = a;
    // With this the test lets go of the sprite, while the assets still keep it. It may be dropped
    // only when its place is needed, which happens at b's first Uv.
    a.reset();
    const auto b = Resources::Current().Require<Sprite>("b");
    const Vec2 corner = b->Uv({0, 0});
    EXPECT_TRUE(shown.expired()) << "only the assets held it";
    EXPECT_EQ(atlas.Pages(), 1);

    const auto c = Resources::Current().Require<Sprite>("c");
    c->Uv({0, 0});
    // Now b and the three others are all held, so nothing can make room and a second page has to
    // open.
    EXPECT_EQ(atlas.Pages(), 2) << "a sprite that is held keeps its place";
    EXPECT_EQ(b->Uv({0, 0}), corner);
    EXPECT_NE(&b->Image(), &c->Image());
    // The sprite still in use is found again by its name and not loaded a second time.
    EXPECT_EQ(Resources::Current().Require<Sprite>("b"), b);
}

TEST_F(Drawing, APngSpriteKnowsItsSizeFromTheHeaderAndIsDecodedOnlyWhenDrawn) {
    // Cut after the header: it loads at its size, and the damage is named when it is first drawn.
    WriteTileAndItsCut(200);
    const auto whole = Resources::Current().Require<Sprite>("tile");
    const auto cut = Resources::Current().Require<Sprite>("cut");
    EXPECT_EQ(whole->Size(), Vec2(3, 2));
    EXPECT_EQ(cut->Size(), Vec2(3, 2));
    // Two different corners show that the intact file was decoded and placed.
    EXPECT_NE(whole->Uv({1, 1}), whole->Uv({0, 0}));
    // The same first use that decodes the intact picture is where the cut one fails.
    EXPECT_ERROR(cut->Uv({0, 0}), "art/cut.png");
}

TEST_F(Drawing, ATextureFromArtHasItsSizeAtOnceAndItsPixelsWhenFirstReadOrNamesTheirDamage) {
    WriteTileAndItsCut(255);
    assets.Write("art/dot.svg", R"(<svg width="4" height="2" data-resolution="2"><rect width="4" height="2"
        fill="#fff"/></svg>)");

    // The svg is 4 by 2 units at a resolution of 2, so 8 by 4 pixels. Opaque white makes each of
    // its bytes 255, alpha included.
    for (const auto& [name, width, height, pixel] :
         {std::tuple{"tile", 3, 2, 255}, {"dot", 8, 4, 255}, {"cut", 3, 2, 0}}) {
        const auto texture = Resources::Current().Require<Texture>(name);
        EXPECT_EQ(texture->Width(), width) << name;
        EXPECT_EQ(texture->Height(), height) << name;
        if (pixel == 0) {
            // The damage is reported at the first read. The reads after it give a picture of the
            // declared size filled with zeros, so drawing can go on.
            EXPECT_ERROR(texture->Pixels(), "art/cut.png");
        }
        EXPECT_EQ(texture->Pixels().size(), std::size_t(width * height * 4)) << name;
        EXPECT_THAT(texture->Pixels(), testing::Each(pixel)) << name;
        // The pixels made on demand are announced as a single change over the full height, as an
        // upload needs them.
        const auto changes = texture->TakeChanges();
        ASSERT_EQ(changes.size(), 1) << name;
        EXPECT_EQ(changes[0].Height, height) << name;
    }
}

TEST_F(Drawing, PicturesPaintedAheadTakeTheirPlaceInTheAtlasInTheOrderTheyAreFirstDrawn) {
    // Painted in place, in the order of drawing: the places to expect.
    const auto places = [&](std::string_view folder, bool isPaintedAhead) {
        std::vector<std::shared_ptr<Sprite>> sprites;
        for (int index = 0; index < 6; ++index) {
            const std::string name = fmt::format("{}/{}", folder, index);
            assets.Write("art/" + name + ".svg",
                         fmt::format(R"(<svg width="{}" height="30"><rect width="9" height="9"/></svg>)",
                                     20 + 15 * index));
            sprites.push_back(Resources::Current().Require<Sprite>(name));
        }
        if (isPaintedAhead) {
            // Painting runs from 5 down to 0 and drawing goes 3, 0, 5, 1, 4, 2, so a place taken
            // at painting time would show in the result.
            for (const auto& sprite : sprites | std::views::reverse) {
                sprite->Prefetch();
            }
        }
        std::vector<Vec2> corners;
        for (const int index : {3, 0, 5, 1, 4, 2}) {
            // Corners are measured from sprite 3, the first one drawn, so it does not matter where
            // in the atlas the six begin.
            corners.push_back(sprites[index]->Uv({0, 1}) - sprites[3]->Uv({0, 1}));
        }
        return corners;
    };
    EXPECT_EQ(places("ahead", true), places("inPlace", false));
}

TEST_F(Drawing, TheTrianglesOfEverySolidFaceTheWayItsNormalsPoint) {
    for (const char* name : {"Quad", "Cube", "Sphere", "Cylinder", "Cone", "Torus", "Capsule"}) {
        const auto mesh = Resources::Current().Require<Mesh>(name);
        for (std::size_t first = 0; first < mesh->Triangles().size(); first += 3) {
            const auto corner = [&](int index) { return mesh->Vertices()[mesh->Triangles()[first + index]]; };
            const Vec3 front = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
            // The cross product points to the side from which the corners run round in the
            // front-facing order. The small negative limit lets through triangles without area,
            // whose product is zero.
            ASSERT_GT(glm::dot(front, mesh->Normals()[mesh->Triangles()[first]]), -1e-6) << name;
        }
    }
}

TEST_F(Drawing, ScreenPointsRaysAndTheProjectionAgree) {
    auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
    camera.transform().SetPosition({3, -2, -50});
    camera.transform().SetRotation(FromEuler({10, -5, 20}));
    const Vec3 point(4, -6, 1);
    for (const bool orthographic : {false, true}) {
        camera.Orthographic = orthographic;
        const Vec3 screen = camera.WorldToScreenPoint(point);
        // The expected pixel is worked out by hand: the clip position divided by w runs from -1 to
        // 1, and adding 1 and multiplying by 270 by 480 maps it to a screen of 540 by 960.
        const Vec4 clip = camera.Projection() * glm::inverse(camera.Pose()) * Vec4(point, 1);
        EXPECT_LT(glm::distance(Vec2(screen), (Vec2(clip) / clip.w + 1.0F) * Vec2(270, 480)), 0.01);
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), point), 0.001);
        const Ray ray = camera.ScreenPointToRay(screen);
        // The distance is measured from the ray's own origin, since an orthographic ray need not
        // start at the camera's position.
        EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.Origin, point)), point), 0.001);
    }
}

TEST_F(Drawing, AFingerOnTheScreenFindsTheGroundAndWhatStandsOnIt) {
    assets.Write("templates/Touch.xml", R"(<Object>
        <Object name="Camera" position="0 12 -20" rotation="30 0 0"><Camera FieldOfView="70"/></Object>
        <Object name="House" position="4 1 6" rotation="0 45 0" scale="2 2 2">
            <MeshFilter Mesh="Cube"/><MeshRenderer/>
            <Object name="Badge" position="0 1 0"><FaceCamera/></Object></Object></Object>)");
    GameObject& world = Instantiate("Touch");
    const auto& camera = world.Find("Camera")->RequireComponent<Camera>();

    // Pitched down by 30 degrees, the camera looks along (0, -sin 30, cos 30). A point 10 along it
    // must land in the middle of the view with a depth of 10.
    const Vec3 ahead = camera.transform().Position() + 10.0F * Vec3(0, -0.5F, std::sqrt(0.75F));
    const Vec3 centre = camera.WorldToViewportPoint(ahead);
    EXPECT_LT(glm::distance(centre, Vec3(0.5F, 0.5F, 10)), 1e-3F);
    const Plane ground = Plane::Through({0, 0, 0}, Up);
    for (const Vec2 pixel : {Vec2(270, 480), Vec2(10, 600), Vec2(530, 5)}) {
        const Ray ray = camera.ScreenPointToRay(pixel);
        const std::optional<float> along = ground.Raycast(ray);
        ASSERT_TRUE(along);
        const Vec3 hit = ray.PointAt(*along);
        EXPECT_NEAR(hit.y, 0, 1e-3F);
        EXPECT_LT(glm::distance(Vec2(camera.WorldToScreenPoint(hit)), pixel), 0.05F);
    }
    // The camera is pitched down by 30 degrees and half its field of view is 35, so a ray from
    // just below the top edge rises and never meets the ground.
    EXPECT_FALSE(ground.Raycast(camera.ScreenPointToRay({270, 960 * 0.99F}))) << "above the horizon";

    const Bounds house = world.Find("House")->RequireComponent<MeshRenderer>().WorldBounds();
    // The cube is 2 wide after scaling. Turned by 45 degrees, it reaches half its diagonal, the
    // root of 2, to each side, while its height stays 0 to 2.
    EXPECT_LT(glm::distance(house.Min, Vec3(4 - std::sqrt(2.0F), 0, 6 - std::sqrt(2.0F))), 1e-4F);
    EXPECT_LT(glm::distance(house.Max, Vec3(4 + std::sqrt(2.0F), 2, 6 + std::sqrt(2.0F))), 1e-4F);

    // The badge turns during a frame, so one has to run before its rotation is read. It must also
    // undo the 45 degrees it inherits from the house.
    RunFrames();
    const Quat badge = world.Find("Badge")->transform().Rotation();
    // Directions are compared because a quaternion and its negative stand for the same rotation.
    EXPECT_LT(glm::distance(badge * Forward, camera.transform().Rotation() * Forward), 1e-5F);
    EXPECT_LT(glm::distance(badge * Up, camera.transform().Rotation() * Up), 1e-5F);
}

TEST_F(Drawing, PlayingEmitsTheBurstAndTheRateInSystemsBelowToo) {
    assets.Write("templates/Blast.xml", R"(<Object><ParticleSystem Burst="7" Lifetime="9"/>
        <Object name="Smoke"><ParticleSystem Rate="21" Duration="0.5" Lifetime="9"/></Object></Object>)");
    const auto systems = Instantiate("Blast").GetComponentsInChildren<ParticleSystem>();
    systems[0]->Play();
    RunSeconds(2);
    EXPECT_EQ(systems[0]->ParticleCount(), 7);
    // 21 a second for half a second is 10.5, of which 10 are whole. With a lifetime of 9 none has
    // died after two seconds.
    EXPECT_EQ(systems[1]->ParticleCount(), 10);
    EXPECT_FALSE(systems[1]->IsPlaying());

    systems[0]->gameObject().SetActive(false);
    systems[1]->Emit(3);
    // Switching off the parent empties the system below it, and emitting there adds nothing while
    // it is off.
    EXPECT_EQ(systems[1]->ParticleCount(), 0);
}

} // namespace
} // namespace engine
