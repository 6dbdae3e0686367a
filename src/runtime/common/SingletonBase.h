// What the four kinds of singleton share: the one registered T, which belongs to the current world and so
// never carries over into the next. Main thread only.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace Zamtor::Runtime {

// A new node at the top of the scene, named after the type with " Auto-Generated" behind it.
Engine::Node& CreateSingletonNode(const std::type_info& type);
// Destroys the node of a second instance. It is also deactivated, or it would still run its first frame.
void DiscardDuplicate(Engine::Node& node);

template <class T>
class SingletonBase : public Engine::Component {
protected:
    static Engine::Ref<T>& Registered() { return Engine::World::Current().Get<Slot>().instance; }
    static T* FindInScene() { return Engine::World::Current().Root().template GetInChildren<T>(); }

    static T& FindOrCreate() {
        if (!Registered()) Registered() = FindInScene();
        if (!Registered()) Registered() = &CreateSingletonNode(typeid(T)).template Add<T>();
        return *Registered();
    }

    T* Self() { return static_cast<T*>(this); }

private:
    struct Slot {
        Engine::Ref<T> instance;
    };
};

}  // namespace Zamtor::Runtime
