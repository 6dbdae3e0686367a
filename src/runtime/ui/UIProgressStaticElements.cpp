/*
 * Turns the value into the highest index to activate and switches every node to match.
 */
#include "runtime/ui/UIProgressStaticElements.h"

#include "engine/content/Schema.h"

#include <cmath>

namespace Zamtor::Runtime {

using namespace Engine;

void UIProgressStaticElements::Describe(Schema<UIProgressStaticElements>& schema) {
    schema.Base<UIProgress>().Field("elements", &UIProgressStaticElements::elements);
}

void UIProgressStaticElements::SetValue(float value) {
    if (elements.empty()) return;
    const float step = 1 / static_cast<float>(elements.size());
    // With 4 elements a step is 0.25, so a value of 0.5 gives 2 and activates indices 0 to 2. A
    // value of 0 still activates the first.
    const float lastActive = std::floor(value / step);
    for (size_t i = 0; i < elements.size(); ++i) elements[i]->SetActive(static_cast<float>(i) <= lastActive);
}

}  // namespace Zamtor::Runtime
