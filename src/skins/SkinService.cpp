/*
 * Answers questions about skins by filtering the skin entities of the shared game context, and
 * changes the model only to record a selection. The list queries hand a predicate to the private
 * Select, which filters, sorts by unlock order and returns the skins' data. Lookups by id go to
 * the entities, while the fallback in DefaultSkin reads the skins config, so it can name a skin
 * that has no entity. SelectedSkin runs through both: selection entity, then id, then that skin or
 * its type's default.
 */
#include "skins/SkinService.h"

#include "engine/core/PerRun.h"
#include "model/config/SkinConfig.h"

#include <algorithm>
#include <ranges>

namespace Tolvane::SkinService {
namespace {

/// The ids of the remote unlock order, exactly as they stand between its commas.
engine::PerRun<std::vector<std::string>> remoteUnlockOrder;

GameContext& Game() {
    return Contexts::sharedInstance().game;
}

bool Unlocks(GameEntity skin, SkinUnlockType unlockType) {
    return skin.skinUnlockType().Value == unlockType;
}

bool IsLocked(GameEntity skin, SkinUnlockType unlockType) {
    return !skin.isSkinUnlocked() && Unlocks(skin, unlockType);
}

bool IsOfType(GameEntity skin, const std::string& skinType) {
    return skin.skinType().Value == skinType;
}

// Works on its own copy of `entities`, by default the whole catalogue in creation order. Filtering
// comes before sorting because the sort reads each entity's unlock order, which a null entity from
// a list of ids does not have. The sort is stable: orders 3, 1, 3 come out as 1, then the two 3s
// as they stood.
SkinList<> Select(const SkinFilter& keep, std::vector<GameEntity> entities = SkinEntities()) {
    std::erase_if(entities, std::not_fn(keep));
    std::ranges::stable_sort(entities, {}, [](GameEntity skin) { return skin.skinUnlockOrder().Value; });
    SkinList<> skins;
    for (const GameEntity skin : entities) {
        skins.push_back(skin.skinData().Value);
    }
    return skins;
}

} // namespace

SkinList<> GetLockedSkins(SkinUnlockType unlockType) {
    return Select([&](GameEntity skin) { return IsLocked(skin, unlockType); });
}

SkinList<> GetLockedSkins(SkinUnlockType unlockType, const SkinFilter& filter) {
    return Select([&](GameEntity skin) { return IsLocked(skin, unlockType) && filter(skin); });
}

SkinList<> GetLockedSkins(const std::string& skinType, SkinUnlockType unlockType) {
    return Select([&](GameEntity skin) { return IsLocked(skin, unlockType) && IsOfType(skin, skinType); });
}

SkinList<> GetLockedSkins(const std::string& skinType, const SkinFilter& filter) {
    return Select([&](GameEntity skin) { return IsOfType(skin, skinType) && filter(skin); });
}

SkinList<> GetLockedSkins(const std::vector<std::string>& skinIds, SkinUnlockType unlockType) {
    std::vector<GameEntity> named;
    for (const std::string& id : skinIds) {
        named.push_back(Game().GetEntityWithSkinId(id));
    }
    // An id that no skin has gives an empty entity, so `skin` is tested before IsLocked reads its
    // components. An id named twice gives its skin twice.
    return Select([&](GameEntity skin) { return skin && IsLocked(skin, unlockType); }, std::move(named));
}

SkinList<> GetUnlockedSkins(const std::string& skinType, SkinUnlockType unlockType) {
    return Select([&](GameEntity skin) {
        return skin.isSkinUnlocked() && IsOfType(skin, skinType) && Unlocks(skin, unlockType);
    });
}

SkinList<> GetAllSkinsByType(SkinUnlockType unlockType) {
    return Select([&](GameEntity skin) { return Unlocks(skin, unlockType); });
}

std::vector<std::string> GetSkinTypes() {
    std::vector<std::string> types;
    for (const GameEntity entity : Game().GetGroup(GameMatcher::SkinType())) {
        if (std::ranges::count(types, entity.skinType().Value) == 0) {
            types.push_back(entity.skinType().Value);
        }
    }
    return types;
}

int GetSkinUnlockOrder(const std::string& skinId) {
    std::vector<std::string>& order = *remoteUnlockOrder;
    // The text is split on the first call and kept; while the list is empty, each call reads the
    // config again. With "a,b,c", the id "c" gives 2.
    if (order.empty()) {
        const std::string text = Contexts::sharedInstance().config.skin().SkinUnlockOrder();
        for (const auto id : std::views::split(text, ',')) {
            order.emplace_back(id.begin(), id.end());
        }
    }
    const auto found = std::ranges::find(order, skinId);
    return found == order.end() ? -1 : int(found - order.begin());
}

std::vector<GameEntity> SkinEntities() {
    // A group that is first asked for after its entities were made need not hold them in that order.
    std::vector<GameEntity> skins = Game().GetGroup(GameMatcher::SkinId()).GetEntities();
    std::ranges::sort(skins, {}, &GameEntity::creationIndex);
    return skins;
}

const SkinData* FindSkin(const std::string& skinId) {
    const GameEntity skin = Game().GetEntityWithSkinId(skinId);
    return skin && skin.hasSkinData() ? skin.skinData().Value.get() : nullptr;
}

const SkinData* DefaultSkin(const std::string& skinType) {
    const ConfigContext& config = Contexts::sharedInstance().config;
    if (!config.hasSkinsConfig()) {
        return nullptr;
    }
    const SkinData* first = nullptr;
    for (const std::shared_ptr<SkinData>& skin : config.skinsConfig().value->GetSkins()) {
        if (skin->Type() != skinType) {
            continue;
        }
        if (skin->UnlockedByDefault) {
            return skin.get();
        }
        const bool forMoney = skin->UnlockType == SkinUnlockType::Money;
        // The first skin of the type stands in until a Money skin is met, and then only a Money
        // skin of lower order replaces it. A Level skin, Money 30 and Money 10 in turn end at
        // Money 10; on equal orders the earlier one stays.
        if (!first || (forMoney && (first->UnlockType != SkinUnlockType::Money ||
                                    skin->UnlockOrder < first->UnlockOrder))) {
            first = skin.get();
        }
    }
    return first;
}

const SkinData* ShownSkin(const std::string& skinType, const std::string& skinId) {
    const SkinData* const skin = FindSkin(skinId);
    return skin && skin->Type() == skinType ? skin : DefaultSkin(skinType);
}

const SkinData* SelectedSkin(const std::string& skinType) {
    const GameEntity selection = Game().GetEntityWithSkinSelected(skinType);
    return ShownSkin(skinType, selection ? selection.skinSelected().Id : std::string());
}

// One entity per type carries the selection and is reused, so GetEntityWithSkinSelected has a
// single answer for the type.
void Select(GameEntity skin) {
    const std::string& type = skin.skinType().Value;
    GameEntity selection = Game().GetEntityWithSkinSelected(type);
    if (!selection) {
        selection = Game().CreateEntity();
    }
    selection.ReplaceSkinSelected(type, skin.skinId().Value);
}

} // namespace Tolvane::SkinService
