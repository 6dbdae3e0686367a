/*
 * Keeps all running tweens in one system and moves them on in the tween phase. The system shares
 * ownership of each state with the sequences that contain it, while Tween handles hold it weakly
 * and do nothing once it is gone. Each frame the system adds the time passed and calls Seek, which
 * starts, shows and completes a tween; a sequence passes the time on to its steps. Ended tweens
 * are removed only after all have been visited, so callbacks can make, kill or complete tweens
 * meanwhile.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Curve.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace Engine {

// Freed only after the tween phase has run, so a callback may end the tween that calls it.
struct TweenState {
    enum class Calls { Callbacks, Nothing };
    struct Step {
        double at;
        std::shared_ptr<TweenState> tween;

        // Used to sort a step when it is added. A delay changed later does not move it within the
        // order.
        double Begins() const { return at + tween->delay; }
    };

    // No owner set is fine, but an owner that has been set and is now gone ends the tween.
    bool IsActive() const { return !ended && target && (!owner || *owner); }
    // Shows the tween as it is `time` seconds after it was made.
    void Seek(double time, Calls calls);
    void Kill();

    Ref<Object> target;
    std::optional<Ref<Object>> owner;
    double delay = 0;
    double duration = 0;
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    bool realTime = false;
    bool inSequence = false;
    bool ended = false;
    std::function<Tweens::Apply()> begin;
    Tweens::Apply apply;
    std::function<void()> onStart;
    std::function<void()> onComplete;

    // Of a sequence, in the order in which they begin.
    std::vector<Step> steps;
    double lastAppendedAt = 0;

private:
    void Show(double time);
    void CallOnce(std::function<void()>& callback, Calls calls) const;
    const Node& NodeToBlame() const;
};

namespace {

using Calls = TweenState::Calls;
using StatePointer = std::shared_ptr<TweenState>;

class TweenSystem : public System {
public:
    StatePointer Add(Object& target) {
        const StatePointer& tween = tweens.emplace_back(std::make_shared<TweenState>());
        tween->target = &target;
        return tween;
    }

    // Leaves out the tweens that `visit` itself brings into being.
    template <class Visit>
    void ForEach(Visit visit) {
        // Goes by index because `visit` may add tweens and so reallocate the vector. The states
        // themselves stay put.
        for (size_t i = 0, count = tweens.size(); i < count; ++i) visit(*tweens[i]);
    }

    void Run(Phase phase) override {
        if (phase != Phase::Tweens) return;
        ForEach([](TweenState& tween) {
            // The sequence seeks its steps itself, in its own time, so a step's `elapsed` and
            // `realTime` play no part.
            if (tween.inSequence) return;
            tween.elapsed += tween.realTime ? Time::RealDelta() : Time::Delta();
            tween.Seek(tween.elapsed, Calls::Callbacks);
        });
        // Marks tweens whose target or owner has gone, and through Kill the steps of such
        // sequences, so that the removal below catches them all.
        ForEach([](TweenState& tween) {
            if (!tween.IsActive()) tween.Kill();
        });
        std::erase_if(tweens, [](const StatePointer& tween) { return tween->ended; });
    }

private:
    std::vector<StatePointer> tweens;
};

template <class Visit>
void ForEachOn(const Object& target, Visit visit) {
    // Find, not Get: killing or completing tweens need not bring the system into being.
    TweenSystem* system = World::Current().Find<TweenSystem>();
    if (!system) return;
    system->ForEach([&](TweenState& tween) {
        if (tween.target.Get() == &target) visit(tween);
    });
}

void AddStep(TweenState& sequence, double at, const StatePointer& tween) {
    if (!tween || !tween->IsActive()) return;
    // A sequence's length is read when it is added to another, so later growth would go unnoticed
    // there. A tween in two sequences would be driven by two clocks.
    if (sequence.inSequence || tween->inSequence || tween.get() == &sequence) {
        throw std::logic_error("a tween that is in a sequence can neither be added nor be added to");
    }
    tween->inSequence = true;
    const TweenState::Step step{at, tween};
    // Steps that begin at the same time keep the order in which they were added.
    const auto place = std::ranges::upper_bound(sequence.steps, step.Begins(), {}, &TweenState::Step::Begins);
    sequence.steps.insert(place, step);
    sequence.duration = std::max(sequence.duration, step.Begins() + tween->duration);
}

}  // namespace

void TweenState::Seek(double time, Calls calls) {
    time -= delay;
    if (!IsActive() || time < 0) return;
    // Comes before `begin` reads the start value, so the callback can still set that value. It can
    // also end the tween, hence the check that follows.
    CallOnce(onStart, calls);
    if (IsActive() && !Guarded(NodeToBlame(), [&] { Show(time); })) Kill();

    bool stepsLeft = false;
    for (size_t i = 0; i < steps.size() && IsActive(); ++i) {
        // A copy, since a callback may add steps and move the vector's contents.
        const Step step = steps[i];
        step.tween->Seek(time - step.at, calls);
        stepsLeft |= step.tween->IsActive();
    }
    // A step can outlast the duration, for instance when its delay was raised after it was added.
    // The sequence then waits for it.
    if (!IsActive() || time < duration || stepsLeft) return;
    // Set before the callback, which thus finds the tween inactive and cannot complete it a second
    // time.
    ended = true;
    CallOnce(onComplete, calls);
}

void TweenState::Show(double time) {
    // Emptied as it is called, so the start value is taken only once. Sequences and bare callbacks
    // have neither `begin` nor `apply`.
    if (begin) apply = std::exchange(begin, nullptr)();
    if (!apply) return;
    // Also covers a duration of 0, which would otherwise divide 0 by 0.
    const float t = time >= duration ? 1 : static_cast<float>(time / duration);
    apply(curve ? curve->Evaluate(t) : Eased(ease, t));
}

// The steps must be ended too, because the system does not advance them and they would stay in its
// list.
void TweenState::Kill() {
    ended = true;
    for (const Step& step : steps) step.tween->Kill();
}

void TweenState::CallOnce(std::function<void()>& callback, Calls calls) const {
    if (!callback) return;
    // Taken out first, so it runs at most once even if it seeks this tween again. With
    // Calls::Nothing it is dropped unheard.
    const std::function<void()> call = std::exchange(callback, nullptr);
    if (calls == Calls::Callbacks) Guarded(NodeToBlame(), call);
}

// Falls back to the root when the target is neither a node nor a component, or no longer exists.
const Node& TweenState::NodeToBlame() const {
    if (const auto* node = dynamic_cast<const Node*>(target.Get())) return *node;
    if (const auto* component = dynamic_cast<const Component*>(target.Get())) return component->GetNode();
    return World::Current().Root();
}

Tween Tween::SetDelay(float seconds) const {
    if (const StatePointer tween = state.lock()) tween->delay = std::max(0.0f, seconds);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    if (const StatePointer tween = state.lock()) {
        tween->ease = ease;
        // Show prefers a curve to the ease, so an old one has to go.
        tween->curve.reset();
    }
    return *this;
}

Tween Tween::SetEase(const Curve& curve) const {
    if (const StatePointer tween = state.lock()) tween->curve = curve;
    return *this;
}

Tween Tween::SetRealTime() const {
    if (const StatePointer tween = state.lock()) tween->realTime = true;
    return *this;
}

Tween Tween::SetOwner(Object& owner) const {
    if (const StatePointer tween = state.lock()) tween->owner = &owner;
    return *this;
}

Tween Tween::OnStart(std::function<void()> call) const {
    if (const StatePointer tween = state.lock()) tween->onStart = std::move(call);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> call) const {
    if (const StatePointer tween = state.lock()) tween->onComplete = std::move(call);
    return *this;
}

bool Tween::IsActive() const {
    const StatePointer tween = state.lock();
    return tween && tween->IsActive();
}

void Tween::Kill() const {
    if (const StatePointer tween = state.lock()) tween->Kill();
}

void Tween::Complete() const {
    if (const StatePointer tween = state.lock()) tween->Seek(kInfinity, Calls::Callbacks);
}

void Tween::CompleteWithoutCallbacks() const {
    if (const StatePointer tween = state.lock()) tween->Seek(kInfinity, Calls::Nothing);
}

Wait Tween::operator co_await() const {
    // The copied handle is weak. Once the system has dropped the tween it counts as inactive, and
    // the wait ends.
    return Until([tween = *this] { return !tween.IsActive(); });
}

Sequence Sequence::Append(const Tween& tween) const {
    // If the sequence lasts 1.5 seconds so far, this tween and any joined to it are placed at 1.5.
    if (const StatePointer sequence = state.lock()) sequence->lastAppendedAt = sequence->duration;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    if (const StatePointer sequence = state.lock())
        AddStep(*sequence, sequence->lastAppendedAt, tween.state.lock());
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    if (const StatePointer sequence = state.lock()) AddStep(*sequence, atSeconds, tween.state.lock());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const StatePointer sequence = state.lock()) {
        // After 1 second of tweens, an interval of 2 makes the next Append begin at 3, while a
        // Join begins with the interval, at 1.
        sequence->lastAppendedAt = sequence->duration;
        sequence->duration += std::max(0.0f, seconds);
    }
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> call) const {
    // The target is read through the state below, so both must still exist.
    if (!IsActive()) return *this;
    return Append(Tweens::Make(*state.lock()->target, 0, nullptr).OnComplete(std::move(call)));
}

namespace Tweens {

Tween Make(Object& target, float seconds, std::function<Apply()> begin) {
    const StatePointer tween = World::Current().Get<TweenSystem>().Add(target);
    tween->duration = std::max(0.0f, seconds);
    tween->begin = std::move(begin);
    return Tween(tween);
}

// Its duration is 0 until steps are added. Left empty, it completes in the next tween phase.
Sequence MakeSequence(Object& target) {
    return Sequence(World::Current().Get<TweenSystem>().Add(target));
}

void Kill(const Object& target) {
    ForEachOn(target, [](TweenState& tween) { tween.Kill(); });
}

void Complete(const Object& target) {
    ForEachOn(target, [](TweenState& tween) { tween.Seek(kInfinity, Calls::Callbacks); });
}

void CompleteWithoutCallbacks(const Object& target) {
    ForEachOn(target, [](TweenState& tween) { tween.Seek(kInfinity, Calls::Nothing); });
}

}  // namespace Tweens
}  // namespace Engine
