// A world with the interface kit and a canvas on which a unit is a pixel.
#pragma once

#include "quorvane/Register.h"
#include "runtime/ui/Register.h"
#include "support/TestWorld.h"

namespace Testing {

class KitWorld : public TestWorld {
protected:
    KitWorld() {
        Quorvane::RegisterQuorvane(world.GetRegistry());
        Zamtor::Runtime::RegisterUiKit(world.GetRegistry());
    }

    // Builds the YAML on the canvas, runs its first frame and returns the T on its top node.
    template <class T>
    T& Place(const std::string& yaml) {
        Engine::Node& node = Build(yaml, &canvas);
        Step();
        return node.Require<T>();
    }

    Engine::Node& canvas = Build("components: {Canvas: }");
};

// Notes the values of the string events it listens to.
struct Heard : Engine::Object {
    void Note(const std::string& value) { text += value + ' '; }
    std::string Take() { return std::exchange(text, ""); }
    std::string text;
};

}  // namespace Testing
