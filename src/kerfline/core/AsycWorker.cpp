/*
 * Runs mesh cuts on a pool of threads that share one locked queue, or on the caller's thread when
 * the pool is empty.
 */
#include "kerfline/core/AsycWorker.h"

#include "engine/core/Log.h"

#include <pthread.h>

namespace Kerfline {

void CuttingTask::Run() {
    bool divided = false;
    try {
        // An exception that left a pool thread would end the program, so it is logged and counts
        // as a failed cut.
        divided = MeshCutting::Cut(geometry);
    } catch (const std::exception& error) {
        Engine::Log::Warning("Kerfline: The cut failed: {}", error.what());
    }
    state = divided ? State::Succeeded : State::Failed;
}

int AsycWorker::DefaultThreadCount() {
    // Cast before subtracting, since an unknown count is an unsigned 0 and would wrap. 8 gives 7;
    // 1 or 0 gives none.
    return std::max(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0);
}

AsycWorker::AsycWorker(int threadCount) {
    Initialize(threadCount);
}

void AsycWorker::Initialize(int threads) {
    for (int i = 0; i < threads; ++i) {
        pool.emplace_back([this, i](std::stop_token stop) {
            pthread_setname_np(pthread_self(), fmt::format("thread{}", i).c_str());
            AsyncCutting(stop);
        });
    }
}

AsycWorker::~AsycWorker() {
    // All are asked to stop before any is joined.
    for (std::jthread& thread : pool) thread.request_stop();
}

void AsycWorker::Enqeue(CuttingTask& task) {
    if (pool.empty()) {
        task.Run();
        return;
    }
    {
        const std::lock_guard lock(mutex);
        // Only the address is queued, so the task must outlive its run.
        queue.push_back(&task);
        ++unfinished;
    }
    taskQueued.notify_one();
}

void AsycWorker::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    becameIdle.wait(lock, [this] { return unfinished == 0; });
}

void AsycWorker::AsyncCutting(std::stop_token stop) {
    std::unique_lock lock(mutex);
    // After a stop request this still returns true until the queue is empty.
    while (taskQueued.wait(lock, stop, [this] { return !queue.empty(); })) {
        CuttingTask* task = queue.front();
        queue.pop_front();
        lock.unlock();
        task->Run();
        lock.lock();
        // Lowered after the run, so waiters also wait for running cuts.
        if (--unfinished == 0) becameIdle.notify_all();
    }
    lock.unlock();
    Engine::Log::Info("Kerfline: Thread finished successfully!");
}

}  // namespace Kerfline
