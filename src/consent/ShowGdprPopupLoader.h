// The first start's question about consent.
#pragma once

#include "engine/core/Task.h"
#include "model/values/ConsentTypes.h"

namespace Tolvane {

class GameContext;

struct ShowGdprPopupLoader {
    /// Ends when the player has answered, and at once if there is nothing to ask.
    static engine::Task<bool> Start(GameContext& gameContext, bool isUserAffectedByGdpr, GdprStatus gdprAge);
};

} // namespace Tolvane
