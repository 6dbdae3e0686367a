/*
 * Lets a group switch off interaction for all nodes below it.
 */
#include "engine/ui/AlphaGroup.h"

#include "engine/content/Schema.h"

namespace Engine {

void AlphaGroup::Describe(Schema<AlphaGroup>& schema) {
    schema.Field("alpha", &AlphaGroup::alpha)
        .Field("blocksRaycasts", &AlphaGroup::blocksRaycasts)
        .Field("interactable", &AlphaGroup::interactable);
}

bool AlphaGroup::AllowsInteraction(const Node& node) {
    const auto* group = node.Get<AlphaGroup>();
    // Disabled groups don't count. An interactable group cannot lift a ban from higher up, since
    // the walk goes on to the root.
    if (group && group->IsEnabled() && !group->interactable) return false;
    return !node.Parent() || AllowsInteraction(*node.Parent());
}

}  // namespace Engine
