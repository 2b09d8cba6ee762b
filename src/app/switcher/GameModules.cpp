// The game modules in this build.
#include "app/switcher/IGame.h"

#include "game/module/Brevanor.h"

namespace Tolvane {

std::vector<std::shared_ptr<IGame>> CreateGameModules() {
    return {std::make_shared<Brevanor::Brevanor>()};
}

} // namespace Tolvane
