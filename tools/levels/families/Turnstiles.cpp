// Levels in which balls rest on a spinner that is wedged in a narrow tower. One side of the tower is a pin:
// once it is pulled, the spinner is free to turn and pours everything in the tower into the cup. So what must
// meet those balls comes down from the shelves above first, and the tall pin whose ring is highest goes last.
#include "levels/kit/Family.h"
#include "levels/kit/Solution.h"

#include <array>

namespace Tolvane::Workshop {

namespace {

const Path Neck{{3, -16}, {3, -13}};

/// A tower is 6 across, and its spinner reaches into the wall on one side and past the pin on the other, so
/// that no ball slips by it.
constexpr float TowerHalf = 3;
/// Where the tower's pin ends below the spinner, and the tower opens into the funnel.
constexpr float Foot = 4;
constexpr float WheelHeight = 9;
constexpr float WheelRadius = 4.3F;
/// The wheel sits nearer the wall, so that once the pin is gone the heap on it leans out over the open side.
constexpr float WheelOffset = 0.7F;
constexpr float FirstShelf = 18.5F;
constexpr float ShelfPitch = 7;
/// Room above the top shelf, which also lifts the ring of the tower's pin above the rings of the shelves.
constexpr float Headroom = 13;

struct TowerPlan {
    /// What rests on the spinner.
    Load Held;
    /// From the bottom up.
    Loads Shelves;
};

float RoofOf(const TowerPlan& plan) {
    return FirstShelf + ShelfPitch * static_cast<float>(plan.Shelves.size() - 1) + Headroom;
}

/// Draws what lies in a tower round the upright line x = `middle`, whose pin is on the side `side` (1 for
/// the right), and numbers the shelves from `firstStep` from the bottom up. Returns the pin's own step.
int DrawTowerInside(Blueprint& level, const TowerPlan& plan, float middle, float side, int firstStep) {
    const float pinLine = middle + side * TowerHalf;
    const float wallLine = middle - side * TowerHalf;
    level.Spinner({middle - side * WheelOffset, WheelHeight}, WheelRadius);
    level.Fill(plan.Held.Kind, {middle, WheelHeight + WheelRadius + 1.2F}, plan.Held.Count);
    int step = firstStep;
    float shelf = FirstShelf;
    for (const Load& load : plan.Shelves) {
        level.Pin(step++, {pinLine, shelf}, {wallLine, shelf});
        level.Fill(load.Kind, {middle, shelf + 1.2F}, load.Count);
        shelf += ShelfPitch;
    }
    return step;
}

/// One tower in the middle, with its pin on the right and the way down beside it.
void DrawTower(Blueprint& level, const TowerPlan& plan) {
    constexpr float Side = 10;
    const float roof = RoofOf(plan);
    level.Wall(Joined({Mirrored(Neck),
                       {{-Side, -6}, {-Side, 0}, {-TowerHalf, Foot}, {-TowerHalf, roof}, {TowerHalf, roof}}}),
               1.5F);
    level.Wall(Joined({Neck, {{Side, -6}, {Side, Foot + 14}}}), 1.5F);
    const int pinStep = DrawTowerInside(level, plan, 0, 1, 1);
    level.Pin(pinStep, {TowerHalf, Foot}, {TowerHalf, roof});
    level.CupBelow({0, Neck.front().y});
}

const std::vector<TowerPlan> Towers{
    {{Coloured, 14}, {{Grey, 26}}},
    {{Coloured, 14}, {{Grey, 16}, {Grey, 24}}},
};

struct TwinTowerPlan {
    std::array<TowerPlan, 2> Towers;
    /// How far each tower stands from the middle; the sides stand as far beyond them.
    float Middle = 0;
};

/// Two towers whose pins face each other across the way down between them, which is wide enough for both
/// spinners to turn freely once their pins are gone.
void DrawTwinTowers(Blueprint& level, const TwinTowerPlan& twins) {
    constexpr float SideBeyondTower = 6.5F;
    const auto& plans = twins.Towers;
    const float middle = twins.Middle;
    const float inner = middle - TowerHalf;
    const float outer = middle + TowerHalf;
    const float edge = middle + SideBeyondTower;
    const auto drawSide = [&](const TowerPlan& plan, float side) {
        const float roof = RoofOf(plan);
        // The right side, from the cup up round the tower to its pin.
        const Path right{Neck[0],       Neck[1],       {edge, -6},   {edge, 0},
                         {outer, Foot}, {outer, roof}, {inner, roof}};
        level.Wall(side > 0 ? right : Mirrored(right), 1.5F);
    };
    drawSide(plans[0], -1);
    drawSide(plans[1], 1);
    const int rightFirst = DrawTowerInside(level, plans[0], -middle, 1, 1);
    const int pins = DrawTowerInside(level, plans[1], middle, -1, rightFirst);
    level.Pin(pins, {-inner, Foot}, {-inner, RoofOf(plans[0])});
    level.Pin(pins + 1, {inner, Foot}, {inner, RoofOf(plans[1])});
    level.CupBelow({0, Neck.front().y});
}

const std::vector<TwinTowerPlan> TwinTowers{
    {{{{{Coloured, 14}, {{Grey, 24}}}, {{Coloured, 14}, {{Grey, 24}}}}}, 7.5F},
    {{{{{Coloured, 14}, {{Grey, 24}}}, {{Coloured, 14}, {{Grey, 16}, {Grey, 20}}}}}, 9.5F},
};

void DrawTurnstile(Blueprint& level, Random& /*random*/, int variant) {
    if (variant < std::ssize(Towers)) {
        DrawTower(level, Towers[variant]);
    } else {
        DrawTwinTowers(level, TwinTowers[variant - std::ssize(Towers)]);
    }
    if (variant % 2 == 1) {
        level.Flip();
    }
}

const Family turnstile("Turnstile", std::ssize(Towers) + std::ssize(TwinTowers), DrawTurnstile);

} // namespace

} // namespace Tolvane::Workshop
