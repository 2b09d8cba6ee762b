// The parameters of an analytics event.
#pragma once

#include "platform/EventLog.h"

#include <string>
#include <vector>

namespace platform {

struct EventParameter {
    std::string Name;
    EventValue Value;
};

/// In the order in which the game gave them.
using EventParameters = std::vector<EventParameter>;

/// The form that the stand-ins record. Of two parameters with one name, the later counts.
EventParams ByName(const EventParameters& parameters);

} // namespace platform
