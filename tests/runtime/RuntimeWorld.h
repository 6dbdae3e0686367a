// A world with the runtime library and the local services, which answer in step with its frames.
#pragma once

#include "quorvane/Register.h"
#include "runtime/Register.h"
#include "services/LocalServices.h"
#include "services/Register.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace Testing {

inline void RegisterRuntimeLibrary(Engine::World& world) {
    Services::RegisterServices(world.GetRegistry());
    Quorvane::RegisterQuorvane(world.GetRegistry());
    Zamtor::Runtime::RegisterRuntime(world.GetRegistry());
}

// `Fixture` is TestWorld or one derived from it.
template <class Fixture = TestWorld>
class RuntimeWorld : public Fixture {
protected:
    RuntimeWorld() { RegisterRuntimeLibrary(this->world); }

    // Call it once the data folder holds what the test needs.
    void StartManagers(Services::LocalAdSettings ads = {}) {
        services = &Services::ProvideLocalServices(this->world, data.Path(), {.ads = ads, .lockstep = true});
        this->Build("base: prefabs/runtime/managers");
    }

    template <class T>
    T& Config(const std::string& path) {
        return *this->world.GetContent().template Load<T>("config/" + path);
    }

    TempFolder data;
    Services::LocalServices* services = nullptr;
};

}  // namespace Testing
