// The contract of a game module, and the list of the modules in this build.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Tolvane {

class Feature;
class ILevelProvider;

/// A set of features that plugs into the app's frame. One module is active at a time.
class IGame {
public:
    virtual ~IGame() = default;

    /// Keys the module's App entity, tags the entities it creates and begins its stored keys.
    virtual std::string Name() const = 0;

    // The features that run before and after the events of a frame. Each is null if the module has none, and
    // otherwise the same object until Reset.
    virtual std::shared_ptr<Feature> ViewBarrierSystems() = 0;
    virtual std::shared_ptr<Feature> AfterEventsBarrierSystems() = 0;

    /// Ends a tear-down. The next activation must get fresh features.
    virtual void Reset() = 0;
};

/// Implemented beside IGame by a module that has levels.
class ILevelBasedGame {
public:
    virtual ~ILevelBasedGame() = default;

    virtual std::shared_ptr<ILevelProvider> LevelProvider() = 0;
};

/// A new instance of every game module.
std::vector<std::shared_ptr<IGame>> CreateGameModules();

} // namespace Tolvane
