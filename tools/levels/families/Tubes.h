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

/// How the tubes of the variant being drawn are sized against the usual. Plans whose chambers hold loads of
/// the same sizes would otherwise make the same arena, walls and pins, with only the balls changed.
struct Proportions {
    float Width = 1;
    float Length = 1;
    /// How much longer the mouth of a tube is, before its first pin.
    float Mouth = 0;
};

/// The proportions of the nth plan of an idea; no two of the first fifteen are alike.
Proportions ProportionsOf(int plan);
/// Those of the tubes being drawn.
const Proportions& Drawn();

/// Sizes the tubes drawn while it lives.
class SizedLike {
public:
    explicit SizedLike(Proportions proportions);
    ~SizedLike();
    SizedLike(const SizedLike&) = delete;
    SizedLike& operator=(const SizedLike&) = delete;

private:
    Proportions _before;
};

/// What comes before the plans of a family that draws an idea first.
inline const std::vector<int> NoPlans;

/// Draws the plan of a variant to proportions of its own; a family of harder plans for an idea counts on
/// after the `Earlier` plans of the normal family, so that neither repeats the other. Every other variant is
/// flipped, so that a family does not always lean one way.
template <const auto& Plans, auto Draw, const auto& Earlier = NoPlans>
Family FamilyOf(const std::string& name) {
    return {name, static_cast<int>(Plans.size()), [](Blueprint& level, Random&, int variant) {
                const SizedLike sizes(ProportionsOf(static_cast<int>(Earlier.size()) + variant));
                Draw(level, Plans[variant]);
                if (variant % 2 == 1) {
                    level.Flip();
                }
            }};
}

} // namespace Tolvane::Workshop::Tubes
