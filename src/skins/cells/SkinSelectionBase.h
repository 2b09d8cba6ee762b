// The cell of one skin on the skin screen: its icon, lock, selection mark and new-skin badge.
#pragma once

#include "ui/views/ListenerEntity.h"
#include "ui/views/UnityView.h"
#include "ui/widgets/Buttons.h"

#include <vector>

namespace engine {
class Image;
struct Material;
} // namespace engine

namespace Tolvane {

class UiAnimation;

/// The parts of a cell's look, which every kind of cell shares.
class SkinSelectionView : public engine::Component {
public:
    /// Shown while the skin is locked.
    engine::Ref<engine::GameObject> Lock;
    engine::Ref<engine::GameObject> Selected;
    engine::Ref<engine::GameObject> Outline;
    /// The highlight that hops over the cells while the screen draws a skin at random.
    engine::Ref<engine::GameObject> UnlockBorder;
    /// The new-skin badge.
    std::vector<engine::Ref<UiAnimation>> Animations;
    engine::Ref<engine::Image> Icon;

    ENGINE_FIELDS_AFTER(Component, Lock, Selected, Outline, UnlockBorder, Animations, Icon)
};

/// Follows its skin's entity. A tap on an owned skin selects it; the cells of each way to a skin add what a
/// locked one shows and what a tap on it does.
class SkinSelectionBase : public UnityView,
                          public ISkinUnlockedListener,
                          public ISkinUnlockedRemovedListener,
                          public ISkinSeenListener,
                          public ISkinSeenRemovedListener,
                          public IAnySkinSelectedListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void Unlink() override;

    void OnSkinSeen(GameEntity) override { UpdateSeen(); }
    void OnSkinSeenRemoved(GameEntity) override { UpdateSeen(); }
    void OnAnySkinSelected(GameEntity entity, const std::string& type, const std::string& id) override;
    void OnSkinUnlocked(GameEntity) override { UpdateUnlocked(); }
    void OnSkinUnlockedRemoved(GameEntity) override { UpdateUnlocked(); }

    /// Makes the skin the selected one of its type, and seen.
    void ApplySkin();
    void UnlockBorderActive(bool active);

    engine::Ref<UiButtonBase> Button;

    ENGINE_FIELDS_AFTER(UnityView, Button, _view)

protected:
    void Awake() override;
    virtual void RefreshView();
    virtual void OnClicked();
    virtual void UpdateSelected();
    virtual void UpdateUnlocked();
    virtual void UpdateSeen();

    bool IsUnlocked() const { return _linkedEntity && _linkedEntity.isSkinUnlocked(); }
    const std::string& SkinType() const { return _linkedEntity.skinType().Value; }
    void SetIconMaterial(const engine::Asset<engine::Material>& material) const;

    engine::Ref<SkinSelectionView> _view;

private:
    void OnTap() { OnClicked(); }

    ListenerEntity<GameEntity> _gameListener;
};

} // namespace Tolvane
