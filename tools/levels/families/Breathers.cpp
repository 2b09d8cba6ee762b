// Easy levels with plenty of balls, for after a hard one. Each only asks that the colour reach the grey in
// time.
#include "levels/kit/Family.h"

#include <array>

namespace Tolvane::Workshop {

namespace {

constexpr Vec2 NeckEnd{0, -16};
const Path Neck{{3, -16}, {3, -13}};

/// A familiar outline, with colour in its upper part and grey in its lower.
void DrawKeepsake(Blueprint& level, Random& /*random*/, int variant) {
    struct Shape {
        Path RightSide;
        float UpperPin;
        float LowerPin;
        int ColouredCount;
    };
    const std::array<Shape, 4> shapes{{
        // An hourglass, a mushroom, a fir tree and a crown.
        {{{11, -8}, {11, -4}, {3.2F, 2}, {11, 8}, {11, 18}}, 9.5F, -7, 105},
        {Joined({{{7, -10}, {6, 1}, {14, 4.5F}}, Arc({0, 6}, {14, 11}, 5, 85)}), 6.5F, -8, 115},
        {{{14, -7}, {6, 0}, {11.5F, 3}, {4.5F, 9}, {8, 11.5F}, {0, 20}}, 3.5F, -8, 70},
        {{{9, -8}, {10, 0}, {14, 17}, {6, 10}, {0, 19}}, 3, -7, 110},
    }};
    const Shape& shape = shapes[variant];
    level.Vessel(Joined({Neck, shape.RightSide}));
    level.CupBelow(NeckEnd);
    level.PinAcross(1, {0, shape.UpperPin}, variant % 2 == 0 ? Right : Left);
    level.PinAcross(2, {0, shape.LowerPin}, variant % 2 == 0 ? Left : Right);
    level.Fill(Coloured, {0, shape.UpperPin + 3}, shape.ColouredCount);
    level.Fill(Grey, {0, shape.LowerPin + 3}, 40);
}

void Roof(Blueprint& level, Vec2 ridge, float halfWidth) {
    const float drop = halfWidth;
    // Two walls, since a ball can come to rest on a rounded ridge.
    level.Wall({ridge, ridge + Vec2(-halfWidth, -drop)});
    level.Wall({ridge, ridge + Vec2(halfWidth, -drop)});
}

/// A cloud of balls rains past things that scatter it.
void DrawRain(Blueprint& level, Random& /*random*/, int variant) {
    const std::array<Path, 4> sides{{
        {{12, -7}, {12, 20}},
        Joined({Arc({0, 3}, {13, 17}, -55, 85)}),
        {{10, -8}, {10, 8.5F}, {14, 13}, {12, 17}, {6, 17.5F}, {3, 21}},
        {{9, -9}, {14, 3}, {9, 13}, {9, 21}},
    }};
    level.Vessel(Joined({Neck, sides[variant]}), 3);
    level.CupBelow(NeckEnd);
    level.PinAcross(1, {0, 12.5F}, Left);
    level.PinAcross(2, {0, -8.5F}, Right);
    level.Fill(Coloured, {0, 15}, variant == 1 ? 55 : 75);
    level.Fill(Grey, {0, -6}, 30);
    if (variant == 0) {
        for (const Vec2 ridge : Path{{-5, 9}, {5, 9}, {0, 3}}) {
            Roof(level, ridge, 2);
        }
        level.WallPair({{11.7F, 3.3F}, {7.5F, 0.5F}});
    } else if (variant == 1) {
        level.Wall(Arc({0, 4}, 4, 180, -180));
    } else if (variant == 2) {
        level.Wall({{-9.7F, 7.5F}, {2, 3}});
        level.Wall({{9.7F, 1}, {1, -2.5F}});
    } else {
        level.WallPair({{9.5F, 10.5F}, {4, 8}});
        level.Spinner({0.7F, 2.5F}, 3.2F);
    }
}

/// Two tanks, one of colour and one of grey, empty into a shared bowl.
void DrawTwins(Blueprint& level, Random& /*random*/, int variant) {
    struct Shape {
        Path RightSide;
        float TankPin;
        int Count;
    };
    const std::array<Shape, 4> shapes{{
        // Cherries, a cat, a butterfly and a horseshoe.
        {Joined({{{9, -8}, {9, 2}}, Arc({7.5F, 10}, 6.5F, -50, 215), {{2.2F, 3}, {0, 1.5F}}}), 8, 48},
        {Joined({Arc({0, -1}, {13, 12}, -58, 10), {{12.5F, 21}, {1.5F, 11}, {1.5F, 3}, {0, 2}}}), 4.5F, 58},
        {{{12, -8}, {12, -3}, {7.5F, 1}, {14, 6}, {14, 19}, {4, 15}, {0, 3}}, 7, 55},
        {Joined({Arc({0, 1}, 13.5F, -62, 0), {{13.5F, 18}, {5, 18}}, Arc({0, 4}, 5, 0, -85)}), 6, 54},
    }};
    const Shape& shape = shapes[variant];
    level.Vessel(Joined({Neck, shape.RightSide}));
    level.CupBelow(NeckEnd);
    level.PinAcross(1, {-8, shape.TankPin}, Left);
    level.PinAcross(2, {8, shape.TankPin}, Right);
    level.PinAcross(3, {0, -7.5F}, Left);
    level.Fill(Grey, {-8, shape.TankPin + 3}, shape.Count);
    level.Fill(Coloured, {8, shape.TankPin + 3}, shape.Count);
    if (variant % 2 == 1) {
        level.Flip();
    }
}

const Family keepsake("Keepsake", 4, DrawKeepsake, Pace::Breather);
const Family rain("Rain", 4, DrawRain, Pace::Breather);
const Family twins("Twins", 4, DrawTwins, Pace::Breather);

} // namespace

} // namespace Tolvane::Workshop
