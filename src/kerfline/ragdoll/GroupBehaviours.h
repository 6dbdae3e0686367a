// A rule that picks what a piece becomes by the ragdoll parts that it covers.
#pragma once

#include "engine/scene/Object.h"

#include <span>
#include <string>
#include <vector>

namespace Kerfline {

enum class Behaviour {
    Stone,      // a rigid mesh
    Ragdoll,    // a limp copy of the target, with the ragdoll parts that the piece still covers
    Animation,  // a copy of the target that goes on playing its animation
};
constexpr const char* EnumNames(Behaviour) {
    return "Stone Ragdoll Animation";
}

enum class GroupCondition { Exact, ContainsAll, ContainsAny };
constexpr const char* EnumNames(GroupCondition) {
    return "Exact ContainsAll ContainsAny";
}

struct GroupBehaviours {
    static void Describe(Engine::Schema<GroupBehaviours>& schema);

    std::string Name;
    Kerfline::Behaviour Behaviour = Kerfline::Behaviour::Stone;
    GroupCondition Condition = GroupCondition::Exact;
    std::vector<int> Indices;

    // `indices` are those of the parts that the piece covers.
    bool Passes(std::span<const int> indices) const;
};

}  // namespace Kerfline
