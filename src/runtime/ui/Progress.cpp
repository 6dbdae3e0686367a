/*
 * Stores a value before reporting it, so listeners that read Value() see the new one.
 */
#include "runtime/ui/Progress.h"

#include "engine/content/Schema.h"

namespace Zamtor::Runtime {

using namespace Engine;

void Progress::Describe(Schema<Progress>& schema) {
    schema.Field("onValueChanged", &Progress::onValueChanged).Handler("SetValue", &Progress::SetValue);
}

void Progress::SetValue(float value) {
    // Negated so that NaN, which fails both comparisons, is refused too.
    if (!(value >= 0 && value <= 1)) return;
    _value = value;
    onValueChanged.Invoke(value);
}

}  // namespace Zamtor::Runtime
