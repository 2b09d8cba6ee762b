// The idle level and its experience bar, where flying experience lands.
#pragma once

#include "idle/experience/IdleProgressBarView.h"

namespace engine {
// Two counters built on the same progress bar, one fed by experience and one by stars. The base
// class draws the bar and owns the listener entity, while each class here subscribes to its own
// components and remembers the last count it drew. That memory lets an event tell a rise, which
// flashes, from a plain redraw.
class CanvasGroup;
}

namespace Tolvane {

class IdleLevelUiView final : public IdleProgressBarView,
                              public IAnyIdleLevelListener,
                              public IAnyIdleExperienceListener {
public:
    static constexpr float FillSeconds = 0.2F;

    void Link(Contexts& contexts, GameEntity entity) override;
    void OnAnyIdleLevel(GameEntity entity, int value) override;
    void OnAnyIdleExperience(GameEntity entity, int value) override;

private:
    void UpdateExperience();
    void UpdateLevel();

    // Counted from 0, while the text shows one more.
    int _currentLevel = 0;
};

/// In chest mode: the stars toward the next chest, and the chest's number.
class IdleChestProgressView final : public IdleProgressBarView,
                                    public IAnyIdleClaimedBoxCountListener,
                                    public IAnyIdleStarListener,
                                    public IAnyBlockIdleUiViewListener,
                                    public IAnyBlockIdleUiViewRemovedListener {
public:
    // Used for star changes; a change in claimed boxes resets the bar without animation.
    static constexpr float FillSeconds = 0.8F;

    // Hides the counter through its alpha while the idle interface is blocked.
    engine::Ref<engine::CanvasGroup> CanvasGroup;

    ENGINE_FIELDS_AFTER(IdleProgressBarView, CanvasGroup)

    void Link(Contexts& contexts, GameEntity entity) override;
    void OnAnyIdleClaimedBoxCount(GameEntity entity, int value) override;
    void OnAnyIdleStar(GameEntity entity, int value) override;
    void OnAnyBlockIdleUiView(GameEntity entity) override;
    void OnAnyBlockIdleUiViewRemoved(GameEntity entity) override;

private:
    void UpdateClaimedBox();
    void UpdateStar();

    // Also selects the star requirement shown when the bar is emptied.
    int _currentLevel = 0;
};

} // namespace Tolvane
