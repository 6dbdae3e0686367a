/*
 * Ties the player's parts together around one shared state, the game's `state`. A tap is judged
 * when it is pressed and sent out as HitClick when it is released, with the raycast's hit. Load
 * resets health, stance, stroke queue and blade, and runs once from OnCreate after the sibling
 * components have been found. Death by a blow and death by falling both finish in EndLevel, and
 * whichever comes first shuts the other out.
 */
#include "game/character/Character.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Interface.h"
#include "game/blade/DynamicSlasher.h"
#include "game/blade/Sword.h"
#include "game/character/HandAttack.h"
#include "game/character/Health.h"
#include "game/character/HitReaction.h"
#include "game/character/ThrowBehaviour.h"
#include "game/effects/Slave.h"
#include "game/flow/EventCenter.h"
#include "game/flow/GameManager.h"
#include "game/flow/ShopBlade.h"
#include "game/flow/UserData.h"
#include "game/level/ActionController.h"
#include "game/ui/GameLayer.h"

namespace Game {

namespace {

constexpr float kLoseDelayAfterDeath = 2.5f;
constexpr float kLoseDelayAfterFall = 1.5f;

}  // namespace

void Character::Describe(Schema<Character>& schema) {
    schema.Required("camera", &Character::camera)
        .Required("slashBehaviour", &Character::slashBehaviour)
        .Required("ThrowBehaviour", &Character::ThrowBehaviour)
        .Required("handAttack", &Character::handAttack)
        .Required("swordHolder", &Character::swordHolder)
        .Required("rope", &Character::rope)
        .Handler("OnRopeThrow", &Character::OnRopeThrow)
        .Handler("OnRopePull", &Character::OnRopePull)
        .Handler("OnLanding", &Character::OnLanding)
        .Handler("OnHit", &Character::OnHit)
        .Handler("OnFootStep", &Character::OnFootStep);
}

void Character::OnCreate() {
    animator = GetNode().GetInChildren<Animator>();
    actionController = &GetNode().Require<ActionController>();
    health = &GetNode().Require<Health>();
    // Read before Load, which restores health to this value.
    fullHealth = health->value;
    health->OnDeath = [self = Ref(this)] { self->OnDeath(); };
    health->OnTakeDame = [self = Ref(this)] { self->OnTakeDame(); };
    EventCenter::RegisterEvent<&Character::UpdateSword>(EventName::UpdateSword, *this);
    Load();
}

void Character::OnDestroy() {
    EventCenter::UnregisterEvent<&Character::UpdateSword>(EventName::UpdateSword, *this);
}

void Character::OnUpdate() {
    const Input& input = Input::Current();
    const GameLayer& display = *GameManager::Inst->gameLayer;
    // Decided once at the press and kept until the next one, so a drag that starts on a button and
    // ends over the level makes no hit.
    if (input.WasPointerPressed()) isTouchOnLevel = display.IsTouchOfLevel(Interface::Current().Pressed());
    // The settings hide the in-level display, and a touch that closes them is not meant for the level either.
    if (!display.GetNode().IsActive()) isTouchOnLevel = false;
    if (GameManager::Inst->state != GameState::Playing || !isTouchOnLevel) return;
    // The ray uses the pointer's position at release. The frame of a press sends nothing.
    if (input.WasPointerPressed() || !input.WasPointerReleased()) return;
    // A ray that meets nothing sends no event, so listeners can count on a hit in the payload.
    if (const auto hit = Physics::Raycast(camera->ScreenPointToRay(input.PointerPosition()))) {
        EventCenter::TriggerEvent(EventName::HitClick, {Payload::kHitInfo, *hit});
    }
}

void Character::Load() {
    ClearAction();
    health->SetValue(fullHealth);
    hasFallen = false;
    CrossFade(Constant::StateRun, 0);
    UnActiveHand();
    UpdateSword();
}

bool Character::IsAlive() const {
    return health->value > 0 && !hasFallen;
}

bool Character::HoldsHands() const {
    return handAttack->GetNode().IsActive();
}

// Blade, throw and rope go on and off together, opposite to the fists, so HoldsHands need only
// look at the fists' node.
void Character::SetHandMode(bool hands) {
    ThrowBehaviour->GetNode().SetActive(!hands);
    slashBehaviour->GetNode().SetActive(!hands);
    rope->SetActive(!hands);
    handAttack->GetNode().SetActive(hands);
}

void Character::UpdateSword() {
    SetSword(UserData::Instance().bladeUsingId);
}

void Character::SetSword(int swordID) {
    UserData& user = UserData::Instance();
    // Only the temporary id changes. The next UpdateSword goes back to `bladeUsingId`.
    user.tempBladeId = swordID;
    const std::string name = user.GetBladeConfig(swordID)->name;
    for (Node* model : swordHolder->Children()) {
        // Each model is shown or hidden by its name, while `usingSword` moves only when a name
        // matches.
        if (model->name == name) usingSword = model->Get<Sword>();
        model->SetActive(model->name == name);
    }
}

void Character::CrossFade(std::string_view stateName, float transitionTime, bool forceFade) const {
    Slave::CrossFadeAnimation(*animator, stateName, transitionTime, forceFade);
}

void Character::OnTakeDame() {
    if (HitReaction* reaction = GetNode().Get<HitReaction>()) reaction->Struck();
}

void Character::OnDeath() {
    // A second ending would replace the first one's clip and ask for the loss again.
    if (GameManager::Inst->state == GameState::Ending) return;
    EventCenter::TriggerEvent(EventName::MainDeath);
    // A blow can land while a swing has slowed time, so normal speed returns before the death
    // clip.
    Time::SetScale(1);
    EndLevel(Constant::StateDeath, kLoseDelayAfterDeath);
}

void Character::OnDeathByFalling() {
    if (GameManager::Inst->state == GameState::Ending) return;
    // A fall leaves health as it was, so IsAlive needs this flag to turn false.
    hasFallen = true;
    EndLevel(Constant::StateFalling, kLoseDelayAfterFall);
}

void Character::EndLevel(std::string_view stateName, float loseDelay) {
    // Set before the fade because the jump and the swing read this state, and leave out their
    // landing clip when it is Ending. That clip would otherwise replace the death or falling one.
    GameManager::Inst->state = GameState::Ending;
    actionController->StopAction();
    CrossFade(stateName, Constant::TransitionTime);
    GameManager::Inst->LoseAfter(loseDelay);
}

void Character::MinimalListAction() {
    // An empty queue stays empty, since a bare resize to 1 would add a blank stroke.
    if (listAction.size() > 1) listAction.resize(1);
}

void Character::OnRopeThrow() {
    EventCenter::TriggerEvent(EventName::MainRopeSwing);
}

void Character::OnRopePull() {
    EventCenter::TriggerEvent(EventName::MainRopePull);
}

void Character::OnLanding() {
    EventCenter::TriggerEvent(EventName::Landing);
}

}  // namespace Game
