// The puzzle as a game module.
#pragma once

#include "app/switcher/IGame.h"

namespace Tolvane::Brevanor {

class Brevanor final : public IGame, public ILevelBasedGame {
public:
    std::string Name() const override { return "Brevanor"; }
    std::shared_ptr<Feature> ViewBarrierSystems() override;
    std::shared_ptr<Feature> AfterEventsBarrierSystems() override { return nullptr; }
    void Reset() override { _viewBarrierSystems.reset(); }

    /// The same provider serves every activation.
    std::shared_ptr<ILevelProvider> LevelProvider() override;

private:
    std::shared_ptr<ILevelProvider> _levelProvider;
    std::shared_ptr<Feature> _viewBarrierSystems;
};

} // namespace Tolvane::Brevanor
