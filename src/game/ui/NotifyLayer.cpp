/*
 * Shows a line of text, plays its entrance and hides the node after a second and a half.
 */
#include "game/ui/NotifyLayer.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/ui/Text.h"
#include "game/effects/Slave.h"

namespace Game {

namespace {

constexpr float kLifetime = 1.5f;

}  // namespace

void NotifyLayer::Describe(Schema<NotifyLayer>& schema) {
    schema.Required("notifyText", &NotifyLayer::notifyText).Handler("Show", &NotifyLayer::Show);
}

void NotifyLayer::Show(const std::string& text) {
    GetNode().SetActive(true);
    notifyText->SetText(text);
    Slave::CrossFadeAnimation(GetNode().Require<Animator>(), "Show Up", 0, true);
    // Without this, the countdown of an earlier toast would hide the new one before its full time.
    StopAllRoutines();
    StartRoutine(HideLater());
}

Routine NotifyLayer::HideLater() {
    co_await Seconds(kLifetime);
    Hide();
}

}  // namespace Game
