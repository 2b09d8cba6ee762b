// The camera through which a game is seen.
#pragma once

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "ui/views/ListenerEntity.h"
#include "ui/views/UnityView.h"

namespace Tolvane {

/// Eases to the height `CameraTargetPosY`, and takes its background from the interface's theme.
class CameraView : public UnityView,
                   public IAnyThemeConfigListener,
                   public IAnyCameraTargetPosYListener,
                   public IAnyCurrentLevelListener {
public:
    engine::Ref<engine::Camera> Camera;

    void Link(Contexts& contexts, GameEntity entity) override;
    void OnDestroyed(GameEntity entity) override;

    void OnAnyThemeConfig(ConfigEntity entity, const std::shared_ptr<IThemeConfig>& theme) override;
    void OnAnyCameraTargetPosY(GameEntity entity, float value) override;
    void OnAnyCurrentLevel(GameEntity entity, int level) override;

    ENGINE_FIELDS_AFTER(UnityView, Camera)

private:
    ListenerEntity<ConfigEntity> _configListener;
    ListenerEntity<GameEntity> _gameListener;
    engine::Tween _cameraTween;
};

/// Keeps its designed background whatever the theme.
class BrevanorCameraView : public CameraView {
public:
    void OnAnyThemeConfig(ConfigEntity, const std::shared_ptr<IThemeConfig>&) override {}
};

} // namespace Tolvane
