// Gives an entity that names a template its view.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

class AddViewFromResourcesSystem : public ReactiveSystem<GameEntity> {
public:
    explicit AddViewFromResourcesSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::Asset().Added()) {}

private:
    bool Filter(GameEntity entity) const override { return entity.hasAsset() && !entity.hasView(); }
    void Execute(const Entities& entities) override;

    /// Empty, or why the entity got no view.
    std::string AddView(GameEntity entity);
    /// For a template that is missing, broken or has no view.
    void GoWithoutView(GameEntity entity, const std::string& failure);
    engine::Ref<IView> GetViewFromObjectPool(const std::string& assetName, const engine::Ref<IView>& parent);

    /// Where a pool puts a view that it has to make: under the parent of the request being served.
    engine::Ref<IView> _requestParent;
};

} // namespace Tolvane
