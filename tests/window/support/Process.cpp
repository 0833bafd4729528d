/*
 * Starts child processes with their output in files, keeps each one's exit status, and reads and
 * pauses the threads of a running process. A Process forks and execs in its constructor. running()
 * reaps the child with a non-blocking wait and stores the status, so later calls answer from
 * status_ and never wait on the pid again. waitFor and terminate are both built on running(). The
 * /proc helpers read each thread's state and CPU time from its stat line. HeldThreads stops
 * threads with ptrace and must release or reap every one it holds.
 */
#include "tests/window/support/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace proof {

namespace {

// Only exits and deaths by signal reach here, because no waitpid call in this code asks for stop
// reports.
ExitStatus fromWaitStatus(int raw) {
    ExitStatus status;
    if (WIFSIGNALED(raw)) {
        status.signalled = true;
        status.code = WTERMSIG(raw);
    } else {
        status.code = WEXITSTATUS(raw);
    }
    return status;
}

// Inherited variables named in the changes are dropped, then the set ones are appended. For
// example, {DISPLAY: ":5", HOME: nullopt} drops both inherited entries and adds only DISPLAY=:5.
std::vector<std::string> environmentWith(const EnvChanges& changes) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        std::string line(*entry);
        std::string name = line.substr(0, line.find('='));
        if (!changes.count(name)) result.push_back(line);
    }
    for (const auto& [name, value] : changes) {
        if (value) result.push_back(name + "=" + *value);
    }
    return result;
}

}  // namespace

std::string ExitStatus::describe() const {
    if (signalled) return std::string("killed by signal ") + std::to_string(code) + " (" + strsignal(code) + ")";
    return "exit status " + std::to_string(code);
}

Process::Process(const std::vector<std::string>& argv, const std::string& workingDirectory, const EnvChanges& env,
                 const std::string& outputPrefix)
    : outPath_(outputPrefix + ".out"), errPath_(outputPrefix + ".err") {
    if (argv.empty()) throw std::invalid_argument("no command");
    // Everything the child needs is built before fork: only async-signal-safe calls after it.
    std::vector<std::string> envStrings = environmentWith(env);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);

    // O_CLOEXEC keeps these descriptors out of other children started later. dup2 in the child
    // clears the flag on descriptors 1 and 2, so only those survive the exec.
    int out = ::open(outPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    int err = ::open(errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0 || err < 0) throw std::runtime_error("cannot create " + outPath_);

    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        ::setpgid(0, 0);  // its own group, so nothing it starts outlives a kill
        // Exit code 126 tells a bad working directory apart from the 127 that a failed exec gives.
        if (!workingDirectory.empty() && ::chdir(workingDirectory.c_str()) != 0) ::_exit(126);
        ::dup2(out, 1);
        ::dup2(err, 2);
        // Standard input comes from /dev/null, so the child never reads the test's own input.
        int devNull = ::open("/dev/null", O_RDONLY);
        if (devNull >= 0) ::dup2(devNull, 0);
        ::execvpe(args[0], args.data(), envp.data());  // a bare name is looked up on PATH
        ::_exit(127);
    }
    ::close(out);
    ::close(err);
}

// The destructor gives the child 2 s after SIGTERM before it kills the whole group.
Process::~Process() {
    if (running()) terminate(std::chrono::milliseconds(2000));
}

// Once status_ is set the child has been reaped, and waiting on its pid again would fail. A
// waitpid error (-1) also answers false, but leaves no status.
bool Process::running() {
    if (status_ || pid_ <= 0) return false;
    int raw = 0;
    pid_t done = ::waitpid(pid_, &raw, WNOHANG);
    if (done == pid_) {
        status_ = fromWaitStatus(raw);
        return false;
    }
    return done == 0;
}

std::optional<ExitStatus> Process::waitFor(std::chrono::milliseconds timeout) {
    // The check repeats every 10 ms. The result stays nullopt while the child runs.
    waitUntil([this] { return !running(); }, timeout, std::chrono::milliseconds(10));
    return status_;
}

// SIGTERM goes to the child alone. Only after the grace time does SIGKILL reach its whole group,
// whose id is the pid because of setpgid in the child. The blocking wait then collects the status.
ExitStatus Process::terminate(std::chrono::milliseconds grace) {
    if (running()) {
        ::kill(pid_, SIGTERM);
        if (!waitFor(grace)) {
            ::kill(-pid_, SIGKILL);
            ::kill(pid_, SIGKILL);
            int raw = 0;
            ::waitpid(pid_, &raw, 0);
            status_ = fromWaitStatus(raw);
        }
    }
    // With no status known, for instance when no child was ever started, the answer is a default
    // ExitStatus: code 0, not signalled.
    return status_.value_or(ExitStatus{});
}

std::string Process::output() const { return readWholeFile(outPath_); }
std::string Process::errors() const { return readWholeFile(errPath_); }

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
               std::chrono::milliseconds poll) {
    auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // The condition is checked before the deadline, so even a zero timeout looks once.
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(poll);
    }
}

