// Asking which screens and popups are open, and closing them.
#include "ui/modals/ModalService.h"

namespace Tolvane {

// Finds and closes modals through one group of entities that have a modal category and are not
// flagged destroyed. Closing only sets that flag, and the entity then leaves the group.
ModalService::ModalService(Contexts& contexts)
    : _modalGroup(contexts.game.GetGroup(
          GameMatcher::AllOf(GameMatcher::ModalCategory()).NoneOf(GameMatcher::Destroyed()))) {}

void ModalService::CloseAllModals(ModalCategory category) {
    // Flagging changes the group, so the loop walks the buffer instead.
    for (const GameEntity entity : _modalGroup.GetEntities(_modalGroupBuffer)) {
        if (entity.modalCategory().Value == category) {
            entity.isDestroyed(true);
        }
    }
}

GameEntity ModalService::Find(std::optional<ModalCategory> category, bool (*isWanted)(IView*)) const {
    for (const GameEntity entity : _modalGroup) {
        const bool isInCategory = !category || entity.modalCategory().Value == category;
        if (isInCategory && entity.hasView() && isWanted(entity.view().Value.Get())) {
            return entity;
        }
    }
    // Also the result while the modal's view is not yet linked.
    return {};
}

} // namespace Tolvane
