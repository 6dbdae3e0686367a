// Tweens change a value over time. One starts as soon as it is made, runs in game time, eases out
// quadratically, takes its start value when its delay ends, and dies with its target.
//
//     Tweens::Scale(node, Vec3(0), 0.25f).SetDelay(2).OnComplete([&node] { node.Destroy(); });
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Ease.h"

namespace Engine {

class Curve;
class Node;
struct TweenState;

// A handle, harmless to use when empty or after the end. Callbacks may do anything, to any tween.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    Tween SetDelay(float seconds) const;
    Tween SetEase(Ease ease) const;
    // Progress over normalised time.
    Tween SetEase(const Curve& curve) const;
    // Ignores the time scale.
    Tween SetRealTime() const;
    // Dies with `owner` too: for callbacks that use something other than the target.
    Tween SetOwner(Object& owner) const;
    // Called when the delay has ended.
    Tween OnStart(std::function<void()> call) const;
    Tween OnComplete(std::function<void()> call) const;

    bool IsActive() const;
    // Stops where it is, without callbacks.
    void Kill() const;
    // Jumps to the end.
    void Complete() const;
    void CompleteWithoutCallbacks() const;
    // Waits until it has completed or been killed.
    Wait operator co_await() const;

private:
    friend class Sequence;

    std::weak_ptr<TweenState> state;
};

// Tweens laid out on one timeline. Give each its delay before adding it, and fill a sequence before
// adding it to another.
class Sequence : public Tween {
public:
    using Tween::Tween;

    // After everything added so far.
    Sequence Append(const Tween& tween) const;
    // Together with the one last appended.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> call) const;
};

namespace Tweens {

// Shows the eased progress, which is 1 at the end.
using Apply = std::function<void(float progress)>;

// The tween that all others are made of. `begin` runs when the delay ends.
Tween Make(Object& target, float seconds, std::function<Apply()> begin);
Sequence MakeSequence(Object& target);

// Any value that can be interpolated: a number, a vector or a colour.
template <class Get, class Set>
Tween Value(Object& target, Get get, Set set, std::decay_t<std::invoke_result_t<Get>> to, float seconds) {
    return Make(target, seconds, [=]() -> Apply {
        return [=, from = get()](float t) { set(t == 1 ? to : LerpUnclamped(from, to, t)); };
    });
}

// `field` must be a part of `target`.
template <class T>
Tween Value(Object& target, T& field, std::type_identity_t<T> to, float seconds) {
    return Value(
        target, [&field] { return field; }, [&field](const T& value) { field = value; }, to, seconds);
}

Tween Move(Node& node, const Vec3& to, float seconds);
Tween LocalMove(Node& node, const Vec3& to, float seconds);
Tween Scale(Node& node, const Vec3& to, float seconds);
// Each Euler angle turns the shorter way.
Tween Rotate(Node& node, const Vec3& toEuler, float seconds);
Tween LocalRotate(Node& node, const Vec3& toEuler, float seconds);

// Swings to and fro about the local pose, ever less, and ends where it began.
struct Shake {
    Vec3 strength{1};  // units or degrees
    int swings = 10;
    float randomness = 90;  // how many degrees a swing may be off the opposite of the last
};
Tween ShakePosition(Node& node, float seconds, const Shake& shake);
Tween ShakeRotation(Node& node, float seconds, const Shake& shake);

// All tweens on the target, those inside sequences included.
void Kill(const Object& target);
void Complete(const Object& target);
void CompleteWithoutCallbacks(const Object& target);

}  // namespace Tweens
}  // namespace Engine
