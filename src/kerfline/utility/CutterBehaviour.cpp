/*
 * Takes cuts of targets, has them computed on a worker thread or at once, and hands out the
 * results on the main update. Cut stores a Request and raises the target's pendingCuts. OnUpdate
 * collects finished requests from the front of the list, and Deliver lowers the count, runs the
 * callbacks and has the pieces created. A synchronous cut takes the same way, so its callbacks
 * also wait for OnUpdate.
 */
#include "kerfline/utility/CutterBehaviour.h"

#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "kerfline/core/AsycWorker.h"
#include "kerfline/utility/MeshCreation.h"
#include "kerfline/utility/MeshTarget.h"

#include <algorithm>
#include <chrono>

namespace Kerfline {
namespace {

namespace Log = Engine::Log;

// Where a replaced target spends the rest of its last frame.
constexpr Vec3 kOutOfSight{0, -10000, 0};

VirtualPlane PlaneThrough(const MeshTarget& target, const Vec3& worldPosition, const Vec3& worldNormal) {
    const Engine::Mat4 meshToWorld = target.MeshToWorld();
    const Engine::Mat3 axes(meshToWorld);
    // A mesh shrunk to nothing has no inverse, and a plane without a normal cuts nothing.
    if (!std::isnormal(glm::determinant(axes))) return {Vec3(0), Vec3(0), worldPosition, worldNormal};
    const Vec3 localPosition = glm::inverse(axes) * (worldPosition - Vec3(meshToWorld[3]));
    // A normal goes back through the transpose where a point goes through the inverse, which keeps
    // it square to the plane under uneven scale. With x scaled by 2, the world normal (1,1,0)
    // becomes (2,1,0), and the world direction (1,-1,0) in the plane becomes (0.5,-1,0): their
    // product is still 0.
    return {localPosition, glm::transpose(axes) * worldNormal, worldPosition, worldNormal};
}

}  // namespace

struct CutterBehaviour::Request {
    explicit Request(Info cut) : info(std::move(cut)) {}

