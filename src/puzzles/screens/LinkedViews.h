// The views that a puzzle screen makes for its packs or puzzles, and takes away with it.
#pragma once

#include "app/assets/Assets.h"
#include "engine/scene/GameObject.h"
#include "ui/views/UnityView.h"

#include <vector>

namespace Tolvane {

template <class View>
class LinkedViews {
public:
    /// Makes the template's view under `parent` and links it to the entity.
    View& Add(Contexts& contexts, std::string_view asset, engine::Transform& parent, GameEntity entity) {
        View& view = Assets::Instantiate<View>(true, asset, &parent);
        view.Link(contexts, entity);
        _views.emplace_back(&view);
        return view;
    }

    void Clear() {
        for (const engine::Ref<View>& view : _views) {
            if (view) {
                view->Unlink();
                view->gameObject().Destroy();
            }
        }
        _views.clear();
    }

    const std::vector<engine::Ref<View>>& All() const { return _views; }

private:
    std::vector<engine::Ref<View>> _views;
};

} // namespace Tolvane
