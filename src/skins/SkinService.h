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
/// The type's free default: the skin it starts with, or else its first that coins buy; null for no skins.
const SkinData* DefaultSkin(const std::string& skinType);
/// What a view of that type shows for `skinId`: that skin, or the type's default when the id names none of
/// that type (a skin hidden or gone since it was chosen, or a damaged selection).
const SkinData* ShownSkin(const std::string& skinType, const std::string& skinId);
/// The shown skin of the type's selection, the default when nothing is selected.
const SkinData* SelectedSkin(const std::string& skinType);
/// Makes the skin the one in use of its type.
void Select(GameEntity skin);

/// `Find<Brevanor::PinSkinData>(id)`; also null for a skin of another type.
template <class Skin>
const Skin* Find(const std::string& skinId) {
    return dynamic_cast<const Skin*>(FindSkin(skinId));
}

} // namespace Tolvane::SkinService
