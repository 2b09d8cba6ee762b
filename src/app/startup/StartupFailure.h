// The one kind of exception that the game cannot play on from.
#pragma once

#include <exception>
#include <optional>
#include <string>

namespace Tolvane::StartupFailure {

/// Says that start-up will never end, as after a broken record, and asks the host to quit. The first counts.
void Report(const std::exception& cause);

/// For the host, which should then exit with this message and without the game's tear-down.
const std::optional<std::string>& Message();

} // namespace Tolvane::StartupFailure
