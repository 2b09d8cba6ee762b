// The components that fit a canvas or a camera to the safe area.
#include "ui/safearea/SafeAreaViews.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Layout.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Screen.h"
#include "ui/safearea/SafeArea.h"

namespace Tolvane {

using engine::Screen;
using engine::Vec2;

// Fits cameras and canvases to the insets. Start subscribes through SafeAreaUtil::Follow, which
// calls OnAnySafeArea at once, so the insets and their factor must exist by then. The camera
// changes its size and position, the canvas its reference resolution and spacers.
ENGINE_COMPONENT(SafeAreaCamera);
ENGINE_COMPONENT(SafeAreaCanvas);
ENGINE_COMPONENT(SafeCanvasView);

engine::Rect AbstractSafeArea::CalculateSafeAreaRect(int top, int bottom, int left, int right) {
    return {Vec2(left, bottom), Screen::Size() - Vec2(right, top)};
}

void AbstractSafeArea::Start() {
    SafeAreaUtil::Follow(_appListener, this);
}

void SafeAreaCamera::Start() {
    _orthoSize = gameObject().RequireComponent<engine::Camera>().OrthographicSize;
    _position = transform().Position();
    // Must come last: it calls OnAnySafeArea before it returns, which needs the size and position
    // saved above.
    AbstractSafeArea::Start();
}

void SafeAreaCamera::OnAnySafeArea(AppEntity, int top, int bottom, int left, int right) {
    const engine::Rect area = CalculateSafeAreaRect(top, bottom, left, right);
    // The narrower limit wins: a safe area of 1080x2300 at 9:16 allows 1080 / 0.5625 = 1920. On a
    // screen 2400 high the size then grows by 2400 / 1920 = 1.25.
    const float visibleHeight = std::min(area.Height(), area.Width() / _targetAspectRatio);
    const float size = Screen::Height() / visibleHeight * _orthoSize;
    gameObject().RequireComponent<engine::Camera>().OrthographicSize = size;
    // The orthographic size is half the view's height, so this equals half the inset difference in
    // world units. Starting from the saved position keeps repeated calls from adding up.
    transform().SetPosition(_position +
                            engine::Up * (size / Screen::Height() * static_cast<float>(top - bottom)));
}

void SafeAreaCanvas::OnAnySafeArea(AppEntity, int top, int bottom, int left, int right) {
    const Vec2 size = Contexts::sharedInstance().app.safeAreaFactor().RequiredCanvasSize;
    gameObject().RequireComponent<engine::CanvasScaler>().SetReferenceResolution(size);
    for (const auto& [spacer, inset] :
         {std::pair{Top, top}, {Bottom, bottom}, {Left, left}, {Right, right}}) {
        if (spacer) {
            spacer->SetPreferredHeight(static_cast<float>(SafeAreaUtil::CalculatePhysicalHeight(inset)));
        }
    }
}

} // namespace Tolvane
