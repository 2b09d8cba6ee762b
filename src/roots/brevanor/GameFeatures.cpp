/*
 * Puts together the tree of features that runs while the puzzle is active. `Brevanor` builds one
 * when asked for its systems and drops it on `Reset`, so this constructor runs again for the
 * activation after that. The developer features, if there are any, are added to the finished tree
 * and so come after everything listed here.
 */
#include "roots/brevanor/GameFeatures.h"

#include "ads/EcpmOfferFeature.h"
#include "analytics/CpeCampaignFeature.h"
#include "app/GamePauseFeature.h"
#include "challenges/ChallengeFeature.h"
#include "economy/CurrencyFeature.h"
#include "game/tutorial/TutorialFeature.h"
#include "game/world/CameraFeature.h"
#include "game/world/SceneryFeatures.h"
#include "idle/IdleFeature.h"
#include "idle/chest/IdleChestFeature.h"
#include "idle/goldrush/IdleGoldRushFeature.h"
#include "idle/reminder/IdleReminderFeature.h"
#include "levels/LevelFeature.h"
#include "levels/stars/StarLevelFeature.h"
#include "puzzles/PuzzleFeature.h"
#include "puzzles/museum/WeekendMuseumFeature.h"
#include "puzzles/pickup/PuzzlePieceSystems.h"
#include "rewards/gift/GiftBoxFeature.h"
#include "rewards/gumball/GumballMachineFeature.h"
#include "roots/brevanor/InitializationFeature.h"
#include "skins/SkinFeature.h"

namespace Tolvane::Brevanor {

GameFeatures::GameFeatures(Contexts& contexts) {
    // Must stay first: its system puts the game's configs in place, reseeds the game's random
    // source and creates the canvas and main menu. A feature added before it would be initialized
    // without them, or with what an earlier game left behind.
    Add<InitializationFeature>(contexts);
    Add<CameraFeature>(contexts);
    Add<CurrencyFeature>(contexts);
    Add<LevelFeature>(contexts);
    Add<LightingFeature>(contexts);
    Add<PhysicsFeature>(contexts);
    Add<SkinFeature>(contexts);
    Add<IdleFeature>(contexts);
    Add<IdleReminderFeature>(contexts);
    Add<BackgroundFeature>(contexts);
    Add<TutorialFeature>(contexts);
    Add<ChallengeFeature>(contexts);
    Add<TriggerChallengeEndSystem>(contexts);
    Add<CpeCampaignFeature>(contexts);
    Add<PuzzleFeature>(contexts);
    Add<PuzzleBrevanorFeature>(contexts);
    Add<IdleChestFeature>(contexts);
    Add<GiftBoxFeature>(contexts);
    Add<GumballMachineFeature>(contexts);
    Add<HammerFeature>(contexts);
    Add<GamePauseFeature>(contexts);
    Add<WeekendMuseumFeature>(contexts);
    Add<StarLevelFeature>(contexts);
    Add<EcpmOfferFeature>(contexts);
    Add<IdleMultiplierFeature>(contexts);
    Add<IdleGoldRushFeature>(contexts);
}

} // namespace Tolvane::Brevanor
