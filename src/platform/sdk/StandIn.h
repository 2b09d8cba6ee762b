// The base of what does a phone SDK's job on a machine that does not have it.
#pragma once

#include "engine/core/Error.h"
#include "engine/core/Task.h"
#include "platform/Platform.h"

#include <string>

namespace platform {

/// A stand-in derives from the SDK's interface and from this, and is listed in StandIns.cpp.
class StandIn : public engine::Tracked {
protected:
    /// `service` names it in events.jsonl and in PlatformOptions::SdkModes.
    explicit StandIn(std::string service) : _service(std::move(service)) {}

    void Record(std::string event, EventParams params = {}) const;
    void RecordProperty(std::string name, std::string value) const;
    void RecordClearedProperty(std::string name) const;

    SdkMode Mode() const { return Platform::Current().ModeOf(_service); }
    bool Fails() const { return Mode() == SdkMode::Fails; }

    /// Calls back between frames, if the callback's owner is still there; never when the service is silent.
    template <class... Args, class... Values>
    void Answer(engine::Callback<Args...> callback, Values... values) const {
        if (Mode() != SdkMode::Silent) {
            Platform::Current().BetweenFrames({callback.GetOwner(), [=] { callback(values...); }});
        }
    }

    /// A task that completes between frames with the result, or with an error when the service fails.
    template <class T = void>
    engine::Task<T> AnswerTask(engine::detail::Stored<T> result = {}) const {
        const engine::TaskCompletionSource<T> source;
        Answer(engine::Callback<>(this, [this, source, result, fails = Fails()] {
            fails ? source.TrySetException(Failure()) : source.TrySetResult(result);
        }));
        return source.GetTask();
    }

    engine::Error Failure() const { return engine::Error("The service '{}' failed", _service); }

private:
    std::string _service;
};

void InstallStandIns(Platform& platform);

} // namespace platform
