// The root feature, which fixes the order of everything that happens in a frame.
#pragma once

#include "model/Systems.h"

#include <thread>

namespace Tolvane {

/// Services, then the active game's logic, then views and their events, then clean-up. The game's features
/// enter at the two barriers when it is activated.
class AppSystems : public Feature {
public:
    AppSystems(Contexts& contexts, std::thread::id mainThread);

private:
    void AddServices(Contexts& contexts, std::thread::id mainThread);
    void AddViews(Contexts& contexts);
    void AddEvents(Contexts& contexts);
    void AddCleanup(Contexts& contexts);
    std::shared_ptr<Feature> AddBarrier(std::string_view name);
};

} // namespace Tolvane
