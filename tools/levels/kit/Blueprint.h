// The drawing board on which a family lays out one level. docs/content.md has the sizes that work.
#pragma once

#include "engine/core/Random.h"
#include "levels/kit/Layout.h"

namespace Tolvane::Workshop {

using engine::Random;

enum Paint { Coloured, Grey };

/// The step of a pin that the solution leaves in: a decoy, or one that must stay.
constexpr int Stays = 0;
/// The headings in which a level pin is pulled.
constexpr float Right = 0;
constexpr float Up = 90;
constexpr float Left = 180;

class Blueprint {
public:
    static constexpr float UsualRounding = 2.2F;

    /// A wall through these corners, each of which is rounded.
    void Wall(const Path& corners, float rounding = UsualRounding);
    /// A wall and its mirror image in x = 0.
    void WallPair(const Path& corners, float rounding = UsualRounding);
    /// One symmetrical wall that is closed at the top, given by its right side from the neck upwards.
    void Vessel(const Path& rightSide, float rounding = UsualRounding);

    /// A pin from its tip to the point where it leaves through a wall; it sticks out beyond that by itself.
    /// `step` is its place in the solution, from 1, or Stays.
    void Pin(int step, Vec2 tip, Vec2 exit);
    /// A pin through a point, pulled towards a heading in degrees, that spans the walls drawn so far.
    void PinAcross(int step, Vec2 through, float heading);

    /// Pours balls into the chamber round a point, which fills from the bottom. Walls and pins may come
    /// later.
    void Fill(Paint paint, Vec2 inside, int count);
    /// One ball; a spike pops those of a radius above 2.5.
    void Ball(Paint paint, Vec2 centre, float radius = BallRadius);
    void Bomb(Vec2 centre);
    void Spinner(Vec2 centre, float radius);
    void Spike(Vec2 centre);

    /// Puts the cup under the middle of a neck's lower end.
    void CupBelow(Vec2 neckEnd);
    /// Has the camera follow the balls down.
    void MakeLong() { _layout.IsLong = true; }
    /// Swaps left and right in the finished level.
    void Flip() { _isFlipped = !_isFlipped; }

    /// Pours and paints the balls and numbers the pins. Throws if a chamber leaks or is too small.
    Layout Finish(Random& random) const;

private:
    struct Filling {
        Paint Kind = Coloured;
        Vec2 Inside{0};
        int Count = 0;
    };

    Layout _layout;
    std::vector<Filling> _fillings;
    bool _hasCup = false;
    bool _isFlipped = false;
};

} // namespace Tolvane::Workshop
