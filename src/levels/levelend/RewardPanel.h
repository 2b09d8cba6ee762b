// What the reward panels of the level-complete popups share.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "levels/levelend/LevelEndReward.h"

namespace engine {
class LayoutElement;
}

namespace Tolvane {

class UiLabel;

/// The little jolt with which a reward appears.
engine::Tween PunchReward(engine::Transform& reward);

/// Offers the video that multiplies a level's reward. Exactly one call follows, with false also when no
/// video could be played.
void ShowMultiplierVideo(const engine::Callback<bool>& onResult);

/// Shows an amount and pays it when its popup closes, unless it has paid already. Being covered by another
/// popup is not closing.
class RewardPanel : public engine::Component, public IGameDestroyedListener {
public:
    /// Pays now what closing would pay.
    void Settle();

    /// A panel that its popup keeps switched off pays nothing.
    void OnDestroyed(GameEntity popup) override;

    ENGINE_FIELDS_AFTER(Component, _label, _bonusCurrency, _layoutElement)

protected:
    void Present(const LevelEndReward& reward);
    void ShowAmount(int amount);
    /// Tells analytics what the reward was for.
    virtual std::string Details() const = 0;

    Contexts& _contexts = Contexts::sharedInstance();
    LevelEndReward _reward;

private:
    engine::Ref<engine::GameObject> _label;
    engine::Ref<UiLabel> _bonusCurrency;
    engine::Ref<engine::LayoutElement> _layoutElement;
};

} // namespace Tolvane
