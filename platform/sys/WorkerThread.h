#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/app/Backend.h"

namespace platform {

// A few threads that run posted jobs: those posted first (postFirst, newest last) before the
// others, each lane in the order given. With more than one thread, the first runs only jobs
// posted first, so that one of them never waits for a long job of the other lane to end. The queue is their only shared
// state; results go back through the futures the jobs complete. Stopping it (or destroying it) drops the jobs not yet
// begun (their futures report a broken promise) and does not wait for those that run: they end
// on their own, their results taken by nobody, so an end of the program is never held up by a
// long decode. Every thread is named "worker..." for whoever looks at the process's threads.
class WorkerThread : public BackgroundWork {
public:
    // The threads it runs: two, or more on a machine with the cores for them (at most three,
    // one core left to the main thread).
    static unsigned defaultThreads();

    explicit WorkerThread(unsigned threads = defaultThreads());
    ~WorkerThread() override;
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void post(std::function<void()> job) override;
    void postFirst(std::function<void()> job) override;
    // Whether the calling thread runs a job that was posted first (false off the work).
    static bool runningFirst();

    // Drops the jobs not yet begun and lets the threads go. True when no job was running (the
    // threads have ended); false when one still runs, so what it uses must stay. Later posts
    // are dropped.
    bool stop();

private:
    // Shared with the threads, which may outlive this object while they finish their last job.
    struct Queue {
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<std::function<void()>> first;
        std::deque<std::function<void()>> jobs;
        bool stopping = false;
        unsigned running = 0;
    };
    // `firstOnly`: the thread takes jobs posted first only.
    static void run(const std::shared_ptr<Queue>& queue, bool firstOnly);
    void add(std::function<void()> job, bool first);

    std::shared_ptr<Queue> queue_;
    std::vector<std::thread> threads_;  // last: they start once the queue exists
};

}  // namespace platform
