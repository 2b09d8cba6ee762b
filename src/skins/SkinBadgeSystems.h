// The price of each skin type and the two badges that the skin-screen button shows for it.
#pragma once

#include "model/Systems.h"

#include <string>
#include <vector>

namespace Tolvane {

/// Prices the next coin skin of each type by how many of that type's coin skins are owned.
class SkinCostSystem : public ReactiveSystem<GameEntity> {
public:
    explicit SkinCostSystem(Contexts& contexts);

    void Initialize() override;

private:
    void Execute(const Entities& entities) override;
    void UpdateCosts();
    int CostAfter(int owned) const;

    std::vector<std::string> _skinTypes;
};

/// Marks each type whose next coin skin the balance covers. It looks again only when the balance changes.
class SkinCanPurchaseSystem : public ReactiveSystem<GameEntity> {
public:
    explicit SkinCanPurchaseSystem(Contexts& contexts);

    void Initialize() override;

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities& entities) override;

    std::vector<std::string> _skinTypes;
};

/// Marks each type with fewer seen skins than owned ones.
class UnseenSkinsSystem : public ReactiveSystem<GameEntity> {
public:
    explicit UnseenSkinsSystem(Contexts& contexts);

    void Initialize() override;

private:
    void Execute(const Entities& entities) override;
    void Update();

    std::vector<std::string> _skinTypes;
    Group<GameEntity> _owned;
    Group<GameEntity> _seen;
};

} // namespace Tolvane
