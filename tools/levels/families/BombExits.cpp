// Levels in which a slanted pin, the switch, rolls a bomb out of the way before it lets the balls through.
#include "levels/families/Tubes.h"

#include <cmath>
#include <optional>

namespace Tolvane::Workshop::Tubes {

namespace {

/// The edge of a bowl, over which a bomb leaves. No pile of balls reaches it.
constexpr float Rim = 15;
/// How far a bowl is wider than the silos above it, so that falling balls miss its edge.
constexpr float Overhang = 3.5F;
constexpr float SwitchSlope = 0.3F;
/// The height of a way out.
constexpr float Doorway = 6.5F;
/// A bomb at the top of a ramp rolls against the ramp's floor; this much more room takes it and its fuse
/// clear of the rounded corner at the ramp's end, into which they would otherwise reach.
constexpr float RampBombRoom = 1.6F;

struct SwitchPlan {
    Silos Above;
    int SwitchStep;
    Gate Last;
};

/// Draws silos over a switch that runs down to the right rim. Returns the wall from above the rim to the left
/// side of the neck.
Path DrawSwitchHouse(Blueprint& level, const SwitchPlan& plan) {
    const float half = HalfWidth(plan.Above) + Overhang;
    const Vec2 head{-half, Rim + 2 * half * SwitchSlope};
    const float base = head.y + 3;
    level.Pin(plan.SwitchStep, {half, Rim}, head);
    return Joined({DrawSilos(level, plan.Above, base), {head + Vec2(0, 1.5F)}, LeftFunnel(half)});
}

/// One switch under the silos: whatever falls on it leaves by the side.
void DrawSluice(Blueprint& level, const SwitchPlan& plan) {
    const float silos = HalfWidth(plan.Above);
    level.Wall(Joined({RightFunnel(silos + Overhang), {{silos + Overhang, Rim}}}));
    level.Wall(Joined({{{silos, Rim + Doorway + 0.5F}}, DrawSwitchHouse(level, plan)}));
    DrawGate(level, plan.Last, Left);
}

const std::vector<SwitchPlan> Sluices{
    {{{{Bomb, 1}, {Colours, 3}}}, 2, {4, 30}},
    {{{{Bomb, 1}, {Greys, 3}, {Colours, 4}}}, 2, {5, 0}},
    {{{{Bomb, 1}, {Colours, 3}, {Bomb, Stays}}}, 2, {4, 24}},
    {{{{Bomb, 1}, {Colours, 3}}, {{Greys, 4}}}, 2, {5, 20}},
    {{{{Bomb, 1}, {Greys, 4}}, {{Bomb, 2}, {Colours, 5}}}, 3, {6, 20}},
    {{{{Greys, 3}, {Bomb, Stays}}, {{Bomb, 1}, {Greys, 4}, {Colours, 5}}}, 2, {6, 0}},
    {{{{Colours, 3}}, {{Bomb, 1}, {Greys, 4}}}, 2, {5, 20}},
    {{{{Bomb, 1}, {Colours, 3}}, {{Greys, 4}, {Bomb, Stays}}}, 2, {5, 16}},
};

enum PouchLining { Bare, Spiked, Mined };

struct PouchPlan {
    SwitchPlan House;
    PouchLining Lining;
};

/// The switch leads into a closed pouch beside the bowl, where the bomb stays or meets a spike or its twin.
void DrawPouch(Blueprint& level, const PouchPlan& plan) {
    constexpr float Width = 6.5F;
    constexpr float Floor = 5;
    // Where a bomb is to lie, the floor falls towards the outer wall, so that it comes to rest in that
    // corner: on a level floor between rounded corners it rolls to and fro for as long as it likes.
    constexpr float FloorFall = 2;
    const float fall = plan.Lining == Spiked ? 0 : FloorFall;
    const float bowl = HalfWidth(plan.House.Above) + Overhang;
    const float inner = bowl + 3;
    const float outer = inner + Width;
    const Path pouch{{inner, Rim - 1.5F}, {inner, Floor + fall}, {outer, Floor}, {outer, Rim + Doorway - 1}};
    level.Wall(Joined({RightFunnel(bowl), {{bowl, Rim - 0.3F}}}));
    level.Wall(Joined({{{bowl, Rim - 0.3F}}, pouch, DrawSwitchHouse(level, plan.House)}));
    if (plan.Lining == Spiked) {
        level.Spike({inner + Width / 2, Floor + 2.1F});
    } else if (plan.Lining == Mined) {
        // In the corner, as far from both walls as a bomb on them.
        constexpr float Reach = LineRadius + BombRadius;
        const float slant = std::hypot(Width, fall);
        level.Bomb({outer - Reach, Floor + Reach * (slant + fall) / Width + 0.1F});
    }
    DrawGate(level, plan.House.Last, Left);
}

const std::vector<PouchPlan> Pouches{
    {{{{{Bomb, 1}, {Colours, 3}}}, 2, {4, 24}}, Bare},
    {{{{{Bomb, 1}, {Greys, 3}, {Colours, 4}}}, 2, {5, 0}}, Spiked},
    {{{{{Bomb, 1}, {Colours, 3}, {Greys, 4}}}, 2, {5, 16}}, Mined},
    {{{{{Bomb, 1}, {Bomb, 2}, {Colours, 4}}}, 3, {5, 30}}, Bare},
    {{{{{Bomb, 1}, {Colours, 3}, {Bomb, Stays}}}, 2, {4, 30}}, Spiked},
    {{{{{Bomb, 1}, {Greys, 3}}, {{Colours, 4}}}, 2, {5, 16}}, Bare},
    {{{{{Colours, 3}}, {{Bomb, 1}, {Greys, 4}}}, 2, {5, 20}}, Mined},
};

struct ScissorsPlan {
    Silos Above;
    /// A bomb, which has to leave by the door, or a big ball, which must roll into the dead end instead and
    /// burst on the spike there.
    std::optional<Load> AtCrossing;
    /// The blade that has to go first; the other follows it.
    int BladeStep;
    Gate Last;
};

/// Something lies where two pins cross. Pulling one rolls it out of the door, the other into a dead end.
void DrawScissors(Blueprint& level, const ScissorsPlan& plan) {
    const float half = HalfWidth(plan.Above) + Overhang + (plan.Above.size() == 1 ? 1.5F : 0);
    const float top = Rim + Doorway + 1.5F;
    const float shoulder = top + 1.5F;
    const Path silos = DrawSilos(level, plan.Above, shoulder + 2);
    level.Wall(Joined({RightFunnel(half), {{half, Rim}}}));
    level.Wall(
        Joined({{{half, Rim + Doorway}, {half, shoulder}}, silos, {{-half, shoulder}}, LeftFunnel(half)}));
    const bool isBig = plan.AtCrossing == BigColour || plan.AtCrossing == BigGrey;
    level.Pin(plan.BladeStep + (isBig ? 1 : 0), {-half, Rim}, {half, top});
    level.Pin(plan.BladeStep + (isBig ? 0 : 1), {half, Rim}, {-half, top});
    const float crossing = (Rim + top) / 2;
    if (plan.AtCrossing == Bomb) {
        level.Bomb({0, crossing + 2.2F});
    } else if (isBig) {
        level.Ball(plan.AtCrossing == BigColour ? Coloured : Grey, {0, crossing + 3.4F}, BigRadius);
        // It stands on the blade that goes first, where the blades lie so far apart that the big ball
        // bursts on it as it rolls towards the dead end and two layers of pieces roll on under it. A piece
        // that lay on the other blade above a spike would be shoved back and roll against it again for as
        // long as that blade stayed.
        constexpr float BladesApartAtSpike = 3.8F;
        const float spikeX = -BladesApartAtSpike * half / (top - Rim);
        level.Spike({spikeX, Rim + (half - spikeX) * (top - Rim) / (2 * half) + 2});
    }
    DrawGate(level, plan.Last, Left);
}

const std::vector<ScissorsPlan> ScissorPairs{
    {{{{Colours, 3}}}, Bomb, 1, {4, 30}},
    {{{{Greys, 3}, {Colours, 4}}}, Bomb, 1, {5, 0}},
    {{{{Bomb, 1}, {Colours, 4}}}, std::nullopt, 2, {5, 24}},
    {{{{Colours, 3}}, {{Greys, 4}, {Bomb, Stays}}}, Bomb, 1, {5, 20}},
    {{{{Greys, 4}, {Colours, 5}}, {{Bomb, 1}, {Greys, 6}}}, std::nullopt, 2, {7, 0}},
    {{{{Colours, 3}}, {{Greys, 4}}}, Bomb, 1, {5, 16}},
    {{{{Bomb, 1}, {Greys, 4}}, {{Colours, 5}}}, std::nullopt, 2, {6, 0}},
    {{{{Greys, 3}, {Bomb, Stays}}, {{Colours, 4}}}, Bomb, 1, {5, 16}},
    {{{{Greys, 3}, {Bomb, Stays}}}, BigColour, 1, {4, 16}},
    {{{{Greys, 3}}, {{Greys, 4}, {Greys, 5}}}, BigColour, 1, {6, 0}},
};

struct GablePlan {
    Silos Above;
    int LeftSlopeStep;
    int RightSlopeStep;
    Gate Last;
};

/// Two switches form a roof, with a silo over each slope and a way out at both eaves.
void DrawGable(Blueprint& level, const GablePlan& plan) {
    constexpr Vec2 Ridge{0, Rim + 5};
    constexpr float Base = Ridge.y + 2.5F;
    const float half = HalfWidth(plan.Above) + Overhang;
    level.WallPair(Joined({RightFunnel(half), {{half, Rim}}}));
    level.Wall(DrawSilos(level, plan.Above, Base));
    level.Wall({{0, Base}, Ridge});
    level.Pin(plan.LeftSlopeStep, Ridge, {-half, Rim + 0.3F});
    level.Pin(plan.RightSlopeStep, Ridge, {half, Rim + 0.3F});
    DrawGate(level, plan.Last, Left);
}

const std::vector<GablePlan> Gables{
    {{{{Bomb, 1}, {Colours, 3}}, {{Bomb, Stays}}}, 2, Stays, {4, 30}},
    {{{{Bomb, 1}, {Colours, 3}}, {{Greys, 5}}}, 2, 4, {6, 16}},
    {{{{Bomb, 1}, {Greys, 3}}, {{Bomb, 4}, {Colours, 6}}}, 2, 5, {7, 16}},
    {{{{Colours, 2}, {Bomb, Stays}}, {{Bomb, 3}, {Greys, 5}}}, 1, 4, {6, 20}},
    {{{{Bomb, 1}, {Greys, 3}, {Colours, 4}}, {{Greys, 6}, {Bomb, Stays}}}, 2, 5, {7, 0}},
    {{{{Greys, 5}}, {{Bomb, 1}, {Colours, 4}}}, 3, 2, {6, 16}},
};

struct SlipwayPlan {
    Cells Queue;
    int BridgeStep;
    Gate Last;
};

/// Bombs and balls queue on a ramp. The bombs at the front run over a bridge and out, and then the bridge
/// goes.
void DrawSlipway(Blueprint& level, const SlipwayPlan& plan) {
    constexpr float Half = 9.5F;
    const float width = 8.5F * Drawn().Width;
    constexpr float Axis = 145;
    constexpr Vec2 Lip{-4, 21.5F};
    constexpr Vec2 BridgeHead{-Half, 20};
    const Vec2 mouth = Lip + width / 2 * Heading(Axis - 90);
    const float endRoom = plan.Queue.back().Holds == Bomb ? RampBombRoom : 0;
    const Path ramp = DrawTube(level, {mouth, Axis, width, Rings::OnRight, endRoom}, plan.Queue);
    level.Wall(Joined({RightFunnel(Half), {{Half, Rim}}}));
    level.Wall(Joined({{{Half, Rim + Doorway + 0.5F}}, ramp}));
    level.Wall(
        Joined({{{-Half, Lip.y + (Half + Lip.x) * Heading(Axis).y / -Heading(Axis).x}}, LeftFunnel(Half)}));
    level.Pin(plan.BridgeStep, {Half, Rim}, BridgeHead);
    DrawGate(level, plan.Last, Left);
}

const std::vector<SlipwayPlan> Slipways{
    {{{Bomb, 1}, {Colours, 3}}, 2, {4, 30}},
    {{{Bomb, 1}, {Greys, 3}, {Colours, 4}}, 2, {5, 0}},
    {{{Bomb, 1}, {Bomb, 2}, {Colours, 4}}, 3, {5, 30}},
    {{{Bomb, 1}, {Colours, 3}, {Bomb, Stays}}, 2, {4, 24}},
    {{{Colours, 2}, {Greys, 3}, {Bomb, Stays}}, 1, {4, 16}},
    {{{Bomb, 1}, {Bomb, 2}, {Greys, 4}, {Colours, 5}}, 3, {6, 0}},
};

struct PointsPlan {
    Cells Above;
    int BypassStep;
    int ExitStep;
    Gate Last;
};

/// Two switches, one over the other: the upper sends balls round to the bowl, the lower sends bombs out.
void DrawPoints(Blueprint& level, const PointsPlan& plan) {
    constexpr float Half = 12;
    constexpr float ShaftLeft = -8;
    constexpr float ShaftRight = 1.5F;
    constexpr float Divider = 4;
    constexpr float Base = 30;
    const Tube shaft{{(ShaftLeft + ShaftRight) / 2, Base}, Up, ShaftRight - ShaftLeft, Rings::Alternating};
    const Path silo = DrawTube(level, shaft, plan.Above);
    level.Wall(Joined({RightFunnel(Half), {{Half, Base - 4}}, silo, {{ShaftLeft, Rim + Doorway}}}));
    level.Wall(Joined({{{-Half, Rim - 1}}, LeftFunnel(Half)}));
    level.Wall({{Divider, 22.3F}, {Divider, 18.5F}});
    level.Pin(plan.BypassStep, {Divider, 23}, {ShaftLeft, 27});
    level.Pin(plan.ExitStep, {Divider, 19}, {-Half, Rim - 0.7F});
    DrawGate(level, plan.Last, Right);
}

const std::vector<PointsPlan> PointSets{
    {{{Bomb, 2}, {Colours, 4}}, 1, 3, {5, 30}},
    {{{Colours, 1}, {Bomb, 3}, {Greys, 5}}, 2, 4, {6, 0}},
    {{{Greys, 1}, {Bomb, 3}, {Colours, 5}}, 2, 4, {6, 16}},
    {{{Bomb, 2}, {Colours, 4}, {Bomb, Stays}}, 1, 3, {5, 24}},
    {{{Bomb, 2}, {Bomb, 3}, {Colours, 5}}, 1, 4, {6, 30}},
};

// Harder plans for the challenges, in families of their own so that the normal levels keep their colours.

const std::vector<SwitchPlan> HardSluices{
    {{{{Colours, 3}, {Bomb, Stays}}, {{Bomb, 1}, {Greys, 4}}}, 2, {5, 16}},
    {{{{Greys, 4}, {Colours, 5}}, {{Bomb, 1}, {Bomb, 2}}}, 3, {6, 16}},
    {{{{Greys, 3}, {Bomb, Stays}}, {{Colours, 2}}}, 1, {4, 20}},
    {{{{Bomb, 1}, {Greys, 3}, {Colours, 5}}, {{Greys, 4}}}, 2, {6, 0}},
    {{{{Bomb, 1}, {Colours, 3}, {Bomb, Stays}}, {{Greys, 4}, {Greys, 5}}}, 2, {6, 0}},
    {{{{Greys, 4}}, {{Bomb, 1}, {Bomb, 2}, {Colours, 5}}}, 3, {6, 16}},
    {{{{Bomb, 1}, {Bomb, 2}, {Greys, 4}}, {{Colours, 5}}}, 3, {6, 0}},
};

const std::vector<PouchPlan> HardPouches{
    {{{{{Bomb, 1}, {Bomb, 2}, {Greys, 4}}, {{Colours, 5}}}, 3, {6, 0}}, Mined},
    {{{{{Colours, 3}, {Bomb, Stays}}, {{Bomb, 1}}}, 2, {4, 24}}, Mined},
    {{{{{Bomb, 1}, {Colours, 4}}, {{Bomb, 2}, {Greys, 5}}}, 3, {6, 0}}, Spiked},
    {{{{{Bomb, 1}, {Greys, 3}}, {{Colours, 4}, {Bomb, Stays}}}, 2, {5, 16}}, Spiked},
    {{{{{Bomb, 2}, {Colours, 4}}, {{Bomb, 1}}}, 3, {5, 20}}, Mined},
};

const std::vector<ScissorsPlan> HardScissorPairs{
    {{{{Bomb, 1}, {Greys, 4}}, {{Colours, 5}, {Bomb, Stays}}}, std::nullopt, 2, {6, 16}},
    {{{{Greys, 3}, {Greys, 4}}, {{Colours, 5}, {Bomb, Stays}}}, BigColour, 1, {6, 0}},
};

const std::vector<GablePlan> HardGables{
    {{{{Greys, 4}, {Colours, 5}}, {{Bomb, 1}, {Bomb, 2}}}, 3, Stays, {6, 16}},
    {{{{Colours, 2}, {Bomb, Stays}}, {{Greys, 4}}}, 1, 3, {5, 16}},
};

const std::vector<SlipwayPlan> HardSlipways{
    {{{Bomb, 1}, {Colours, 3}, {Greys, 4}, {Bomb, Stays}}, 2, {5, 16}},
    {{{Colours, 2}, {Bomb, Stays}}, 1, {3, 30}},
    {{{Colours, 2}, {Greys, 3}, {Greys, 4}}, 1, {5, 0}},
    {{{Bomb, 1}, {Bomb, 2}, {Colours, 4}, {Bomb, Stays}}, 3, {5, 24}},
};

const std::vector<PointsPlan> HardPointSets{
    {{{Bomb, 2}, {Greys, 4}, {Colours, 5}}, 1, 3, {6, 0}},
    {{{Bomb, 2}, {Bomb, 3}, {Greys, 5}, {Colours, 6}}, 1, 4, {7, 0}},
};

const Family sluice = FamilyOf<Sluices, DrawSluice>("Sluice");
const Family pouch = FamilyOf<Pouches, DrawPouch>("Pouch");
const Family scissors = FamilyOf<ScissorPairs, DrawScissors>("Scissors");
const Family gable = FamilyOf<Gables, DrawGable>("Gable");
const Family slipway = FamilyOf<Slipways, DrawSlipway>("Slipway");
const Family points = FamilyOf<PointSets, DrawPoints>("Points");

const Family hardSluice = FamilyOf<HardSluices, DrawSluice, Sluices>("HardSluice");
const Family hardPouch = FamilyOf<HardPouches, DrawPouch, Pouches>("HardPouch");
const Family hardScissors = FamilyOf<HardScissorPairs, DrawScissors, ScissorPairs>("HardScissors");
const Family hardGable = FamilyOf<HardGables, DrawGable, Gables>("HardGable");
const Family hardSlipway = FamilyOf<HardSlipways, DrawSlipway, Slipways>("HardSlipway");
const Family hardPoints = FamilyOf<HardPointSets, DrawPoints, PointSets>("HardPoints");

} // namespace

} // namespace Tolvane::Workshop::Tubes
