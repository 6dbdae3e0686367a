/*
 * Makes the collision callbacks available to content, so that handlers can be bound there.
 */
#include "game/enemy/CollisionEvent.h"

#include "engine/content/Schema.h"

namespace Game {

void CollisionEvent::Describe(Schema<CollisionEvent>& schema) {
    schema.Field("collisionEnterEvent", &CollisionEvent::collisionEnterEvent);
}

}  // namespace Game
