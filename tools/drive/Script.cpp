/*
 * Reads a script a line at a time and turns each command into a call on the driver, the puzzle
 * helpers or the scene's description. Run counts the lines and adds the number and text to an
 * error; RunLine splits a line, looks the command up, checks the number of arguments and calls its
 * function. A command's usage text serves the lookup, the check and the help alike, so a row in
 * the table is all that a new command needs.
 */
#include "drive/Script.h"

#include "drive/Driver.h"
#include "drive/Monkey.h"
#include "drive/Puzzle.h"
#include "drive/Sight.h"
#include "engine/core/Error.h"
#include "engine/core/Numbers.h"

#include <algorithm>
#include <csignal>
#include <istream>
#include <ostream>

namespace Tolvane::Drive {

using engine::Error;

/// The words of a line up to its comment. Double quotes keep blanks together.
class Script::Arguments {
public:
    explicit Arguments(std::string_view line) {
        // A '#' ends the line only where a word would start: `tap A#1` keeps A#1 whole, while `tap
        // A #1` has just two words.
        while (!(line = engine::Trim(line)).empty() && !line.starts_with('#')) {
            const bool isQuoted = line.starts_with('"');
            line.remove_prefix(isQuoted ? 1 : 0);
            // A quoted word runs to the next quote, so it may hold blanks or be empty, but cannot
            // hold a quote itself.
            const std::size_t end = line.find_first_of(isQuoted ? "\"" : " \t");
            if (isQuoted && end == line.npos) {
                throw Error("A closing quote is missing");
            }
            _words.emplace_back(line.substr(0, end));
            // The added 1 steps over the blank or closing quote. Without the test for npos the sum
            // would wrap to 0, and the last word would be read for ever.
            line = end == line.npos ? "" : line.substr(end + 1);
        }
    }

    /// The command is word 0.
    std::size_t Count() const { return _words.size(); }
    // The index is not checked. Takes has compared the count before a command runs, so only words
    // that may be left out need a look at Count.
    const std::string& Word(std::size_t index) const { return _words[index]; }
    int Integer(std::size_t index) const { return Require(engine::ParseInt(Word(index)), index); }
    float Number(std::size_t index) const { return Require(engine::ParseFloat(Word(index)), index); }
    // A float holds whole seconds exactly only up to 16,777,216, about 194 days, and a clock move
    // may be longer.
    double LongNumber(std::size_t index) const { return Require(engine::ParseDouble(Word(index)), index); }
    float Patience(std::size_t index) const {
        return index < Count() ? Number(index) : Driver::DefaultPatience;
    }
    engine::Vec2 Point(std::size_t index) const { return {Number(index), Number(index + 1)}; }
    /// Whether the word that may be left out is given; another word there is a mistake.
    bool Flag(std::size_t index, std::string_view word) const {
        if (index < Count() && Word(index) != word) {
            throw Error("'{}' is not '{}'", Word(index), word);
        }
        return index < Count();
    }

private:
    // The index serves only to quote the offending word in the error.
    template <class T>
    T Require(std::optional<T> number, std::size_t index) const {
        if (!number) {
            throw Error("'{}' is not a suitable number", Word(index));
        }
        return *number;
    }

    std::vector<std::string> _words;
};

struct Script::Command {
    /// The name and the arguments; one in brackets may be left out.
    std::string_view Usage;
    void (*Run)(Script& script, const Arguments& arguments);

