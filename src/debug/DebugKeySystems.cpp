/*
 * Polls one key on each Execute and, when it goes down, asks the game context for the named screen
 * or popup.
 */
#include "debug/DebugKeySystems.h"

#include "ui/views/ViewGameContextExtension.h"

namespace Tolvane {

void DebugKeySystem::Execute() {
    if (!engine::Input::GetKeyDown(_key)) {
        return;
    }
    if (_isScreen) {
        ViewGameContextExtension::CreateGameScreen(_contexts.game, _popup, _isPooled);
    } else {
        ViewGameContextExtension::CreateGamePopup(_contexts.game, _popup, _isPooled);
    }
}

} // namespace Tolvane
