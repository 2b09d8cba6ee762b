// Levels whose bombs must stay where they are: the puzzle is which pins to leave alone.
#include "levels/families/Tubes.h"

namespace Tolvane::Workshop::Tubes {

namespace {

struct MagazinePlan {
    Silos Above;
    Gate Last;
};

/// Two silos share a bowl, and the bombs are stored among the balls.
void DrawMagazine(Blueprint& level, const MagazinePlan& plan) {
    constexpr float Base = 14;
    const float half = HalfWidth(plan.Above);
    level.Wall(Joined({RightFunnel(half), DrawSilos(level, plan.Above, Base), LeftFunnel(half)}));
    DrawGate(level, plan.Last, Right);
}

const std::vector<MagazinePlan> Magazines{
    {{{{Greys, 1}, {Colours, 2}}, {{Bomb, Stays}}}, {3, 0}},
    {{{{Colours, 1}, {Bomb, Stays}}, {{Greys, 2}, {Bomb, Stays}}}, {3, 20}},
    {{{{Greys, 1}, {Colours, 2}, {Bomb, Stays}}, {{Greys, 3}}}, {4, 0}},
    {{{{Bomb, Stays}, {Bomb, Stays}}, {{Greys, 1}, {Greys, 2}, {Colours, 3}}}, {4, 20}},
    {{{{Greys, 1}, {Colours, 2}, {Bomb, Stays}}, {{Greys, 3}, {Greys, 4}, {Bomb, Stays}}}, {5, 0}},
};

struct CagePlan {
    Silos Above;
    /// The guard over the free lane.
    int GuardStep;
    Load OnGuards;
    /// A shelf of grey balls in the free lane, unless it is Stays.
    int ShelfStep;
    Gate Last;
};

/// A bomb is caged between two lanes, and the pin that holds it also blocks one. Two guards choose the lane.
void DrawCage(Blueprint& level, const CagePlan& plan) {
    constexpr float Half = 12;
    constexpr float CageHalf = 3.2F;
    constexpr float CageFloor = 14.5F;
    constexpr float Eaves = 19;
    constexpr Vec2 Ridge{0, 21.5F};
    constexpr float GuardTop = 26;
    constexpr float Shoulder = 28;
    constexpr float Base = 31;
    const Path roof = plan.Above.empty() ? Path{{0, Base + 2}} : DrawSilos(level, plan.Above, Base);
    level.Wall(Joined({RightFunnel(Half), {{Half, Shoulder}}, roof, {{-Half, Shoulder}}, LeftFunnel(Half)}));
    level.Wall(
        {{CageHalf, CageFloor - 1}, {CageHalf, Eaves}, Ridge, {-CageHalf, Eaves}, {-CageHalf, CageFloor}}, 1);
    level.Bomb({0, CageFloor + 2.1F});
    level.Pin(Stays, {CageHalf, CageFloor}, {-Half, CageFloor});
    level.Pin(Stays, Ridge, {-Half, GuardTop});
    level.Pin(plan.GuardStep, Ridge, {Half, GuardTop});
    Put(level, plan.OnGuards, Ridge + Vec2(0, 2), Half);
    if (plan.ShelfStep != Stays) {
        level.Pin(plan.ShelfStep, {CageHalf, CageFloor + 2}, {Half, CageFloor + 2});
        level.Fill(Grey, {(CageHalf + Half) / 2, CageFloor + 3.1F}, 18);
    }
    DrawGate(level, plan.Last, Right);
}

const std::vector<CagePlan> Cages{
    {{}, 1, Colours, Stays, {2, 30}},
    {{}, 1, Colours, 2, {3, 16}},
    {{{{Colours, 1}}}, 2, Greys, Stays, {3, 20}},
    {{{{Colours, 1}, {Bomb, Stays}}}, 2, Greys, 3, {4, 0}},
    {{{{Greys, 1}, {Colours, 2}}}, 3, Greys, 4, {5, 0}},
    {{{{Greys, 1}, {Colours, 2}, {Bomb, Stays}}}, 3, Greys, 4, {5, 16}},
};

struct BranchesPlan {
    Cells LowBranch;
    Cells HighBranch;
    Cells Top;
    Gate Last;
};

constexpr float TrunkHalfWidth = 4.5F;

/// A branch that leaves the trunk at a height, to the right for a `side` of 1 and to the left for -1.
Path DrawBranch(Blueprint& level, const Cells& cells, float side, float height) {
    constexpr float Width = 8;
    constexpr float Tilt = 45;
    const Vec2 armpit{side * TrunkHalfWidth, height};
    const Vec2 crook = armpit + Vec2(0, Width / Heading(Tilt).x);
    const float axis = Up - side * (Up - Tilt);
    const Vec2 mouth = crook + Width / 2 * Heading(axis - side * 90);
    const Path tube = DrawTube(level, {mouth, axis, Width, side > 0 ? Rings::OnRight : Rings::OnLeft}, cells);
    return side > 0 ? Joined({{armpit}, tube}) : Joined({tube, {armpit}});
}

/// Branches open into a trunk that stands in a pot, and some of them end in a bomb.
void DrawBranches(Blueprint& level, const BranchesPlan& plan) {
    constexpr float PotHalf = 10;
    constexpr float PotTop = 11.5F;
    constexpr float TrunkFoot = 13;
    constexpr float LowBranch = 15.5F;
    constexpr float HighBranch = 18.5F;
    constexpr float TopBase = 34;
    const Path pot = Joined({RightFunnel(PotHalf), {{PotHalf, PotTop}, {TrunkHalfWidth, TrunkFoot}}});
    const Path low = DrawBranch(level, plan.LowBranch, 1, LowBranch);
    const Path top = DrawTube(level, {{0, TopBase}, Up, 2 * TrunkHalfWidth, Rings::OnRight}, plan.Top);
    const Path high = DrawBranch(level, plan.HighBranch, -1, HighBranch);
    level.Wall(Joined({pot, low, top, high, Reversed(Mirrored(pot))}));
    DrawGate(level, plan.Last, Left);
}

const std::vector<BranchesPlan> Trees{
    {{{Colours, 1}}, {{Bomb, Stays}}, {}, {2, 30}},
    {{{Bomb, Stays}}, {{Greys, 1}}, {{Colours, 2}}, {3, 20}},
    {{{Colours, 1}}, {{Greys, 2}, {Bomb, Stays}}, {}, {3, 24}},
    {{{Greys, 1}}, {{Greys, 2}, {Colours, 3}}, {{Bomb, Stays}}, {4, 0}},
    {{{Greys, 1}}, {{Colours, 2}, {Bomb, Stays}}, {{Greys, 3}, {Bomb, Stays}}, {4, 16}},
};

// Harder plans for the challenges.

const std::vector<CagePlan> HardCages{
    {{{{Greys, 2}, {Greys, 1}, {Colours, 3}}}, 4, Greys, 5, {6, 0}},
};

const std::vector<BranchesPlan> HardTrees{
    {{{Colours, 1}, {Greys, 3}}, {{Greys, 2}}, {{Bomb, Stays}}, {4, 16}},
};

const Family magazine = FamilyOf<Magazines, DrawMagazine>("Magazine");
const Family cage = FamilyOf<Cages, DrawCage>("Cage");
const Family branches = FamilyOf<Trees, DrawBranches>("Branches");

const Family hardCage = FamilyOf<HardCages, DrawCage, Cages>("HardCage");
const Family hardBranches = FamilyOf<HardTrees, DrawBranches, Trees>("HardBranches");

} // namespace

} // namespace Tolvane::Workshop::Tubes
