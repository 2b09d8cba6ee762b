/*
 * Runs each job in a forked child and brings its text back through a pipe. RunJobs forks while
 * there is room and otherwise waits in ServeWorkers, which collects output from whichever children
 * have some. When a child's pipe ends, Reap turns its exit status and the collected text into a
 * JobResult, and the job's Done gets it in the parent.
 */
#include "drive/Workers.h"

#include "engine/core/Error.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

namespace Tolvane::Drive {

namespace {

// Neither 0 nor EXIT_FAILURE, so that Reap can tell a job that threw, whose message arrived whole,
// from a child that could not send its text.
constexpr int ThrewStatus = 3;

struct Worker {
    // Points into the vector given to RunJobs, which outlasts every worker.
    const Job* Task;
    pid_t Process;
    int Output;
    std::string Received;
};

[[noreturn]] void WorkAndExit(const Job& job, int output) {
    std::string text;
    int status = 0;
    try {
        text = job.Work();
    } catch (const std::exception& error) {
        text = error.what();
        status = ThrewStatus;
    }
    std::FILE* const stream = fdopen(output, "w");
    // A short text sits in the stream's buffer until fclose flushes it, so a failed close means
    // lost text just as a short write does.
    const bool isSent =
        stream && std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fclose(stream) == 0;
    // The parent's buffers and static objects are not this process's to flush or destroy.
    _exit(isSent ? status : EXIT_FAILURE);
}

Worker Start(const Job& job) {
    std::array<int, 2> ends{};
    const pid_t process = pipe(ends.data()) == 0 ? fork() : -1;
    if (process < 0) {
        throw engine::Error("Cannot start a worker: {}", std::strerror(errno));
    }
    if (process == 0) {
        close(ends[0]);
        WorkAndExit(job, ends[1]);
    }
    // While the parent held this end, or a later child inherited it, read would never report the
    // end of the output.
    close(ends[1]);
    return {&job, process, ends[0], {}};
}

/// False once the worker has said all it has to.
bool Receive(Worker& worker) {
    std::array<char, 1 << 16> buffer;
    const ssize_t count = read(worker.Output, buffer.data(), buffer.size());
    worker.Received.append(buffer.data(), std::max<ssize_t>(count, 0));
    return count > 0 || (count < 0 && errno == EINTR);
}

JobResult Reap(Worker& worker) {
    // Closed before the wait: if reading failed midway, a child that is still writing then fails
    // too, instead of blocking on a full pipe for ever.
    close(worker.Output);
    int status = 0;
    pid_t reaped = 0;
    do {
        reaped = waitpid(worker.Process, &status, 0);
    } while (reaped < 0 && errno == EINTR);
    if (reaped < 0) {
        // Without a status nothing is known of how the job went, so it must not count as done.
        return {false, fmt::format("the game could not be waited for: {}", std::strerror(errno))};
    }
    if (WIFSIGNALED(status)) {
        return {false, fmt::format("the game died: {}", strsignal(WTERMSIG(status)))};
    }
    if (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != ThrewStatus) {
        return {false, fmt::format("the game exited with status {}", WEXITSTATUS(status))};
    }
    return {WEXITSTATUS(status) == 0, std::move(worker.Received)};
}

void ServeWorkers(std::vector<Worker>& running) {
    std::vector<pollfd> outputs;
    for (const Worker& worker : running) {
        outputs.push_back({worker.Output, POLLIN, 0});
    }
    poll(outputs.data(), outputs.size(), -1);
    // Backwards, so that erasing keeps the two lists in step: when worker 1 of 0 to 2 goes, only
    // worker 2 moves, and it has been served.
    for (auto i = std::ssize(running) - 1; i >= 0; --i) {
        // Any event counts, not just POLLIN, since a child that closes its pipe without output may
        // raise only POLLHUP.
        if (outputs[i].revents != 0 && !Receive(running[i])) {
            running[i].Task->Done(Reap(running[i]));
            running.erase(running.begin() + i);
        }
    }
}

} // namespace

int CoreCount() {
    // The library may answer 0 when it cannot tell.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// Needs at least one worker, or poll would wait on nothing. Done is called in the order in which
// jobs finish, not that in which they start.
void RunJobs(const std::vector<Job>& jobs, int workers) {
    std::vector<Worker> running;
    for (auto next = jobs.begin(); next != jobs.end() || !running.empty();) {
        if (next != jobs.end() && std::ssize(running) < workers) {
            running.push_back(Start(*next++));
        } else {
            ServeWorkers(running);
        }
    }
}

} // namespace Tolvane::Drive