ExitStatus runToEnd(const std::vector<std::string>& argv, const EnvChanges& env, std::chrono::milliseconds timeout,
                    std::string* output) {
    // mkstemp creates an empty file, which reserves a unique prefix for the .out and .err files
    // made from it.
    char pattern[] = "/tmp/mewsterra-run-XXXXXX";
    int fd = ::mkstemp(pattern);
    if (fd >= 0) ::close(fd);
    ExitStatus status;
    {
        Process process(argv, "", env, pattern);
        auto ended = process.waitFor(timeout);
        status = ended ? *ended : process.terminate();
        if (output) *output = process.output() + process.errors();
    }
    std::remove((std::string(pattern) + ".out").c_str());
    std::remove((std::string(pattern) + ".err").c_str());
    std::remove(pattern);
    return status;
}

// A file that cannot be opened yields an empty string.
std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

namespace {

// Calls `each` with the folder and the stat line of every thread whose name starts with the prefix.
template <class Each>
void forEachThread(pid_t pid, const std::string& prefix, Each each) {
    // The error_code form makes a process that has already gone produce no threads instead of an
    // exception.
    std::error_code error;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        const std::string comm = readWholeFile(task.path() / "comm");
        // comm ends in a newline. Only its start is compared, so "worker" matches a comm of
        // "worker-3\n".
        if (comm.rfind(prefix, 0) != 0) continue;
        each(task.path(), readWholeFile(task.path() / "stat"));
    }
}

}  // namespace

// A thread's state and CPU time from its stat line; nullopt when the line is not whole.
std::optional<ThreadUse> useFromStat(const std::string& stat) {
    // After the name in parentheses: state, then 11 fields to utime and stime.
    const auto close = stat.rfind(')');
    // The last ')' is used because a thread name may itself contain ')'.
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(stat.substr(close + 1));
    ThreadUse use;
    std::string skip;
    long long user = 0, system = 0;
    fields >> use.state;
    // These skipped fields run from ppid to cmajflt, which leaves utime and stime next.
    for (int i = 0; i < 10; ++i) fields >> skip;
    // A stat line cut short, or empty because the thread has ended, fails here.
    if (!(fields >> user >> system)) return std::nullopt;
    use.cpuTicks = user + system;
    return use;
}

std::optional<ThreadUse> threadsNamed(pid_t pid, const std::string& prefix) {
    std::optional<ThreadUse> all;
    forEachThread(pid, prefix, [&](const std::filesystem::path&, const std::string& stat) {
        const auto one = useFromStat(stat);
        if (!one) return;
        if (!all) all = ThreadUse{'S', 0};
        // The first state other than 'S' is kept and the ticks are summed. For threads in S, R and
        // S with 5, 7 and 3 ticks, the result is R with 15.
        if (all->state == 'S') all->state = one->state;
        all->cpuTicks += one->cpuTicks;
    });
    return all;
}

std::optional<ThreadUse> threadUse(pid_t pid, pid_t thread) {
    return useFromStat(readWholeFile("/proc/" + std::to_string(pid) + "/task/" + std::to_string(thread) + "/stat"));
}

std::vector<pid_t> threadIds(pid_t pid, const std::string& prefix) {
    std::vector<pid_t> ids;
    forEachThread(pid, prefix, [&](const std::filesystem::path& task, const std::string&) {
        // Each folder name under task is a thread id.
        ids.push_back(static_cast<pid_t>(std::stol(task.filename().string())));
    });
    return ids;
}

bool HeldThreads::hold(pid_t thread) {
    // PTRACE_SEIZE attaches without stopping the thread; PTRACE_INTERRUPT then stops it.
    if (::ptrace(PTRACE_SEIZE, thread, nullptr, nullptr) != 0) return false;
    // The thread is recorded before the interrupt, so if the interrupt fails it stays attached and
    // release() detaches it.
    held_.push_back(thread);
    if (::ptrace(PTRACE_INTERRUPT, thread, nullptr, nullptr) != 0) return false;
    // Its stop, or its end where it was ending.
    int status = 0;
    // __WALL is needed to wait for a thread that is traced but is not a child.
    const bool stands = ::waitpid(thread, &status, __WALL) == thread && WIFSTOPPED(status);
    if (!stands) std::erase(held_, thread);
    return stands;
}

void HeldThreads::reapEnded() {
    std::erase_if(held_, [](pid_t thread) {
        int status = 0;
        // The check does not block: only threads whose end has already been reported are dropped.
        return ::waitpid(thread, &status, __WALL | WNOHANG) == thread && (WIFEXITED(status) || WIFSIGNALED(status));
    });
}

void HeldThreads::release() {
    for (pid_t thread : held_) {
        // A thread that was ended meanwhile cannot be let go, only reaped.
        if (::ptrace(PTRACE_DETACH, thread, nullptr, nullptr) != 0) {
            int status = 0;
            ::waitpid(thread, &status, __WALL);
        }
    }
    held_.clear();
}

long peakMemoryKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        // A line such as "VmHWM:    5120 kB" gives 5120. stol skips the spaces and stops at " kB".
        // The result is 0 when the file or the line is missing.
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    }
    return 0;
}

}  // namespace proof
