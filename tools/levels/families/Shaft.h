// A shaft of rooms, one below the other, down which a long level's camera follows the balls.
#pragma once

#include "levels/kit/Blueprint.h"

#include <utility>

namespace Tolvane::Workshop {

/// Builds a shaft from the top. Every room begins and ends in a neck, and is drawn with its top at y = 0.
/// Successive rooms face opposite ways.
class Shaft {
public:
    /// Starts with a tank of coloured balls, whose right side is given from the top.
    Shaft(Blueprint& level, const Path& tank, int count) : _level(level) {
        _level.Fill(Coloured, {0, -9}, count);
        _held = {{-9, -12}, {9, -12}};
        Room(Joined({tank, {{9, -10}, {9, -13}}}), 18);
    }

    /// Grey balls wait on the floor of a round flask.
    Shaft& Flask(int greys) {
        Catch({9.2F, -16});
        _level.Fill(Grey, At({0, -13}), greys);
        return Room(Arc({0, -11}, 10.5F, 60, -60), 23);
    }

    /// Grey balls wait on the floor of a diamond.
    Shaft& Diamond(int greys) {
        Catch({8.6F, -17});
        _level.Fill(Grey, At({0, -14}), greys);
        return Room({{12.5F, -12}}, 23.5F);
    }

    /// Grey balls wait on two shelves, and the lower must not be opened first.
    Shaft& Shelves(int greys) {
        for (const float height : {-10.0F, -18.0F}) {
            Catch({10, height});
            _level.Fill(Grey, At({0, height + 3}), greys);
        }
        return Room({{10, -3}, {10, -19.5F}}, 24.5F);
    }

    /// Of two pockets, one holds grey balls that must be let out, and the other a bomb that must not.
    Shaft& Pockets(int greys) {
        _level.WallPair({At({NeckWidth, -0.5F}), At({NeckWidth, -10})});
        _level.Fill(Grey, At({8, -7}), greys);
        _level.Bomb(At({-7.7F, -7.45F}));
        _level.Pin(Stays, At({-NeckWidth, -9.5F}), At({-12, -9.5F}));
        Catch({8.8F, -21});
        _level.Pin(++_step, At({NeckWidth, -9.5F}), At({12, -9.5F}));
        return Room({{NeckWidth, -1.5F}, {12, -2.5F}, {12, -18}}, 26);
    }

    /// One bomb has to be dropped on another before the balls come. The blast is out of their reach.
    Shaft& Duel() {
        _level.Bomb(At({0, -10.45F}));
        _level.Bomb(At({0.4F, -18.45F}));
        _level.Pin(++_step, At({9, -12.5F}), At({-9, -12.5F}));
        Catch({9, -20.5F});
        return Room({{9, -6}, {9, -22}}, 26.5F);
    }

    /// A bomb has to be rolled out through a door, and the ramp removed, before the balls come.
    Shaft& Door() {
        _level.Bomb(At({-2, -4.95F}));
        _level.Pin(++_step, At({-8, -7}), At({8, -7}));
        _level.Pin(++_step, At({8.6F, -17.4F}), At({-8, -12.2F}));
        Extend({{8, -3}, {8, -12}}, 1);
        Path& doorSide = _side > 0 ? _right : _left;
        _pieces.push_back(std::exchange(doorSide, {}));
        Extend({{8, -18.2F}, {8, -19}}, 1);
        Extend({{-8, -3}, {-8, -19}}, -1);
        return Room({}, 24);
    }

