/*
 * Keeps the size and insets of the surface for the run and raises Changed when the host sets them.
 */
#include "engine/scene/Screen.h"

#include "engine/core/PerRun.h"

namespace engine {

namespace {

struct ScreenState {
    Vec2 Size{540, 960};
    Vec2 LeftBottomInset{0};
    Vec2 RightTopInset{0};
    Signal<> Changed;
};

PerRun<ScreenState> state;

} // namespace

Vec2 Screen::Size() {
    return state->Size;
}

Rect Screen::SafeArea() {
    // At 540 x 960 with insets (0, 20) and (0, 40) this is (0, 20) to (540, 920).
    return {state->LeftBottomInset, state->Size - state->RightTopInset};
}

void Screen::SetSize(Vec2 pixels) {
    // Neither side goes below one pixel.
    pixels = glm::max(pixels, Vec2(1));
    if (std::exchange(state->Size, pixels) != pixels) {
        state->Changed();
    }
}

void Screen::SetInsets(Vec2 leftBottom, Vec2 rightTop) {
    state->LeftBottomInset = leftBottom;
    state->RightTopInset = rightTop;
    state->Changed();
}

Signal<>& Screen::Changed() {
    return state->Changed;
}

} // namespace engine
