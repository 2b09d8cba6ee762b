// The cubic curve and the triangulator.
#include "engine/core/Error.h"
#include "game/geometry/BSpline.h"
#include "game/geometry/Trianglulator.h"

#include <gtest/gtest.h>

#include <vector>

namespace Tolvane::Brevanor {
namespace {

using engine::Vec2;
using engine::Vec3;

// With three control points at 0 and the last at 8, distance along the curve equals x. Half the
// progress therefore covers 8 * 0.5^3 = 1 of the 8 units, which ties distance 1 to progress 0.5.
TEST(BSpline, WalksByDistanceWhereProgressIsUneven) {
    // x = 8 t^3
    BSpline curve({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {8, 0, 0});

    EXPECT_NEAR(curve.Length(), 8, 1e-4);
    EXPECT_NEAR(curve.DistanceToProgress(1), 0.5, 1e-3);
    EXPECT_NEAR(curve.ProgressToDistance(0.5F), 1, 1e-3);
    EXPECT_NEAR(curve.EvaluatePositionFromDistance(5).x, 5, 1e-3);
    // The tangent is the plain derivative, 24 t^2, and is not scaled to length 1: at progress 0.5
    // it is 6.
    EXPECT_NEAR(curve.EvaluateFromDistance(1).Tangent.x, 6, 1e-2);
    // Distances before the start or beyond the end are clamped to progress 0 and 1.
    EXPECT_EQ(curve.DistanceToProgress(-1), 0);
    EXPECT_EQ(curve.DistanceToProgress(9), 1);
}

TEST(BSpline, BoundsHugTheCurveAndNotItsControlPoints) {
    // Here y = 12 t (1 - t), which peaks at 3 for t = 0.5, below the control points at 4. The box
    // therefore spans x from 2 to 6 and y from 0 to 3.
    const engine::Bounds bounds = BSpline({2, 0, 0}, {2, 4, 0}, {6, 4, 0}, {6, 0, 0}).GetBounds();

    EXPECT_LT(glm::distance(bounds.Center(), Vec3(4, 1.5F, 0)), 1e-3);
    EXPECT_LT(glm::distance(bounds.Size(), Vec3(4, 3, 0)), 1e-3);
}

TEST(BSpline, ACurveThatStandsStillCannotBeMeasured) {
    EXPECT_THROW(BSpline({}, {}, {}, {}).Length(), engine::Error);
}

TEST(Trianglulator, CoversAConcavePolygonInEitherWinding) {
    // The outline encloses 3 + 1 = 4 square units and has six corners, which makes four triangles
    // or 12 indices. The z values differ on purpose: the result takes the first point's 7
    // throughout.
    const std::vector<Vec3> letterL{{0, 0, 7}, {0, 3, 1}, {1, 3, 2}, {1, 1, 3}, {2, 1, 4}, {2, 0, 5}};
    std::vector<Vec3> verts;
    std::vector<int> tris;
    for (const bool isFlipped : {false, true}) {
        Trianglulator::Triangulate(letterL, verts, tris, isFlipped);

        ASSERT_EQ(verts.size(), 6U);
        ASSERT_EQ(tris.size(), 12U);
        float area = 0;
        for (std::size_t first = 0; first < tris.size(); first += 3) {
            const Vec3 corner = verts.at(tris[first]);
            EXPECT_EQ(corner.z, 7);
            // Half the cross product is a signed area, positive for a counterclockwise triangle. A
            // flipped result sums to -4, and an overlap or a gap would change the size of the sum.
            area += glm::cross(verts.at(tris[first + 1]) - corner, verts.at(tris[first + 2]) - corner).z / 2;
        }
        EXPECT_EQ(area, isFlipped ? -4 : 4);
    }
}

TEST(Trianglulator, SurvivesOutlinesThatAreNoSimplePolygon) {
    std::vector<Vec3> verts;
    std::vector<int> tris;

    // The outline crosses itself like a bow tie. The crossing at (1, 1) is appended as a new
    // vertex, and the two halves give two triangles.
    Trianglulator::Triangulate(std::vector<Vec2>{{0, 0}, {2, 2}, {2, 0}, {0, 2}}, verts, tris, false);
    EXPECT_EQ(verts.back(), Vec3(1, 1, 0));
    EXPECT_EQ(tris.size(), 6U);

    // The vectors still hold the bow tie, so this also checks that an empty outline clears them.
    Trianglulator::Triangulate(std::vector<Vec3>{}, verts, tris, false);
    EXPECT_TRUE(verts.empty() && tris.empty());
}

} // namespace
} // namespace Tolvane::Brevanor
