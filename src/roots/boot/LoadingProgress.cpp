/*
 * Turns a step count and the time since the last step into one value for the bar. Each step change
 * stamps the time and publishes at once, and AppController's Update has the value recalculated
 * every frame in between. The value goes to the temporary splash screen, if there is one, and to
 * an app entity, which serves whatever replaces that screen.
 */
#include "roots/boot/LoadingProgress.h"

#include "app/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Routines.h"
#include "services/menu/SplashScreenView.h"

#include <cmath>

namespace Tolvane {
namespace {

/// "0:00:01.25": days and the fraction of a second only when there are any.
std::string ShortForm(engine::TimeSpan span) {
    const std::string days = span.Days() != 0 ? fmt::format("{}:", span.Days()) : "";
    std::string fraction = fmt::format(".{:07}", span.Ticks() % engine::TimeSpan::TicksPerSecond);
    // A remainder of 2500000 gives ".2500000" and is cut to ".25". With a remainder of zero no
    // other character is found, npos + 1 wraps to 0 and the whole text goes.
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    return fmt::format("{}{}:{:02}:{:02}{}", days, span.Hours(), span.Minutes(), span.Seconds(), fraction);
}

/// Never negative, though the clock may be set back.
engine::TimeSpan Since(engine::DateTime moment) {
    return std::max(engine::Clock::Now() - moment, engine::TimeSpan());
}

} // namespace

LoadingProgress::LoadingProgress(Contexts& contexts)
    : _launchTime(engine::Clock::Now()), _progressEntity(contexts.app.CreateEntity()),
      _tempLoader(Assets::Instantiate(false, "First Loading Screen")),
      _tempSplashScreen(_tempLoader->GetComponentInChildren<SplashScreenView>()) {}

void LoadingProgress::DestroyTempLoader() {
    _tempLoader->SetActive(false);
    _tempLoader->Destroy();
}

engine::Task<> LoadingProgress::NextStepCoroutine() {
    NextStep();
    co_await engine::NextFrame();
}

void LoadingProgress::OnProgressChanged(int step) {
    _currentStep = step;
    engine::EngineLog.Info("[{}] Loading progress: {}", ShortForm(Since(_launchTime)), step);
    // Stamped before publishing, so that the eased part restarts from zero. It stays below one
    // step, so the bar doesn't fall back when the next step comes.
    _lastProgressChangedTime = engine::Clock::Now();
    UpdateProgress();
}

void LoadingProgress::UpdateProgress() {
    const auto seconds = static_cast<float>(Since(_lastProgressChangedTime).TotalSeconds());
    // Half a second after step 3 the power is 0.5 and the value (3 + 0.5) / 10 = 0.35; after a
    // whole second it is 0.375, nearing 0.4.
    const float value =
        (static_cast<float>(_currentStep) + (1 - std::exp2(-ProgressSpeed * seconds))) / TotalSteps;
    if (_tempSplashScreen) {
        _tempSplashScreen->UpdateProgress(value);
    }
    _progressEntity.ReplaceProgress(value);
}

} // namespace Tolvane
