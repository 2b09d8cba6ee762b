// The parameters of an analytics event.
#include "platform/sdk/EventParameters.h"

namespace platform {

EventParams ByName(const EventParameters& parameters) {
    EventParams byName;
    for (const auto& [name, value] : parameters) {
        byName.insert_or_assign(name, value);
    }
    return byName;
}

} // namespace platform
