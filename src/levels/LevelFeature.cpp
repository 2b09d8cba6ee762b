// The order of the level flow's systems.
#include "levels/LevelFeature.h"

#include "ads/AdsFeature.h"
#include "app/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "levels/LevelDynamicLinkProcessor.h"
#include "levels/flow/LevelEndSystems.h"
#include "levels/flow/ProviderSystems.h"
#include "levels/flow/StartLevelSystem.h"
#include "levels/hints/LevelHintFeature.h"
#include "levels/levelend/LevelEndReward.h"
#include "levels/progress/ProgressSystems.h"
#include "levels/progress/TotalSystems.h"
#include "model/config/LevelConfig.h"
#include "ui/views/ViewGameContextExtension.h"

namespace Tolvane {

LevelFeature::LevelFeature(Contexts& contexts) {
    Add<LevelUserDataMigrationSystem>(contexts);
    // The link processor joins the app's own collection of link systems, not this feature, so that
    // collection must exist before this constructor runs.
    contexts.app.dynamicLinkSystems().value->Add<DynamicLinkProcessorSystem<LevelDynamicLinkProcessor>>(
        contexts);
    // Switching the provider is placed ahead of initializing it, and both stand ahead of
    // StartLevelSystem, which needs a provider to start a level with.
    Add<SwitchLevelProviderSystem>(contexts);
    // These two write ahead at tear-down, so they come before the provider's clean-up clears the win.
    Add<HighestLevelUserDataSystem>(contexts);
    Add<CompletedLevelsUserDataSystem>(contexts);
    Add<CurrentLevelMetaDataUserDataSystem>(contexts);
    Add<InitializeLevelProviderSystem>(contexts);
    Add<LevelCurrencyFeature>(contexts);
    Add<LevelHintFeature>(contexts);
    Add<LevelTimerSystem>(contexts);
    Add<StartLevelSystem>(contexts);
    Add<HighestLevelSystem>(contexts);
    Add<LevelBlockAdsSystem>(contexts);
    Add<LevelFailedSystem>(contexts);
    Add<LevelCompleteSystem>(contexts);
    // From here on, each total is counted by a system that stands ahead of the ones that store it.
    Add<TotalLevelUserDataSystem>(contexts);
    Add<TotalLevelStartsSystem>(contexts);
    Add<TotalLevelStartsUserDataSystem>(contexts);
    Add<TotalLevelStartsFirstSessionUserDataSystem>(contexts);
    Add<TotalLevelCompletesSystem>(contexts);
    Add<TotalLevelCompletesUserDataSystem>(contexts);
    Add<TotalLevelCompletesFirstSessionUserDataSystem>(contexts);
    Add<TotalLevelRetriesSystem>(contexts);
    Add<TotalLevelRetriesUserDataSystem>(contexts);
}

namespace Brevanor {

class InitializeLevelFeatureSystem : public System {
public:
    using System::System;

    // Other systems read this configuration in their own Initialize: LevelCompleteSystem takes the
    // popup delay from it. It therefore has to be in the context before theirs run.
    void Initialize() override {
        _contexts.config.ReplaceLevelConfig(Assets::Require<PrefabLevelConfig>(true, "Brevanor LevelConfig"));
        ViewGameContextExtension::CreateGameCanvasView(_contexts.game, "Brevanor BottomUi", true);
    }
};

LevelFeature::LevelFeature(Contexts& contexts) {
    Add<InitializeLevelFeatureSystem>(contexts);
    // The configuration system is added first for that reason. The qualified name matters: inside
    // this namespace a plain LevelFeature means this very class, and the constructor would add
    // itself without end.
    Add<Tolvane::LevelFeature>(contexts);
}

} // namespace Brevanor

} // namespace Tolvane
