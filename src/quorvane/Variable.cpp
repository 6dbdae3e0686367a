#include "quorvane/Variable.h"

#include "engine/content/Schema.h"
#include "engine/core/Log.h"

namespace Quorvane {

void BaseVariable::Describe(Engine::Schema<BaseVariable>& schema) {
    schema.Base<GameEventBase>()
        .Field("readOnly", &BaseVariable::_readOnly)
        .Field("raiseWarning", &BaseVariable::_raiseWarning)
        .Field("isClamped", &BaseVariable::_isClamped)
        .Field("saveLoadAllow", &BaseVariable::_saveLoadAllow)
        .Field("saveLoadKey", &BaseVariable::_saveLoadKey)
        .Check(&BaseVariable::FindProblem);
}

void BaseVariable::RemoveAll() {
    GameEventBase::RemoveAll();
    _changeActions.Clear();
}

void BaseVariable::WarnOfReadOnly() const {
    if (_raiseWarning) Engine::Log::Warning("Tried to set value on {}, but value is readonly!", AssetName());
}

}  // namespace Quorvane
