// The button that pauses the game and brings the main menu back.
#include "engine/scene/ComponentRegistry.h"
#include "ui/views/ViewGameContextExtension.h"
#include "ui/widgets/Buttons.h"

namespace Tolvane {

// Pauses the game and opens a main menu screen when its button is clicked. The click listener
// exists only while the component is enabled, and OnDisable must name the same object and method
// as OnEnable. Button has to be set by then, as neither checks it.
class PauseButton final : public engine::Component {
public:
    engine::Ref<UiButtonBase> Button;

    ENGINE_FIELDS_AFTER(Component, Button)

private:
    void OnEnable() override { Button->AddClickListener({this, &PauseButton::Pause}); }
    void OnDisable() override { Button->RemoveClickListener({this, &PauseButton::Pause}); }

    void Pause() {
        Contexts& contexts = Contexts::sharedInstance();
        contexts.gameState.isPause(true);
        const AppEntity activeGame = contexts.app.activeGameEntity();
        // An active game named "Chess" gives "Chess MainMenu", and no active game gives plain
        // "MainMenu".
        const std::string prefix = activeGame ? activeGame.game().GameName + " " : "";
        ViewGameContextExtension::CreateGameScreen(contexts.game, prefix + "MainMenu", true);
    }
};

ENGINE_COMPONENT(PauseButton);

} // namespace Tolvane
