// Levels of one big vessel that pins divide into compartments.
#include "levels/kit/Family.h"
#include "levels/kit/Solution.h"

#include <cmath>
#include <optional>

namespace Tolvane::Workshop {

namespace {

struct Sector {
    float Degrees = 0;
    Load Balls;
};

struct Wheel {
    /// The headings of the pins, in the order of the solution.
    std::vector<float> Spokes;
    std::vector<Sector> Sectors;
    bool HasUprightWall = false;
    bool HasGate = false;
};

const std::vector<Wheel> Wheels{
    {{90, 160, 20}, {{125, {Coloured, 44}}, {55, {Grey, 44}}}},
    {{30, -25, 150, 205},
     {{60, {Coloured, 26}}, {0, {Grey, 28}}, {120, {Grey, 26}}, {180, {Coloured, 28}}},
     true},
    {{45, -30, 210, 135}, {{90, {Coloured, 36}}, {5, {Grey, 32}}, {175, {Grey, 32}}}, false, true},
    {{150, 205, 30, -25, 90},
     {{120, {Coloured, 26}}, {180, {Grey, 28}}, {60, {Coloured, 26}}, {0, {Grey, 28}}}},
    {{65, 20, -30, 160, 210, 115},
     {{90, {Coloured, 20}}, {42, {Grey, 20}}, {-5, {Grey, 22}}, {138, {Grey, 20}}, {185, {Coloured, 22}}}},
    {{135, 180, 220, 45, 0, -40},
     {{112, {Coloured, 16}},
      {157, {Grey, 20}},
      {200, {Grey, 20}},
      {68, {Grey, 16}},
      {22, {Coloured, 20}},
      {-20, {Grey, 20}}},
     true},
};

/// Pins are the spokes of a wheel. The balls go round the hub on either side, from sector to sector.
void DrawWheel(Blueprint& level, Random& /*random*/, int variant) {
    constexpr Vec2 Hub{0, 20.5F};
    constexpr float Radius = 14.5F;
    constexpr float HubRadius = 0.9F;
    const Wheel& wheel = Wheels[variant];

    level.Vessel(Joined({{{3, 0}, {3, 4}}, Arc(Hub, Radius, -55, 90)}));
    level.Wall(Arc(Hub, HubRadius, 0, 360));
    if (wheel.HasUprightWall) {
        level.Wall({Hub + Vec2(0, HubRadius), Hub + Vec2(0, Radius - 0.7F)});
    }
    level.CupBelow({0, 0});

    Solution solution(level);
    for (const float spoke : wheel.Spokes) {
        solution.Pin(Hub + HubRadius * Heading(spoke), Hub + Radius * Heading(spoke));
    }
    for (const Sector& sector : wheel.Sectors) {
        level.Fill(sector.Balls.Kind, Hub + 0.6F * Radius * Heading(sector.Degrees), sector.Balls.Count);
    }
    if (wheel.HasGate) {
        solution.ShelfAcross({0, 2}, Right, {});
    }
}

struct Shield {
    /// From left to right.
    std::vector<Load> Cells;
    /// Whether the cells stand on two slanted pins, and not on the funnel.
    bool HasFloor = false;
    std::optional<Load> Funnel = {};
};

const std::vector<Shield> Shields{
    {{{Coloured, 40}, {Grey, 40}, {Grey, 40}}, false, {{Grey, 0}}},
    {{{Grey, 28}, {Grey, 28}, {Grey, 28}, {Coloured, 28}}, true},
    {{{Grey, 22}, {Coloured, 26}, {Grey, 24}, {Grey, 26}, {Grey, 22}}, false, {{Grey, 0}}},
    {{{Coloured, 28}, {Grey, 30}, {Grey, 28}}, true, {{Grey, 26}}},
    {{{Coloured, 20}, {Grey, 24}, {Grey, 24}, {Grey, 24}, {Grey, 20}}, true},
};

/// Upright pins part a row of cells. They all slope to the middle, where the balls must meet before they
/// leave.
void DrawCells(Blueprint& level, Random& /*random*/, int variant) {
    constexpr float HalfWidth = 15;
    constexpr Vec2 Valley{0, 14};
    constexpr float FloorSlope = 0.36F;
    constexpr float FunnelSlope = 0.85F;
    const Shield& shield = Shields[variant];
    const float roof = shield.HasFloor ? 33 : 31;
    const auto funnelAt = [](float x) { return 3 + FunnelSlope * (std::abs(x) - 3); };
    const auto floorAt = [&](float x) {
        return shield.HasFloor ? Valley.y + FloorSlope * std::abs(x) : funnelAt(x);
    };
    const auto roofAt = [&](float x) { return roof - 0.25F * std::abs(x); };

    level.Vessel(
        {{3, 0}, {3, 3}, {HalfWidth, funnelAt(HalfWidth)}, {HalfWidth, roofAt(HalfWidth)}, {0, roof}});
    level.CupBelow({0, 0});

    Solution solution(level);
    const float cellWidth = 2 * HalfWidth / static_cast<float>(shield.Cells.size());
    float x = -HalfWidth;
    for (const Load& cell : shield.Cells) {
        const float middle = x + cellWidth / 2;
        level.Fill(cell.Kind, {middle, floorAt(middle) + 4}, cell.Count);
        x += cellWidth;
        if (&cell != &shield.Cells.back()) {
            solution.Pin({x, floorAt(x)}, {x, roofAt(x)});
        }
    }
    if (shield.HasFloor) {
        solution.Pin(Valley, {-HalfWidth, floorAt(HalfWidth)});
        level.Pin(Stays, Valley, {HalfWidth, floorAt(HalfWidth)});
    }
    if (shield.Funnel) {
        solution.ShelfAcross({0, 1.5F}, Right, *shield.Funnel);
    }
}

struct Storey {
    Load Left;
    Load Right;
    /// Whether one half of its floor is a wall.
    bool HasLedge = false;
};

/// From the top down.
const std::vector<std::vector<Storey>> Bottles{
    {{{Coloured, 26}, {Grey, 26}, true}, {{Grey, 26}, {Grey, 26}, true}},
    {{{Grey, 26}, {Grey, 26}}, {{Grey, 26}, {Coloured, 26}, true}},
    {{{Coloured, 26}, {Grey, 18}, true}, {{Grey, 18}, {Grey, 18}, true}, {{Grey, 18}, {Grey, 18}, true}},
    {{{Grey, 18}, {Grey, 18}}, {{Coloured, 26}, {Grey, 18}, true}, {{Grey, 18}, {Grey, 18}}},
    {{{Grey, 18}, {Coloured, 26}}, {{Grey, 18}, {Grey, 18}}, {{Grey, 18}, {Grey, 18}}},
};

/// One long pin through the cork parts every storey. Only when it is drawn can the colour cross over.
void DrawBottle(Blueprint& level, Random& /*random*/, int variant) {
    constexpr float HalfWidth = 12;
    constexpr float LowestFloor = 10;
    constexpr float StoreysHeight = 21;
    constexpr float Rise = 4.2F;
    constexpr float Cork = 40;
    const std::vector<Storey>& storeys = Bottles[variant];

    level.Vessel({{3, 0}, {3, 3}, {HalfWidth, 7.5F}, {HalfWidth, 31}, {3.5F, 35}, {3.5F, Cork}}, 3);
    level.CupBelow({0, 0});

    Solution solution(level);
    solution.Pin({0, LowestFloor}, {0, Cork});
    float y = LowestFloor + StoreysHeight;
    float side = 1;
    for (const Storey& storey : storeys) {
        y -= StoreysHeight / static_cast<float>(storeys.size());
        solution.Pin({0, y}, {side * HalfWidth, y + Rise});
        if (storey.HasLedge) {
            level.Wall({{-side * 0.7F, y + 0.25F}, {-side * (HalfWidth - 0.7F), y + Rise - 0.25F}});
        } else {
            level.Pin(Stays, {0, y}, {-side * HalfWidth, y + Rise});
        }
        level.Fill(storey.Left.Kind, {-HalfWidth / 2, y + Rise}, storey.Left.Count);
        level.Fill(storey.Right.Kind, {HalfWidth / 2, y + Rise}, storey.Right.Count);
        side = -side;
    }
}

struct Shelf {
    Vec2 Through{0};
    float Heading = 0;
    Load Balls;
};

struct Heart {
    /// How far down the wall between the lobes reaches.
    float Cleft = 0;
    /// In the order of the solution.
    std::vector<Shelf> Shelves;
};

const std::vector<Heart> Hearts{
    {23, {{{-8, 25}, 170, {Coloured, 36}}, {{8, 25}, 10, {Grey, 36}}, {{0, 9}, Right, {Grey, 30}}}},
    {14,
     {{{-8, 26}, 170, {Coloured, 26}},
      {{-6, 17}, 160, {Grey, 28}},
      {{8, 26}, 10, {Grey, 26}},
      {{6, 17}, 20, {Coloured, 28}}}},
    {24.5F,
     {{{-8, 26}, 175, {Grey, 28}},
      {{8, 26}, 5, {Coloured, 28}},
      {{0, 15}, 205, {Grey, 32}},
      {{0, 5}, Right, {Grey, 20}}}},
    {11.5F,
     {{{-8, 27}, 190, {Coloured, 18}},
      {{-7, 20}, 190, {Grey, 22}},
      {{-5, 13}, 180, {Grey, 20}},
      {{8, 25}, 15, {Coloured, 24}},
      {{6, 16}, 15, {Grey, 26}}}},
    {17.5F,
     {{{-8, 27}, 170, {Grey, 18}},
      {{-7, 19.5F}, 170, {Grey, 22}},
      {{8, 27}, 10, {Coloured, 26}},
      {{7, 19.5F}, 10, {Grey, 22}},
      {{0, 10.5F}, 195, {Grey, 24}},
      {{0, 2}, Right, {Grey, 14}}}},
};

/// The two lobes of a heart hold unlike balls, which come together in its tip.
void DrawHeart(Blueprint& level, Random& /*random*/, int variant) {
    constexpr Vec2 Lobe{7.6F, 26.5F};
    constexpr float LobeRadius = 8.4F;
    // The lobes meet in a bend, not a point: round it tighter than half the wall's thickness and the wall's
    // upper side folds over itself there.
    constexpr float NotchRadius = 0.7F;
    const float rise = std::sqrt(std::pow(LobeRadius + NotchRadius, 2.0F) - Lobe.x * Lobe.x);
    const Vec2 notch{0, Lobe.y + rise};
    const float meeting = glm::degrees(std::atan2(rise, -Lobe.x));
    const Heart& heart = Hearts[variant];

    level.Vessel(Joined({{{3, 0}, {3, 4}},
                         Arc(Lobe, LobeRadius, -30, meeting),
                         Arc(notch, NotchRadius, meeting - 180, -90)}));
    level.Wall({{0, notch.y - NotchRadius - 0.5F}, {0, heart.Cleft}});
    level.CupBelow({0, 0});

    Solution solution(level);
    for (const Shelf& shelf : heart.Shelves) {
        solution.ShelfAcross(shelf.Through, shelf.Heading, shelf.Balls);
    }
}

const Family wheel("Wheel", std::ssize(Wheels), DrawWheel);
const Family cells("Cells", std::ssize(Shields), DrawCells);
const Family bottle("Bottle", std::ssize(Bottles), DrawBottle);
const Family heart("Heart", std::ssize(Hearts), DrawHeart);

} // namespace

} // namespace Tolvane::Workshop
