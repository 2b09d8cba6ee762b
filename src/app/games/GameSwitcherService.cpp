/*
 * Stores the parameters before raising the switch request, so they are in place by the time it is
 * handled; each call replaces the previous set.
 */
#include "app/games/GameSwitcherService.h"

#include "model/Contexts.h"

namespace Tolvane {

void GameSwitcherService::SwitchGame(const std::string& name, Parameters parameters) {
    _parameters = std::move(parameters);
    _contexts.app.ReplaceRequestGameSwitch(name);
}

} // namespace Tolvane
