// A finished drawing of a level: what is checked, and written to a level file.
#pragma once

#include "levels/kit/Path.h"

#include <string>
#include <vector>

namespace Tolvane::Workshop {

constexpr float BallRadius = 0.55F;
constexpr float BombRadius = 1.5F;
/// Half the thickness of a wall or a pin.
constexpr float LineRadius = 0.5F;

struct PinLayout {
    Vec2 Tip{0};
    /// The end that carries the ring.
    Vec2 Head{0};
    /// Its place in the solution, from 1; 0 for a pin that the solution leaves in.
    int Step = 0;

    Vec2 Direction() const { return glm::normalize(Head - Tip); }
    Vec2 Ring() const;
};

struct Disc {
    Vec2 Centre{0};
    float Radius = 0;
};

struct BallLayout : Disc {
    bool IsColoured = false;
    engine::Vec3 Colour{0};
};

struct Layout {
    std::vector<Path> Walls;
    /// In the order of their ids: the solution, and then the others.
    std::vector<PinLayout> Pins;
    std::vector<BallLayout> Balls;
    std::vector<Disc> Bombs;
    std::vector<Disc> Spinners;
    std::vector<Vec2> Spikes;
    /// The centre of the cup's mouth.
    Vec2 Cup{0};
    bool IsLong = false;

    /// The free distance from a point to the nearest wall or pin.
    float RoomAt(Vec2 point) const;
};

/// What is wrong with a level that shows without playing it, a sentence each.
std::vector<std::string> FindFlaws(const Layout& layout);

/// The text of its level file.
std::string ToJson(const Layout& layout);

} // namespace Tolvane::Workshop
