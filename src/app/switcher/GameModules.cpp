// The game modules in this build.
#include "app/switcher/IGame.h"

namespace Tolvane {

std::vector<std::shared_ptr<IGame>> CreateGameModules() {
    return {};
}

} // namespace Tolvane
