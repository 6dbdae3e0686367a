/*
 * Makes the rope's anchor a required field of the hook.
 */
#include "game/level/HookObject.h"

#include "engine/content/Schema.h"

namespace Game {

void HookObject::Describe(Schema<HookObject>& schema) {
    schema.Required("anchor", &HookObject::anchor);
}

}  // namespace Game
