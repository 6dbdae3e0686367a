/*
 * Tests a rule's list of part indices against the parts that a piece covers, by plain searches
 * through both lists.
 */
#include "kerfline/ragdoll/GroupBehaviours.h"

#include "engine/content/Schema.h"

#include <algorithm>

namespace Kerfline {

void GroupBehaviours::Describe(Engine::Schema<GroupBehaviours>& schema) {
    schema.Field("Name", &GroupBehaviours::Name)
        .Field("Behaviour", &GroupBehaviours::Behaviour)
        .Field("Condition", &GroupBehaviours::Condition)
        .Field("Indices", &GroupBehaviours::Indices);
}

bool GroupBehaviours::Passes(std::span<const int> indices) const {
    const auto isCovered = [&](int index) { return std::ranges::count(indices, index) > 0; };
    const auto isListed = [&](int index) { return std::ranges::count(Indices, index) > 0; };
    switch (Condition) {
        case GroupCondition::Exact:
            // With equal sizes one direction is enough, provided that `indices` holds no index
            // twice. Order does not matter.
            return indices.size() == Indices.size() && std::ranges::all_of(indices, isListed);
        // An empty rule passes here for whatever the piece covers, but never under ContainsAny.
        case GroupCondition::ContainsAll: return std::ranges::all_of(Indices, isCovered);
        case GroupCondition::ContainsAny: return std::ranges::any_of(Indices, isCovered);
    }
    return false;
}

}  // namespace Kerfline
