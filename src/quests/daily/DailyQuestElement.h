// One of the day's tasks on the daily quest screen.
#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "model/values/DailyQuestRecords.h"

namespace Tolvane {

class UiButton;
class UiLabel;

class DailyQuestElement final : public engine::Component {
public:
    /// Shows the task at that index of today's tasks.
    void Setup(const DailyTask& task, int element);
    /// Takes a finished task's stars, which fly to the star counter.
    void Collect();
    /// Finishes the task for a rewarded video.
    void Skip();

    engine::Ref<UiButton> Button;
    engine::Ref<engine::GameObject> ButtonFake;
    engine::Ref<engine::GameObject> FakeClaimButton;
    engine::Ref<UiButton> SkipButton;
    engine::Ref<UiLabel> Progress;
    engine::Ref<engine::Slider> ProgressBar;
    engine::Ref<UiLabel> Text;
    engine::Ref<UiLabel> Stars;
    engine::Ref<engine::Image> Circle;
    engine::Asset<engine::Sprite> CollectedCircle;
    engine::Asset<engine::Sprite> StarCircle;
    engine::Ref<engine::CanvasGroup> Transparency;
    engine::Ref<engine::GameObject> NotReadyGroup;

    ENGINE_FIELDS(Button, ButtonFake, FakeClaimButton, SkipButton, Progress, ProgressBar, Text, Stars, Circle,
                  CollectedCircle, StarCircle, Transparency, NotReadyGroup)

private:
    void OnDestroy() override { _seq.Kill(); }
    void OnSkipped(bool rewarded);

    int _difficulty = 0;
    int _element = 0;
    engine::Tween _seq;
    Quest _template;
};

} // namespace Tolvane
