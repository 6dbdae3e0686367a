#include "quorvane/Variable.h"

#include "engine/content/Schema.h"
#include "engine/core/Log.h"

namespace Quorvane {

void BaseVariable::Describe(Engine::Schema<BaseVariable>& schema) {
    schema.Base<GameEventBase>()
        .Field("readOnly", &BaseVariable::readOnly)
        .Field("raiseWarning", &BaseVariable::raiseWarning)
        .Field("isClamped", &BaseVariable::isClamped)
        .Field("saveLoadAllow", &BaseVariable::saveLoadAllow)
        .Field("saveLoadKey", &BaseVariable::saveLoadKey)
        .Check(&BaseVariable::FindProblem);
}

void BaseVariable::RemoveAll() {
    GameEventBase::RemoveAll();
    changeActions.Clear();
}

void BaseVariable::WarnOfReadOnly() const {
    if (raiseWarning) Engine::Log::Warning("Tried to set value on {}, but value is readonly!", AssetName());
}

}  // namespace Quorvane
