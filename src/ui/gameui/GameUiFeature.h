// Who keeps the in-game interface hidden.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// Creates the two sets of blockers, and blocks the game UI while a screen or popup is open.
class GameUiFeature : public Feature {
public:
    explicit GameUiFeature(Contexts& contexts);
};

/// Registers or withdraws a blocker of every game-UI view. The views hear of it only if that is a change.
void SetGameUiBlocker(GameContext& context, engine::Owner blocker, bool isBlocking);
/// The same for the views of normal levels only.
void SetDefaultGameUiBlocker(GameContext& context, engine::Owner blocker, bool isBlocking);

} // namespace Tolvane
