// Tubes of chambers and the bowl below them, from which the families with bombs and obstacles are built.
#include "levels/families/Tubes.h"

#include <array>

namespace Tolvane::Workshop::Tubes {

namespace {

constexpr float ColoursPerWidth = 3;
constexpr float GreysPerWidth = 2.4F;
/// Keeps the first pin clear of the rounded corners at the mouth.
constexpr float MouthLength = 2.5F;

constexpr float SingleSiloWidth = 13;
constexpr float TwinSiloWidth = 9;
constexpr float TwinSiloGap = 3.5F;

constexpr float NeckLength = 3;
constexpr float FunnelSlope = 0.75F;
constexpr float GateHeight = 4.6F;

Proportions& Sizes() {
    static Proportions sizes;
    return sizes;
}

bool IsBig(Load load) {
    return load == BigColour || load == BigGrey;
}

float LengthFor(Load load) {
    if (load == Bomb) {
        return 5.6F * Sizes().Length;
    }
    return (IsBig(load) ? 7.2F : 6.8F) * Sizes().Length;
}

float SingleWidth() {
    return SingleSiloWidth * Sizes().Width;
}

float TwinWidth() {
    return TwinSiloWidth * Sizes().Width;
}

/// From the line of a pin to the middle of what rests on it.
float LiftFor(Load load) {
    return LineRadius + (IsBig(load) ? BigRadius : BombRadius) + 0.05F;
}

} // namespace

Proportions ProportionsOf(int plan) {
    // Counts of three, five and four, which share no factor: fifteen plans in a row differ in width or mouth,
    // and those that leave the width alone differ in their mouths or lengths.
    constexpr std::array Widths{1.0F, 0.8F, 1.2F};
    constexpr std::array Mouths{0.0F, 3.0F, 1.5F, 4.5F, 6.0F};
    constexpr std::array Lengths{1.0F, 1.25F, 1.1F, 1.35F};
    const auto pick = [plan](const auto& choices) { return choices.at(plan % choices.size()); };
    return {pick(Widths), pick(Lengths), pick(Mouths)};
}

const Proportions& Drawn() {
    return Sizes();
}

SizedLike::SizedLike(Proportions proportions) : _before(Sizes()) {
    Sizes() = proportions;
}

SizedLike::~SizedLike() {
    Sizes() = _before;
}

void Put(Blueprint& level, Load load, Vec2 place, float width) {
    // Off centre, so that nothing balances on a spike or on another bomb.
    const Vec2 askew = place + Vec2(0.3F, 0);
    switch (load) {
    case Colours:
        return level.Fill(Coloured, place, static_cast<int>(ColoursPerWidth * width));
    case Greys:
        return level.Fill(Grey, place, static_cast<int>(GreysPerWidth * width));
    case Bomb:
        return level.Bomb(askew);
    case BigColour:
    case BigGrey:
        return level.Ball(load == BigColour ? Coloured : Grey, place, BigRadius);
    }
}

Path DrawTube(Blueprint& level, const Tube& tube, const Cells& cells) {
    const Vec2 along = Heading(tube.Axis);
    const Vec2 toRight = tube.Width / 2 * Heading(tube.Axis - 90);
    Vec2 toRing = tube.Side == Rings::OnLeft ? -toRight : toRight;
    Vec2 floor = tube.Mouth + (MouthLength + Sizes().Mouth) * along;
    for (const Cell& cell : cells) {
        level.Pin(cell.Step, floor - toRing, floor + toRing);
        Put(level, cell.Holds, floor + (LiftFor(cell.Holds) + 0.2F) * along, tube.Width);
        floor += LengthFor(cell.Holds) * along;
        if (tube.Side == Rings::Alternating) {
            toRing = -toRing;
        }
    }
    floor += tube.EndRoom * along;
    return {tube.Mouth + toRight, floor + toRight, floor - toRight, tube.Mouth - toRight};
}

Path DrawSilos(Blueprint& level, const Silos& silos, float base) {
    if (silos.size() == 1) {
        return DrawTube(level, {{0, base}, Up, SingleWidth(), Rings::Alternating}, silos[0]);
    }
    return Joined({DrawTube(level, {{MiddleOf(silos, 1), base}, Up, TwinWidth(), Rings::OnRight}, silos[1]),
                   DrawTube(level, {{MiddleOf(silos, 0), base}, Up, TwinWidth(), Rings::OnLeft}, silos[0])});
}

float HalfWidth(const Silos& silos) {
    return silos.size() == 1 ? SingleWidth() / 2 : TwinSiloGap / 2 + TwinWidth();
}

float MiddleOf(const Silos& silos, std::size_t index) {
    const float offset = (TwinSiloGap + TwinWidth()) / 2;
    if (silos.size() == 1) {
        return 0;
    }
    return index == 0 ? -offset : offset;
}

Path RightFunnel(float halfWidth) {
    return {{NeckHalfWidth, 0},
            {NeckHalfWidth, NeckLength},
            {halfWidth, NeckLength + FunnelSlope * (halfWidth - NeckHalfWidth)}};
}

Path LeftFunnel(float halfWidth) {
    return Reversed(Mirrored(RightFunnel(halfWidth)));
}

void DrawGate(Blueprint& level, Gate gate, float heading) {
    level.PinAcross(gate.Step, {0, GateHeight}, heading);
    level.Fill(Grey, {0, GateHeight + 1.1F}, gate.GreyBalls);
    level.CupBelow({0, 0});
}

} // namespace Tolvane::Workshop::Tubes
