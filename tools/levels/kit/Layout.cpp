// Measures a finished drawing and finds its flaws.
#include "levels/kit/Layout.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace Tolvane::Workshop {

namespace {

constexpr std::size_t MostBalls = 300;
constexpr float RingOffset = 1.2F;
constexpr float RingRadius = 1.3F;
constexpr float TouchRadius = 3;
/// An overlap that the first physics step undoes without a jolt.
constexpr float Slack = 0.1F;

using Flaws = std::vector<std::string>;

std::string Place(Vec2 point) {
    return fmt::format("({:.1f}, {:.1f})", point.x, point.y);
}

void CheckBodies(const Layout& layout, Flaws& flaws) {
    // Bombs and balls are copied into one list of plain discs, so that one pass also finds a ball
    // that overlaps a bomb.
    std::vector<Disc> bodies = layout.Bombs;
    bodies.insert(bodies.end(), layout.Balls.begin(), layout.Balls.end());
    for (auto body = bodies.begin(); body != bodies.end(); ++body) {
        // Tried only on the bodies before this one, so that no body meets itself and no pair is
        // reported twice. Two balls of radius 0.55 overlap when their centres are less than 1.0
        // apart.
        const auto overlaps = [&](const Disc& other) {
            return glm::distance(body->Centre, other.Centre) < body->Radius + other.Radius - Slack;
        };
        // RoomAt has already taken off half the line's thickness, so a ball of radius 0.55 needs
        // 0.45 of room, which is 0.95 from the middle of a wall.
        if (layout.RoomAt(body->Centre) < body->Radius - Slack) {
            flaws.push_back(
                fmt::format("the ball or bomb at {} overlaps a wall or a pin", Place(body->Centre)));
        } else if (std::any_of(bodies.begin(), body, overlaps)) {
            flaws.push_back(fmt::format("the ball or bomb at {} overlaps another", Place(body->Centre)));
        }
    }
}

void CheckPins(const Layout& layout, Flaws& flaws) {
    int id = 0;
    for (const PinLayout& pin : layout.Pins) {
        const Vec2 ring = pin.Ring();
        const auto isInReach = [&](const PinLayout& other) {
            // The pin itself is left out by address, since its own ring would always be in reach.
            return &other != &pin && Distance(ring, other.Tip, other.Ring()) < TouchRadius;
        };
        const auto isCovering = [&](const Path& wall) {
            return Distance(ring, wall) < RingRadius + LineRadius;
        };
        // The id also counts pins that stay, so the solution must come first and without gaps:
        // steps 1, 2, 0 pass, while 1, 0, 2 fails at pin 3.
        if (++id != pin.Step && pin.Step != 0) {
            flaws.push_back(fmt::format("pin {} is numbered as step {}", id, pin.Step));
        }
        if (std::ranges::any_of(layout.Pins, isInReach)) {
            flaws.push_back(fmt::format("a tap on the ring at {} could mean another pin", Place(ring)));
        }
        if (std::ranges::any_of(layout.Walls, isCovering)) {
            flaws.push_back(fmt::format("the ring at {} overlaps a wall", Place(ring)));
        }
    }
}

} // namespace

Vec2 PinLayout::Ring() const {
    // The tip and head must differ, or there is no direction to place the ring along.
    return Head + RingOffset * Direction();
}

float Layout::RoomAt(Vec2 point) const {
    // Stays infinite without walls and pins, so that anything fits into an empty layout.
    float nearest = std::numeric_limits<float>::infinity();
    for (const Path& wall : Walls) {
        nearest = std::min(nearest, Distance(point, wall));
    }
    for (const PinLayout& pin : Pins) {
        nearest = std::min(nearest, Distance(point, pin.Tip, pin.Head));
    }
    // Distances are measured to the middle of a line, so the result is negative for a point inside
    // a wall or pin.
    return nearest - LineRadius;
}

Flaws FindFlaws(const Layout& layout) {
    Flaws flaws;
    if (layout.Balls.size() > MostBalls) {
        flaws.push_back(fmt::format("{} balls are more than {}", layout.Balls.size(), MostBalls));
    }
    // Also true when there are no balls at all.
    if (std::ranges::none_of(layout.Balls, &BallLayout::IsColoured)) {
        flaws.emplace_back("no ball is coloured");
    }
    // Looking at the first pin is enough, because the pins of the solution come before the others.
    if (layout.Pins.empty() || layout.Pins.front().Step == 0) {
        flaws.emplace_back("there is no pin to pull");
    }
    CheckBodies(layout, flaws);
    CheckPins(layout, flaws);
    return flaws;
}

} // namespace Tolvane::Workshop
