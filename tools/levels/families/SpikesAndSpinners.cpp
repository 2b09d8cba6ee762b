// Levels in which spikes pop big balls, and spinners mix or divide the stream.
#include "levels/families/Tubes.h"

namespace Tolvane::Workshop::Tubes {

namespace {

struct QueuePlan {
    Cells Queue;
    Gate Last;
};

/// The right side of a round belly, from the neck up to where it has narrowed to `mouthHalfWidth`.
Path RoundBelly(float radius, float mouthHalfWidth) {
    constexpr float FootDegrees = -50;
    const Path funnel = RightFunnel(radius * Heading(FootDegrees).x);
    const Vec2 centre = funnel.back() - radius * Heading(FootDegrees);
    return Joined(
        {funnel, Arc(centre, radius, FootDegrees, glm::degrees(std::acos(mouthHalfWidth / radius)))});
}

/// Big balls wait in the throat of a round flask, and burst over the spike in its belly.
void DrawBalloons(Blueprint& level, const QueuePlan& plan) {
    constexpr float Radius = 12;
    constexpr float ThroatWidth = 9.5F;
    constexpr Vec2 Spike{0.3F, 17.5F};
    const Path belly = RoundBelly(Radius, ThroatWidth / 2 + 1);
    const Path throat = DrawTube(level, {{0, belly.back().y + 1}, Up, ThroatWidth}, plan.Queue);
    level.Wall(Joined({belly, throat, Reversed(Mirrored(belly))}));
    level.Spike(Spike);
    DrawGate(level, plan.Last, Left);
}

const std::vector<QueuePlan> BalloonFlasks{
    {{{BigColour, 1}, {Bomb, Stays}}, {2, 45}},
    {{{BigGrey, 1}, {BigColour, 2}}, {3, 35}},
    {{{BigGrey, 1}, {Colours, 2}, {Bomb, Stays}}, {3, 20}},
    {{{Greys, 1}, {BigColour, 2}, {Bomb, Stays}}, {3, 25}},
    {{{BigGrey, 1}, {Greys, 2}, {BigColour, 3}}, {4, 20}},
};

/// Boulders roll down a gallery and drop into a shaft, which is too narrow for them to miss its spike.
void DrawQuarry(Blueprint& level, const QueuePlan& plan) {
    constexpr float ShaftLeft = -12.5F;
    constexpr float ShaftRight = -1.5F;
    constexpr float BowlRight = 10;
    constexpr float GalleryWidth = 8.5F;
    constexpr float Tilt = 28;
    constexpr Vec2 Lip{ShaftRight, 24};
    constexpr Vec2 Spike{(ShaftLeft + ShaftRight) / 2, 18};
    const Vec2 mouth = Lip + GalleryWidth / 2 * Heading(Tilt + 90);
    const Path gallery = DrawTube(level, {mouth, Tilt, GalleryWidth, Rings::OnLeft}, plan.Queue);
    level.Wall(Joined({RightFunnel(BowlRight),
                       {{BowlRight, 13}, {ShaftRight, 16}},
                       gallery,
                       {{ShaftLeft, Lip.y + 4}},
                       LeftFunnel(-ShaftLeft)}));
    level.Spike(Spike);
    DrawGate(level, plan.Last, Right);
}

const std::vector<QueuePlan> Quarries{
    {{{BigColour, 1}, {BigColour, 2}}, {3, 45}},
    {{{BigGrey, 1}, {Colours, 2}}, {3, 25}},
    {{{BigColour, 1}, {BigGrey, 2}, {Bomb, Stays}}, {3, 35}},
    {{{Greys, 1}, {BigColour, 2}, {Bomb, Stays}}, {3, 25}},
    {{{BigGrey, 1}, {Greys, 2}, {Colours, 3}}, {4, 0}},
};

struct WaterwheelPlan {
    Cells Above;
    /// The left bin; the right one follows it.
    int BinStep;
    int GreysInBin;
};

/// A spinner shares the colour out between two bins of grey balls, which empty straight into the cup.
void DrawWaterwheel(Blueprint& level, const WaterwheelPlan& plan) {
    constexpr float Half = 11;
    constexpr float LeftFloor = 10.5F;
    constexpr float RightFloor = 12;
    constexpr float DividerTop = 16.5F;
    constexpr Vec2 Wheel{0, 23.5F};
    constexpr float Shoulder = 26.5F;
    constexpr float Base = 30;
    const Path silo = DrawSilos(level, {plan.Above}, Base);
    level.Wall(Joined({RightFunnel(Half), {{Half, Shoulder}}, silo, {{-Half, Shoulder}}, LeftFunnel(Half)}));
    level.Wall({{0, LeftFloor}, {0, DividerTop}});
    level.Spinner(Wheel, 3);
    level.Pin(plan.BinStep, {0, LeftFloor}, {-Half, LeftFloor});
    level.Pin(plan.BinStep + 1, {0, RightFloor}, {Half, RightFloor});
    level.Fill(Grey, {-Half / 2, LeftFloor + 1.1F}, plan.GreysInBin);
    level.Fill(Grey, {Half / 2, RightFloor + 1.1F}, plan.GreysInBin);
    level.CupBelow({0, 0});
}

const std::vector<WaterwheelPlan> Waterwheels{
    {{{Colours, 1}}, 2, 22},
    {{{Colours, 1}, {Bomb, Stays}}, 2, 25},
    {{{Greys, 1}, {Colours, 2}}, 3, 17},
    {{{Greys, 1}, {Colours, 2}, {Bomb, Stays}}, 3, 17},
    {{{Greys, 1}, {Greys, 2}, {Colours, 3}}, 4, 12},
};

struct ChurnPlan {
    Silos Above;
    /// From the middle of the drum.
    std::vector<Disc> Paddles;
    Gate Last;
};

/// The silos empty into a round drum, where paddles toss coloured and grey balls together.
void DrawChurn(Blueprint& level, const ChurnPlan& plan) {
    constexpr float Radius = 14;
    constexpr Vec2 Middle{0, 18.5F};
    const Path drum = RoundBelly(Radius, HalfWidth(plan.Above) + 0.5F);
    const Path silos = DrawSilos(level, plan.Above, drum.back().y + 1.5F);
    level.Wall(Joined({drum, silos, Reversed(Mirrored(drum))}));
    for (const Disc& paddle : plan.Paddles) {
        level.Spinner(Middle + paddle.Centre, paddle.Radius);
    }
    DrawGate(level, plan.Last, Left);
}

const std::vector<ChurnPlan> Churns{
    {{{{Colours, 1}, {Bomb, Stays}}}, {{{0.8F, 1}, 4.5F}}, {2, 35}},
    {{{{Colours, 1}}, {{Greys, 2}, {Bomb, Stays}}}, {{{-5.3F, 0}, 3.2F}, {{5.3F, 0}, 3.2F}}, {3, 20}},
    {{{{Greys, 1}, {Colours, 2}}}, {{{0.5F, 5}, 2.8F}, {{-5.5F, -2}, 2.8F}, {{5.5F, -2}, 2.8F}}, {3, 20}},
    {{{{Greys, 1}, {Colours, 2}}, {{Bomb, Stays}}}, {{{-4, -0.5F}, 3.8F}}, {3, 25}},
    {{{{Greys, 1}, {Bomb, Stays}}, {{Greys, 2}, {Colours, 3}, {Bomb, Stays}}},
     {{{-5.3F, 0.5F}, 3}, {{5, -1.5F}, 3}},
     {4, 0}},
};

// Harder plans for the challenges.

const std::vector<QueuePlan> HardBalloonFlasks{
    {{{Greys, 2}, {BigColour, 1}, {BigGrey, 3}, {Bomb, Stays}}, {4, 0}},
};

const std::vector<ChurnPlan> HardChurns{
    {{{{Colours, 2}, {Bomb, Stays}}, {{Greys, 1}}}, {{{0, 1}, 4}}, {3, 16}},
    {{{{Greys, 2}, {Colours, 3}}, {{Greys, 1}, {Bomb, Stays}}}, {{{-5, 1}, 3}, {{5, 1}, 3}}, {4, 0}},
    {{{{Greys, 1}, {Colours, 2}, {Bomb, Stays}}}, {{{2, 2}, 4}}, {3, 20}},
};

const Family balloons = FamilyOf<BalloonFlasks, DrawBalloons>("Balloons");
const Family quarry = FamilyOf<Quarries, DrawQuarry>("Quarry");
const Family waterwheel = FamilyOf<Waterwheels, DrawWaterwheel>("Waterwheel");
const Family churn = FamilyOf<Churns, DrawChurn>("Churn");

const Family hardBalloons = FamilyOf<HardBalloonFlasks, DrawBalloons, BalloonFlasks>("HardBalloons");
const Family hardChurn = FamilyOf<HardChurns, DrawChurn, Churns>("HardChurn");

} // namespace

} // namespace Tolvane::Workshop::Tubes
