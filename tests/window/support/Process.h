#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace proof {

// How a process ended: its exit code, or the signal that ended it.
struct ExitStatus {
    bool signalled = false;
    int code = 0;  // the exit code (0..255) or the signal number
    std::string describe() const;
};

// Environment changes for a child: a value sets the variable, nullopt removes it.
using EnvChanges = std::map<std::string, std::optional<std::string>>;

// A child process with its standard output and error written to files (no pipe to drain,
// so a chatty child never blocks). The destructor kills it if it is still running.
class Process {
public:
    Process(const std::vector<std::string>& argv, const std::string& workingDirectory, const EnvChanges& env,
            const std::string& outputPrefix);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t pid() const { return pid_; }
    // Whether it still runs (reaps it when it ended).
    bool running();
    // Waits up to the timeout for the end; nullopt while it still runs.
    std::optional<ExitStatus> waitFor(std::chrono::milliseconds timeout);
    // SIGTERM, then SIGKILL when it does not end within the grace time.
    ExitStatus terminate(std::chrono::milliseconds grace = std::chrono::milliseconds(5000));
    std::optional<ExitStatus> status() const { return status_; }

    std::string output() const;
    std::string errors() const;

private:
    pid_t pid_ = -1;
    std::optional<ExitStatus> status_;
    std::string outPath_;
    std::string errPath_;
};

// Polls the condition until it holds or the timeout passes (real processes need real time).
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
               std::chrono::milliseconds poll = std::chrono::milliseconds(20));

// Runs a command to its end (killed after the timeout); answers its status.
ExitStatus runToEnd(const std::vector<std::string>& argv, const EnvChanges& env, std::chrono::milliseconds timeout,
                    std::string* output = nullptr);

std::string readWholeFile(const std::string& path);

// Threads of a process as /proc tells them: their state ('R' running, 'S' sleeping, ...; the
// first that is not asleep, else 'S') and the CPU time they have used, in clock ticks.
struct ThreadUse {
    char state = '?';
    long long cpuTicks = 0;
};
// The process's threads whose name starts with `prefix`, taken together; nullopt when it has
// none (or has ended).
std::optional<ThreadUse> threadsNamed(pid_t pid, const std::string& prefix);
// The ids of those threads.
std::vector<pid_t> threadIds(pid_t pid, const std::string& prefix);
// One thread of the process (its main thread: the process's own id); nullopt when it is gone.
std::optional<ThreadUse> threadUse(pid_t pid, pid_t thread);

// Threads of another process held where they stand (ptrace), so that a test decides when
// they go on; let go again by release() or the destructor. The test must be allowed to trace
// them (root, or no Yama restriction). While one is held, the process's end is reported only
// once the held threads have been reaped: reapEnded() does that as they end.
class HeldThreads {
public:
    HeldThreads() = default;
    ~HeldThreads() { release(); }
    HeldThreads(const HeldThreads&) = delete;
    HeldThreads& operator=(const HeldThreads&) = delete;

    // Stops the thread and waits until it stands; false when it cannot be traced (or is gone).
    bool hold(pid_t thread);
    void reapEnded();
    // Lets every held thread go on (or reaps it, where it has ended meanwhile).
    void release();
    bool empty() const { return held_.empty(); }

private:
    std::vector<pid_t> held_;
};

// The most memory the running process has held so far (its resident high-water mark), in
// kilobytes; 0 when it is not running.
long peakMemoryKb(pid_t pid);

}  // namespace proof
