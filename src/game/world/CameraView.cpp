/*
 * Moves the camera's object to the requested height by a tween and colours its background from the
 * theme. Link subscribes to the theme, the target height and the current level, the last two
 * through one listener entity.
 */
#include "game/world/CameraView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "model/config/ThemeConfig.h"

namespace Tolvane {
namespace {

constexpr float MoveSeconds = 1.5F;

} // namespace

ENGINE_COMPONENT(CameraView);
ENGINE_COMPONENT(BrevanorCameraView);

void CameraView::Link(Contexts& contexts, GameEntity entity) {
    UnityView::Link(contexts, entity);
    _configListener.Create(contexts).AddAnyThemeConfigListener(this);
    _gameListener.Create(contexts).AddAnyCameraTargetPosYListener(this);
    _gameListener->AddAnyCurrentLevelListener(this);
    // A theme set before this subscription is applied by hand, through the virtual handler, so a
    // subclass can still decline it.
    if (contexts.config.hasThemeConfig()) {
        OnAnyThemeConfig(contexts.config.themeConfigEntity(), contexts.config.themeConfig().value);
    }
}

void CameraView::OnDestroyed(GameEntity entity) {
    UnityView::OnDestroyed(entity);
    _configListener.Destroy();
}

void CameraView::OnAnyThemeConfig(ConfigEntity, const std::shared_ptr<IThemeConfig>& theme) {
    Camera->BackgroundColor = theme->CameraBackgroundColor();
}

void CameraView::OnAnyCameraTargetPosY(GameEntity, float value) {
    // Two running tweens would both write the height, so the old one ends first.
    _cameraTween.Kill();
    _cameraTween = engine::tween::MoveY(transform(), value, MoveSeconds);
}

void CameraView::OnAnyCurrentLevel(GameEntity, int) {
    // A pan left over from the previous level must not go on into this one.
    _cameraTween.Kill();
}

} // namespace Tolvane
