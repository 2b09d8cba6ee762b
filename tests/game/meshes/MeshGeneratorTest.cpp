/*
 * Checks the meshes of walls and pins, and the polygon helpers, against figures worked out by
 * hand. Solid meshes are judged by the signed volume they enclose, so that one number reveals a
 * wrong size, inverted faces or a hole. Vertex counts and single vertices then fix the layout,
 * which a test must know to pick out a joint or a tip. The helpers run on short point lists whose
 * results can be followed on paper.
 */
#include "game/meshes/MeshGenerator.h"

#include "engine/render/Mesh.h"
#include "game/meshes/PolygonUtils.h"
#include "support/EngineTest.h"

namespace Tolvane {
namespace {

using engine::Vec2;
using engine::Vec3;
using testing::ElementsAre;

/// The volume that a closed mesh encloses: negative if it is inside out, and wrong if a face is missing.
float Volume(const engine::Mesh& mesh) {
    // For a closed mesh the choice of this point does not matter. It lies off the axes because a
    // missing face in the plane of the apex would add 0 and go unnoticed.
    const Vec3 apex(31, -17, 23);
    float volume = 0;
    for (std::size_t first = 0; first < mesh.Triangles().size(); first += 3) {
        const auto corner = [&](int index) {
            return mesh.Vertices()[mesh.Triangles()[first + index]] - apex;
        };
        // A sixth of the triple product is the signed volume of the tetrahedron between the
        // triangle and the apex.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(MeshGenerator, AWallIsClosedAndFacesOutwards) {
    const Vec3 line[] = {{0, 0, 0}, {4, 0, 0}, {6, 8, 0}};
    // The area that each bevelled end adds to the front of the wall: 0.475 + 0.24 + 0.09 = 0.805.
    // A wall 4 long, 1 wide and 2 deep then holds (4 + 1.61) * 2 = 11.22.
    const float bevelArea = 0.5F * 0.95F + 0.3F * 0.8F + 0.2F * 0.45F;
    EXPECT_NEAR(Volume(*MeshGenerator::GetTubeMesh(std::span(line, 2), 1, 2)), (4 + 2 * bevelArea) * 2, 0.01);

    const auto wall = MeshGenerator::GetTubeMesh(line, 1, 2);
    EXPECT_EQ(wall->Vertices().size(), (5 + 2 * 4) * 8);
    EXPECT_EQ(wall->Spine()->Radius, 0.5F);
    EXPECT_EQ(wall->Spine()->Points.size(), 3);
}

TEST(MeshGenerator, ARightAngleIsMitredAndAHairpinStaysFinite) {
    const Vec3 corner[] = {{-5, 0, 0}, {0, 0, 0}, {0, 5, 0}};
    const Vec3 joint = MeshGenerator::GetTubeMesh(corner, 2, 2)->Vertices()[2 * 8];
    // With a half width of 1, the mitred corner lies 1 away from the joint in both x and y, on the
    // diagonal between the two arms.
    EXPECT_NEAR(std::abs(joint.x), 1, 1e-5);
    EXPECT_NEAR(joint.y, -joint.x, 1e-5);

    // The line turns straight back, where the mitre of a sharp corner would grow without limit.
    const Vec3 hairpin[] = {{0, 0, 0}, {5, 0, 0}, {0, 0, 0}};
    EXPECT_LT(MeshGenerator::GetTubeMesh(hairpin, 1, 1)->Radius(), 20);
    EXPECT_ERROR(MeshGenerator::GetTubeMesh(std::span(corner, 1), 1, 1), "needs two points");
}

TEST(MeshGenerator, APinHasATipAtItsStartAndABandAsItsOutline) {
    const Vec3 line[] = {{0, 0, 0}, {10, 0, 0}};
    const auto pin = MeshGenerator::GetStickMesh(line, 0.5F);
    ASSERT_EQ(pin->Vertices().size(), 24 + 12 + 13 + 13);
    // Index 36 follows the first 24 + 12 vertices. The tip reaches 0.4 beyond the start of the
    // line.
    EXPECT_EQ(pin->Vertices()[36], Vec3(-0.4F, 0, 0));
    const float section = 3 * 0.5F * 0.5F;
    // The section is a regular twelve-sided polygon, whose area is 3 r^2. The tip is a frustum 0.3
    // long that narrows to 0.6 of the width, then a cone 0.1 long on 0.36 of the area.
    EXPECT_NEAR(Volume(*pin), section * (10 + 0.1F * (1 + 0.6F + 0.36F) + 0.36F * 0.1F / 3), 0.01);

    EXPECT_THAT(MeshGenerator::GetPolygonColliderPath(0.5F, line),
                ElementsAre(Vec2(0, 0.25F), Vec2(10, 0.25F), Vec2(10, -0.25F), Vec2(0, -0.25F)));
}

TEST(PolygonUtils, WindsMirrorsAndCentres) {
    EXPECT_TRUE(PolygonUtils::IsClockwise(MeshGenerator::GetShapePositions(1, 2)));
    // This order is already clockwise, so the first call leaves it alone and the second reverses
    // it, which brings (3, 0) to the front.
    std::vector<Vec2> triangle{{0, 0}, {0, 3}, {3, 0}};
    PolygonUtils::EnsureClockwiseWinding(triangle);
    EXPECT_EQ(triangle.front(), Vec2(0, 0));
    PolygonUtils::EnsureCounterClockwiseWinding(triangle);
    EXPECT_EQ(triangle.front(), Vec2(3, 0));

    // The mean of the corners, (1, 1), is subtracted from each.
    EXPECT_THAT(PolygonUtils::Center(triangle), ElementsAre(Vec2(2, -1), Vec2(-1, 2), Vec2(-1, -1)));
    // The point is taken relative to (2, 4) and its y is negated: 5 - 2 = 3 and -(1 - 4) = 3. The
    // z value stays as it was.
    EXPECT_THAT(PolygonUtils::MirrorVertical(std::vector{Vec3(5, 1, 7)}, Vec3(2, 4, 1)),
                ElementsAre(Vec3(3, 3, 7)));
}

TEST(PolygonUtils, MergesTheClosestNeighboursFirstAndSparesOpenEnds) {
    const std::vector<Vec2> points{{0, 0}, {1, 0}, {5, 0}, {6, 0}, {6.5F, 0}, {20, 0}};
    // 6 and 6.5 are closest and become 6.25, which is then 1.25 away from 5, too far to merge. Had
    // 5 and 6 gone first, 5.5 would have swallowed 6.5 too. The pair 0 and 1 is spared because 0
    // is an open end.
    EXPECT_THAT(PolygonUtils::MergeCloseNeighbours(points, 1, true),
                ElementsAre(Vec2(0, 0), Vec2(1, 0), Vec2(5, 0), Vec2(6.25F, 0), Vec2(20, 0)));
    EXPECT_THAT(PolygonUtils::MergeCloseNeighbours(points, 1, false),
                ElementsAre(Vec2(0.5F, 0), Vec2(5, 0), Vec2(6.25F, 0), Vec2(20, 0)));
    EXPECT_EQ(PolygonUtils::MergeCloseNeighbours(points, 100, false).size(), 1);
}

} // namespace
} // namespace Tolvane
