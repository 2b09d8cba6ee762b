// The three things that a level must stand. Each plays the real game, and throws what went wrong.
#pragma once

#include "levels/proof/Habits.h"
#include "levels/proof/Selection.h"

#include <array>
#include <optional>
#include <string>

namespace Tolvane::Workshop {

/// The level is well formed, and left alone it is neither won nor failed.
void LeaveAlone(const Drive::DriverOptions& game, const NamedLevel& level);

/// When a player pulls the next pin of the hints, which must win at every tempo: balls that land a moment
/// later land elsewhere, and pins pulled while balls are awake shove them otherwise than sleeping ones.
enum class Tempo {
    /// The moment that a finger can reach the pin and what the last pull let go lies still: the first pin
    /// before the balls of the start have landed, the others while the balls are still awake.
    Hurried,
    /// Once the balls and a long level's camera are still, and after a moment's thought, which the seed
    /// draws.
    Thoughtful,
    /// Long after everything has come to rest and fallen asleep.
    Idle,
};

inline constexpr std::array EveryTempo{Tempo::Hurried, Tempo::Thoughtful, Tempo::Idle};

/// How a report names the tempo.
std::string_view NameOf(Tempo tempo);

/// The seed, frame rate and screen of the run with that number, from 0.
Drive::DriverOptions VaryForRun(Drive::DriverOptions game, int run);

/// The tempo of the run with that number: every tempo in every three runs, at each frame rate in turn. A
/// challenge against the clock is never played idly.
Tempo TempoOfRun(const NamedLevel& level, int run);

struct FollowedHints {
    /// Of a challenge's limit: moves, or seconds on the challenge's clock. A normal level gives 0.
    float UsedOfLimit = 0;
    /// Where the balls did not come to rest after a pull, though the hints went on to win.
    std::optional<std::string> Restless;
};

/// Everything is in view and within reach, and the hints win at that tempo. The seed decides the moments of
/// thought and whether pins are tapped or dragged. A challenge is played against its limit, by a player in
/// a hurry.
FollowedHints FollowHints(const Drive::DriverOptions& game, const NamedLevel& level, Tempo tempo);

/// The window shapes from the tallest to the widest, 9:21 to 3:4, in pixels.
inline constexpr std::array<glm::ivec2, 6> WindowShapes{
    {{540, 1260}, {540, 1170}, {540, 1080}, {540, 960}, {600, 900}, {768, 1024}}};

/// At a window of that size, the cup and every pin's ring are in view. In a long level the hints are followed
/// at that tempo and the camera watched at every frame.
void CheckFraming(Drive::DriverOptions game, const NamedLevel& level, glm::ivec2 screen, Tempo tempo);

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
