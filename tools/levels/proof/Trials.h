// The three things that a level must stand. Each plays the real game, and throws what went wrong.
#pragma once

#include "levels/proof/Habits.h"
#include "levels/proof/Selection.h"

#include <array>

namespace Tolvane::Workshop {

/// The level is well formed, and left alone it is neither won nor failed.
void LeaveAlone(const Drive::DriverOptions& game, const NamedLevel& level);

/// The seed, frame rate and screen of the run with that number, from 0.
Drive::DriverOptions VaryForRun(Drive::DriverOptions game, int run);

/// Everything is in view and within reach, and the hints win. The seed decides the waits between pulls and
/// whether pins are tapped or dragged. A challenge is played against its limit, by a player in a hurry;
/// returns what the hints used of it: moves, or seconds on the challenge's clock. A normal level gives 0.
float FollowHints(const Drive::DriverOptions& game, const NamedLevel& level);

/// The window shapes from the tallest to the widest, 9:21 to 3:4, in pixels.
inline constexpr std::array<glm::ivec2, 6> WindowShapes{
    {{540, 1260}, {540, 1170}, {540, 1080}, {540, 960}, {600, 900}, {768, 1024}}};

/// At a window of that size, the cup and every pin's ring are in view. In a long level the hints are followed
/// and the camera watched at every frame.
void CheckFraming(Drive::DriverOptions game, const NamedLevel& level, glm::ivec2 screen);

struct OrderCount {
    int Won = 0;
    int Tried = 0;
};

/// How a level stands up to players who do not think.
struct Difficulty {
    /// Of random orders.
    OrderCount Orders;
    std::vector<Habit> WinningHabits;
};

/// Pulls all the pins in `samples` different orders, or in every order if there are no more; while none has
/// lost, it tries some more. Then it pulls them as each habit would.
Difficulty MeasureDifficulty(const Drive::DriverOptions& game, const NamedLevel& level, int samples);

} // namespace Tolvane::Workshop
