/*
 * Runs the bar that fills towards a progress skin and keeps it across sessions. Three systems load
 * the bar, the current skin and the previous skin at Initialize and write each back when it is
 * set. The track functions change only the components, and storage follows from that. ChooseSkin
 * settles the skin, Advance moves the bar, and Fill turns the current skin into the previous one.
 * Taking the skin for free or letting it go then resets the track, while a plain Take does not.
 */
#include "skins/SkinProgressSystems.h"

#include "app/random/RandomService.h"
#include "app/storage/UserData.h"
#include "engine/core/Numbers.h"
#include "model/config/BrevanorConfig.h"
#include "model/config/SkinConfig.h"
#include "skins/SkinKeys.h"
#include "skins/SkinService.h"

#include <algorithm>

namespace Tolvane {
namespace {

// An empty text stands for nothing stored, and both callers treat it so.
std::string StoredId(const char* key) {
    return UserData::Read(GameKey(key), "");
}

} // namespace

SkinProgressPreviousSkinUserDataSystem::SkinProgressPreviousSkinUserDataSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::SkinProgressPreviousSkin().Added()) {}

void SkinProgressPreviousSkinUserDataSystem::Initialize() {
    const std::string id = StoredId(SkinKeys::ProgressPreviousSkin);
    // An id that the catalogue no longer has is dropped. The skin entities must therefore exist
    // before this runs.
    if (!id.empty() && _contexts.game.GetEntityWithSkinId(id)) {
        _contexts.game.ReplaceSkinProgressPreviousSkin(id);
    }
}

bool SkinProgressPreviousSkinUserDataSystem::Filter(GameEntity entity) const {
    return entity.hasSkinProgressPreviousSkin();
}

void SkinProgressPreviousSkinUserDataSystem::Execute(const Entities& entities) {
    UserData::Write(GameKey(SkinKeys::ProgressPreviousSkin),
                    entities.back().skinProgressPreviousSkin().Value);
}

// Only additions are watched. The removal in Fill writes nothing, so the stored id remains until
// Reset puts an empty one in its place.
SkinProgressCurrentSkinUserDataSystem::SkinProgressCurrentSkinUserDataSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::SkinProgressCurrentSkin().Added()) {}

void SkinProgressCurrentSkinUserDataSystem::Initialize() {
    const std::string id = StoredId(SkinKeys::ProgressCurrentSkin);
    const GameEntity skin = id.empty() ? GameEntity() : _contexts.game.GetEntityWithSkinId(id);
    // Stricter than for the previous skin: one that is no longer won by progress is dropped too,
    // and ChooseSkin then picks afresh.
    if (skin && skin.skinUnlockType().Value == SkinUnlockType::Progress) {
        _contexts.game.ReplaceSkinProgressCurrentSkin(id);
    }
}

// The component may have been removed again between the change and this run, and Execute reads it
// unchecked.
bool SkinProgressCurrentSkinUserDataSystem::Filter(GameEntity entity) const {
    return entity.hasSkinProgressCurrentSkin();
}

void SkinProgressCurrentSkinUserDataSystem::Execute(const Entities& entities) {
    UserData::Write(GameKey(SkinKeys::ProgressCurrentSkin), entities.back().skinProgressCurrentSkin().Value);
}

SkinProgressUserDataSystem::SkinProgressUserDataSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::SkinProgress().Added()) {}

void SkinProgressUserDataSystem::Initialize() {
    _contexts.game.ReplaceSkinProgress(UserData::Read(GameKey(SkinKeys::Progress), 0));
}

bool SkinProgressUserDataSystem::Filter(GameEntity entity) const {
    return entity.hasSkinProgress();
}

void SkinProgressUserDataSystem::Execute(const Entities& entities) {
    UserData::Write(GameKey(SkinKeys::Progress), entities.back().skinProgress().Value);
}

