// Levels whose bombs are set off where they do no harm. A blast flings balls and sets off the bombs within
// 20, so every chamber is closed, and no further bomb rests just above balls.
#include "levels/families/Tubes.h"

namespace Tolvane::Workshop::Tubes {

namespace {

/// Two bombs cannot lie side by side in a waist, so they are sure to meet.
constexpr float WaistHalfWidth = 3.3F;

/// A string of bulbs with a pin in each waist. Bombs in neighbouring bulbs cancel each other.
void DrawGourd(Blueprint& level, const Cells& bulbs) {
    constexpr float FirstWaist = 3;
    constexpr float WaistLength = 1.6F;
    constexpr float Slope = 0.48F;
    constexpr float Belly = 2.6F;
    // Brings the rings out of the notches between the bulbs.
    constexpr float RingClearance = 3;
    Path side{{WaistHalfWidth, 0}};
    float waist = FirstWaist;
    float ringSide = 1;
    for (const Cell& bulb : bulbs) {
        const float half = bulb.Holds == Bomb ? 8.5F : 13;
        const float rise = WaistLength / 2 + Slope * (half - WaistHalfWidth);
        const float next = waist + 2 * rise + Belly;
        side = Joined({side,
                       {{WaistHalfWidth, waist + WaistLength / 2},
                        {half, waist + rise},
                        {half, next - rise},
                        {WaistHalfWidth, next - WaistLength / 2}}});
        level.Pin(bulb.Step, {-ringSide * WaistHalfWidth, waist},
                  {ringSide * (WaistHalfWidth + RingClearance), waist});
        Put(level, bulb.Holds, {0, waist + 2.1F}, half);
        waist = next;
        ringSide = -ringSide;
    }
    level.Vessel(side, 3);
    level.CupBelow({0, 0});
}

const std::vector<Cells> Gourds{
    {{Greys, 2}, {Colours, 1}, {Bomb, Stays}},
    {{Greys, 4}, {Bomb, 2}, {Bomb, 1}, {Colours, 3}},
    {{Greys, 3}, {Greys, 2}, {Colours, 1}, {Bomb, Stays}},
    {{Greys, 5}, {Bomb, 3}, {Bomb, 2}, {Bomb, 1}, {Colours, 4}},
};

struct DuelPlan {
    Cells LeftArm;
    Cells RightArm;
    bool HasBombInWaist;
    int WaistStep;
    Gate Last;
};

/// Bombs come down the arms of a fork and meet on the pin in its waist, which shields the bulb below.
void DrawDuel(Blueprint& level, const DuelPlan& plan) {
    const float armWidth = 8.5F * Drawn().Width;
    constexpr float Tilt = 64;
    constexpr float BulbHalf = 10;
    constexpr float Waist = 16;
    constexpr Vec2 Crotch{0, 25.5F};
    const Vec2 mouth = Crotch + armWidth / 2 * Heading(Tilt - 90);
    const Path bulb =
        Joined({RightFunnel(BulbHalf),
                {{BulbHalf, Waist - 5}, {WaistHalfWidth, Waist - 1}, {WaistHalfWidth, Waist + 1}}});
    const Path right = DrawTube(level, {mouth, Tilt, armWidth, Rings::OnRight}, plan.RightArm);
    const Path left =
        DrawTube(level, {{-mouth.x, mouth.y}, Left - Tilt, armWidth, Rings::OnLeft}, plan.LeftArm);
    level.Wall(Joined({bulb, right, left, Reversed(Mirrored(bulb))}));
    level.PinAcross(plan.WaistStep, {0, Waist}, Right);
    if (plan.HasBombInWaist) {
        level.Bomb({0, Waist + 2.1F});
    }
    DrawGate(level, plan.Last, Left);
}

const std::vector<DuelPlan> Duels{
    {{{Bomb, 1}}, {{Colours, 3}}, true, 2, {4, 30}},
    {{{Bomb, 1}, {Colours, 4}}, {{Bomb, 2}}, false, 3, {5, 30}},
    {{{Bomb, 1}, {Colours, 3}}, {{Bomb, 2}, {Greys, 4}}, false, 5, {6, 16}},
    {{{Greys, 2}, {Colours, 3}}, {{Bomb, 1}, {Greys, 4}}, true, 5, {6, 0}},
    {{{Bomb, 1}, {Greys, 3}, {Colours, 4}}, {{Bomb, 2}, {Greys, 5}}, false, 6, {7, 0}},
    {{{Greys, 3}}, {{Bomb, 1}, {Colours, 4}}, true, 2, {5, 16}},
};

struct AnvilPlan {
    Silos Above;
    int ShieldStep;
    Gate Last;
};

/// A bomb drops on a spike, over a pin that shields the bowl. The balls follow through the same hall.
void DrawAnvil(Blueprint& level, const AnvilPlan& plan) {
    constexpr float Shield = 13;
    constexpr float SpikeHeight = 18.5F;
    constexpr float Shoulder = 22;
    constexpr float Base = 25;
    const float half = plan.Above.size() == 1 ? 11.5F : 13;
    const Path silos = DrawSilos(level, plan.Above, Base);
    level.Wall(Joined({RightFunnel(half), {{half, Shoulder}}, silos, {{-half, Shoulder}}, LeftFunnel(half)}));
    for (std::size_t silo = 0; silo < plan.Above.size(); ++silo) {
        level.Spike({MiddleOf(plan.Above, silo) - 0.2F, SpikeHeight});
    }
    level.PinAcross(plan.ShieldStep, {0, Shield}, Left);
    DrawGate(level, plan.Last, Right);
}

const std::vector<AnvilPlan> Anvils{
    {{{{Bomb, 1}, {Colours, 3}}}, 2, {4, 30}},
    {{{{Bomb, 1}, {BigColour, 3}}}, 2, {4, 36}},
    {{{{Bomb, 1}, {Greys, 3}, {Colours, 4}}}, 2, {5, 0}},
    {{{{Bomb, 1}, {Colours, 3}}, {{BigGrey, 4}}}, 2, {5, 20}},
    {{{{Bomb, 1}, {Greys, 3}}, {{Greys, 4}, {BigColour, 5}}}, 2, {6, 0}},
    {{{{Bomb, 1}, {Bomb, 2}, {Colours, 4}}}, 3, {5, 30}},
    {{{{Bomb, 1}, {Colours, 4}}, {{Bomb, 2}, {Greys, 5}}}, 3, {6, 0}},
    {{{{Bomb, 1}, {BigGrey, 3}}, {{Colours, 4}}}, 2, {5, 20}},
    {{{{Bomb, 1}, {Greys, 3}, {BigColour, 4}}}, 2, {5, 0}},
};

// Harder plans for the challenges.

const std::vector<DuelPlan> HardDuels{
    {{{Bomb, 1}, {Greys, 3}, {Greys, 4}}, {{Colours, 5}}, true, 2, {6, 0}},
};

const std::vector<AnvilPlan> HardAnvils{
    {{{{Bomb, 1}, {BigGrey, 4}}, {{Bomb, 2}, {Colours, 5}}}, 3, {6, 0}},
    {{{{Colours, 2}, {Bomb, Stays}}, {{BigGrey, 3}}}, 1, {4, 16}},
    {{{{Bomb, 1}, {Bomb, 2}, {BigColour, 4}}}, 3, {5, 24}},
    {{{{Greys, 4}}, {{Bomb, 1}, {Bomb, 2}, {Colours, 5}}}, 3, {6, 0}},
    {{{{Bomb, 1}, {BigGrey, 3}, {Colours, 4}}}, 2, {5, 0}},
    {{{{BigColour, 2}}, {{Bomb, 1}, {Greys, 4}, {Greys, 5}}}, 3, {6, 0}},
};

const Family gourd = FamilyOf<Gourds, DrawGourd>("Gourd");
const Family duel = FamilyOf<Duels, DrawDuel>("Duel");
const Family anvil = FamilyOf<Anvils, DrawAnvil>("Anvil");

const Family hardDuel = FamilyOf<HardDuels, DrawDuel, Duels>("HardDuel");
const Family hardAnvil = FamilyOf<HardAnvils, DrawAnvil, Anvils>("HardAnvil");

} // namespace

} // namespace Tolvane::Workshop::Tubes
