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
constexpr std::string_view RowFormat = "{:<16} {:>4} {:>5} {:>9} {:>14}  {}\n";

/// What the trials of one level have shown so far.
struct Proof {
    NamedLevel Level;
    int TrialsLeft = 0;
    int RunsWon = 0;
    OrderCount Orders;
    /// By the trial's place in the queue, so that the report does not depend on which ended first.
    std::map<std::size_t, std::string> Faults;
};

class Verification {
public:
    Verification(const Selection& selection, int runs, std::ostream& report)
        : _selection(selection), _runs(runs), _report(report) {
        for (NamedLevel& level : selection.Read()) {
            _proofs.push_back({.Level = std::move(level)});
        }
        for (Proof& proof : _proofs) {
            QueueTrials(proof);
        }
    }

    bool Run() {
        fmt::print(_report, RowFormat, "level", "pins", "balls", "hints win", "orders win", "verdict");
        Drive::RunJobs(_jobs, _selection.Workers);
        const auto passed = std::ranges::count_if(_proofs, [](const Proof& p) { return p.Faults.empty(); });
        fmt::print(_report, "{} of {} levels pass with {} runs each\n", passed, _proofs.size(), _runs);
        return passed == std::ssize(_proofs);
    }

private:
    void QueueTrials(Proof& proof) {
        const NamedLevel& level = proof.Level;
        // The longest job goes first, so that it is not left to finish alone.
        Queue(
            proof, "orders",
            [this, &level] {
                const OrderCount count =
                    SampleOrders(_selection.Game, level, std::max(_runs / RunsPerOrder, FewestOrders));
                return fmt::format("{} {}", count.Won, count.Tried);
            },
            [&proof, place = _jobs.size()](const std::string& text) {
                std::istringstream(text) >> proof.Orders.Won >> proof.Orders.Tried;
                const bool mustBeLosable = proof.Level.Number == 0 || proof.Level.Number >= FirstLosableLevel;
                if (mustBeLosable && proof.Orders.Won == proof.Orders.Tried) {
                    proof.Faults[place] = "orders: no order of pulls loses";
                }
            });
        Queue(proof, "left alone", [this, &level] {
            LeaveAlone(_selection.Game, level);
            return "";
        });
        for (int run = 0; run < _runs; ++run) {
            const Drive::DriverOptions game = VaryForRun(_selection.Game, run);
            Queue(
                proof,
                fmt::format("seed {}, {} fps, {}x{}", game.Seed, game.FramesPerSecond, game.Width,
                            game.Height),
                [game, &level] {
                    FollowHints(game, level);
                    return "";
                },
                [&proof](const std::string&) { ++proof.RunsWon; });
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
            PrintRow(_proofs[_rowsPrinted++]);
        }
        _report.flush();
        if (++_jobsDone < _jobs.size() && showsCount) {
            fmt::print(stderr, "{} of {} trials", _jobsDone, _jobs.size());
        }
    }

    void PrintRow(const Proof& proof) const {
        const auto [won, tried] = proof.Orders;
        const LevelDataContainer& level = *proof.Level.Data;
        fmt::print(_report, RowFormat, proof.Level.Name, level.Sticks.size(), level.Balls.size(),
                   fmt::format("{}/{}", proof.RunsWon, _runs),
                   fmt::format("{}/{} {:>3}%", won, tried, 100 * won / std::max(tried, 1)),
                   proof.Faults.empty() ? "ok" : "FAILS");
        std::size_t shown = 0;
        for (const auto& [place, fault] : proof.Faults) {
            if (shown++ == MostFaultsShown) {
                fmt::print(_report, "    and {} more\n", proof.Faults.size() - MostFaultsShown);
                break;
            }
            fmt::print(_report, "    {}\n", fault);
        }
    }

    const Selection& _selection;
    int _runs;
    std::ostream& _report;
    std::vector<Proof> _proofs;
    std::vector<Drive::Job> _jobs;
    std::size_t _jobsDone = 0;
    std::size_t _rowsPrinted = 0;
};

} // namespace

bool Verify(const Selection& selection, int runs, std::ostream& report) {
    return Verification(selection, runs, report).Run();
}

} // namespace Tolvane::Workshop
