/*
 * Draws an index from 0 to `numOfAnimation` - 1 and writes it to the animator's parameter as a
 * float, or -1 when the number is 0.
 */
#include "game/enemy/RandomAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "game/effects/Slave.h"

namespace Game {

void RandomAnimation::Describe(Schema<RandomAnimation>& schema) {
    schema.Field("fieldName", &RandomAnimation::fieldName)
        .Field("numOfAnimation", &RandomAnimation::numOfAnimation);
}

void RandomAnimation::OnStateEnter(Animator& animator) {
    animator.SetFloat(fieldName, static_cast<float>(Slave::GetRandomIndex(numOfAnimation)));
}

}  // namespace Game
