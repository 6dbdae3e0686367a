// Finds what enters triggers. It looks in every frame, not only at physics steps: in slow motion a blade can
// go out and come back between two of those. What it finds waits for the next step.
#pragma once

#include "engine/physics/detail/ColliderState.h"

#include <span>

namespace Engine::Physics::Detail {

class Triggers {
public:
    struct Entry {
        Ref<Collider> first;
        Ref<Collider> second;
    };

    // Sweeps the colliders from where it last saw them. They are fresh, and always in the same order.
    void Look(std::span<ColliderState* const> colliders);
    // In the order in which they happened.
    std::vector<Entry> TakeEntries();
    void Forget(const ColliderState& collider);

private:
    struct Pair {
        ColliderState* first;
        ColliderState* second;
        bool operator==(const Pair&) const = default;
    };
    struct Mover {
        ColliderState* state;
        // It has come from somewhere, and has not just appeared or been teleported.
        bool travelled;
        MovingShape motion;
    };
    struct Touch {
        Pair pair;
        float time;
    };

    void GatherMovers(std::span<ColliderState* const> colliders);
    void Test(const Mover& first, const Mover& second);

    std::vector<Pair> overlapping;
    std::vector<Pair> entered;

    // Kept between looks for their memory.
    std::vector<Mover> movers;
    std::vector<Bounds> sweptBounds;
    std::vector<Touch> touches;
};

}  // namespace Engine::Physics::Detail
