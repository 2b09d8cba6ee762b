#include "levels/proof/Verify.h"

#include "levels/proof/Trials.h"

#include <fmt/ostream.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace Tolvane::Workshop {

namespace {

/// The levels before this one may be impossible to lose.
constexpr int FirstLosableLevel = 4;
constexpr int FewestOrders = 6;
constexpr int RunsPerOrder = 2;
constexpr std::size_t MostFaultsShown = 3;
constexpr std::string_view RowFormat = "{:<16} {:>4} {:>5} {:>9} {:>14}  {:<5}  {}\n";
/// From this level on, no habit should win more than a share of the levels that are not breathers...
constexpr int FirstLevelThatHabitsMustNotWin = 20;
constexpr int MostShareToOneHabit = 3;
/// ... and in this many last levels, none should fall to more than one.
constexpr int LastLevelsThatMustResistHabits = 50;
/// A move limit leaves at most this many moves beyond the solution's pulls...
constexpr int MostSpareMoves = 1;
/// ... and a time limit at most this share more than the slowest run of the hints.
constexpr float MostTimeShare = 1.5F;

/// What the trials of one level have shown so far.
struct Proof {
    NamedLevel Level;
    int TrialsLeft = 0;
    int RunsWon = 0;
    /// The most that a run of the hints used of a challenge's limit.
    float MostUsed = 0;
    Difficulty Measured;
    /// By the trial's place in the queue, so that the report does not depend on which ended first.
    std::map<std::size_t, std::string> Faults;
};

class Verification {
public:
    Verification(const Selection& selection, int runs, std::ostream& report, ProofDepth depth)
        : _selection(selection), _runs(runs), _isFull(depth == ProofDepth::Full), _report(report) {
        for (NamedLevel& level : selection.Read()) {
            _proofs.push_back({.Level = std::move(level)});
        }
        for (Proof& proof : _proofs) {
            QueueTrials(proof);
        }
    }

    bool Run() {
        fmt::print(_report, RowFormat, "level", "pins", "balls", "hints win", "orders win", "verdict",
                   "habits that win");
        Drive::RunJobs(_jobs, _selection.Workers);
        bool allPass = true;
        for (const std::string& group : Groups()) {
            const auto count =
                std::ranges::count(_proofs, group, [](const Proof& p) { return p.Level.Group(); });
            const auto passed = std::ranges::count_if(
                _proofs, [&group](const Proof& p) { return p.Level.Group() == group && p.Faults.empty(); });
            fmt::print(_report, "{}: {} of {} levels pass with {} runs each\n", group, passed, count, _runs);
            allPass = allPass && passed == count;
        }
        // Of a part, the habits would say nothing of the lists.
        if (_isFull && _selection.Parts == 1) {
            for (const std::string& group : Groups()) {
                ReportHabits(group);
            }
        }
        return allPass;
    }

private:
    /// The lists of the index and the twins of their levels, in the order in which they come.
    std::vector<std::string> Groups() const {
        std::vector<std::string> groups;
        for (const Proof& proof : _proofs) {
            if (std::ranges::find(groups, proof.Level.Group()) == groups.end()) {
                groups.push_back(proof.Level.Group());
            }
        }
        return groups;
    }

    void QueueTrials(Proof& proof) {
        const NamedLevel& level = proof.Level;
        // The longest job goes first, so that it is not left to finish alone.
        if (_isFull) {
            QueueOrders(proof);
        }
        Queue(proof, "left alone", [this, &level] {
            LeaveAlone(_selection.Game, level);
            return "";
        });
        if (_isFull) {
            QueueFraming(proof);
        }
        for (int run = 0; run < _runs; ++run) {
            const Drive::DriverOptions game = VaryForRun(_selection.Game, run);
            const Tempo tempo = TempoOfRun(level, run);
            const std::string title =
                fmt::format("seed {}, {} fps, {}x{}, {}", game.Seed, game.FramesPerSecond, game.Width,
                            game.Height, NameOf(tempo));
            Queue(
                proof, title,
                [game, &level, tempo] {
                    const FollowedHints followed = FollowHints(game, level, tempo);
                    return fmt::format("{}\n{}", followed.UsedOfLimit, followed.Restless.value_or(""));
                },
                [&proof, title, place = _jobs.size()](const std::string& text) {
                    ++proof.RunsWon;
                    const auto lineEnd = text.find('\n');
                    proof.MostUsed = std::max(proof.MostUsed, std::stof(text.substr(0, lineEnd)));
                    // Balls that never come to rest fail a level that they let win: at another pace, or with
                    // other sizes drawn for a burst ball's pieces, the same balls can jam it.
                    if (const std::string restless = text.substr(lineEnd + 1); !restless.empty()) {
                        proof.Faults[place] = title + ": won, but " + restless;
                    }
                });
        }
    }

