/*
 * Sets the alpha of its node's group to full strength and tweens it back to zero; that alpha is
 * also what tells whether the flash still shows.
 */
#include "game/ui/HitFlash.h"

#include "engine/content/Schema.h"
#include "engine/tween/Tween.h"
#include "engine/ui/AlphaGroup.h"

namespace Game {

void HitFlash::Describe(Schema<HitFlash>& schema) {
    schema.Field("strength", &HitFlash::strength).Field("seconds", &HitFlash::seconds);
}

void HitFlash::OnCreate() {
    GetNode().Require<AlphaGroup>().alpha = 0;
}

void HitFlash::Play() {
    float& alpha = GetNode().Require<AlphaGroup>().alpha;
    // Ends a fade still running, so that two don't write the same alpha.
    Tweens::Kill(*this);
    alpha = strength;
    Tweens::Value(*this, alpha, 0.0f, seconds).SetEase(Ease::InQuad).SetRealTime();
}

bool HitFlash::IsShowing() const {
    return GetNode().Require<AlphaGroup>().alpha > 0;
}

}  // namespace Game
