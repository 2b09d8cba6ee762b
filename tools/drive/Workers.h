// Spreads jobs over the cores. A process holds one game at a time, so each job gets a process.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Tolvane::Drive {

struct JobResult {
    bool Succeeded = false;
    /// What the job returned, or else what it threw or died of.
    std::string Text;
};

struct Job {
    /// Runs in a process of its own.
    std::function<std::string()> Work;
    /// Runs in the calling process.
    std::function<void(const JobResult&)> Done;
};

int CoreCount();

/// Starts the jobs in order, `workers` at a time, and returns when all are done. No game may be running.
void RunJobs(const std::vector<Job>& jobs, int workers);

} // namespace Tolvane::Drive
