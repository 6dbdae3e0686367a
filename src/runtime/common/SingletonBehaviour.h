// A singleton in which the first T wins and by default outlives scene changes, and which warns when it has
// to create itself.
#pragma once

#include "engine/content/TypeInfo.h"
#include "engine/core/Log.h"
#include "runtime/common/SingletonBase.h"

namespace Zamtor::Runtime {

template <class T>
class SingletonBehaviour : public SingletonBase<T> {
public:
    bool dontDestroyOnLoad = true;

    static T& Instance() {
        Engine::Ref<T>& instance = SingletonBehaviour::Registered();
        if (instance) return *instance;

        instance = SingletonBehaviour::FindInScene();
        if (!instance) {
            const std::string typeName = Engine::ReadableName(typeid(T));
            instance = &Engine::Node::Create(typeName).template Add<T>();
            Engine::Log::Warning("Create new instance of {}", typeName);
        }
        if (instance->dontDestroyOnLoad) instance->GetNode().KeepAcrossScenes();
        return *instance;
    }

    // True from the registered instance's creation step to its destruction, whatever happens to duplicates.
    static bool IsInstanceExisting() {
        const T* instance = SingletonBehaviour::Registered();
        return instance && instance->IsCreated();
    }

    static void Describe(Engine::Schema<SingletonBehaviour>& schema) {
        schema.Field("dontDestroyOnLoad", &SingletonBehaviour::dontDestroyOnLoad);
    }

protected:
    void OnCreate() override {
        if (!this->Registered()) {
            this->Registered() = this->Self();
            if (dontDestroyOnLoad) this->GetNode().KeepAcrossScenes();
        } else if (this->Registered() != this->Self()) {
            DiscardDuplicate(this->GetNode());
        }
    }
};

}  // namespace Zamtor::Runtime
