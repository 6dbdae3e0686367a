/*
 * While enabled, listens to its members and answers a report from one of them with the average
 * over all that still exist.
 */
#include "runtime/ui/ProgressGroup.h"

#include "engine/content/Schema.h"

namespace Zamtor::Runtime {

using namespace Engine;

void ProgressGroup::Describe(Schema<ProgressGroup>& schema) {
    schema.Field("progresses", &ProgressGroup::progresses)
        .Field("onValueChanged", &ProgressGroup::onValueChanged);
}

// Members at 0.5 and 1, with a third one destroyed, give 1.5 / 2 = 0.75.
float ProgressGroup::Value() const {
    float sum = 0;
    float count = 0;
    for (const Progress* member : progresses) {
        if (!member) continue;
        sum += member->Value();
        ++count;
    }
    return count > 0 ? sum / count : 0;
}

void ProgressGroup::OnEnable() {
    for (Progress* member : progresses) {
        if (member) member->onValueChanged.Add(*this, [this](float) { onValueChanged.Invoke(Value()); });
    }
}

// Removes by the same owner that Add was given, so that enabling again does not listen twice.
void ProgressGroup::OnDisable() {
    for (Progress* member : progresses) {
        if (member) member->onValueChanged.Remove(*this);
    }
}

}  // namespace Zamtor::Runtime
