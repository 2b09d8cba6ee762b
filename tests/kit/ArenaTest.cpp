// Telling arenas apart: a player knows a level again by its walls and pins, mirrored or not, whatever its
// balls.
#include "levels/kit/Arena.h"
#include "levels/kit/Blueprint.h"

#include <gtest/gtest.h>

#include <functional>

namespace Tolvane::Workshop {
namespace {

/// A lopsided bowl, its right side `rightSide` out, with a slanted pin at `pinHeight`.
Layout Bowl(const std::function<void(Blueprint&)>& change, float pinHeight = 0, float rightSide = 12,
            int seed = 1) {
    constexpr float PinSlant = 20;
    Blueprint level;
    level.Wall({{-3, -30}, {-3, -13}, {-8, -8}, {-8, 14}});
    level.Wall({{3, -30}, {3, -13}, {rightSide, -4}, {rightSide, 14}});
    level.CupBelow({0, -30});
    level.PinAcross(1, {0, pinHeight}, PinSlant);
    level.Fill(Coloured, {0, 8}, 20);
    change(level);
    Random random(seed);
    return level.Finish(random);
}

TEST(Arena, IsSharedByTheSameWallsAndPinsMirroredOrNotAndByNoOtherShape) {
    const Arena original(Bowl([](Blueprint&) {}));
    const std::tuple<const char*, Layout, bool> cases[] = {
        {"recoloured", Bowl([](Blueprint&) {}, 0, 12, 2), true},
        {"mirrored", Bowl([](Blueprint& level) { level.Flip(); }), true},
        {"with other balls", Bowl([](Blueprint& level) {
             level.Ball(Grey, {-4, 12});
             level.Bomb({6, 6});
         }),
         true},
        {"with its pin lower", Bowl([](Blueprint&) {}, -4), false},
        {"wider", Bowl([](Blueprint&) {}, 0, 15), false},
    };
    for (const auto& [name, layout, isShared] : cases) {
        EXPECT_EQ(original.IsSharedWith(Arena(layout)), isShared) << name;
        EXPECT_EQ(Arena(layout).IsSharedWith(original), isShared) << name << ", the other way round";
    }
}

} // namespace
} // namespace Tolvane::Workshop
