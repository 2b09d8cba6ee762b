// Recording what a stand-in was handed.
#include "platform/sdk/StandIn.h"

namespace platform {

// An event fills Params, while RecordProperty fills PropertyValue, so the two kinds of entry can
// be told apart in the same log.
void StandIn::Record(std::string event, EventParams params) const {
    Platform::Events().Add({.Service = _service, .Name = std::move(event), .Params = std::move(params)});
}

void StandIn::RecordProperty(std::string name, std::string value) const {
    Platform::Events().Add({.Service = _service, .Name = std::move(name), .PropertyValue = std::move(value)});
}

// IsCleared is what marks the entry as a clearing; RecordProperty leaves that field at its
// default.
void StandIn::RecordClearedProperty(std::string name) const {
    Platform::Events().Add(
        {.Service = _service, .Name = std::move(name), .PropertyValue = "", .IsCleared = true});
}

} // namespace platform