    void QueueOrders(Proof& proof) {
        const NamedLevel& level = proof.Level;
        Queue(
            proof, "orders",
            [this, &level] {
                const Difficulty measured =
                    MeasureDifficulty(_selection.Game, level, std::max(_runs / RunsPerOrder, FewestOrders));
                std::string text = fmt::format("{} {}", measured.Orders.Won, measured.Orders.Tried);
                for (const Habit habit : measured.WinningHabits) {
                    text += fmt::format(" {}", static_cast<int>(habit));
                }
                return text;
            },
            [&proof, place = _jobs.size()](const std::string& text) {
                std::istringstream words(text);
                OrderCount& orders = proof.Measured.Orders;
                words >> orders.Won >> orders.Tried;
                for (int habit = 0; words >> habit;) {
                    proof.Measured.WinningHabits.push_back(static_cast<Habit>(habit));
                }
                const bool mustBeLosable = proof.Level.IsChallenge() || proof.Level.Number == 0 ||
                                           proof.Level.Number >= FirstLosableLevel;
                if (mustBeLosable && orders.Won == orders.Tried) {
                    proof.Faults[place] = "orders: no order of pulls loses";
                }
            });
    }

    /// A long level is followed down at each window shape, and at each tempo in turn.
    void QueueFraming(Proof& proof) {
        const NamedLevel& level = proof.Level;
        for (int shape = 0; shape < std::ssize(WindowShapes); ++shape) {
            const glm::ivec2 screen = WindowShapes[static_cast<std::size_t>(shape)];
            const Tempo tempo = TempoOfRun(level, shape);
            const std::string title = fmt::format("framed at {}x{}", screen.x, screen.y);
            Queue(proof, level.Data->isLongLevel ? fmt::format("{}, {}", title, NameOf(tempo)) : title,
                  [this, &level, screen, tempo] {
                      CheckFraming(_selection.Game, level, screen, tempo);
                      return "";
                  });
        }
    }

    void Queue(Proof& proof, const std::string& title, std::function<std::string()> trial,
               const std::function<void(const std::string&)>& passed = {}) {
        ++proof.TrialsLeft;
        const auto done = [this, &proof, title, passed,
                           place = _jobs.size()](const Drive::JobResult& result) {
            if (!result.Succeeded) {
                proof.Faults[place] = title + ": " + result.Text;
            } else if (passed) {
                passed(result.Text);
            }
            --proof.TrialsLeft;
            ReportProgress();
        };
        _jobs.push_back({std::move(trial), done});
    }

    /// Rows appear in order as they become known, and a terminal has a count below them.
    void ReportProgress() {
        const bool showsCount = isatty(STDERR_FILENO) != 0;
        if (showsCount) {
            fmt::print(stderr, "\r\033[K");
        }
        while (_rowsPrinted < _proofs.size() && _proofs[_rowsPrinted].TrialsLeft == 0) {
            Proof& proof = _proofs[_rowsPrinted++];
            if (_rowsPrinted == 1 || _proofs[_rowsPrinted - 2].Level.Group() != proof.Level.Group()) {
                fmt::print(_report, "{}:\n", proof.Level.Group());
            }
            JudgeLimit(proof);
            PrintRow(proof);
        }
        _report.flush();
        if (++_jobsDone < _jobs.size() && showsCount) {
            fmt::print(stderr, "{} of {} trials", _jobsDone, _jobs.size());
        }
    }

    void PrintRow(const Proof& proof) const {
        const auto [won, tried] = proof.Measured.Orders;
        const LevelDataContainer& level = *proof.Level.Data;
        fmt::print(_report, RowFormat, proof.Level.Name, level.Sticks.size(), level.Balls.size(),
                   fmt::format("{}/{}", proof.RunsWon, _runs),
                   _isFull ? fmt::format("{}/{} {:>3}%", won, tried, 100 * won / std::max(tried, 1)) : "-",
                   proof.Faults.empty() ? "ok" : "FAILS", HabitsCell(proof));
        PrintSome(proof.Faults, "");
    }

    void PrintSome(const std::map<std::size_t, std::string>& lines, std::string_view lead) const {
        std::size_t shown = 0;
        for (const auto& [place, line] : lines) {
            if (shown++ == MostFaultsShown) {
                fmt::print(_report, "    and {} more\n", lines.size() - MostFaultsShown);
                break;
            }
            fmt::print(_report, "    {}{}\n", lead, line);
        }
    }

