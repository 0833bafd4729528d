#include "platform/sys/WorkerThread.h"

#include <pthread.h>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

thread_local bool firstJob = false;

}  // namespace

bool WorkerThread::runningFirst() { return firstJob; }

unsigned WorkerThread::defaultThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1u, 2u, 3u);
}

WorkerThread::WorkerThread(unsigned threads) : queue_(std::make_shared<Queue>()) {
    const unsigned count = std::max(threads, 1u);
    for (unsigned i = 0; i < count; ++i) {
        threads_.emplace_back([queue = queue_, firstOnly = i == 0 && count > 1] { run(queue, firstOnly); });
    }
}

WorkerThread::~WorkerThread() { stop(); }

bool WorkerThread::stop() {
    std::deque<std::function<void()>> dropped;
    std::deque<std::function<void()>> droppedFirst;
    bool running = false;
    {
        std::lock_guard lock(queue_->mutex);
        queue_->stopping = true;
        dropped.swap(queue_->jobs);
        droppedFirst.swap(queue_->first);
        running = queue_->running > 0;
    }
    queue_->wake.notify_all();
    for (auto& thread : threads_) {
        if (!thread.joinable()) continue;
        if (running) {
            thread.detach();  // each ends by itself once its job is done
        } else {
            thread.join();
        }
    }
    // The dropped jobs go at the return, off the lock: their captures may own futures' promises.
    return !running;
}

void WorkerThread::add(std::function<void()> job, bool first) {
    {
        std::lock_guard lock(queue_->mutex);
        if (queue_->stopping) return;
        (first ? queue_->first : queue_->jobs).push_back(std::move(job));
    }
    queue_->wake.notify_all();
}

void WorkerThread::post(std::function<void()> job) { add(std::move(job), false); }

void WorkerThread::postFirst(std::function<void()> job) { add(std::move(job), true); }

void WorkerThread::run(const std::shared_ptr<Queue>& queue, bool firstOnly) {
    // Known by name to whoever looks at the process's threads (a test waiting for it to idle).
    pthread_setname_np(pthread_self(), "worker");
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(queue->mutex);
            queue->wake.wait(
                lock, [&] { return queue->stopping || !queue->first.empty() || (!firstOnly && !queue->jobs.empty()); });
            if (queue->stopping) return;
            firstJob = !queue->first.empty();
            auto& lane = firstJob ? queue->first : queue->jobs;
            job = std::move(lane.front());
            lane.pop_front();
            ++queue->running;
        }
        job();
        job = nullptr;  // its captures go before the count says it is done
        firstJob = false;
        std::lock_guard lock(queue->mutex);
        --queue->running;
    }
}

}  // namespace platform
