#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/app/Backend.h"

namespace platform {

// One thread that runs posted jobs in order. The queue is its only shared state; results go
// back through the futures the jobs complete. Stopping it (or destroying it) drops the jobs
// not yet begun (their futures report a broken promise) and does not wait for the one that
// runs: that one ends on its own, its result taken by nobody, so an end of the program is
// never held up by a long decode.
class WorkerThread : public BackgroundWork {
public:
    WorkerThread();
    ~WorkerThread() override;
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void post(std::function<void()> job) override;

    // Drops the jobs not yet begun and lets the thread go. True when no job was running (the
    // thread has ended); false when one still runs, so what it uses must stay. Later posts
    // are dropped.
    bool stop();

private:
    // Shared with the thread, which may outlive this object while it finishes its last job.
    struct Queue {
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<std::function<void()>> jobs;
        bool stopping = false;
        bool running = false;
    };
    static void run(const std::shared_ptr<Queue>& queue);

    std::shared_ptr<Queue> queue_;
    std::thread thread_;  // last: it starts once the queue exists
};

}  // namespace platform
