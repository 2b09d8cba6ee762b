// The button that pauses the game and brings the main menu back.
#include "engine/scene/ComponentRegistry.h"
#include "levels/menu/MainMenu.h"
#include "ui/widgets/Buttons.h"

namespace Tolvane {

class PauseButton final : public engine::Component {
public:
    engine::Ref<UiButtonBase> Button;

    ENGINE_FIELDS_AFTER(Component, Button)

private:
    void OnEnable() override { Button->AddClickListener({this, &PauseButton::Pause}); }
    void OnDisable() override { Button->RemoveClickListener({this, &PauseButton::Pause}); }

    void Pause() { MainMenu::Open(Contexts::sharedInstance()); }
};

ENGINE_COMPONENT(PauseButton);

} // namespace Tolvane
