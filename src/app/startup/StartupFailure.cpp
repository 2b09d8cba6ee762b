/*
 * Holds the text of the first failure for the run; a later report leaves it as it is but asks to
 * quit again.
 */
#include "app/startup/StartupFailure.h"

#include "engine/scene/Engine.h"

namespace Tolvane {
namespace {

engine::PerRun<std::optional<std::string>> message;

} // namespace

void StartupFailure::Report(const std::exception& cause) {
    *message = message->value_or(cause.what());
    engine::Engine::Current().RequestQuit();
}

const std::optional<std::string>& StartupFailure::Message() {
    return *message;
}

} // namespace Tolvane
