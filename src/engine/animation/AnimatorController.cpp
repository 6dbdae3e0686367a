/*
 * Maps content data onto controllers and refuses inconsistent ones. The checks on an event or a
 * state look at its own fields, while the controller's check follows the state names in `default`
 * and `next` across the whole list. Those names are resolved through `IndexOf`, and `OnLoaded`
 * puts each state's events in order of time.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/content/Schema.h"

#include <algorithm>
#include <cmath>

namespace Engine {

template <>
struct Codec<AnimatorState::Clip> {
    static void Read(AnimatorState::Clip& clip, const Data& data, ReadContext& context) {
        // The slash decides: `Shoot` is kept as a name, while `config/clips/pop` or a clip written
        // in place is read as an asset. A clip's name must therefore not contain a slash.
        if (data.IsScalar() && data.Text().find('/') == std::string::npos) {
            clip.name = data.Text();
        } else {
            ReadValue(clip.asset, data, context);
        }
    }
};

void AnimatorState::Event::Describe(Schema<Event>& schema) {
    schema.Required("time", &Event::time).Required("call", &Event::call).Check([](const Event& event) {
        return event.time >= 0 ? "" : "expected a time of 0 or more";
    });
}

void AnimatorState::Describe(Schema<AnimatorState>& schema) {
    schema.Field("clip", &AnimatorState::clip)
        .Field("blend", &AnimatorState::blend)
        .Field("parameter", &AnimatorState::parameter)
        .Field("speed", &AnimatorState::speed)
        .Field("loop", &AnimatorState::loop)
        .Field("next", &AnimatorState::next)
        .Field("fade", &AnimatorState::fade)
        .Field("exitTime", &AnimatorState::exitTime)
        .Field("events", &AnimatorState::events)
        .Field("behaviours", &AnimatorState::behaviours)
        .Check([](const AnimatorState& state) {
            if (state.clip && !state.blend.empty()) return "expected a 'clip' or a 'blend', not both";
            if (state.blend.empty() != state.parameter.empty())
                return "expected 'blend' and 'parameter' together";
            // NaN needs the `isfinite` test, since it would get past `speed < 0`. A speed of 0 is
            // allowed.
            if (!std::isfinite(state.speed) || state.speed < 0) return "expected a speed of 0 or more";
            return state.exitTime > 0 ? "" : "expected an exitTime above 0";
        });
}

void AnimatorController::Describe(Schema<AnimatorController>& schema) {
    schema.Required("states", &AnimatorController::states)
        .Field("default", &AnimatorController::defaultState)
        .Check(&AnimatorController::FindProblem);
}

// Gives the position in `states`. Where a name occurs twice, the first one wins.
std::optional<size_t> AnimatorController::IndexOf(std::string_view state) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].first == state) return i;
    }
    return std::nullopt;
}

// The sort is stable, so events at the same time keep the order they were listed in.
void AnimatorController::OnLoaded() {
    for (auto& [name, state] : states)
        std::ranges::stable_sort(state.events, {}, &AnimatorState::Event::time);
}

std::string AnimatorController::FindProblem() const {
    if (states.empty()) return "expected at least one state";
    if (!defaultState.empty() && !IndexOf(defaultState)) return "expected a state '" + defaultState + "'";
    for (const auto& [name, state] : states) {
        if (!state.next.empty() && !IndexOf(state.next))
            return "expected a state '" + state.next + "' to follow " + name;
    }
    return {};
}

}  // namespace Engine
