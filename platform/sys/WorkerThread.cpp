#include "platform/sys/WorkerThread.h"

#include <pthread.h>

#include <utility>

namespace platform {

WorkerThread::WorkerThread() : queue_(std::make_shared<Queue>()), thread_([queue = queue_] { run(queue); }) {}

WorkerThread::~WorkerThread() { stop(); }

bool WorkerThread::stop() {
    std::deque<std::function<void()>> dropped;
    bool running = false;
    {
        std::lock_guard lock(queue_->mutex);
        queue_->stopping = true;
        dropped.swap(queue_->jobs);
        running = queue_->running;
    }
    queue_->wake.notify_all();
    if (thread_.joinable()) {
        if (running) {
            thread_.detach();  // it ends by itself once its job is done
        } else {
            thread_.join();
        }
    }
    // The dropped jobs go at the return, off the lock: their captures may own futures' promises.
    return !running;
}

void WorkerThread::post(std::function<void()> job) {
    {
        std::lock_guard lock(queue_->mutex);
        if (queue_->stopping) return;
        queue_->jobs.push_back(std::move(job));
    }
    queue_->wake.notify_one();
}

void WorkerThread::run(const std::shared_ptr<Queue>& queue) {
    // Known by name to whoever looks at the process's threads (a test waiting for it to idle).
    pthread_setname_np(pthread_self(), "worker");
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(queue->mutex);
            queue->running = false;
            queue->wake.wait(lock, [&] { return queue->stopping || !queue->jobs.empty(); });
            if (queue->stopping) return;
            job = std::move(queue->jobs.front());
            queue->jobs.pop_front();
            queue->running = true;
        }
        job();
    }
}

}  // namespace platform
