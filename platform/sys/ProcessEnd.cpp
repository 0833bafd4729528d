#include "platform/sys/ProcessEnd.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

namespace platform {

namespace {

std::atomic<bool> endWasRequested{false};
std::atomic<int> endCode{0};
std::atomic<bool> leftTheScreen{false};
std::atomic<int> screenConnection{-1};
// Written at every request (async-signal-safe, never blocking) and never read: readable from
// the first request on, for the watchdog and for whoever wakes the loop.
int noticeWrite = -1;
int noticeRead = -1;
pid_t mainThread = 0;

void onEndSignal(int) {
    const int saved = errno;
    endWasRequested.store(true);
    const char byte = 1;
    if (::write(noticeWrite, &byte, 1) < 0) {
        // Full pipe: the notice is readable already.
    }
    errno = saved;
}

// Best effort: another thread may hold a stream's lock (it is then left as it is).
void flushIfFree(std::FILE* stream) {
    if (::ftrylockfile(stream) != 0) return;
    std::fflush(stream);
    ::funlockfile(stream);
}

// The pids of the main thread's children that still run, from /proc, with system calls only:
// the main thread may hold any lock meanwhile.
template <class Each>
void forEachChildOfTheMainThread(Each each) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%d/children", mainThread);
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    // "12 345 ": numbers separated by spaces; a number cut by the buffer's end is read whole.
    char buffer[4096];
    long number = -1;
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) {
        for (ssize_t i = 0; i < got; ++i) {
            if (buffer[i] >= '0' && buffer[i] <= '9') {
                number = (number < 0 ? 0 : number * 10) + (buffer[i] - '0');
            } else if (number >= 0) {
                each(static_cast<int>(number));
                number = -1;
            }
        }
    }
    if (number >= 0) each(static_cast<int>(number));
    ::close(fd);
}

// The processes the main thread started that still run: the error box, which SDL shows from a
// process of its own, is one. They would otherwise outlive the game, the box on the screen.
void endMainThreadsChildren() {
    forEachChildOfTheMainThread([](int child) { ::kill(child, SIGKILL); });
}

// Calls nothing but the kernel before its deadline: whatever the other threads hold (SDL's
// locks, a blocked X socket), it ends the process in time. The loop hears of the request on
// its own, from the notice.
void watchdog(int notice) {
    pthread_setname_np(pthread_self(), "end watch");
    pollfd wait{notice, POLLIN, 0};
    while (::poll(&wait, 1, -1) < 0 && errno == EINTR) {
    }
    std::this_thread::sleep_until(std::chrono::steady_clock::now() + END_GRACE);
    ProcessEnd::endNow();
}

}  // namespace

void ProcessEnd::catchEndRequests() {
    static std::once_flag once;
    std::call_once(once, [] {
        mainThread = static_cast<pid_t>(::syscall(SYS_gettid));
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) return;
        // A request must never block on a full pipe (it is then readable already).
        ::fcntl(ends[1], F_SETFL, ::fcntl(ends[1], F_GETFL) | O_NONBLOCK);
        noticeRead = ends[0];
        noticeWrite = ends[1];
        std::thread(watchdog, noticeRead).detach();
        struct sigaction action {};
        action.sa_handler = onEndSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(SIGTERM, &action, nullptr);
        sigaction(SIGINT, &action, nullptr);
    });
}

bool ProcessEnd::endRequested() { return endWasRequested.load(); }

int ProcessEnd::requestNotice() { return noticeRead; }

void ProcessEnd::setEndCode(int code) { endCode.store(code); }

void ProcessEnd::endNow() {
    flushIfFree(stdout);
    flushIfFree(stderr);
    endMainThreadsChildren();
    leaveTheScreen();
    ::_exit(endCode.load());
}

void ProcessEnd::setScreenConnection(int fd) { screenConnection.store(fd); }

bool ProcessEnd::screenLeft() { return leftTheScreen.load(); }

void ProcessEnd::leaveTheScreen() {
    leftTheScreen.store(true);
    const int fd = screenConnection.load();
    if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
}

}  // namespace platform