    // Members are built in the order of declaration, and the task is built from the info, so the
    // info has to come first.
    Info info;
    CuttingTask task{info};
};

void CutterBehaviour::Describe(Engine::Schema<CutterBehaviour>& schema) {
    schema.Field("Separation", &CutterBehaviour::Separation)
        .Field("DestroyTargets", &CutterBehaviour::DestroyTargets)
        .Field("UseAsync", &CutterBehaviour::UseAsync)
        .Field("VertexCreationThreshold", &CutterBehaviour::VertexCreationThreshold)
        .Field("DefaultMaterial", &CutterBehaviour::DefaultMaterial);
}

// Both are defined here because destroying the list of requests needs the full Request type.
CutterBehaviour::CutterBehaviour() = default;
CutterBehaviour::~CutterBehaviour() = default;

void CutterBehaviour::Cut(MeshTarget& target, const Vec3& worldPosition, const Vec3& worldNormal,
                          Kerfline::OnCut onCut, Kerfline::OnCreated onCreated, std::any boxedUserData) {
    // An inactive target gets no request, so neither callback is ever called for it.
    if (!target.IsActiveAndEnabled()) return;

    Info info(target, PlaneThrough(target, worldPosition, worldNormal), std::move(onCut),
              std::move(onCreated), std::move(boxedUserData));
    // Each request has its own allocation, so the task handed to the worker stays in place while
    // the list grows or its entries are moved.
    Request& request = *requests.emplace_back(std::make_unique<Request>(std::move(info)));
    // This is taken back once, by Deliver or, for a request still in the list, by OnDestroy.
    ++target.pendingCuts;
    if (UseAsync) {
        AsyncWorker().Enqeue(request.task);
        return;
    }

    const auto start = std::chrono::steady_clock::now();
    request.task.Run();
    const auto took =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    Log::Info("Synchronus cut creating {} meshes took {} ms. Success ? {}", request.info.CreatedMeshes.size(),
              took.count(), request.task.Succeeded());
}

void CutterBehaviour::InitializeWorker() {
    if (!asyncWorker) asyncWorker = std::make_unique<AsycWorker>();
}

AsycWorker& CutterBehaviour::AsyncWorker() {
    InitializeWorker();
    return *asyncWorker;
}

void CutterBehaviour::Terminate() {
    asyncWorker.reset();
}

void CutterBehaviour::OnEnable() {
    cutterIsEnabled = true;
}

void CutterBehaviour::OnDisable() {
    Terminate();
    cutterIsEnabled = false;
}

void CutterBehaviour::OnDestroy() {
    // The worker goes before the requests, since it was given tasks that live inside them.
    // Requests dropped here get no callback.
    Terminate();
    for (const auto& request : std::exchange(requests, {})) {
        if (MeshTarget* target = request->info.MeshTarget) --target->pendingCuts;
    }
}

void CutterBehaviour::OnUpdate() {
    if (requests.empty()) return;
    if (asyncWorker && Engine::World::Current().Get<CutterSettings>().waitForWorkers)
        asyncWorker->WaitUntilIdle();

    // Taken out of the list first, because a callback may ask for another cut.
    const auto unfinished =
        std::ranges::find_if(requests, [](const auto& request) { return !request->task.IsFinished(); });
    // Collecting stops at the first unfinished request: of done, done, running, done, two are
    // taken and the last waits. The moved entries are empty until the erase below.
    std::vector finished(std::make_move_iterator(requests.begin()), std::make_move_iterator(unfinished));
    requests.erase(requests.begin(), unfinished);

    // Successful cuts are delivered before failed ones, and within both groups the order of asking
    // is kept.
    std::ranges::stable_partition(finished, [](const auto& request) { return request->task.Succeeded(); });
    // The local list owns the requests, so they outlive a callback that destroys this cutter.
    // OnDestroy no longer sees them, which is why Deliver lowers the count before it checks
    // IsAlive.
    for (const auto& request : finished) Engine::Guarded(GetNode(), [&] { Deliver(*request); });
}

void CutterBehaviour::Deliver(Request& request) {
    Info& info = request.info;
    if (MeshTarget* target = info.MeshTarget) {
        --target->pendingCuts;
        // A target that has been taken out of its root may have outlived it.
        if (!target->GameobjectRoot) target->GameobjectRoot = &target->GetNode();
        // The target may have moved since the cut was asked for, so the pieces take its present
        // place. A replaced target already lies at kOutOfSight, so for it the earlier matrix is
        // kept.
        if (!target->replaced) info.MeshToWorld = target->MeshToWorld();
    }
    const bool success = request.task.Succeeded();
    // Any callback may destroy this cutter.
    if (IsAlive() && info.OnCutCallback) info.OnCutCallback(success, info);
    if (IsAlive() && success) CreateGameObjects(info);
}

void CutterBehaviour::CreateGameObjects(const Info& info) {
    const std::optional<MeshCreationData> data =
        MeshCreation::CreateObjects(info, {.defaultMaterial = DefaultMaterial,
                                           .vertexCreationThreshold = VertexCreationThreshold,
                                           .parent = PieceParent(),
                                           .prepareCopy = [this](Engine::Node& copy) { PrepareCopy(copy); }});
    // Without data the target stays as it is and OnCreatedCallback is not called.
    if (!data) return;
    // The target goes before the callback runs, so the callback finds it already moved away and
    // marked as replaced.
    if (DestroyTargets && info.MeshTarget) RemoveTarget(*info.MeshTarget);
    for (const Engine::Node* holder : data->CreatedObjects) {
        if (holder) continue;
        Log::Info(
            "Kerfline: Cut supressed creation of object due to VertexCreationThreshold. Make sure you handle "
            "NullReferenceExceptions!");
    }
    if (info.OnCreatedCallback) info.OnCreatedCallback(info, *data);
}

void CutterBehaviour::PrepareCopy(Engine::Node& copy) {
    MeshCreation::StripBehaviours(copy);
}

void CutterBehaviour::RemoveTarget(MeshTarget& target) {
    // Other cuts of this target may still be delivered, and the mark tells Deliver not to read the
    // position set below.
    target.replaced = true;
    target.GetNode().SetPosition(kOutOfSight);
    // A skinned mesh is drawn where its bones are, wherever its own node goes.
    if (Engine::Renderer* renderer = target.Renderer()) renderer->SetEnabled(false);
    (target.GameobjectRoot ? *target.GameobjectRoot : target.GetNode()).Destroy();
}

}  // namespace Kerfline
