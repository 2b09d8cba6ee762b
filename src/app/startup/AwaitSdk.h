// Waiting for an outside service without depending on it.
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Routines.h"

namespace Tolvane {

constexpr double SdkTimeoutSeconds = 5;

/// The task's result. If it fails or stays silent, that is logged and the result is T's default, such as
/// false for "not initialised"; the game starts all the same. `name` is a literal.
template <class T>
engine::Task<T> AwaitSdk(engine::Task<T> task, const char* name) {
    static constexpr engine::Logger Log("LoadingSequence");
    const engine::Task<bool> answered = engine::CompletesWithin(task, SdkTimeoutSeconds);
    const bool isInTime = co_await answered;
    if (!isInTime) {
        Log.Warn("{} did not answer within {} seconds; starting without it", name, SdkTimeoutSeconds);
        co_return T();
    }
    try {
        co_return task.Result();
    } catch (const std::exception& error) {
        Log.Warn("{} failed; starting without it: {}", name, error.what());
    }
    co_return T();
}

/// The game does without an SDK that cannot start.
template <class Step>
void LogFailure(const engine::Logger& log, Step step) {
    try {
        step();
    } catch (const std::exception& failure) {
        log.Error("{}", failure.what());
    }
}

} // namespace Tolvane
