// The hint and the skip that a rewarded video buys.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// Keeps a hint for as long as the player stays on its level, and applies a skip bought on the fail popup.
class LevelHintFeature : public Feature {
public:
    explicit LevelHintFeature(Contexts& contexts);
};

/// Neither does anything once the level is complete.
namespace LevelAssists {

/// Starts the level again with its hints shown.
void HintAction(GameContext& game);
/// Ends the running level as won.
void SkipLevelAction(GameContext& game);

} // namespace LevelAssists

} // namespace Tolvane
