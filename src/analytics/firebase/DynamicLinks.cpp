// Acting on a link that opened the app.
#include "analytics/firebase/DynamicLinks.h"

#include "analytics/TrackingSystems.h"
#include "app/web/HttpUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "levels/LevelService.h"

namespace Tolvane {
namespace {

constexpr engine::Logger Log("LevelDynamicLinkProcessor");

/// Beyond any player's reach, and far from where counting on would overflow.
constexpr int HighestLinkedLevel = 1'000'000;

} // namespace

void AbstractDynamicLinkProcessor::Process(Contexts& contexts) {
    if (!contexts.app.hasDynamicLink()) {
        return;
    }
    const HttpUtility::Query query =
        HttpUtility::ParseQueryString(HttpUtility::Uri{contexts.app.dynamicLink().Value});
    for (const std::string& key : RequiredKeys()) {
        if (!query.contains(key)) {
            return;
        }
        Data[key] = query.at(key);
    }
    contexts.app.RemoveDynamicLink();
    Execute(contexts);
}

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

DynamicLinkSystems::DynamicLinkSystems(Contexts& contexts) {
    Add<TrackDynamicLinkSystem>(contexts);
}

} // namespace Tolvane
