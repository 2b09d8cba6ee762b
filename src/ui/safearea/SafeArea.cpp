// From the device's safe rectangle to insets in pixels and in canvas units.
#include "ui/safearea/SafeArea.h"

#include "engine/scene/Screen.h"
#include "model/config/AppConfig.h"

namespace Tolvane {
namespace {

using engine::Screen;
using engine::Vec2;

/// No notch is this tall: a device that reports more is wrong.
constexpr int MaxTopInset = 300;

} // namespace

// Computes the insets from the device's safe rectangle at start and derives from them a factor,
// both border and canvas size, that is recomputed when the insets change. The utilities use that
// factor to convert pixels to canvas units, and pass the insets to listeners, so they need
// Initialize to have run.
SafeAreaSystem::SafeAreaSystem(Contexts& contexts)
    : ReactiveSystem(contexts, AppMatcher::SafeArea().Added()) {}

void SafeAreaSystem::Initialize() {
    const engine::Rect area = Screen::SafeArea();
    // On a screen 2400 high, a safe top edge at 2300 gives 100; one at 2050 gives 350, which is
    // over the limit and becomes 0.
    const int top = static_cast<int>(Screen::Height()) - static_cast<int>(area.Max.y);
    _contexts.app.SetSafeArea(top > MaxTopInset ? 0 : top, static_cast<int>(area.Min.y), 0, 0);
    SetSafeAreaFactor(_contexts.app.safeArea());
}

void SafeAreaSystem::Execute(const Entities&) {
    SetSafeAreaFactor(_contexts.app.safeArea());
}

void SafeAreaSystem::SetSafeAreaFactor(const SafeAreaComponent& safeArea) {
    const Vec2 screen = Screen::Size();
    const Vec2 border(safeArea.Left + safeArea.Right, safeArea.Top + safeArea.Bottom);
    // With a 1000x2000 screen, a border of (0, 100) and a reference of 1080x1920, the canvas
    // becomes 1080x2016 and the border takes 0.05 * 2016 = 100.8 of its units.
    const Vec2 required = (border + screen) / screen * _contexts.config.app().ReferenceResolution();
    _contexts.app.ReplaceSafeAreaFactor(border, border / screen * required, required);
}

int SafeAreaUtil::CalculatePhysicalHeight(float height) {
    const SafeAreaFactorComponent& factor = Contexts::sharedInstance().app.safeAreaFactor();
    const float border = factor.BorderScreenSize.y;
    // Without a vertical border there is no ratio to divide by, and the height is returned
    // unscaled, cut to a whole number.
    return static_cast<int>(border > 0 ? factor.BorderCanvasSize.y * height / border : height);
}

void SafeAreaUtil::Follow(ListenerEntity<AppEntity>& listenerEntity,
                          const engine::Ref<IAnySafeAreaListener>& listener) {
    listenerEntity.Create().AddAnySafeAreaListener(listener);
    const AppEntity holder = Contexts::sharedInstance().app.safeAreaEntity();
    const SafeAreaComponent& insets = holder.safeArea();
    listener->OnAnySafeArea(holder, insets.Top, insets.Bottom, insets.Left, insets.Right);
}

} // namespace Tolvane
