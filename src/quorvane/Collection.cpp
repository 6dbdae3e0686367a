/*
 * Implements the part of a collection that does not depend on its element type: listing elements
 * as std::any, describing itself, saving after a change, and checking indexes.
 */
#include "quorvane/Collection.h"

#include "engine/content/Schema.h"

#include <fmt/core.h>

namespace Quorvane {

void BaseCollection::Describe(Engine::Schema<BaseCollection>& schema) {
    schema.Field("saveLoadAllow", &BaseCollection::_saveLoadAllow)
        .Field("saveLoadKey", &BaseCollection::_saveLoadKey)
        .Check(&BaseCollection::FindProblem);
}

std::vector<std::any> BaseCollection::List() const {
    std::vector<std::any> elements;
    for (int i = 0; i < Count(); ++i) elements.push_back(BaseAt(i));
    return elements;
}

std::string BaseCollection::ToString() const {
    return fmt::format("Collection<{}>({})", Engine::ReadableName(Type()), Count());
}

void BaseCollection::SaveIfAllowed() const {
    if (_saveLoadAllow) Save();
}

// The caller picks the bound. In a list of 3, reading passes 3 and refuses index 3, while Insert
// passes 4 and accepts it as the end.
int BaseCollection::Checked(int index, int end) {
    if (index < 0 || index >= end)
        throw std::out_of_range(fmt::format("no index {} in the collection", index));
    return index;
}

}  // namespace Quorvane
