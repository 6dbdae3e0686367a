// The background thread of the local services. It keeps no clock of its own: jobs start only when `Advance`
// says that their time has come, so the services run as fast as the game is stepped, and a run repeats.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace Services {

class ServiceThread {
public:
    using Job = std::function<void()>;

    ServiceThread();
    ~ServiceThread();

    // Jobs that are due together run in the order in which they were posted.
    void Post(Job job, double delaySeconds = 0);
    // Starts the jobs that are due at `seconds`, without waiting for them.
    void Advance(double seconds);
    // Returns when every job started so far has finished.
    void WaitUntilIdle();
    // Lets the running job finish and drops the others.
    void Stop();

    double Now() const;

private:
    void Run();

    mutable std::mutex mutex;
    std::condition_variable changed;
    std::multimap<double, Job> waiting;
    std::deque<Job> due;
    double now = 0;
    bool busy = false;
    bool stopping = false;
    std::thread thread;
};

}  // namespace Services
