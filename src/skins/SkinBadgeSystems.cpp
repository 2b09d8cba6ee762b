/*
 * Keeps a price, a "can buy" marker and an "unseen" marker for each skin type, as entities of the
 * game context. Each system reads the list of types once at Initialize and goes through all of it
 * on every update. The purchase system compares the balance with the price entities that the cost
 * system made, so prices have to be set first.
 */
#include "skins/SkinBadgeSystems.h"

#include "engine/core/Numbers.h"
#include "model/config/SkinConfig.h"
#include "skins/SkinService.h"

#include <algorithm>

namespace Tolvane {
namespace {

/// Makes a marker entity while `due` holds and flags it destroyed once it no longer does.
template <class Marker>
void Mark(GameContext& game, GameEntity existing, const std::string& type, bool due) {
    // Only a change of state does anything. A marker that is still due is left as it is, so
    // repeated updates make no duplicates.
    if (due && !existing) {
        game.CreateEntity().Replace(Marker{type});
    } else if (!due && existing) {
        existing.isDestroyed(true);
    }
}

// Reads the type of every entity in the group, so the group must be limited to entities that have
// one.
std::size_t CountOfType(const Group<GameEntity>& skins, const std::string& type) {
    return std::ranges::count_if(skins, [&](GameEntity skin) { return skin.skinType().Value == type; });
}

} // namespace

SkinCostSystem::SkinCostSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::SkinUnlocked().AddedOrRemoved()) {}

void SkinCostSystem::Initialize() {
    _skinTypes = SkinService::GetSkinTypes();
    UpdateCosts();
}

void SkinCostSystem::Execute(const Entities&) {
    UpdateCosts();
}

void SkinCostSystem::UpdateCosts() {
    GameContext& game = _contexts.game;
    for (const std::string& type : _skinTypes) {
        // Only coin skins raise the price; those won by progress or other means do not count.
        const int owned = int(SkinService::GetUnlockedSkins(type, SkinUnlockType::Money).size());
        GameEntity entity = game.GetEntityWithSkinCost(type);
        if (!entity) {
            entity = game.CreateEntity();
        }
        entity.ReplaceSkinCost(type, CostAfter(owned));
    }
}

int SkinCostSystem::CostAfter(int owned) const {
    const ISkinConfig& config = _contexts.config.skin();
    const std::vector<int>& table = config.SpecificThemeCost();
    if (!table.empty()) {
        // The first entry serves both none and one owned, and the last serves everything beyond
        // the table. With 100, 200, 300, owning 0 or 1 gives 100, owning 2 gives 200, and owning 5
        // gives 300.
        return table[std::clamp(owned - 1, 0, int(table.size()) - 1)];
    }
    // A type with no coin skin owned yet is one step below the base price. Both are remote, so the price
    // saturates rather than overflows.
    return engine::SaturateToInt(static_cast<double>(config.BaseThemeCost()) +
                                 static_cast<double>(config.ThemeCostIncrease()) * (owned - 1));
}

SkinCanPurchaseSystem::SkinCanPurchaseSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::Currency().Added()) {}

void SkinCanPurchaseSystem::Initialize() {
    _skinTypes = SkinService::GetSkinTypes();
}

// The changed entity is ignored; what matters is that the context still holds a currency, because
// Execute reads it unconditionally.
bool SkinCanPurchaseSystem::Filter(GameEntity) const {
    return _contexts.game.hasCurrency();
}

void SkinCanPurchaseSystem::Execute(const Entities&) {
    GameContext& game = _contexts.game;
    const int coins = game.currency().Value;
    for (const std::string& type : _skinTypes) {
        const GameEntity cost = game.GetEntityWithSkinCost(type);
        // A type with no locked coin skin left is never marked, however high the balance. The
        // price entity is tested before its value is read, and a balance equal to the price is
        // enough.
        const bool due = !SkinService::GetLockedSkins(type, SkinUnlockType::Money).empty() && cost &&
                         coins >= cost.skinCost().Value;
        Mark<CanPurchaseThemeComponent>(game, game.GetEntityWithCanPurchaseTheme(type), type, due);
    }
}

UnseenSkinsSystem::UnseenSkinsSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::SkinUnlocked().AddedOrRemoved(),
                     GameMatcher::SkinSeen().AddedOrRemoved()),
      _owned(
          contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::SkinUnlocked(), GameMatcher::SkinType()))),
      _seen(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::SkinSeen(), GameMatcher::SkinType()))) {}

void UnseenSkinsSystem::Initialize() {
    _skinTypes = SkinService::GetSkinTypes();
    Update();
}

void UnseenSkinsSystem::Execute(const Entities&) {
    Update();
}

void UnseenSkinsSystem::Update() {
    GameContext& game = _contexts.game;
    // With three owned and two seen the type is marked, and it is cleared once the seen count
    // reaches the owned count.
    for (const std::string& type : _skinTypes) {
        // Counts, not sets: a seen skin that is not owned still counts as seen.
        const bool due = CountOfType(_seen, type) < CountOfType(_owned, type);
        Mark<UnseenThemesComponent>(game, game.GetEntityWithUnseenThemes(type), type, due);
    }
}

} // namespace Tolvane
