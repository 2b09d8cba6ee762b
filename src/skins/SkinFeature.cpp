/*
 * Turns the catalogue of skins into entities, then lets a chain of systems restore and maintain
 * the player's state on them. The game's own feature first puts its configuration into the Config
 * context, since the general feature builds its entities from there. The views and the win popup
 * do not read these entities here but ask SkinService.
 */
#include "skins/SkinFeature.h"

#include "analytics/TrackingSystems.h"
#include "app/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "model/config/SkinConfig.h"
#include "skins/SkinBadgeSystems.h"
#include "skins/SkinProgressSystems.h"
#include "skins/SkinService.h"
#include "skins/SkinUnlockSystems.h"
#include "skins/SkinUserDataMigrationSystem.h"
#include "skins/SkinUserDataSystems.h"
#include "skins/chests/ChestsFeature.h"
#include "ui/looks/Looks.h"

namespace Tolvane {
namespace {

/// The puzzle's views wear the selected skins, and the one that the skin screen tries on.
class SkinLooks final : public ILookSource {
public:
    const SkinData* SelectedLook(const std::string& type) const override {
        return SkinService::SelectedSkin(type);
    }
    const SkinData* ShownLook(const std::string& type, const std::string& id) const override {
        return SkinService::ShownSkin(type, id);
    }
};

} // namespace

// Both answers are worked out when asked for, so the locked skins and the active game are those of
// that moment. The name lambda holds a reference, so the contexts must outlive the returned value.
// A game named Brevanor would give "Brevanor LevelCompleteSkinPopup".
WinPopup SkinWinPopup(const Contexts& contexts) {
    const auto name = [&contexts] {
        return contexts.app.activeGameEntity().game().GameName + " LevelCompleteSkinPopup";
    };
    return {.Applies = [] { return !SkinService::GetLockedSkins(SkinUnlockType::Progress).empty(); },
            .PopupName = name};
}

void SkinInitializeSystem::Initialize() {
    for (const std::shared_ptr<SkinData>& data : _contexts.config.skinsConfig().value->GetSkins()) {
        const GameEntity skin = _contexts.game.CreateEntity();
        // Set before the unlocked and seen flags, so the marker is already on the entity when
        // those change.
        skin.isSkinInitializing(true);
        skin.AddSkinId(data->Id);
        skin.AddSkinType(data->Type());
        skin.AddSkinData(data);
        skin.AddSkinUnlockType(data->UnlockType);
        // A negative order means that there is no remote one, while 0 is a valid order. The remote
        // value is also written into the shared skin data, so that data and component agree.
        if (const int remoteOrder = SkinService::GetSkinUnlockOrder(data->Id); remoteOrder >= 0) {
            data->UnlockOrder = remoteOrder;
        }
        skin.AddSkinUnlockOrder(data->UnlockOrder);
        skin.isSkinUnlocked(data->UnlockedByDefault);
        // Default skins start out both owned and seen. Otherwise the unseen count would raise a
        // badge for skins the player never had to earn.
        skin.isSkinSeen(data->UnlockedByDefault);
    }
}

SkinFeature::SkinFeature(Contexts& contexts) {
    Looks::SetSource(std::make_unique<SkinLooks>());
    // Old keys are moved before anything reads them, a selection falls back on what is owned, and the
    // previous selection falls back on the selection.
    Add<SkinInitializeSystem>(contexts);
    // Catalogue entities exist from the step before, which the restoring systems need in order to
    // look up stored ids.
    Add<SkinUserDataMigrationSystem>(contexts);
    Add<SkinSeenUserDataSystem>(contexts);
    Add<SkinUnlockedUserDataSystem>(contexts);
    Add<SelectedSkinUserDataSystem>(contexts);
    Add<SkinUnlockableUserDataSystem>(contexts);
    Add<SkinTimeUnlockUserDataSystem>(contexts);
    Add<SkinProgressPreviousSkinUserDataSystem>(contexts);
    Add<SkinProgressCurrentSkinUserDataSystem>(contexts);
    Add<SkinProgressUserDataSystem>(contexts);
    Add<ChestsFeature>(contexts);
    Add<SkinLevelUnlockSystem>(contexts);
    Add<SkinQuestUnlockSystem>(contexts);
    Add<PreviousSelectedSkinUserDataSystem>(contexts);
    Add<SkinCostSystem>(contexts);
    Add<UnseenSkinsSystem>(contexts);
    Add<SkinTimeUnlockSystem>(contexts);
    // Placed after SkinCostSystem, because a type without a price entity is not marked as
    // affordable.
    Add<SkinCanPurchaseSystem>(contexts);
    Add<TrackSkinSelectedSystem>(contexts);
    Add<TrackSkinUnlockedSystem>(contexts);
}

void Brevanor::InitializeSkinFeatureSystem::Initialize() {
    ConfigContext& config = _contexts.config;
    config.ReplaceSkinConfig(Assets::Require<PrefabSkinConfig>(true, "Brevanor SkinConfig"));
    const auto skins = Assets::Require<ScriptableBrevanorSkinsConfig>(true, "Brevanor SkinsConfig");
    // One catalogue is registered under both the general and the game's own component, so both
    // lead to the same skins.
    config.ReplaceSkinsConfig(skins);
    config.ReplaceBrevanorSkinsConfig(skins);
}

Brevanor::SkinFeature::SkinFeature(Contexts& contexts) {
    Add<InitializeSkinFeatureSystem>(contexts);
    // The qualification matters: inside this constructor a bare SkinFeature would name this class
    // itself. It comes second because SkinInitializeSystem reads the configuration that the first
    // system sets.
    Add<Tolvane::SkinFeature>(contexts);
}

} // namespace Tolvane
