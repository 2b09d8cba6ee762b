// The three things that a level must stand. Each plays the real game, and throws what went wrong.
#pragma once

#include "levels/proof/Selection.h"

namespace Tolvane::Workshop {

/// The level is well formed, and left alone it is neither won nor failed.
void LeaveAlone(const Drive::DriverOptions& game, const NamedLevel& level);

/// The seed, frame rate and screen of the run with that number, from 0.
Drive::DriverOptions VaryForRun(Drive::DriverOptions game, int run);

/// Everything is in view and within reach, and the hints win. The seed decides the waits between pulls and
/// whether pins are tapped or dragged.
void FollowHints(const Drive::DriverOptions& game, const NamedLevel& level);

struct OrderCount {
    int Won = 0;
    int Tried = 0;
};

/// Pulls all the pins in `samples` different orders, or in every order if there are no more. While none has
/// lost, it tries some more.
OrderCount SampleOrders(const Drive::DriverOptions& game, const NamedLevel& level, int samples);

} // namespace Tolvane::Workshop
