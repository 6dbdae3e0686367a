/*
 * Serves shared effects and small helpers to the rest of the game. Slow motion runs as a single
 * routine that changes the global time scale, and its handle lets a new request or a cancel stop
 * the old one. Pooled effects come from ObjectPool, whose instance must exist by then, while fresh
 * ones are instantiated at each call.
 */
#include "game/effects/Slave.h"

#include "engine/animation/Animator.h"
#include "engine/content/Prefab.h"
#include "engine/content/Schema.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "game/effects/ObjectPool.h"

#include <stdexcept>

namespace Game {

namespace {

constexpr float kPopupStartScale = 0.75f;
constexpr float kPopupTime = 0.35f;

// Indexed by the number of an ActionCode, so the order must match the enum. Both lookups start at
// 1 and pass over the first entry.
constexpr std::string_view kActionNames[kActionCodeCount] = {
    "", "T_to_B", "B_to_T", "TL_to_BR", "L_to_R", "BL_to_TR", "TR_to_BL", "R_to_L", "BR_to_TL"};

}  // namespace

void Slave::Describe(Schema<Slave>& schema) {
    schema.Required("deathFX", &Slave::deathFX)
        .Required("explosionFX", &Slave::explosionFX)
        .Required("bloodExplosionFX", &Slave::bloodExplosionFX)
        .Required("chestExplosionFX", &Slave::chestExplosionFX)
        .Required("targetHitFx", &Slave::targetHitFx)
        .Required("transferFX", &Slave::transferFX)
        .Required("handHitFX", &Slave::handHitFX);
}

void Slave::SlowMotion(float ratio, float duration, float smoothTime, std::function<void()> onEnd) {
    // Stopping does not reset the time scale. A new routine starts from the scale it finds, and
    // with kStopOnly the scale stays there; CancelSlowMotion is the call that also restores 1.
    slowMotion.Stop();
    if (duration != kStopOnly)
        slowMotion = StartRoutine(StopSlowMotion(ratio, duration, smoothTime, std::move(onEnd)));
}

void Slave::CancelSlowMotion() {
    slowMotion.Stop();
    Time::SetScale(1);
}

Routine Slave::StopSlowMotion(float ratio, float duration, float smoothTime, std::function<void()> onEnd) {
    // Without a smoothing time the loop below never runs, so the ratio has to be set here.
    if (smoothTime <= 0) Time::SetScale(ratio);
    const float startScale = Time::Scale();
    for (float elapsedTime = 0; elapsedTime < smoothTime;) {
        // Going from 1 to 0.2 over 0.5 s, the scale is 0.6 after 0.25 s.
        Time::SetScale(Lerp(startScale, ratio, elapsedTime / smoothTime));
        // Counted in real time, because a scaled delta would shrink along with the scale that this
        // loop is changing.
        elapsedTime += Time::RealDelta();
        co_await NextFrame();
    }
    co_await Seconds(duration);
    Time::SetScale(1);
    if (onEnd) onEnd();
}

Node& Slave::PlayPooled(const std::shared_ptr<Prefab>& effect, const Vec3& position) {
    Node& instance = ObjectPool::Instance->GetFromPool(*effect, &GetNode());
    instance.SetPosition(position);
    return instance;
}

Node& Slave::PlayFresh(const std::shared_ptr<Prefab>& effect, const Vec3& position, Node* parent) {
    Node& instance = Instantiate(effect, parent ? parent : &GetNode());
    instance.SetPosition(position);
    return instance;
}

void Slave::CrossFadeAnimation(Animator& animator, std::string_view stateName, float transitionTime,
                               bool forceFade) {
    // A state that is being faded to counts as playing, so repeated calls do not restart the fade.
    // forceFade overrides this, but a state that the animator lacks is ignored even then.
    const bool isPlaying = animator.CurrentState() == stateName || animator.NextState() == stateName;
    if ((forceFade || !isPlaying) && animator.HasState(stateName))
        animator.CrossFade(stateName, transitionTime);
}

// Without a group nothing is shown and onDone is not called.
void Slave::ShowPopupAnim(Node* showGroup, std::function<void()> onDone) {
    if (!showGroup) return;
    // A popup shown again may still be growing, and the old tween would compete with the new one
    // for its scale.
    Tweens::Kill(*showGroup);
    showGroup->SetLocalScale(Vec3(kPopupStartScale));
    Tweens::Scale(*showGroup, Vec3(1), kPopupTime).SetEase(Ease::OutSine).OnComplete(std::move(onDone));
}

int Slave::GetRandomIndex(std::ptrdiff_t length) {
    // An empty list gives -1, which a caller must rule out before using the result as an index.
    return length == 0 ? -1 : World::Current().GetRandom().Range(0, static_cast<int>(length));
}

std::string_view Slave::GetActionName(ActionCode code) {
    const int index = static_cast<int>(code);
    // Number 0 has an entry in the table but is refused too, like those below it and past the end.
    if (index < 1 || index >= kActionCodeCount)
        throw std::out_of_range("code: " + std::to_string(index) + " is not a direction");
    return kActionNames[index];
}

ActionCode Slave::GetActionCode(std::string_view name) {
    for (int index = 1; index < kActionCodeCount; ++index) {
        if (kActionNames[index] == name) return static_cast<ActionCode>(index);
    }
    // An unknown name is no error here, unlike an unknown code in GetActionName.
    return ActionCode::Empty;
}

std::string_view Slave::GetLayerName(UILayer layer) {
    switch (layer) {
        case UILayer::Game: return "Game";
        case UILayer::Setting: return "Setting";
        case UILayer::Shop: return "Shop";
        case UILayer::End: return "End";
        case UILayer::NewSkin: return "NewSkin";
    }
    // Reached by a number that matches none of the cases.
    return "";
}

void Slave::DestroyAllChild(const Node& parent) {
    for (Node* child : parent.Children()) child->Destroy();
}

}  // namespace Game
