// A list of tags that says whom a component acts on.
#pragma once

#include "engine/scene/Node.h"

#include <algorithm>

namespace Game {

using Tags = std::vector<std::string>;

inline bool Lists(const Tags& tags, std::string_view tag) {
    return std::ranges::find(tags, tag) != tags.end();
}

}  // namespace Game
