// Stacks its panel's children when it is asked to, and does not follow later changes.
#pragma once

#include "runtime/ui/alignment/TAlign.h"

namespace Zamtor::Runtime {

class UIVerticalGroup : public Engine::Component {
public:
    void Align();

    static void Describe(Engine::Schema<UIVerticalGroup>& schema);

    // In content, for example: {type: AlignCenter, spacing: 20}
    std::shared_ptr<TAlign> alignCmd;

private:
    Engine::Ref<Engine::RectTransform> _rectTransform;
};

}  // namespace Zamtor::Runtime
