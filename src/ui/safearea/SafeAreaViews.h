// The components that fit a canvas or a camera to the safe area.
#pragma once

#include "ui/views/ListenerEntity.h"
#include "ui/views/UnityView.h"

namespace engine {
class LayoutElement;
}

namespace Tolvane {

/// Gets the insets when it starts, and again whenever they change.
class AbstractSafeArea : public engine::Component, public IAnySafeAreaListener {
public:
    /// In pixels of the screen.
    static engine::Rect CalculateSafeAreaRect(int top, int bottom, int left, int right);

protected:
    void Start() override;

private:
    ListenerEntity<AppEntity> _appListener;
};

/// Widens and shifts an orthographic camera so that a picture of the target shape fits the safe area.
class SafeAreaCamera : public AbstractSafeArea {
public:
    void OnAnySafeArea(AppEntity entity, int top, int bottom, int left, int right) override;

    ENGINE_FIELDS_AFTER(Component, _targetAspectRatio)

private:
    void Start() override;

    float _targetAspectRatio = 9.0F / 16;
    float _orthoSize = 0;
    engine::Vec3 _position{0};
};

/// Enlarges a canvas by the insets, and sizes the spacers that it has at its edges.
class SafeAreaCanvas : public AbstractSafeArea {
public:
    void OnAnySafeArea(AppEntity entity, int top, int bottom, int left, int right) override;

    engine::Ref<engine::LayoutElement> Top;
    engine::Ref<engine::LayoutElement> Bottom;
    engine::Ref<engine::LayoutElement> Left;
    engine::Ref<engine::LayoutElement> Right;

    ENGINE_FIELDS_AFTER(Component, Top, Bottom, Left, Right)
};

/// A root canvas. Its three layers are only parents for other views.
class SafeCanvasView : public UnityView {
public:
    engine::Ref<UnityView> UnsafeBackground;
    engine::Ref<UnityView> Content;
    engine::Ref<UnityView> UnsafeForeground;

    ENGINE_FIELDS_AFTER(UnityView, UnsafeBackground, Content, UnsafeForeground)
};

} // namespace Tolvane
