// A singleton that outlives scene changes. The first T wins; a later one destroys its own node.
#pragma once

#include "runtime/common/Singleton.h"

namespace Zamtor::Runtime {

template <class T>
class PersistentSingleton : public Singleton<T> {
public:
    // Only a node at the top of the scene can outlive it.
    bool AutoUnparentOnAwake = true;

    static void Describe(Engine::Schema<PersistentSingleton>& schema) {
        schema.Field("AutoUnparentOnAwake", &PersistentSingleton::AutoUnparentOnAwake);
    }

protected:
    void InitializeSingleton() override {
        Engine::Node& owner = this->GetNode();
        if (AutoUnparentOnAwake && owner.Parent()) owner.SetParent(nullptr);
        if (!this->Registered()) {
            this->Registered() = this->Self();
            owner.KeepAcrossScenes();
        } else if (this->Registered() != this->Self()) {
            DiscardDuplicate(owner);
        }
    }
};

}  // namespace Zamtor::Runtime
