// The settings of the idle world that the puzzle reads.
#pragma once

namespace Tolvane {

class IIdleConfig {
public:
    virtual ~IIdleConfig() = default;

    /// Wall skins come from the idle world's chests, and show only when there are any.
    virtual bool UseChestSystem() const = 0;
};

} // namespace Tolvane
