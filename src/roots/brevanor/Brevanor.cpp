/*
 * Builds the game's feature tree and its level provider when they are first asked for, and hands
 * out the same objects after that. `Reset` drops only the tree, so the next activation starts with
 * fresh systems but the same provider.
 */
#include "roots/brevanor/Brevanor.h"

#include "roots/brevanor/CustomLevelProvider.h"
#include "roots/brevanor/GameFeatures.h"

namespace Tolvane::Brevanor {

std::shared_ptr<Feature> Brevanor::ViewBarrierSystems() {
    if (!_viewBarrierSystems) {
        auto features = std::make_shared<GameFeatures>(Contexts::sharedInstance());
        if (_addDeveloperFeatures) {
            _addDeveloperFeatures(*features, Contexts::sharedInstance());
        }
        _viewBarrierSystems = features;
    }
    return _viewBarrierSystems;
}

std::shared_ptr<ILevelProvider> Brevanor::LevelProvider() {
    if (!_levelProvider) {
        _levelProvider = std::make_shared<CustomLevelProvider>(Contexts::sharedInstance());
    }
    return _levelProvider;
}

} // namespace Tolvane::Brevanor
