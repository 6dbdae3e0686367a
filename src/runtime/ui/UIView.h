// A container that the view manager knows by name.
#pragma once

#include "runtime/ui/UIContainer.h"

namespace Zamtor::Runtime {

class UIView : public UIContainer {
public:
    static void Describe(Engine::Schema<UIView>& schema);

    std::string viewName;
};

}  // namespace Zamtor::Runtime
