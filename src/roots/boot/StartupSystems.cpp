/*
 * Sets the form of the log's lines, passes engine messages on to the engine log, applies the
 * configured frame rate and creates the app's camera.
 */
#include "roots/boot/StartupSystems.h"

#include "app/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "game/world/CameraView.h"
#include "model/config/AppConfig.h"

namespace Tolvane {

void LoggingSystem::Initialize() {
    engine::SetLogFormatter([](const engine::LogRecord& record) {
        // The tags stand in the order of the record's level, which is the index here; a level past
        // the last one makes `at` throw. The width of 7 fits "[DEBUG]", so the 6 characters of
        // "[INFO]" get one space more and the logger names line up.
        constexpr std::array Tags = {"[DEBUG]", "[INFO]", "[WARN]", "[ERROR]", "[FATAL]"};
        return fmt::format("{:<7} {}: {}", Tags.at(static_cast<std::size_t>(record.Level)), record.LoggerName,
                           record.Message);
    });
}

void LoggingSystem::OnLog(std::string_view condition, std::string_view stacktrace, LogType type) {
    using engine::EngineLog;
    switch (type) {
    case LogType::Error:
        return EngineLog.Error("{}\n{}", condition, stacktrace);
    case LogType::Assert:
        return EngineLog.Info("{}", condition);
    case LogType::Warning:
        return EngineLog.Warn("{}\n{}", condition, stacktrace);
    case LogType::Log:
        return EngineLog.Debug("{}", condition);
    case LogType::Exception:
        return EngineLog.Fatal("{}\n{}", condition, stacktrace);
    }
}

void TargetFrameRateSystem::Initialize() {
    engine::Time::SetTargetFrameRate(_contexts.config.app().TargetFrameRate());
}

void InitAppCameraSystem::Initialize() {
    _contexts.app.SetAppCamera(Assets::Instantiate<CameraView>(false, "App Camera").Camera);
}

} // namespace Tolvane
