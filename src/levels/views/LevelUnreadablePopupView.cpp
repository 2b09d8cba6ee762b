// The popup that says that a level's file could not be read.
#include "engine/scene/ComponentRegistry.h"
#include "levels/menu/MainMenu.h"
#include "services/localization/Localization.h"
#include "ui/modals/ModalUiPopup.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"

namespace Tolvane {

/// Names the level, but not its file, which is for the log, and leads back to the main menu, whose play
/// button tries the level again. Nothing of the player's changes: the level keeps its place, and the coins
/// stay as they were.
class LevelUnreadablePopupView final : public ModalUiPopup, public IModalDelegate {
public:
    void Link(Contexts& contexts, GameEntity entity) override {
        ModalUiPopup::Link(contexts, entity);
        const GameContext& game = contexts.game;
        if (game.hasUnreadableLevel()) {
            Copy->SetText(contexts.app.localization().value->LevelUnreadableCopy(
                std::to_string(std::int64_t{game.unreadableLevel().Level} + 1)));
        }
    }

    void AddListeners() override { MenuButton->AddClickListener({this, &LevelUnreadablePopupView::ToMenu}); }
    void RemoveListeners() override { MenuButton->RemoveAllClickListeners(); }

    engine::Ref<UiLabel> Copy;
    engine::Ref<UiButton> MenuButton;

    ENGINE_FIELDS_AFTER(ModalUiPopup, Copy, MenuButton)

private:
    void ToMenu() {
        DestroyLinkedEntity();
        // At the start of a session the menu is open already, beneath this popup.
        if (!_contexts.gameState.isPause()) {
            MainMenu::Open(_contexts);
        }
    }
};

ENGINE_COMPONENT(LevelUnreadablePopupView);

} // namespace Tolvane
