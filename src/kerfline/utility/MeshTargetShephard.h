// The world's enabled mesh targets.
#pragma once

#include <vector>

namespace Kerfline {

class MeshTarget;

class MeshTargetShephard {
public:
    static const std::vector<MeshTarget*>& Targets();
    static void RegisterMeshTarget(MeshTarget& target);
    static void UnRegisterMeshTarget(MeshTarget& target);

private:
    std::vector<MeshTarget*> targets;
};

}  // namespace Kerfline
