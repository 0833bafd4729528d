#pragma once

#include <chrono>

namespace platform {

// How long the usual end may take after an end request before the process is ended anyway.
inline constexpr std::chrono::milliseconds END_GRACE{500};

// The operating system's side of the game's end: SIGTERM and SIGINT at any moment, a watchdog
// that ends the process when the usual end does not come within END_GRACE, and taking the
// game off the screen before the process is gone (a process may be reaped seconds after its
// exit on a busy machine: a library's low-priority thread first waits for a CPU to end on).
class ProcessEnd {
public:
    // From here on (call it first thing, once, on the main thread) SIGTERM and SIGINT are end
    // requests: the notice becomes readable, and if the process has not ended END_GRACE later
    // (the main thread is busy or blocked, e.g. in start-up or under an error box), it is
    // taken off the screen and ends with the end code, its output flushed where possible.
    static void catchEndRequests();
    // Whether SIGTERM or SIGINT came.
    static bool endRequested();
    // A descriptor that becomes readable at the first end request and stays so (it is never to
    // be read): whoever must wake a wait for the request polls it. -1 before catchEndRequests.
    static int requestNotice();
    // The code an end request ends the process with: 0, unless a failure is being reported.
    static void setEndCode(int code);
    // Ends the process at once, as the watchdog does at its deadline: output flushed where
    // possible, the main thread's child processes ended, off the screen, the end code; no
    // destructors run, whatever other threads still do. Safe on any thread.
    [[noreturn]] static void endNow();

    // The connection that shows the game (the window system's socket), shut down at the end
    // so that the server takes the game off the screen at once, not when the process is
    // reaped; -1: none. Shutting it down makes it unusable for every thread.
    static void setScreenConnection(int fd);
    // Shuts that connection down now: for the last moments before the process ends.
    static void leaveTheScreen();
    // Whether that has begun: a thread that then finds its connection broken is to wait for
    // the process's end, not end it with another status.
    static bool screenLeft();

    // The status the shell sees for a result of the program: the catch-all's -1 is 255.
    static constexpr int exitStatus(int result) { return result & 0xFF; }
};

}  // namespace platform
