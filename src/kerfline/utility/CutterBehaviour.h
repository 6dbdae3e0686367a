// The base of whatever cuts meshes. It takes requests, has them computed on worker threads, and builds
// the pieces in its first update after that: never inside `Cut`.
#pragma once

#include "engine/scene/Node.h"
#include "kerfline/utility/Info.h"

namespace Engine {
class Material;
}

namespace Kerfline {

class AsycWorker;

// Shared by the cutters of a world: `world.Get<CutterSettings>()`.
struct CutterSettings {
    // Every cutter's update waits for its worker, so that a run repeats frame by frame.
    bool waitForWorkers = false;
};

class CutterBehaviour : public Engine::Component {
public:
    static void Describe(Engine::Schema<CutterBehaviour>& schema);
    ~CutterBehaviour() override;

    // How far the caller should move pieces apart, with `MeshCreation::TranslateCreatedObjects`.
    float Separation = 0.02f;
    bool DestroyTargets = true;
    bool UseAsync = true;
    // A piece with fewer vertices is not built.
    int VertexCreationThreshold = 0;
    // For the caps, when the target offers no material.
    std::shared_ptr<Engine::Material> DefaultMaterial;

    // Asks for a cut along a plane in world space. A target that is disabled or inactive is left alone,
    // and no callback runs. Throws when the target has no mesh. The callbacks never outlive the cutter.
    void Cut(MeshTarget& target, const Vec3& worldPosition, const Vec3& worldNormal,
             Kerfline::OnCut onCut = {}, Kerfline::OnCreated onCreated = {}, std::any boxedUserData = {});

    bool CutterIsEnabled() const { return cutterIsEnabled; }
    // The first asynchronous cut starts the worker; starting it earlier spares that frame the cost.
    void InitializeWorker();
    AsycWorker& AsyncWorker();
    // Lets the worker finish what it has, and joins its threads.
    void Terminate();

protected:
    CutterBehaviour();

    // The node under which pieces are put; none for the top of the scene.
    virtual Engine::Node* PieceParent() const { return nullptr; }
    // Ragdoll and animated pieces are copies of the target's whole tree. This runs on each before it comes
    // to life; by default it is `MeshCreation::StripBehaviours`, so that a piece never acts as the target
    // did.
    virtual void PrepareCopy(Engine::Node& copy);
    virtual void CreateGameObjects(const Info& info);

    void OnEnable() override;
    void OnDisable() override;
    // Delivers the finished cuts in the order of their requests: first those with pieces, then those without.
    void OnUpdate() override;
    void OnDestroy() override;

private:
    struct Request;

    void Deliver(Request& request);
    void RemoveTarget(MeshTarget& target);

    bool cutterIsEnabled = false;
    std::vector<std::unique_ptr<Request>> requests;
    std::unique_ptr<AsycWorker> asyncWorker;  // after the requests, so that it is joined before they go
};

}  // namespace Kerfline