    /// A big ball has to be dropped on a spike. That stands aside, since it would fling a stream of balls
    /// about. The spike shoves off every ball that touches it, so the wall beside it bulges out below the
    /// pin: a piece that the wall stopped there would be held against it for ever.
    Shaft& Spike() {
        _level.Wall({At({NeckWidth, -0.5F}), At({NeckWidth, -11})});
        _level.Ball(Grey, At({8.2F, -7.15F}), 2.8F);
        _level.Spike(At({8, -16}));
        _level.Pin(++_step, At({NeckWidth, -10.5F}), At({13, -10.5F}));
        Extend({{NeckWidth, -1.5F}, {13, -2.5F}, {13, -12.5F}, {16, -15.5F}, {16, -20}}, 1);
        Extend({{-NeckWidth, -5}, {-9, -11}, {-9, -21}}, -1);
        return Room({}, 27);
    }

    Shaft& Wheel() {
        _level.Spinner(At({1, -9}), 4.2F);
        return Room(Arc({0, -10}, {11, 9.5F}, 60, -58), 21);
    }

    Shaft& Ramps() {
        _level.Wall({At({-9.7F, -6}), At({3, -10.5F})});
        _level.Wall({At({9.7F, -14.5F}), At({-3, -19})});
        return Room({{10, -3}, {10, -23}}, 28);
    }

    /// The stream parts round an island and joins again.
    Shaft& Island() {
        _level.Wall(
            {At({-2.2F, -9}), At({0, -6}), At({4.5F, -12}), At({0, -17}), At({-4.5F, -12}), At({-2.2F, -9})},
            1);
        return Room({{12.5F, -12}}, 23);
    }

    /// The shaft itself swings out and back.
    Shaft& Bend() {
        Extend({{NeckWidth, -1}, {12, -7}, {12, -15}}, 1);
        Extend({{-NeckWidth, -6}, {4, -11}, {-NeckWidth, -16}}, -1);
        return Room({}, 21);
    }

    void End() {
        Release();
        Extend({{3, -1.5F}, {3, -3.5F}}, 1);
        Extend({{-3, -1.5F}, {-3, -3.5F}}, -1);
        _pieces.push_back(_left);
        _pieces.push_back(_right);
        DrawWalls();
        _level.CupBelow(At({0, -3.5F}));
        _level.MakeLong();
    }

private:
    static constexpr float NeckWidth = 3.5F;
    static constexpr float NeckLength = 2;

    Vec2 At(Vec2 point) const { return {point.x * _side, point.y + _top}; }

    /// Continues the wall on the side that the room faces (1) or on the other (-1).
    void Extend(const Path& points, float side) {
        for (const Vec2 point : points) {
            (side * _side > 0 ? _right : _left).push_back(At(point));
        }
    }

    /// Draws both sides of a room and the neck below, and moves on to the next.
    Shaft& Room(const Path& side, float depth) {
        const Path wall = Joined({side, {{NeckWidth, -depth}, {NeckWidth, -depth - NeckLength}}});
        Extend(wall, 1);
        Extend(Mirrored(wall), -1);
        _top -= depth + NeckLength;
        _side = -_side;
        return *this;
    }

    /// The pin on which the balls lie is the next of the solution.
    void Release() { _level.Pin(++_step, _held.front(), _held.back()); }

    /// Lets the balls down onto a new pin across the room.
    void Catch(Vec2 exit) {
        Release();
        _held = {At({-exit.x, exit.y}), At(exit)};
    }

    /// The two pieces that start at the tank are one wall over its top.
    void DrawWalls() {
        Path lid;
        for (const Path& piece : _pieces) {
            if (piece.front().y < 0) {
                _level.Wall(piece);
            } else {
                lid = Joined({Reversed(lid), piece});
            }
        }
        _level.Wall(lid);
    }

    Blueprint& _level;
    Path _left;
    Path _right;
    std::vector<Path> _pieces;
    /// The tip and the exit of the pin that holds the balls.
    Path _held;
    float _top = 0;
    float _side = 1;
    int _step = 0;
};

/// The right sides of the tanks at the top of a shaft.
inline const Path Box{{9, 0}};
inline const Path Gable{{0, 3}, {9, -4}};
inline const Path Dome = Arc({0, -7}, 9, 85, 0);

} // namespace Tolvane::Workshop
