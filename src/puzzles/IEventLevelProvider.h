// The contract of a source of event levels.
#pragma once

namespace Tolvane {

/// Implemented beside ILevelProvider.
class IEventLevelProvider {
public:
    virtual ~IEventLevelProvider() = default;

    virtual void CreateEventLevel(int level) = 0;
};

} // namespace Tolvane