    /// A challenge's limit leaves little to spare over what its hints use in the slowest run.
    void JudgeLimit(Proof& proof) const {
        const LevelDataContainer& level = *proof.Level.Data;
        // Fewer runs than the full proof's need not meet the slowest tempo.
        if (!_isFull || !proof.Level.IsChallenge() || proof.RunsWon < _runs) {
            return;
        }
        const int limit = level.ChallengeOption.Value;
        const auto place = _jobs.size() + static_cast<std::size_t>(proof.Level.Number);
        if (level.ChallengeOption.ChallengeType == ChallengeTypeEnum::Moves) {
            const int pulls = static_cast<int>(level.TutorialData.size());
            if (limit > pulls + MostSpareMoves) {
                proof.Faults[place] = fmt::format("limit: {} moves for a solution of {} pulls", limit, pulls);
            }
        } else if (static_cast<float>(limit) > MostTimeShare * proof.MostUsed) {
            proof.Faults[place] =
                fmt::format("limit: {} s is more than {} times the {:.1f} s of the slowest hints", limit,
                            MostTimeShare, proof.MostUsed);
        }
    }

    /// A challenge's limit, and the most that the hints used of it.
    std::string LimitCell(const Proof& proof) const {
        const ChallengeOption& option = proof.Level.Data->ChallengeOption;
        if (!proof.Level.IsChallenge()) {
            return "";
        }
        return option.ChallengeType == ChallengeTypeEnum::Moves
                   ? fmt::format("{} moves, hints use {:.0f}; ", option.Value, proof.MostUsed)
                   : fmt::format("{} s, hints use {:.1f} s; ", option.Value, proof.MostUsed);
    }

    bool IsBreather(const Proof& proof) const {
        return std::ranges::find(_selection.Breathers, proof.Level.Name) != _selection.Breathers.end();
    }

    /// Which habits win, and whether the hints themselves are one.
    std::string HabitsCell(const Proof& proof) const {
        if (!_isFull) {
            return LimitCell(proof) + "-";
        }
        std::vector<std::string_view> names;
        for (const Habit habit : proof.Measured.WinningHabits) {
            names.push_back(NameOf(habit));
        }
        std::string cell = names.empty() ? "none" : fmt::format("{}", fmt::join(names, " "));
        for (const Habit habit : AllHabits) {
            if (HintsFollow(habit, *proof.Level.Data)) {
                cell += fmt::format(", and the hints are {}", NameOf(habit));
            }
        }
        return LimitCell(proof) + (IsBreather(proof) ? "breather, easy on purpose: " + cell : cell);
    }

    /// How a list measures up to a curve that a person who does not look cannot simply walk through. The
    /// challenges are all meant to be hard.
    void ReportHabits(const std::string& group) const {
        std::vector<const Proof*> inList;
        for (const Proof& proof : _proofs) {
            if (proof.Level.Group() == group) {
                inList.push_back(&proof);
            }
        }
        if (inList.empty()) {
            return;
        }
        const int first = inList.front()->Level.IsChallenge() ? 1 : FirstLevelThatHabitsMustNotWin;
        const int listed =
            std::ranges::max(inList, {}, [](const Proof* p) { return p->Level.Number; })->Level.Number;
        std::vector<const Proof*> later;
        for (const Proof* proof : inList) {
            if (proof->Level.Number >= first && !IsBreather(*proof)) {
                later.push_back(proof);
            }
        }
        if (later.empty()) {
            return;
        }
        fmt::print(_report, "Of the {} {} from {} on that are not breathers (at most {} each):\n",
                   later.size(), group, first, later.size() / MostShareToOneHabit);
        for (const Habit habit : AllHabits) {
            const auto wins = std::ranges::count_if(later, [habit](const Proof* proof) {
                return std::ranges::find(proof->Measured.WinningHabits, habit) !=
                       proof->Measured.WinningHabits.end();
            });
            fmt::print(_report, "    {:<12} wins {:>3}\n", NameOf(habit), wins);
        }
        std::vector<std::string_view> several;
        std::vector<std::string_view> hinted;
        for (const Proof* proof : later) {
            if (proof->Level.Number > listed - LastLevelsThatMustResistHabits &&
                proof->Measured.WinningHabits.size() > 1) {
                several.push_back(proof->Level.Name);
            }
            if (std::ranges::any_of(AllHabits,
                                    [&](Habit habit) { return HintsFollow(habit, *proof->Level.Data); })) {
                hinted.push_back(proof->Level.Name);
            }
        }
        fmt::print(_report, "    of the last {}, more than one habit wins {}: {}\n",
                   LastLevelsThatMustResistHabits, several.size(), fmt::join(several, " "));
        fmt::print(_report, "    hints that a habit would pull anyway: {}: {}\n", hinted.size(),
                   fmt::join(hinted, " "));
    }

    const Selection& _selection;
    int _runs;
    bool _isFull;
    std::ostream& _report;
    std::vector<Proof> _proofs;
    std::vector<Drive::Job> _jobs;
    std::size_t _jobsDone = 0;
    std::size_t _rowsPrinted = 0;
};

} // namespace

bool Verify(const Selection& selection, int runs, std::ostream& report, ProofDepth depth) {
    return Verification(selection, runs, report, depth).Run();
}

} // namespace Tolvane::Workshop
