// A singleton that outlives scene changes until a newer T destroys it. Those created together all stay.
#pragma once

#include "engine/scene/Time.h"
#include "runtime/common/Singleton.h"

namespace Zamtor::Runtime {

template <class T>
class RegulatorSingleton : public Singleton<T> {
public:
    // The game time of its creation step.
    float InitializationTime() const { return initializationTime; }

protected:
    void InitializeSingleton() override {
        initializationTime = static_cast<float>(Engine::Time::Now());
        this->GetNode().KeepAcrossScenes();
        for (T* other : Engine::World::Current().Root().template GetAllInChildren<T>()) {
            // One whose creation step is still to come is not older, although its time reads zero.
            if (other->IsCreated() && other->InitializationTime() < initializationTime) {
                other->GetNode().Destroy();
            }
        }
        if (!this->Registered()) this->Registered() = this->Self();
    }

private:
    float initializationTime = 0;
};

}  // namespace Zamtor::Runtime
