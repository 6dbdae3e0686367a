// A fraction from 0 to 1 that reports every value it accepts. It goes back to 0 on its first frame.
#pragma once

#include "engine/content/Callbacks.h"
#include "engine/scene/Node.h"

namespace Zamtor::Runtime {

class Progress : public Engine::Component {
public:
    float Value() const { return _value; }
    // Ignores a value outside 0 to 1.
    void SetValue(float value);

    static void Describe(Engine::Schema<Progress>& schema);

    Engine::Callbacks<float> onValueChanged;

protected:
    void OnStart() override { SetValue(0); }

private:
    float _value = 0;
};

}  // namespace Zamtor::Runtime
