/*
 * Runs real cuts through the worker with one, zero and three threads, reading results after a
 * wait, straight after queueing, or once the worker is destroyed.
 */
#include "kerfline/core/AsycWorker.h"

#include "kerfline/Shapes.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Kerfline {
namespace {

struct Job {
    // Must stay declared before `task`, which is built from it; members initialise in declaration
    // order.
    CutGeometry geometry{VirtualPlane(Vec3(0), Engine::kRight), Testing::Shapes::Sphere(40, 20)};
    CuttingTask task{geometry};
};

TEST(AsycWorker, MalformedMeshFailsItsOwnCutAndKeepsTheThread) {
    Testing::LogCapture log;
    Job broken;
    Job sound;
    broken.geometry.TargetVirtualMesh.Normals.clear();
    // With a single thread, the sound job can succeed only if that thread survives the broken one.
    AsycWorker worker(1);
    worker.Enqeue(broken.task);
    worker.Enqeue(sound.task);
    worker.WaitUntilIdle();

    EXPECT_TRUE(broken.task.IsFinished());
    EXPECT_FALSE(broken.task.Succeeded());
    EXPECT_TRUE(sound.task.Succeeded());
    EXPECT_THAT(log.TakeWarnings(), testing::ElementsAre(testing::HasSubstr("0 normals")));
}

TEST(AsycWorker, WithoutThreadsCutsAtOnce) {
    Job job;
    AsycWorker worker(0);
    worker.Enqeue(job.task);
    EXPECT_TRUE(job.task.Succeeded());
}

TEST(AsycWorker, FinishesItsQueueAndJoinsWhenItGoes) {
    Testing::LogCapture log;
    // Declared outside the block so that the jobs outlive the worker, whose destructor must finish
    // whatever is still queued.
    std::array<Job, 24> jobs;
    {
        AsycWorker worker(3);
        for (Job& job : jobs) worker.Enqeue(job.task);
    }
    for (const Job& job : jobs) EXPECT_EQ(job.geometry.CreatedMeshes.size(), 2u);
    // One message per thread, not per job: 3 for 24 jobs.
    EXPECT_EQ(log.TakeInfos(), std::vector<std::string>(3, "Kerfline: Thread finished successfully!"));
}

}  // namespace
}  // namespace Kerfline
