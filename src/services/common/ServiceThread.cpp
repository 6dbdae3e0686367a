/*
 * Runs posted jobs one at a time on a single thread, against a clock that the caller moves. `Post`
 * files a job under its due time, `Advance` moves those that are due to a queue, and `Run` takes
 * them from there. One mutex guards all of this state.
 */
#include "services/common/ServiceThread.h"

#include "engine/core/Log.h"

namespace Services {

ServiceThread::ServiceThread() : thread([this] { Run(); }) {}

ServiceThread::~ServiceThread() {
    Stop();
}

void ServiceThread::Post(Job job, double delaySeconds) {
    const std::lock_guard lock(mutex);
    // With the clock at 10, a delay of 1.5 is filed under 11.5. Even a job without delay waits for
    // the next `Advance`.
    waiting.emplace(now + delaySeconds, std::move(job));
}

void ServiceThread::Advance(double seconds) {
    const std::lock_guard lock(mutex);
    now = seconds;
    while (!waiting.empty() && waiting.begin()->first <= now) {
        due.push_back(std::move(waiting.extract(waiting.begin()).mapped()));
    }
    if (!due.empty()) changed.notify_all();
}

void ServiceThread::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !busy && (due.empty() || stopping); });
}

void ServiceThread::Stop() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    if (thread.joinable()) thread.join();
}

double ServiceThread::Now() const {
    const std::lock_guard lock(mutex);
    return now;
}

void ServiceThread::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return stopping || !due.empty(); });
        if (stopping) return;
        Job job = std::move(due.front());
        due.pop_front();
        busy = true;
        lock.unlock();
        try {
            job();
        } catch (const std::exception& error) {
            Engine::Log::Error("A service's background job failed: {}", error.what());
        }
        // Frees what the job captured while the mutex is released, so a destructor there may post,
        // and before `WaitUntilIdle` can return.
        job = nullptr;
        lock.lock();
        busy = false;
        changed.notify_all();
    }
}

}  // namespace Services