    // For a usage without a blank, such as "back", find gives npos and the whole text is the name.
    std::string_view Name() const { return Usage.substr(0, Usage.find(' ')); }
    // Counts the blanks: `until NAME [SECONDS]` has two, so it takes two arguments, or one because
    // it ends in a bracket. Usages must therefore have single blanks and at most one optional
    // argument, at the end.
    bool Takes(std::size_t count) const {
        const auto most = static_cast<std::size_t>(std::ranges::count(Usage, ' '));
        return count == most || (count + 1 == most && Usage.ends_with(']'));
    }
};

// Arguments start at word 1, and a point takes two words, which is why the seconds of `drag` are
// word 5.
const Script::Command Script::Commands[] = {
    {"wait SECONDS", [](Script& s, const Arguments& a) { s._driver.Wait(a.Number(1)); }},
    {"until NAME [SECONDS]",
     [](Script& s, const Arguments& a) { s._driver.Until(a.Word(1), a.Patience(2)); }},
    {"gone NAME [SECONDS]", [](Script& s, const Arguments& a) { s._driver.Gone(a.Word(1), a.Patience(2)); }},
    {"tap NAME", [](Script& s, const Arguments& a) { s._driver.Tap(a.Word(1)); }},
    {"tap-at X Y", [](Script& s, const Arguments& a) { s._driver.TapAt(a.Point(1)); }},
    {"drag X1 Y1 X2 Y2 SECONDS",
     [](Script& s, const Arguments& a) { s._driver.Drag(a.Point(1), a.Point(3), a.Number(5)); }},
    {"type TEXT", [](Script& s, const Arguments& a) { s._driver.Type(a.Word(1)); }},
    {"back", [](Script& s, const Arguments&) { s._driver.Back(); }},
    {"key NAME", [](Script& s, const Arguments& a) { s._driver.Press(a.Word(1)); }},
    {"pull ID", [](Script& s, const Arguments& a) { Pull(s._driver, a.Integer(1)); }},
    {"solve [calmly]", [](Script& s, const Arguments& a) { Solve(s._driver, a.Flag(1, "calmly")); }},
    {"pause", [](Script& s, const Arguments&) { s._driver.Pause(); }},
    {"resume", [](Script& s, const Arguments&) { s._driver.Resume(); }},
    {"clock SECONDS", [](Script& s, const Arguments& a) { s._driver.MoveClock(a.LongNumber(1)); }},
    {"kill", [](Script&, const Arguments&) { std::raise(SIGKILL); }},
    {"shot FILE.png", [](Script& s, const Arguments& a) { s._driver.Shot(a.Word(1)); }},
    {"tree", [](Script& s, const Arguments&) { s._output << DescribeScene(); }},
    {"text NAME", [](Script& s, const Arguments& a) { s._output << TextOf(a.Word(1)) << '\n'; }},
    {"monkey COUNT",
     [](Script& s, const Arguments& a) { RunMonkey(s._driver, s._monkeyRandom, a.Integer(1)); }},
};

// One generator lasts for the whole script, so a second `monkey` goes on where the first stopped
// and does not repeat it.
Script::Script(Driver& driver, std::ostream& output)
    : _driver(driver), _output(output), _monkeyRandom(engine::Random::FreshSeed()) {}

void Script::Run(std::istream& lines) {
    std::string line;
    // Empty lines and comments are counted too, so the number in an error agrees with the script
    // file.
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            RunLine(line);
        } catch (const std::exception& error) {
            throw Error("line {}: {}: {}", number, engine::Trim(line), error.what());
        }
        // The next command may be `kill`.
        _output.flush();
    }
}

std::string Script::Help() {
    std::string help = "Commands, one a line (NAME and TEXT in double quotes, # starts a comment):";
    for (const Command& command : Commands) {
        help += fmt::format("\n  {}", command.Usage);
    }
    return help;
}

void Script::RunLine(std::string_view line) {
    const Arguments arguments(line);
    if (arguments.Count() == 0) {
        return;
    }
    // The whole name is compared, so `tap` does not find `tap-at`.
    const Command* const command = std::ranges::find(Commands, arguments.Word(0), &Command::Name);
    if (command == std::end(Commands)) {
        throw Error("There is no such command");
    }
    // The subtraction cannot wrap, since a line without words has already returned.
    if (!command->Takes(arguments.Count() - 1)) {
        throw Error("The command is written: {}", command->Usage);
    }
    command->Run(*this, arguments);
}

} // namespace Tolvane::Drive
