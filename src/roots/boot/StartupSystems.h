// Small systems that act once while the app starts.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// The kinds of message that an engine's own log tells apart.
enum class LogType { Error, Assert, Warning, Log, Exception };

/// Gives the log's lines their form: "[INFO]  AdService: Loaded".
class LoggingSystem : public System {
public:
    using System::System;

    void Initialize() override;

    /// Logs an engine message at the matching level, the serious ones with their stack trace.
    static void OnLog(std::string_view condition, std::string_view stacktrace, LogType type);
};

class TargetFrameRateSystem : public System {
public:
    using System::System;

    void Initialize() override;
};

/// Creates the camera that draws while no game has one of its own.
class InitAppCameraSystem : public System {
public:
    using System::System;

    void Initialize() override;
};

/// Raises the flag that the game switcher waits for.
class AppInitializedSystem : public ReactiveSystem<AppEntity> {
public:
    explicit AppInitializedSystem(Contexts& contexts)
        : ReactiveSystem(contexts, AppMatcher::AllServicesInitialized().Added(),
                         AppMatcher::AllScenesPreloaded().Added()) {}

private:
    bool Filter(AppEntity) const override {
        return _contexts.app.areAllServicesInitialized() && _contexts.app.areAllScenesPreloaded();
    }

    void Execute(const Entities&) override { _contexts.app.isAppInitialized(true); }
};

} // namespace Tolvane