namespace SkinProgressTrack {

std::shared_ptr<SkinData> ChooseSkin(Contexts& contexts) {
    GameContext& game = contexts.game;
    // A missing component, as Fill leaves it, and the empty id, as Reset leaves it, both mean that
    // no skin is chosen.
    std::string id = game.hasSkinProgressCurrentSkin() ? game.skinProgressCurrentSkin().Value : "";
    if (id.empty()) {
        const GameEntity previous = game.hasSkinProgressPreviousSkin()
                                        ? game.GetEntityWithSkinId(game.skinProgressPreviousSkin().Value)
                                        : GameEntity();
        // Leaves out the previous skin, so the same one is not offered twice running while there
        // is another.
        const auto others = [&](GameEntity skin) { return skin != previous || !previous.hasSkinData(); };
        const SkinList<> neverLetGo =
            SkinService::GetLockedSkins(SkinUnlockType::Progress, [&](GameEntity skin) {
                return others(skin) && !skin.isSkinUnlockable();
            });
        const SkinList<> locked = SkinService::GetLockedSkins(SkinUnlockType::Progress, others);
        // Skins not yet let go come first, in list order; after them, a random locked one. With A,
        // B and C locked, A previous and B let go, C is chosen. Once C is let go as well and is
        // the previous one, the draw is between A and B.
        if (!neverLetGo.empty()) {
            id = neverLetGo.front()->Id;
        } else if (!locked.empty()) {
            id = RandomService::Game().Element(locked)->Id;
        } else if (previous && previous.hasSkinData() && !previous.isSkinUnlocked()) {
            // The filled skin comes back only while it can still be won: one taken meanwhile is not offered.
            id = previous.skinId().Value;
        } else {
            return nullptr;
        }
        // The choice is kept, so further calls return the same skin until Fill or Reset clears it.
        game.ReplaceSkinProgressCurrentSkin(id);
    }
    const GameEntity skin = game.GetEntityWithSkinId(id);
    return skin && skin.hasSkinData() ? skin.skinData().Value : nullptr;
}

Step Advance(Contexts& contexts) {
    GameContext& game = contexts.game;
    const ISkinConfig& config = contexts.config.skin();
    const int oldProgress = game.hasSkinProgress() ? game.skinProgress().Value : 0;
    // A remote range that runs backwards gives its minimum.
    const int gain =
        RandomService::Game().Int(config.MinProgress(), std::max(config.MinProgress(), config.MaxProgress()));
    // A damaged stored bar or a remote step may be anything, so the sum saturates.
    const Step step{oldProgress, std::min(100, engine::SaturatingAdd(oldProgress, gain))};
    game.ReplaceSkinProgress(step.NewProgress);
    return step;
}

// The bar itself is left as it is; only Reset empties it.
void Fill(Contexts& contexts, const SkinData& skin) {
    contexts.game.ReplaceSkinProgressPreviousSkin(skin.Id);
    if (contexts.game.hasSkinProgressCurrentSkin()) {
        contexts.game.RemoveSkinProgressCurrentSkin();
    }
}

// A missing gift index counts as 0. TakeForFree raises it to 1, which ends the free offer.
bool IsFree(Contexts& contexts) {
    const GameContext& game = contexts.game;
    return (!game.hasGiftIndex() || game.giftIndex().Value == 0) &&
           contexts.config.brevanor().EnableFirstProgressionSkinFree();
}

void Reset(Contexts& contexts) {
    // Replaced by an empty id and not removed, because only an addition makes the storing system
    // overwrite the old id.
    contexts.game.ReplaceSkinProgressCurrentSkin("");
    contexts.game.ReplaceSkinProgress(0);
}

// Unlocks the skin and moves its type's selection to it. The skin's entity and a selection for its
// type must both exist, as neither lookup is checked.
void Take(Contexts& contexts, const SkinData& skin) {
    GameContext& game = contexts.game;
    game.GetEntityWithSkinId(skin.Id).isSkinUnlocked(true);
    game.GetEntityWithSkinSelected(skin.Type()).ReplaceSkinSelected(skin.Type(), skin.Id);
}

void TakeForFree(Contexts& contexts, const SkinData& skin) {
    Take(contexts, skin);
    Reset(contexts);
    GameContext& game = contexts.game;
    game.ReplaceGiftIndex((game.hasGiftIndex() ? game.giftIndex().Value : 0) + 1);
}

void LetGo(Contexts& contexts, const SkinData& skin) {
    // The skin stays locked but is marked as passed over, so ChooseSkin ranks it behind those
    // never let go.
    contexts.game.GetEntityWithSkinId(skin.Id).isSkinUnlockable(true);
    Reset(contexts);
}

} // namespace SkinProgressTrack
} // namespace Tolvane
