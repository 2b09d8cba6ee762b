// The puzzle as a game module.
#pragma once

#include "app/games/IGame.h"

#include <functional>

namespace Tolvane {
class Contexts;
}

namespace Tolvane::Brevanor {

class Brevanor final : public IGame, public ILevelBasedGame {
public:
    /// Adds features that the game itself does not register, after all of its own.
    using AddFeatures = std::function<void(Feature& features, Contexts& contexts)>;

    Brevanor() = default;
    explicit Brevanor(AddFeatures addDeveloperFeatures)
        : _addDeveloperFeatures(std::move(addDeveloperFeatures)) {}

    std::string Name() const override { return "Brevanor"; }
    std::shared_ptr<Feature> ViewBarrierSystems() override;
    std::shared_ptr<Feature> AfterEventsBarrierSystems() override { return nullptr; }
    void Reset() override { _viewBarrierSystems.reset(); }

    /// The same provider serves every activation.
    std::shared_ptr<ILevelProvider> LevelProvider() override;

private:
    AddFeatures _addDeveloperFeatures;
    std::shared_ptr<ILevelProvider> _levelProvider;
    std::shared_ptr<Feature> _viewBarrierSystems;
};

} // namespace Tolvane::Brevanor
