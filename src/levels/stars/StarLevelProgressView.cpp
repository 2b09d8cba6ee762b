/*
 * Paints the marks of a cycle from the stored index and length, fades them in, and after a win
 * animates the latest step. The win has already moved the index on, so Setup paints one step less
 * and lets the animation add it. Completing the star's animation, even when OnDisable forces it,
 * starts the next cycle, so game state depends on that tween being completed and not merely
 * dropped.
 */
#include "levels/stars/StarLevelProgressView.h"

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "levels/stars/StarLevelRules.h"

namespace Tolvane {

namespace tween = engine::tween;
using engine::Vec3;

namespace {

constexpr float FadeSeconds = 0.2F;
constexpr float FillSeconds = 0.8F;
constexpr float Pause = 0.2F;
constexpr float PunchSeconds = 0.4F;
constexpr float Punch = 0.2F;

} // namespace

void StarLevelProgressView::Awake() {
    CanvasGroup->SetAlpha(0);
}

void StarLevelProgressView::Hide() {
    CanvasGroup->SetAlpha(0);
}

void StarLevelProgressView::Setup(bool levelCompleted) {
    CanvasGroup->SetAlpha(0);
    const int index = _contexts.game.starLevelIndex().Value;
    const int length = _contexts.game.starLevelIndex().MaxValue;
    // There are layouts for 4 and 5 levels only; another length stops here, before groups or marks
    // are touched.
    if (length != StarLevelRules::ShortCycle && length != StarLevelRules::LongCycle) {
        throw engine::Error("MaxIndex should be 4 or 5");
    }
    const bool isLong = length == StarLevelRules::LongCycle;
    FourLevelGroup->SetActive(!isLong);
    FiveLevelGroup->SetActive(isLong);
    const auto& marks = isLong ? FiveLevelMarks : FourLevelMarks;
    const auto& connections = isLong ? FiveLevelConnections : FourLevelConnections;
    UiImage& star = *StarLevelMarks.at(isLong ? 1 : 0);

    // After a win the step just made is still shown open here: the animation below makes it.
    const int done = levelCompleted ? index - 1 : index;
    for (int k = 0; k < static_cast<int>(marks.size()); ++k) {
        marks[k]->SetSprite(k < done ? LevelMarkOnSprite : LevelMarkOffSprite);
    }
    // Connection k joins marks k and k + 1. After a win with index 3 of 4, done is 2: marks 0 and
    // 1 are on and connection 0 is full.
    for (int k = 0; k < static_cast<int>(connections.size()); ++k) {
        connections[k]->Image->SetFillAmount(k < done - 1 ? 1 : 0);
    }
    star.SetSprite(StarLevelMarkOffSprite);

    _animation.CompleteAndKill();
    _animation = tween::Sequence(this).Append(tween::Fade(*CanvasGroup, 1, FadeSeconds));
    if (levelCompleted) {
        // For index 3 this fills connection 1, and mark 2 is lit below. The first step, index 1,
        // has no connection leading to it.
        if (index > 1 && index - 2 < static_cast<int>(connections.size())) {
            engine::Image& connection = *connections[index - 2]->Image;
            _animation.Append(tween::To(
                this, [&connection] { return connection.FillAmount(); },
                [&connection](float amount) { connection.SetFillAmount(amount); }, 1.0F, FillSeconds));
        }
        _animation.AppendInterval(Pause);
        // At index 4 of 4 the step is the star itself. StartCycle waits for the end of the
        // animation, as it sets the index back to 0.
        if (index == length) {
            _animation.AppendCallback([this, &star] { star.SetSprite(StarLevelMarkOnSprite); })
                .Append(tween::PunchScale(star.transform(), Vec3(Punch), PunchSeconds, 10, 1))
                .OnComplete([this] { StarLevelRules::StartCycle(_contexts); });
        } else if (index >= 1 && index - 1 < static_cast<int>(marks.size())) {
            UiImage& mark = *marks[index - 1];
            _animation.AppendCallback([this, &mark] { mark.SetSprite(LevelMarkOnSprite); })
                .Append(tween::PunchScale(mark.transform(), Vec3(Punch), PunchSeconds, 10, 1));
        }
    }
}

void StarLevelProgressView::OnDisable() {
    // A popup closed before its marks finished still begins the next cycle.
    _animation.CompleteAndKill();
}

ENGINE_COMPONENT(StarLevelProgressView);

} // namespace Tolvane
