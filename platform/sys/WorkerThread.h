#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/app/Backend.h"

namespace platform {

// One thread that runs posted jobs in order. The queue is its only shared state; results go
// back through the futures the jobs complete. Destroying it drops the jobs not yet begun
// (their futures report a broken promise) and waits for the one that runs.
class WorkerThread : public BackgroundWork {
public:
    WorkerThread();
    ~WorkerThread() override;
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void post(std::function<void()> job) override;

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;  // last: it starts once the queue exists
};

}  // namespace platform
