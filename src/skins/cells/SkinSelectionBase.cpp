// What every cell of the skin screen does.
#include "skins/cells/SkinSelectionBase.h"

#include "engine/canvas/Image.h"
#include "engine/scene/ComponentRegistry.h"
#include "model/values/SkinData.h"
#include "skins/SkinService.h"
#include "ui/animations/UiAnimation.h"
#include "ui/themes/ThemeSystems.h"

namespace Tolvane {

ENGINE_COMPONENT(SkinSelectionView);
ENGINE_COMPONENT(SkinSelectionBase);

void SkinSelectionBase::Awake() {
    Button->AddClickListener({this, &SkinSelectionBase::OnTap});
}

void SkinSelectionBase::Link(Contexts& contexts, GameEntity entity) {
    // The base link comes first, as everything below, RefreshView included, reads the linked
    // entity.
    UnityView::Link(contexts, entity);
    entity.AddSkinUnlockedListener(this);
    entity.AddSkinUnlockedRemovedListener(this);
    entity.AddSkinSeenListener(this);
    entity.AddSkinSeenRemovedListener(this);
    // The selection may change on another skin's entity, so it is heard through a listener entity
    // of the cell's own, which Unlink destroys.
    _gameListener.Create(contexts).AddAnySkinSelectedListener(this);
    _view->Icon->SetSprite(entity.skinData().Value->Icon);
    // Virtual: a derived cell's version runs here, before the rest of that cell's own Link.
    RefreshView();
}

void SkinSelectionBase::Unlink() {
    // The listeners are taken off while the entity is still linked, hence before the base Unlink.
    if (_linkedEntity) {
        _linkedEntity.RemoveSkinUnlockedListener(this);
        _linkedEntity.RemoveSkinUnlockedRemovedListener(this);
        _linkedEntity.RemoveSkinSeenListener(this);
        _linkedEntity.RemoveSkinSeenRemovedListener(this);
    }
    _gameListener.Destroy();
    UnityView::Unlink();
}

void SkinSelectionBase::OnAnySkinSelected(GameEntity, const std::string& type, const std::string&) {
    // Every cell of the type answers, not just the chosen one, so that the cell selected before
    // drops its mark.
    if (_linkedEntity && type == SkinType()) {
        UpdateSelected();
        UpdateSeen();
    }
}

void SkinSelectionBase::RefreshView() {
    UpdateUnlocked();
    UpdateSeen();
    UpdateSelected();
}

void SkinSelectionBase::OnClicked() {
    // A locked skin does nothing here. Derived cells call this first and then handle the locked
    // case themselves.
    if (IsUnlocked()) {
        ApplySkin();
    }
}

void SkinSelectionBase::UpdateSelected() {
    // With no selected skin of this type the entity is null and the mark goes off.
    const GameEntity selected = _contexts.game.GetEntityWithSkinSelected(SkinType());
    _view->Selected->SetActive(selected && selected.skinSelected().Id == _linkedEntity.skinId().Value);
}

void SkinSelectionBase::UpdateUnlocked() {
    _view->Lock->SetActive(!IsUnlocked());
    _view->Outline->SetActive(true);
}

void SkinSelectionBase::UpdateSeen() {
    // All three must hold: an unlocked, unseen skin that is the current theme still gets no badge.
    const bool isNew = IsUnlocked() && !_linkedEntity.isSkinSeen() &&
                       _linkedEntity.skinId().Value != ThemeUserDataSystem::CurrentThemeId();
    UiAnimationExtensions::Toggle(_view->Animations, isNew);
}

void SkinSelectionBase::ApplySkin() {
    SkinService::Select(_linkedEntity);
    // Setting the flag comes back through OnSkinSeen, which switches the badge off.
    _linkedEntity.isSkinSeen(true);
}

void SkinSelectionBase::UnlockBorderActive(bool active) {
    _view->UnlockBorder->SetActive(active);
}

void SkinSelectionBase::SetIconMaterial(const engine::Asset<engine::Material>& material) const {
    _view->Icon->SetMaterial(material);
}

} // namespace Tolvane
