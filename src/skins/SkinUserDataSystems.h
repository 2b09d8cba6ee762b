// Stores which skins are owned, seen, passed up and selected.
#pragma once

#include "app/storage/UserData.h"
#include "model/Systems.h"
#include "skins/SkinKeys.h"

#include <algorithm>

namespace Tolvane {

/// Keeps the ids of the skins that have a flag as a list. Stored ids that no skin has are kept, so a skin
/// that leaves the catalogue for a while is not lost.
template <class Flag, const char* Key>
class SkinFlagUserDataSystem : public ReactiveSystem<GameEntity> {
public:
    explicit SkinFlagUserDataSystem(Contexts& contexts)
        : ReactiveSystem(contexts, ecs::MatcherOf<Flag>().AddedOrRemoved()) {}

    void Initialize() override {
        for (const std::string& id : StoredIds()) {
            if (const GameEntity skin = _contexts.game.GetEntityWithSkinId(id)) {
                skin.Set<Flag>(true);
            }
        }
    }

private:
    static std::vector<std::string> StoredIds() {
        return UserData::Read(GameKey(Key), std::vector<std::string>());
    }

    bool Filter(GameEntity entity) const override { return entity.hasSkinId(); }

    void Execute(const Entities& skins) override {
        std::vector<std::string> ids = StoredIds();
        for (const GameEntity skin : skins) {
            const std::string& id = skin.skinId().Value;
            if (!skin.Has<Flag>()) {
                std::erase(ids, id);
            } else if (std::ranges::count(ids, id) == 0) {
                ids.push_back(id);
            }
        }
        UserData::Write(GameKey(Key), ids);
    }
};

using SkinUnlockedUserDataSystem = SkinFlagUserDataSystem<SkinUnlockedComponent, SkinKeys::Unlocked>;
using SkinSeenUserDataSystem = SkinFlagUserDataSystem<SkinSeenComponent, SkinKeys::Seen>;
using SkinUnlockableUserDataSystem = SkinFlagUserDataSystem<SkinUnlockableComponent, SkinKeys::Unlockable>;

/// Keeps one skin id for each skin type, in a component with the fields `Type` and `Id`.
template <class Choice, const char* Key>
class SkinChoiceUserDataSystem : public ReactiveSystem<GameEntity> {
public:
    explicit SkinChoiceUserDataSystem(Contexts& contexts)
        : ReactiveSystem(contexts, ecs::MatcherOf<Choice>().Added()) {}

protected:
    /// None when no skin has the stored id.
    GameEntity StoredSkin(const std::string& type) const {
        return _contexts.game.GetEntityWithSkinId(UserData::Read(GameKey(Key + type), ""));
    }

private:
    bool Filter(GameEntity entity) const override { return entity.Has<Choice>(); }

    void Execute(const Entities& entities) override {
        for (const GameEntity entity : entities) {
            const Choice& choice = entity.Get<Choice>();
            UserData::Write(GameKey(Key + choice.Type), choice.Id);
        }
    }
};

class SelectedSkinUserDataSystem
    : public SkinChoiceUserDataSystem<SkinSelectedComponent, SkinKeys::Selected> {
public:
    using SkinChoiceUserDataSystem::SkinChoiceUserDataSystem;

    void Initialize() override;
};

class PreviousSelectedSkinUserDataSystem
    : public SkinChoiceUserDataSystem<SkinPreviousSelectedComponent, SkinKeys::PreviousSelected> {
public:
    using SkinChoiceUserDataSystem::SkinChoiceUserDataSystem;

    void Initialize() override;
};

} // namespace Tolvane
