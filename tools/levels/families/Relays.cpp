// Levels in which the colour is handed down from one grey pool to the next.
#include "levels/kit/Family.h"
#include "levels/kit/Solution.h"

#include <optional>

namespace Tolvane::Workshop {

namespace {

struct Bead {
    float Centre = 0;
    float HalfWidth = 0;
    float Height = 0;
    Load Balls;
    /// On a slanted shelf across the bead's middle.
    std::optional<Load> Upper = {};
};

/// From the bottom up.
const std::vector<std::vector<Bead>> Necklaces{
    {{0, 13, 12, {Grey, 44}}, {0, 10, 10, {Grey, 30}}, {0, 7.5F, 8, {Coloured, 30}}},
    {{-2, 9, 8, {Grey, 22}}, {3, 9, 8, {Grey, 22}}, {-3, 9, 8, {Grey, 22}}, {2, 8, 8, {Coloured, 24}}},
    {{0, 9, 9, {Grey, 26}}, {0, 14, 14, {Coloured, 30}, {{Grey, 36}}}, {0, 8, 8, {Grey, 20}}},
    {{0, 13, 16, {Grey, 30}, {{Grey, 30}}}, {0, 13, 16, {Grey, 30}, {{Coloured, 30}}}},
    {{3, 11, 13, {Grey, 20}, {{Grey, 22}}},
     {-4, 9, 8, {Coloured, 26}},
     {3, 11, 13, {Grey, 20}, {{Grey, 22}}}},
};

/// A string of round chambers with a pin in every neck. The lowest has to wait for all the others.
void DrawBeads(Blueprint& level, Random& /*random*/, int variant) {
    constexpr float NeckLength = 2.6F;
    constexpr float Belly = 0.38F;
    constexpr float Shoulder = 0.7F;
    constexpr float ShelfSlant = 10;
    const std::vector<Bead>& beads = Necklaces[variant];

    const auto side = [&](float sign) {
        Path wall;
        float y = 0;
        for (const Bead& bead : beads) {
            const float x = bead.Centre + sign * bead.HalfWidth;
            wall.insert(wall.end(), {{3 * sign, y}, {3 * sign, y + NeckLength}});
            y += NeckLength;
            wall.insert(wall.end(), {{x, y + Belly * bead.Height}, {x, y + Shoulder * bead.Height}});
            y += bead.Height;
        }
        wall.emplace_back(beads.back().Centre + sign * beads.back().HalfWidth / 2, y);
        return wall;
    };
    const Path left = side(-1);
    level.Wall(Joined({left, Reversed(side(1))}), 4);
    level.CupBelow({0, 0});

    Solution solution(level);
    float y = left.back().y;
    bool pullsLeft = false;
    for (auto bead = beads.rbegin(); bead != beads.rend(); ++bead, pullsLeft = !pullsLeft) {
        y -= bead->Height;
        if (bead->Upper) {
            solution.ShelfAcross({bead->Centre, y + 0.47F * bead->Height},
                                 pullsLeft ? ShelfSlant : Left - ShelfSlant, *bead->Upper);
        }
        y -= NeckLength;
        solution.ShelfAcross({0, y + NeckLength / 2}, pullsLeft ? Left : Right, bead->Balls);
    }
}

struct Flight {
    Load Balls;
    /// Whether the whole ramp is one pin, and not a wall that ends at a hatch.
    bool IsPin = false;
};

struct Zigzag {
    /// From the top down.
    std::vector<Flight> Flights;
    std::optional<Load> Funnel = {};
};

const std::vector<Zigzag> Zigzags{
    {{{{Coloured, 30}}, {{Grey, 30}}, {{Grey, 30}}}},
    {{{{Coloured, 10}}, {{Grey, 24}}, {{Grey, 24}}}, {{Grey, 24}}},
    {{{{Coloured, 40}, true}, {{Grey, 34}, true}}, {{Grey, 34}}},
    {{{{Grey, 24}}, {{Coloured, 28}, true}, {{Grey, 24}}}, {{Grey, 28}}},
    {{{{Coloured, 14}}, {{Grey, 18}, true}, {{Grey, 18}}, {{Grey, 22}, true}}},
};

/// The coloured balls run down ramps from side to side and gather the pool at the end of each.
void DrawZigzag(Blueprint& level, Random& /*random*/, int variant) {
    constexpr float HalfWidth = 12.5F;
    constexpr float Hatch = 6.5F;
    constexpr float Rise = 5.6F;
    constexpr float Pitch = 9.5F;
    constexpr float LowestRamp = 11;
    const Zigzag& zigzag = Zigzags[variant];

    float y = LowestRamp + Pitch * static_cast<float>(zigzag.Flights.size());
    level.Vessel({{3, 0}, {3, 3}, {HalfWidth, 7.4F}, {HalfWidth, y - 1}}, 3);
    level.CupBelow({0, 0});

    Solution solution(level);
    float side = variant % 2 == 0 ? 1 : -1;
    for (const Flight& flight : zigzag.Flights) {
        y -= Pitch;
        const Vec2 corner(side * HalfWidth, y);
        if (flight.IsPin) {
            solution.Shelf({-corner.x, y + Rise}, corner, flight.Balls);
        } else {
            const float foot = side * (HalfWidth - Hatch);
            level.Wall({{-side * (HalfWidth - 0.7F), y + Rise}, {foot - side * 0.5F, y + 0.2F}});
            solution.Shelf({foot, y}, corner, flight.Balls);
        }
        side = -side;
    }
    if (zigzag.Funnel) {
        solution.ShelfAcross({0, 2}, side > 0 ? Right : Left, *zigzag.Funnel);
    }
}

struct Tread {
    Load Balls;
    /// Whether it is a pin with nothing beneath it.
    bool IsTrap = false;
};

/// From the top down.
const std::vector<std::vector<Tread>> Staircases{
    {{{Coloured, 30}}, {{Grey, 36}, true}},
    {{{Coloured, 24}}, {{Grey, 24}}, {{Grey, 24}}},
    {{{Coloured, 28}, true}, {{Grey, 26}, true}, {{Grey, 26}}},
    {{{Grey, 26}, true}, {{Grey, 26}, true}, {{Coloured, 26}, true}},
    {{{Coloured, 18}}, {{Grey, 20}, true}, {{Grey, 20}}, {{Grey, 20}, true}},
    {{{Grey, 20}, true}, {{Coloured, 18}, true}, {{Grey, 20}, true}, {{Grey, 20}}},
};

/// Upright sluices hold a pool on each step. Some steps are pins themselves, and those must stay.
void DrawStairs(Blueprint& level, Random& /*random*/, int variant) {
    constexpr float Riser = 5;
    // The flipped stairs climb more steeply, so that two of them with their traps in other places do not
    // look like one staircase seen in a mirror.
    constexpr float FlippedRiser = 6.5F;
    constexpr float Slope = 0.38F;
    constexpr float Headroom = 11;
    constexpr float Rounding = 1.2F;
    const std::vector<Tread>& treads = Staircases[variant];
    const auto count = static_cast<float>(treads.size());
    const float depth = 4 + 12 / count;
    const Vec2 stride(-depth, Slope * depth + (variant % 2 == 1 ? FlippedRiser : Riser));
    const Vec2 lowestSluice(-4, 18 - 3 * count);

    Solution solution(level);
    Vec2 sluice = lowestSluice + (count - 1) * stride;
    const float roof = sluice.y + Headroom;
    Path wall{{3, 0}, lowestSluice + Vec2(7, Headroom - 7 * stride.y / depth), {sluice.x, roof}};
    wall.emplace_back(sluice.x + 1 - depth, roof);
    for (const Tread& tread : treads) {
        const Vec2 nose = sluice + Vec2(1, -Slope);
        const Vec2 back = nose + depth * Vec2(-1, Slope);
        if (tread.IsTrap) {
            wall.push_back(back - Vec2(0, 0.7F));
            level.Wall(wall, Rounding);
            level.Pin(Stays, nose, back);
            wall = {nose - Vec2(0, 1)};
        } else {
            wall.insert(wall.end(), {back, nose});
        }
        solution.Pin(sluice, sluice + Vec2(0, Headroom));
        level.Fill(tread.Balls.Kind, sluice + Vec2(-2.3F, 4), tread.Balls.Count);
        sluice -= stride;
    }
    wall.emplace_back(-3, 0);
    level.Wall(wall, Rounding);
    level.CupBelow({0, 0});
    if (variant % 2 == 1) {
        level.Flip();
    }
}

const Family beads("Beads", std::ssize(Necklaces), DrawBeads);
const Family zigzag("Zigzag", std::ssize(Zigzags), DrawZigzag);
const Family stairs("Stairs", std::ssize(Staircases), DrawStairs);

} // namespace

} // namespace Tolvane::Workshop
