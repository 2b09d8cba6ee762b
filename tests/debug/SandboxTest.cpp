// The editor's preview of a level's walls.
#include "debug/Sandbox.h"
#include "engine/assets/Resources.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Tolvane::Brevanor {
namespace {

// Ships a level with a chosen number of walls, lets one preview draw it again and again, and reads
// back the meshes of the objects that still show. The template has five child objects and is
// instantiated once, so each draw starts from what the draw before it left. ShipWalls and
// ShownWalls meet in this constant: walls are shipped this far apart, and the left ends of
// neighbours must come back this far apart.
constexpr float Spacing = 3;

class SandboxTest : public EngineTest {
protected:
    // The children start at 5 5 5 so that the origin ShownWalls expects can only come from the
    // draw, not from the template.
    SandboxTest() {
        std::string walls;
        for (const char* name : {"A", "B", "C", "D", "E"}) {
            walls += fmt::format(
                R"(<Object name="{}" position="5 5 5"><MeshFilter/><MeshRenderer/></Object>)", name);
        }
        assets.Write("templates/Preview.xml",
                     fmt::format(R"(<Object><Sandbox GameObjects="A, B, C, D, E"/>{}</Object>)", walls));
    }

    /// The index lists one level: a fixture given that many walls, each further right.
    void ShipWalls(int count) const {
        nlohmann::json level = nlohmann::json::parse(
            *engine::Resources::Current().ReadFile("BrevanorLevels/Fixtures/TwoPins.json"));
        // A copy, because the next line empties the array that holds the original.
        const nlohmann::json wall = level["Border"][0];
        level["Border"] = nlohmann::json::array();
        for (int index = 0; index < count; ++index) {
            nlohmann::json shifted = wall;
            for (auto& point : shifted["Points"]) {
                // Wall 0 stays where the fixture has it, and wall 2 moves by 3 * 2 = 6.
                point["x"] = point["x"].get<float>() + Spacing * float(index);
            }
            level["Border"].push_back(shifted);
        }
        assets.Write("BrevanorLevels/Walls.json", level.dump());
        assets.Write("BrevanorLevels/_names.json", R"({"LevelNames": ["Walls"]})");
    }

    /// The left end of each shown object's wall, in order, after checking that it stands at the origin.
    static std::vector<float> ShownWalls(const engine::GameObject& preview) {
        std::vector<float> lefts;
        for (const char* name : {"A", "B", "C", "D", "E"}) {
            const engine::GameObject& object = *preview.Find(name);
            if (object.ActiveSelf()) {
                // The left ends below come from mesh vertices alone, so they tell where a wall
                // stands only while its object adds no offset.
                EXPECT_EQ(object.transform().Position(), engine::Vec3(0)) << name;
                const auto vertices = object.RequireComponent<engine::MeshFilter>().SharedMesh()->Vertices();
                lefts.push_back(std::ranges::min(vertices, {}, &engine::Vec3::x).x);
            }
        }
        return lefts;
    }
};

TEST_F(SandboxTest, EachWallGetsAnObjectOfItsOwnAndTheObjectsLeftOverHide) {
    engine::GameObject& preview = engine::Instantiate("Preview");
    // The order matters: going from 3 to 1 must hide objects that were shown, 5 must bring them
    // back, and 7 is more than there are objects, so min(7, 5) = 5 are expected.
    for (const int walls : {3, 1, 5, 7}) {
        ShipWalls(walls);
        preview.RequireComponent<Sandbox>().DrawPreview();
        const std::vector<float> lefts = ShownWalls(preview);
        ASSERT_EQ(std::ssize(lefts), std::min(walls, 5)) << walls << " walls";
        for (std::size_t index = 1; index < lefts.size(); ++index) {
            EXPECT_NEAR(lefts[index] - lefts[index - 1], Spacing, 1e-3F) << walls << " walls";
        }
    }
}

} // namespace
} // namespace Tolvane::Brevanor
