// Asking which screens and popups are open, and closing them.
#pragma once

#include "app/Service.h"
#include "model/Contexts.h"
#include "ui/views/IView.h"

#include <optional>
#include <vector>

namespace Tolvane {

/// A modal counts as open from its creation until it is flagged destroyed. `T` is a view class.
class ModalService : public Service<ModalService> {
public:
    explicit ModalService(Contexts& contexts);

    // Also true for a modal that has no view yet, which the typed lookups below pass over.
    bool HasAnyModalUi() const { return !_modalGroup.empty(); }

    // Classes derived from `T` match too, as the test is a dynamic cast. Without a category both
    // screens and popups are searched; among several matches the first in the group's order is
    // given.
    template <class T>
    GameEntity GetModalEntity(std::optional<ModalCategory> category = {}) const {
        // The lambda captures nothing, so it converts to the plain function pointer that `Find`
        // takes.
        return Find(category, [](IView* view) { return dynamic_cast<T*>(view) != nullptr; });
    }
    template <class T>
    GameEntity GetScreenEntity() const {
        return GetModalEntity<T>(ModalCategory::Screen);
    }
    template <class T>
    GameEntity GetPopupEntity() const {
        return GetModalEntity<T>(ModalCategory::Popup);
    }

    template <class T>
    bool HasModal(std::optional<ModalCategory> category = {}) const {
        return GetModalEntity<T>(category).isEnabled();
    }
    template <class T>
    bool HasScreen() const {
        return HasModal<T>(ModalCategory::Screen);
    }
    template <class T>
    bool HasPopup() const {
        return HasModal<T>(ModalCategory::Popup);
    }

    // Closes one modal at most. With two of `T` open, a second call finds the other, since the
    // first has left the group.
    template <class T>
    void CloseModal() {
        if (const GameEntity entity = GetModalEntity<T>()) {
            entity.isDestroyed(true);
        }
    }
    void CloseAllModals(ModalCategory category);
    void CloseAllScreens() { CloseAllModals(ModalCategory::Screen); }
    void CloseAllPopups() { CloseAllModals(ModalCategory::Popup); }

private:
    GameEntity Find(std::optional<ModalCategory> category, bool (*isWanted)(IView*)) const;

    Group<GameEntity> _modalGroup;
    // Filled by `CloseAllModals` and kept between calls for reuse.
    std::vector<GameEntity> _modalGroupBuffer;
};

} // namespace Tolvane
