#include "quorvane/Persistence.h"

#include "engine/scene/World.h"

namespace Quorvane {

Services::SaveStore& Persistence::Store() {
    return Engine::World::Current().Require<Services::SaveStore>();
}

std::string Persistence::FindProblem() const {
    if (!_saveLoadAllow) return {};
    if (Type() == typeid(NodeRef) || Type() == typeid(ObjectRef)) {
        return "expected no saveLoadAllow: a handle to an object cannot be saved";
    }
    return _saveLoadKey.empty() ? "expected a saveLoadKey with saveLoadAllow" : "";
}

}  // namespace Quorvane
