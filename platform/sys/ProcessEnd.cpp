#include "platform/sys/ProcessEnd.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string_view>
#include <thread>

namespace platform {

namespace {

std::atomic<bool> endWasRequested{false};
std::atomic<int> endCode{0};
std::atomic<bool> leftTheScreen{false};
// Written by the signal handler (async-signal-safe), read by the watchdog.
int wakeWatchdog = -1;
pid_t mainThread = 0;

// Held while the listener runs, so that clearing it waits for a call under way.
std::mutex listenerMutex;
void (*requestListener)() = nullptr;

void onEndSignal(int) {
    const int saved = errno;
    endWasRequested.store(true);
    const char byte = 1;
    if (::write(wakeWatchdog, &byte, 1) < 0) {
        // Full pipe: a request is already waiting there.
    }
    errno = saved;
}

// Best effort: another thread may hold a stream's lock (it is then left as it is).
void flushIfFree(std::FILE* stream) {
    if (::ftrylockfile(stream) != 0) return;
    std::fflush(stream);
    ::funlockfile(stream);
}

// Whether the socket is connected to an X server: its local socket, or a display's TCP port.
bool toXServer(int fd) {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &size) != 0) return false;
    if (peer.ss_family == AF_UNIX) {
        const auto& local = reinterpret_cast<const sockaddr_un&>(peer);
        const std::size_t length = size > offsetof(sockaddr_un, sun_path) ? size - offsetof(sockaddr_un, sun_path) : 0;
        // Abstract names start with a NUL byte: the whole length counts.
        return std::string_view(local.sun_path, length).find("/.X11-unix/X") != std::string_view::npos;
    }
    int port = -1;
    if (peer.ss_family == AF_INET) port = ntohs(reinterpret_cast<const sockaddr_in&>(peer).sin_port);
    if (peer.ss_family == AF_INET6) port = ntohs(reinterpret_cast<const sockaddr_in6&>(peer).sin6_port);
    return port >= 6000 && port < 6100;
}

// Calls `each` with every number a /proc listing holds (file descriptors, or the pids of
// children); reads with system calls only, as the main thread may hold any lock meanwhile.
template <class Each>
void forEachNumberIn(const char* path, bool directory, Each each) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | (directory ? O_DIRECTORY : 0));
    if (fd < 0) return;
    char buffer[4096];
    if (directory) {
        for (long got; (got = ::syscall(SYS_getdents64, fd, buffer, sizeof buffer)) > 0;) {
            for (long at = 0; at < got;) {
                const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
                at += entry->d_reclen;
                if (entry->d_name[0] >= '0' && entry->d_name[0] <= '9') each(std::atoi(entry->d_name));
            }
        }
    } else {
        // "12 345 ": numbers separated by spaces; a number cut by the buffer's end is read whole.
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
    }
    ::close(fd);
}

// The processes the main thread started that still run: the error box, which SDL shows from a
// process of its own, is one. They would otherwise outlive the game, the box on the screen.
void endMainThreadsChildren() {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%d/children", mainThread);
    forEachNumberIn(path, false, [](int child) { ::kill(child, SIGKILL); });
}

void watchdog(int wake) {
    pthread_setname_np(pthread_self(), "end watch");
    char byte = 0;
    while (::read(wake, &byte, 1) < 0 && errno == EINTR) {
    }
    const auto deadline = std::chrono::steady_clock::now() + END_GRACE;
    {
        // The usual end, where someone listens: the loop, when it runs, ends the game its way.
        std::lock_guard lock(listenerMutex);
        if (requestListener) requestListener();
    }
    std::this_thread::sleep_until(deadline);
    flushIfFree(stdout);
    flushIfFree(stderr);
    endMainThreadsChildren();
    ProcessEnd::leaveTheScreen();
    ::_exit(endCode.load());
}

}  // namespace

void ProcessEnd::catchEndRequests() {
    static std::once_flag once;
    std::call_once(once, [] {
        mainThread = static_cast<pid_t>(::syscall(SYS_gettid));
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) return;
        // The handler must never block on a full pipe.
        ::fcntl(ends[1], F_SETFL, ::fcntl(ends[1], F_GETFL) | O_NONBLOCK);
        wakeWatchdog = ends[1];
        std::thread(watchdog, ends[0]).detach();
        struct sigaction action {};
        action.sa_handler = onEndSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(SIGTERM, &action, nullptr);
        sigaction(SIGINT, &action, nullptr);
    });
}

bool ProcessEnd::endRequested() { return endWasRequested.load(); }

void ProcessEnd::setEndCode(int code) { endCode.store(code); }

void ProcessEnd::setListener(void (*listener)()) {
    std::lock_guard lock(listenerMutex);
    requestListener = listener;
}

bool ProcessEnd::screenLeft() { return leftTheScreen.load(); }

void ProcessEnd::leaveTheScreen() {
    leftTheScreen.store(true);
    forEachNumberIn("/proc/self/fd", true, [](int fd) {
        if (toXServer(fd)) ::shutdown(fd, SHUT_RDWR);
    });
}

}  // namespace platform
