// Tubes of chambers and the bowl below them, from which the families with bombs and obstacles are built.
#pragma once

#include "levels/kit/Family.h"

namespace Tolvane::Workshop::Tubes {

/// What lies in a chamber. The big balls need a spike.
enum Load { Colours, Greys, Bomb, BigColour, BigGrey };

/// A chamber, and the step at which the pin below it is pulled.
struct Cell {
    Load Holds = Colours;
    int Step = Stays;
};

/// The chambers of one tube, from its mouth inwards.
using Cells = std::vector<Cell>;
/// One upright tube in the middle, or a left and a right one.
using Silos = std::vector<Cells>;

/// The side on which a tube's rings lie, looking in from its mouth.
enum class Rings { OnLeft, OnRight, Alternating };

struct Tube {
    /// The middle of the open end.
    Vec2 Mouth{0};
    /// From the mouth towards the closed end, in degrees.
    float Axis = Up;
    float Width = 0;
    Rings Side = Rings::Alternating;
    /// How much longer than its loads the tube is at its closed end.
    float EndRoom = 0;
};

/// The pin just above the neck, which is pulled last so that everything mixes on it.
struct Gate {
    int Step = Stays;
    /// The grey balls that lie on it from the start.
    int GreyBalls = 0;
};

/// Wide enough for the pieces of a big ball.
constexpr float NeckHalfWidth = 3.8F;
constexpr float BigRadius = 2.6F;

/// Puts a load at a point; `width` is that of the chamber, and decides the number of balls.
void Put(Blueprint& level, Load load, Vec2 place, float width);

/// Draws a tube's pins and loads. Returns its outline, which like all here runs counter-clockwise.
Path DrawTube(Blueprint& level, const Tube& tube, const Cells& cells);

/// Draws silos whose mouths are at the height `base`, and returns their outline.
Path DrawSilos(Blueprint& level, const Silos& silos, float base);
float HalfWidth(const Silos& silos);
/// Where the middle of a silo lies.
float MiddleOf(const Silos& silos, std::size_t index);

/// The right side of a funnel, from the lower end of its neck at y = 0 to its widest point.
Path RightFunnel(float halfWidth);
/// The left side, from its widest point down.
Path LeftFunnel(float halfWidth);

/// Closes the funnel, once its walls are drawn, and puts the cup below it.
void DrawGate(Blueprint& level, Gate gate, float heading);

/// Draws the plan of a variant. Every other one is flipped, so that a family does not always lean one way.
template <const auto& Plans, auto Draw>
Family FamilyOf(const std::string& name) {
    return {name, static_cast<int>(Plans.size()), [](Blueprint& level, Random&, int variant) {
                Draw(level, Plans[variant]);
                if (variant % 2 == 1) {
                    level.Flip();
                }
            }};
}

} // namespace Tolvane::Workshop::Tubes
