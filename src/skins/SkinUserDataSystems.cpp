/*
 * Picks the selected and previously selected skin of each type at start and puts each choice on an
 * entity of its own; adding the component makes the base class store it. The owned flags must be
 * loaded first, because the fallback prefers an owned skin.
 */
#include "skins/SkinUserDataSystems.h"

#include "skins/SkinService.h"

namespace Tolvane {
namespace {

/// The first owned skin of a type that has skins, or else its first.
GameEntity DefaultSkin(const std::string& type) {
    std::vector<GameEntity> skins = SkinService::SkinEntities();
    std::erase_if(skins, [&](GameEntity skin) { return skin.skinType().Value != type; });
    const auto owned = std::ranges::find_if(skins, [](GameEntity skin) { return skin.isSkinUnlocked(); });
    return owned == skins.end() ? skins.at(0) : *owned;
}

} // namespace

void SelectedSkinUserDataSystem::Initialize() {
    for (const std::string& type : SkinService::GetSkinTypes()) {
        GameEntity skin = StoredSkin(type);
        if (!skin || skin.skinUnlockType().Value == SkinUnlockType::Disabled ||
            skin.skinType().Value != type) {
            skin = DefaultSkin(type);
        }
        _contexts.game.CreateEntity().AddSkinSelected(type, skin.skinId().Value);
    }
}

void PreviousSelectedSkinUserDataSystem::Initialize() {
    GameContext& game = _contexts.game;
    for (const std::string& type : SkinService::GetSkinTypes()) {
        const GameEntity skin = StoredSkin(type);
        // With no stored skin, the previous choice is the current one, so
        // SelectedSkinUserDataSystem has to initialize first to create that entity.
        const std::string id =
            skin ? skin.skinId().Value : game.GetEntityWithSkinSelected(type).skinSelected().Id;
        game.CreateEntity().AddSkinPreviousSelected(type, id);
    }
}

} // namespace Tolvane
