// The displays of what is left of a challenge's limit.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/tween/Tween.h"
#include "ui/gameui/GameUiView.h"
#include "ui/widgets/Labels.h"

#include <string>

namespace Tolvane {

/// Remaining seconds as minutes and whole seconds: 75.4 is "01:15".
std::string FormatChallengeTime(float seconds);

/// The moves left. It counts up to the budget once the level has settled on screen, and punches at every
/// move; the selected theme colours it.
class ChallengeMovesView : public GameUiView,
                           public IAnyChallengeRemainingMovesListener,
                           public IAnySkinSelectedListener {
public:
    static constexpr float SetupDelay = 0.5F;
    static constexpr float GrowSeconds = 0.5F;
    static constexpr float CountSeconds = 0.4F;
    static constexpr float SettlePunchSeconds = 0.2F;
    static constexpr float MovePunchSeconds = 0.15F;
    static constexpr float Punch = -0.2F;

    void Link(Contexts& contexts, GameEntity entity) override;
    void SetAmount(int value);
    void OnAnyChallengeRemainingMoves(GameEntity entity, int value) override;
    void OnAnySkinSelected(GameEntity entity, const std::string& type, const std::string& id) override;

    engine::Ref<BaseLabel> RemainingMovesLabel;
    engine::Ref<engine::Image> Line;
    engine::Ref<engine::Text> Lable;
    engine::Ref<engine::Image> Background;

    ENGINE_FIELDS_AFTER(GameUiView, RemainingMovesLabel, Line, Lable, Background)

private:
    void Setup();
    void ApplyTheme(const std::string& id);

    bool _isSetup = false;
    engine::tween::Tween _showSequence;
    engine::tween::Tween _scaleSequence;
};

/// The time left, as minutes and seconds, every frame that the clock runs.
class ChallengeTimerView : public GameUiView,
                           public IAnyChallengeRemainingTimeListener,
                           public IAnySkinSelectedListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void OnAnyChallengeRemainingTime(GameEntity entity, float value) override;
    void OnAnySkinSelected(GameEntity entity, const std::string& type, const std::string& id) override;

    engine::Ref<BaseLabel> RemainingTimeLabel;

    ENGINE_FIELDS_AFTER(GameUiView, RemainingTimeLabel)
};

/// Both budgets of the kind that no level file uses: the moves punch when they change, the time runs.
class ChallengeMovesAndTimeView : public GameUiView, public IAnyChallengeRemainingMovesAndTimeListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void SetMoveAmount(int value);
    void SetTimeAmount(float value);
    void OnAnyChallengeRemainingMovesAndTime(GameEntity entity, int moves, float time) override;

    engine::Ref<BaseLabel> RemainingMovesLabel;
    engine::Ref<BaseLabel> RemainingTimeLabel;

    ENGINE_FIELDS_AFTER(GameUiView, RemainingMovesLabel, RemainingTimeLabel)

private:
    bool _isSetup = false;
    int _currentValue = 0;
    engine::tween::Tween _showMoveSequence;
    engine::tween::Tween _showTimeSequence;
    engine::tween::Tween _scaleMoveSequence;
};

} // namespace Tolvane
