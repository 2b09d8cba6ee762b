// Draws pins in the order in which they are to be pulled.
#include "levels/kit/Solution.h"

#include <cmath>

namespace Tolvane::Workshop {

// Numbers pins from 1 in the order of the calls, so they must be drawn in the order of pulling.
// The shelves draw their pin first and then pour the load above its middle or the given point.
void Solution::Pin(Vec2 tip, Vec2 exit) {
    _level.Pin(++_step, tip, exit);
}

void Solution::Shelf(Vec2 tip, Vec2 exit, Load load) {
    Pin(tip, exit);
    PourOnto((tip + exit) / 2.0F, glm::normalize(exit - tip), load);
}

void Solution::ShelfAcross(Vec2 through, float heading, Load load) {
    _level.PinAcross(++_step, through, heading);
    PourOnto(through, Heading(heading), load);
}

void Solution::Stack(Vec2 lowest, float pitch, float heading, const Loads& loads) {
    auto storey = static_cast<float>(loads.size());
    for (const Load& load : loads) {
        // Three loads with a pitch of 2 land 4, 2 and 0 above `lowest`.
        ShelfAcross(lowest + Vec2(0, --storey * pitch), heading, load);
    }
}

void Solution::PourOnto(Vec2 point, Vec2 direction, Load load) {
    constexpr float Clearance = LineRadius + BallRadius + 0.05F;
    // The clearance is square to the pin, so a slope needs more height: twice as much at 60
    // degrees. An upright pin would divide by zero.
    _level.Fill(load.Kind, point + Vec2(0, Clearance / std::abs(direction.x)), load.Count);
}

} // namespace Tolvane::Workshop
