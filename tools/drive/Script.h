// The scripted player's language: a command a line.
#pragma once

#include "engine/core/Random.h"

#include <iosfwd>
#include <string_view>

namespace Tolvane::Drive {

class Driver;

class Script {
public:
    /// What `tree` and `text` show goes to `output`.
    Script(Driver& driver, std::ostream& output);

    /// Stops at the first command that fails, with an Error that gives its line and the reason.
    void Run(std::istream& lines);

    /// The commands and their arguments, for --help.
    static std::string Help();

private:
    class Arguments;
    struct Command;
    static const Command Commands[];

    void RunLine(std::string_view line);

    Driver& _driver;
    std::ostream& _output;
    engine::Random _monkeyRandom;
};

} // namespace Tolvane::Drive
