// The plainest singleton: the last T created is the instance. Older ones live on, and none outlives its
// scene.
#pragma once

#include "runtime/common/SingletonBase.h"

namespace Zamtor::Runtime {

template <class T>
class Singleton : public SingletonBase<T> {
public:
    // Finds a T in the scene, or creates one, when none is registered.
    static T& Instance() { return Singleton::FindOrCreate(); }
    static bool HasInstance() { return TryGetInstance() != nullptr; }
    static T* TryGetInstance() { return Singleton::Registered(); }

protected:
    void OnCreate() override { InitializeSingleton(); }
    virtual void InitializeSingleton() { this->Registered() = this->Self(); }
};

}  // namespace Zamtor::Runtime
