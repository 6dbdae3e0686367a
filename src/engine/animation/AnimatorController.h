// The named states that an `Animator` can be in. One controller can serve many models, since a
// state may name its clip and leave the model to the animator.
//
//     type: AnimatorController
//     states:                          # the first is the default, unless `default` names another
//       Idle: {blend: [Idle, Bored1], parameter: Bored, loop: true, behaviours: [{type: BoredAnimation}]}
//       Shoot: {clip: Shoot, next: Idle, fade: 0.2, events: [{time: 0.55, call: OnAttack}]}
//       Pop: {clip: config/clips/pop}  # a path, or a clip written in place
#pragma once

#include "engine/content/Asset.h"

#include <optional>
#include <vector>

namespace Engine {

class AnimationClip;
class Animator;

// Code attached to a state. Register each subclass like any asset type. Every animator works with a
// copy of its own, so members may change; list them as `Copied` to carry them into a copied tree.
class StateBehaviour : public Asset {
public:
    virtual void OnStateEnter(Animator& /*animator*/) {}
    // Each frame while the state plays, fades included.
    virtual void OnStateUpdate(Animator& /*animator*/, float /*normalizedTime*/) {}
};

struct AnimatorState {
    // A clip, or the name of one in the animator's model.
    struct Clip {
        std::shared_ptr<AnimationClip> asset;
        std::string name;
    };
    // Calls the handlers of this name on the animator's node.
    struct Event {
        float time = 0;  // in seconds of the (first) clip
        std::string call;

        static void Describe(Schema<Event>& schema);
    };

    // A state with neither `clip` nor `blend` animates nothing.
    std::optional<Clip> clip;
    // The clips for the values 0, 1, 2... of `parameter`.
    std::vector<Clip> blend;
    std::string parameter;
    float speed = 1;
    std::optional<bool> loop;
    // The state to fade to, over `fade` seconds, when the normalised time reaches `exitTime`.
    std::string next;
    float fade = 0.15f;
    float exitTime = 1;
    std::vector<Event> events;
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;

    std::vector<Clip> Clips() const { return clip ? std::vector{*clip} : blend; }
    static void Describe(Schema<AnimatorState>& schema);
};

class AnimatorController : public Asset {
public:
    std::vector<std::pair<std::string, AnimatorState>> states;
    std::string defaultState;

    std::optional<size_t> IndexOf(std::string_view state) const;

    void OnLoaded() override;
    static void Describe(Schema<AnimatorController>& schema);

private:
    std::string FindProblem() const;
};

}  // namespace Engine
