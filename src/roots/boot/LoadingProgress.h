// The loading bar.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Task.h"
#include "model/Contexts.h"

namespace Tolvane {

class SplashScreenView;

/// Ten steps. Between two of them the bar eases towards the next, so it never stands still.
class LoadingProgress : public engine::Tracked {
public:
    /// Shows the temporary loading screen, which needs no system.
    explicit LoadingProgress(Contexts& contexts);

    void DestroyTempLoader();

    void NextStep() { OnProgressChanged(_currentStep + 1); }
    /// Also waits a frame, so that the step is seen.
    engine::Task<> NextStepCoroutine();
    void LastStep() { OnProgressChanged(TotalSteps); }

    /// Publishes the bar's value for this moment.
    void UpdateProgress();

private:
    static constexpr int TotalSteps = 10;
    /// How often a second the distance to the next step halves.
    static constexpr float ProgressSpeed = 2;

    void OnProgressChanged(int step);

    engine::DateTime _launchTime;
    engine::DateTime _lastProgressChangedTime;
    AppEntity _progressEntity;
    int _currentStep = 0;
    engine::Ref<engine::GameObject> _tempLoader;
    engine::Ref<SplashScreenView> _tempSplashScreen;
};

} // namespace Tolvane
