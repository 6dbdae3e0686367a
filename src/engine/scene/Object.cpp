/*
 * Throws in one place for the Ref template, outside its header.
 */
#include "engine/scene/Object.h"

#include <stdexcept>

namespace Engine {

void ThrowEmptyRef() {
    throw std::logic_error("used a handle that is empty or whose object was destroyed");
}

}  // namespace Engine
