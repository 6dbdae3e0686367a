// The hub of the player's node. It turns taps into hits, holds the blade or the hands, and dies. The
// movers beside it do the running.
#pragma once

#include "game/Prelude.h"
#include "game/blade/ActionCode.h"

namespace Game {

class ActionController;
class DynamicSlasher;
class HandAttack;
class Health;
class Sword;
class ThrowBehaviour;

class Character : public Component {
public:
    static void Describe(Schema<Character>& schema);

    // Readies the character for a level: whole, with the equipped blade in hand.
    void Load();
    void ActiveHand() { SetHandMode(true); }
    void UnActiveHand() { SetHandMode(false); }
    // Whether the fists are out in place of the blade.
    bool HoldsHands() const;
    // Until a blow kills it or it falls, for the rest of the level.
    bool IsAlive() const;
    // Puts a blade in the hand without equipping it.
    void SetSword(int swordID);
    // Fades to an animator state unless it is playing already or, when forced, starts it afresh.
    void CrossFade(std::string_view stateName, float transitionTime, bool forceFade = false) const;

    // After every blow: shows it.
    void OnTakeDame();
    void OnDeath();
    void OnDeathByFalling();

    // The queue of recognised strokes.
    void AddAction(const ActionInfo& actionInfo) { listAction.push_back(actionInfo); }
    void ClearAction() { listAction.clear(); }
    // Keeps only the first.
    void MinimalListAction();

    Ref<Camera> camera;
    Ref<DynamicSlasher> slashBehaviour;
    Ref<Game::ThrowBehaviour> ThrowBehaviour;
    Ref<HandAttack> handAttack;
    // Has a child with a `Sword` for each blade, named as in the blade's configuration.
    Ref<Node> swordHolder;
    Ref<Node> rope;

    Ref<Animator> animator;
    Ref<ActionController> actionController;
    Ref<Health> health;
    Ref<Sword> usingSword;
    std::vector<ActionInfo> listAction;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void UpdateSword();
    void SetHandMode(bool hands);
    void EndLevel(std::string_view stateName, float loseDelay);

    // Animation events.
    void OnRopeThrow();
    void OnRopePull();
    void OnLanding();
    void OnHit() {}
    void OnFootStep() {}

    float fullHealth = 0;
    bool hasFallen = false;
    bool isTouchOnLevel = false;
};

}  // namespace Game
