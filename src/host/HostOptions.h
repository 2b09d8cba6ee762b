// The command-line options that the game and its tools share.
#pragma once

#include "host/GameRun.h"

namespace CLI {
class App;
}

namespace Tolvane {

/// Adds --data-dir, --assets, --size and --version, which fill in `options` as they are parsed.
void AddHostOptions(CLI::App& commandLine, RunOptions& options);

} // namespace Tolvane
