// Questions about the skins that the player has and has not.
#pragma once

#include "model/Contexts.h"
#include "skins/SkinsConfig.h"

#include <functional>

/// Every list is sorted by unlock order, and skins of equal order stay in catalogue order. Locked means not
/// owned, so a skin that was passed up is locked too.
namespace Tolvane::SkinService {

using SkinFilter = std::function<bool(GameEntity)>;

SkinList<> GetLockedSkins(SkinUnlockType unlockType);
/// `filter` is asked only about locked skins of that unlock type.
SkinList<> GetLockedSkins(SkinUnlockType unlockType, const SkinFilter& filter);
SkinList<> GetLockedSkins(const std::string& skinType, SkinUnlockType unlockType);
/// Here `filter` alone decides what counts as locked.
SkinList<> GetLockedSkins(const std::string& skinType, const SkinFilter& filter);
/// Skins of equal order stay in the order of `skinIds`; unknown ids are skipped.
SkinList<> GetLockedSkins(const std::vector<std::string>& skinIds, SkinUnlockType unlockType);
SkinList<> GetUnlockedSkins(const std::string& skinType, SkinUnlockType unlockType);
SkinList<> GetAllSkinsByType(SkinUnlockType unlockType);

/// The types of which there is a skin.
std::vector<std::string> GetSkinTypes();

/// The skin's position in the remote unlock order, or -1.
int GetSkinUnlockOrder(const std::string& skinId);

/// Every skin's entity, in catalogue order.
std::vector<GameEntity> SkinEntities();

/// Null when no skin has that id.
const SkinData* FindSkin(const std::string& skinId);
/// Null when nothing of that type is selected.
const SkinData* SelectedSkin(const std::string& skinType);
/// Makes the skin the one in use of its type.
void Select(GameEntity skin);

/// `Find<Brevanor::PinSkinData>(id)`; also null for a skin of another type.
template <class Skin>
const Skin* Find(const std::string& skinId) {
    return dynamic_cast<const Skin*>(FindSkin(skinId));
}

template <class Skin>
const Skin* Selected() {
    return dynamic_cast<const Skin*>(SelectedSkin(Skin::TypeName));
}

/// What a view shows when its selection names no skin: the first of `skins` that coins buy, or null.
template <class Skin>
const Skin* FirstForMoney(const SkinList<Skin>& skins) {
    const Skin* first = nullptr;
    for (const auto& skin : skins) {
        if (skin->UnlockType == SkinUnlockType::Money && (!first || skin->UnlockOrder < first->UnlockOrder)) {
            first = skin.get();
        }
    }
    return first;
}

} // namespace Tolvane::SkinService
