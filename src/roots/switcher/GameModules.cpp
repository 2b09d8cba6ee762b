// The game modules in this build.
#include "app/games/IGame.h"

#include "debug/DebugKeySystems.h"
#include "platform/Platform.h"
#include "puzzles/events/EventLevelsFeature.h"
#include "quests/QuestFeature.h"
#include "quests/QuestFeeders.h"
#include "quests/daily/DailyQuestFeature.h"
#include "roots/brevanor/Brevanor.h"

namespace Tolvane {
namespace {

/// The features that a developer asks for when starting the game; the game never registers them itself.
void AddDeveloperFeatures(Feature& features, Contexts& contexts) {
    const platform::Platform& platform = platform::Platform::Current();
    if (platform.HasDeveloperFeature("quests")) {
        features.Add<Brevanor::InitializeQuestFeatureSystem>(contexts);
        features.Add<QuestFeature>(contexts);
        features.Add<DailyQuestFeature>(contexts);
        features.Add<Brevanor::QuestFeature>(contexts);
    }
    if (platform.HasDeveloperFeature("events")) {
        features.Add<Brevanor::EventLevelsFeature>(contexts);
    }
    if (platform.HasDeveloperFeature("debug")) {
        features.Add<DebugFeature>(contexts);
    }
}

} // namespace

std::vector<std::shared_ptr<IGame>> CreateGameModules() {
    return {std::make_shared<Brevanor::Brevanor>(AddDeveloperFeatures)};
}

} // namespace Tolvane
