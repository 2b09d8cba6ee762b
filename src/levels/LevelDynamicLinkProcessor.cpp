// The link that starts a level.
#include "levels/LevelDynamicLinkProcessor.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "levels/LevelService.h"

namespace Tolvane {
namespace {

constexpr engine::Logger Log("LevelDynamicLinkProcessor");

/// Beyond any player's reach, and far from where counting on would overflow.
constexpr int HighestLinkedLevel = 1'000'000;

} // namespace

int LevelDynamicLinkProcessor::Level() const {
    return engine::ParseInt(Data.at("level")).value_or(-1);
}

void LevelDynamicLinkProcessor::Execute(Contexts& /*contexts*/) {
    // Starting a level overwrites the progress, and a negative one would count as the first.
    if (const int level = Level(); level >= 0 && level <= HighestLinkedLevel) {
        LevelService::StartLevel(level);
    } else {
        Log.Warn("A link to the level {:?} was ignored", Data.at("level"));
    }
}

} // namespace Tolvane
