// Threads that compute cuts in the background. They see only plain arrays, never the scene.
#pragma once

#include "kerfline/core/MeshCutting.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Kerfline {

// One cut to compute. Between `Enqeue` and the end of `Run` its geometry belongs to a worker thread.
class CuttingTask {
public:
    explicit CuttingTask(CutGeometry& geometry) : geometry(geometry) {}

    // A cut that throws is logged and counts as failed.
    void Run();

    bool IsFinished() const { return state != State::Waiting; }
    bool Succeeded() const { return state == State::Succeeded; }

private:
    enum class State { Waiting, Succeeded, Failed };

    CutGeometry& geometry;
    std::atomic<State> state = State::Waiting;
};

class AsycWorker {
public:
    // One thread for each processor but the one that the game runs on.
    static int DefaultThreadCount();

    explicit AsycWorker(int threadCount = DefaultThreadCount());
    // Finishes what is queued and joins the threads.
    ~AsycWorker();

    // The task must stay alive until it is finished. A worker with no threads runs it at once.
    void Enqeue(CuttingTask& task);
    void WaitUntilIdle();

private:
    void Initialize(int threads);
    // The loop of one thread.
    void AsyncCutting(std::stop_token stop);

    std::mutex mutex;
    std::condition_variable_any taskQueued;
    std::condition_variable becameIdle;
    std::deque<CuttingTask*> queue;
    int unfinished = 0;
    std::vector<std::jthread> pool;  // last, so that it is joined while the rest still exists
};

}  // namespace Kerfline
