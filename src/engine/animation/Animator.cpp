/*
 * Plays a controller's states on a tree of nodes and fades between them. Once a frame
 * AnimatorSystem ticks each active animator, which binds itself on first use, advances its layers,
 * runs the behaviours, poses the nodes and then calls the events it gathered. Layers are ordered
 * from oldest to newest, each fading in over those below, and CrossFade, Play and a state's own
 * exit all add one through Begin. `playback` is carried over to copies, while `binding` belongs to
 * one tree and is made afresh.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Poser.h"
#include "engine/content/Model.h"
#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

// A clip of a single pose still takes a moment to play.
constexpr float kShortestClip = 1.0f / 60;
// Gives a state without clips a clock too, so that its exit time and events still come round.
constexpr float kEmptyStateLength = 1;
// States that lead to each other in no time at all must not hold up the frame.
constexpr int kMostChangesPerFrame = 64;
// A loop that goes round more often than this skips the events of the further passes.
constexpr int kMostPassesPerFrame = 64;

size_t DefaultIndex(const AnimatorController& controller) {
    return controller.IndexOf(controller.defaultState).value_or(0);
}

std::shared_ptr<AnimationClip> Resolve(const AnimatorState::Clip& clip, const Model* model) {
    return clip.asset || !model ? clip.asset : model->FindClip(clip.name);
}

// Goes through the registry because only the dynamic type is known here: it creates an asset of
// that type and copies the fields over.
std::shared_ptr<StateBehaviour> Clone(const StateBehaviour& original) {
    const Registry::AssetType* type = World::Current().GetRegistry().FindAsset(typeid(original));
    if (!type) throw std::logic_error(ReadableName(typeid(original)) + " is not in the registry");
    const std::shared_ptr<Asset> copy = type->create();
    type->info->Copy(original, *copy, {});
    return std::static_pointer_cast<StateBehaviour>(copy);
}

}  // namespace

// `states` matches the controller's list index for index, which is why a layer can name its state
// by number. The settings pointers lead into the controller, so its states must stay put while a
// binding exists.
struct Animator::Binding {
    struct State {
        const AnimatorState* settings;
        std::vector<Poser::BoundClip> clips;
        bool loop = false;

        float Length(size_t clip) const {
            return clips.empty() ? kEmptyStateLength : std::max(clips[clip].clip->length, kShortestClip);
        }
    };

    Poser poser;
    std::vector<State> states;
    // Kept between frames so that posing allocates nothing.
    Poser::Pose pose, layerPose, blendPose;
    // The opening events of states that were replaced before their first frame.
    std::vector<std::string> owedCalls;
};

class AnimatorSystem : public System {
public:
    void Add(Animator& animator) {
        // An animator that is disabled stays listed and is merely skipped, so enabling it again
        // must not add it a second time.
        if (!std::exchange(animator.listed, true)) animators.emplace_back(&animator);
    }

    void Run(Phase phase) override {
        if (phase != Phase::Animators) return;
        const Camera* camera = Camera::Main();
        const Node* viewer = camera ? &camera->GetNode() : nullptr;
        // By index, because an event may bring another animator to life.
        for (size_t i = 0; i < animators.size(); ++i) {
            // Copied out of the list, since a tick may add an animator and so move the list's
            // storage. One added that way is reached in the same frame.
            Animator* animator = animators[i];
            if (!animator || !animator->IsActiveAndEnabled()) continue;
            Guarded(animator->GetNode(), [&] { animator->Tick(viewer); });
        }
        // Destroyed animators are dropped after the loop, as removing them inside it would shift
        // the indices.
        std::erase_if(animators, [](const Ref<Animator>& animator) { return !animator; });
    }

private:
    std::vector<Ref<Animator>> animators;
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Schema<Animator>& schema) {
    schema.Field("controller", &Animator::controller)
        .Field("model", &Animator::model)
        .Field("root", &Animator::root)
        .Field("poseDistance", &Animator::poseDistance)
        .Field("realTime", &Animator::realTime)
        .Copied(&Animator::playback)
        // A template may leave the model to those that extend it.
        .Check([](const Animator& animator) { return animator.model ? animator.FindProblem() : ""; });
}

std::string Animator::FindProblem() const {
    if (!controller) return {};
    for (const auto& [name, state] : controller->states) {
        for (const AnimatorState::Clip& clip : state.Clips()) {
            if (Resolve(clip, model.get())) continue;
            return fmt::format("expected a model with the clip '{}' for the state {}", clip.name, name);
        }
    }
    return {};
}

void Animator::OnEnable() {
    World::Current().Get<AnimatorSystem>().Add(*this);
}

// When the node itself goes inactive, the animator returns to its default state and forgets the
// events it owed. Disabling only the component keeps its place.
void Animator::OnDisable() {
    if (!binding || GetNode().IsActiveInHierarchy()) return;
    Begin(DefaultIndex(*playback.controller), 0, 0);
    binding->owedCalls.clear();
}

bool Animator::HasState(std::string_view state) const {
    const auto& inUse = binding ? playback.controller : controller;
    return inUse && inUse->IndexOf(state);
}

// The oldest layer counts as current and the newest as next: in a fade from A to B that C has
// joined, these are A and C. Before the first bind it is the default state.
std::string_view Animator::CurrentState() const {
    if (!playback.layers.empty()) return playback.controller->states[playback.layers.front().state].first;
    if (!controller) return {};
    return controller->states.at(DefaultIndex(*controller)).first;
}

std::string_view Animator::NextState() const {
    if (playback.layers.size() < 2) return {};
    return playback.controller->states[playback.layers.back().state].first;
}

// Counts whole passes as well, so 2.25 is a quarter of the way through the third.
float Animator::NormalizedTime() const {
    return playback.layers.empty() ? 0 : static_cast<float>(playback.layers.front().time);
}

// Callers bind first, because the index is looked up in the playback's controller. Without a
// controller HasState is false, and this throws before using it.
size_t Animator::Require(std::string_view state) const {
    if (!HasState(state)) throw std::logic_error(fmt::format("the animator has no state '{}'", state));
    return *playback.controller->IndexOf(state);
}

void Animator::CrossFade(std::string_view state, float seconds) {
    Bind();
    Begin(Require(state), seconds, 0);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    Bind();
    Begin(Require(state), 0, std::max(0.0f, normalizedTime));
}

float Animator::GetFloat(std::string_view parameter) const {
    for (const auto& [name, value] : playback.parameters) {
        if (name == parameter) return value;
    }
    return 0;
}

void Animator::SetFloat(std::string_view parameter, float value) {
    auto& parameters = playback.parameters;
    const auto found =
        std::ranges::find_if(parameters, [&](const auto& entry) { return entry.first == parameter; });
    if (found == parameters.end()) {
        parameters.emplace_back(parameter, value);
    } else {
        found->second = value;
    }
}

// Closes the gap exponentially: from 0 towards 1 with both times at 0.1, what remains is e^-1 =
// 0.368, so the value becomes 0.632. Two half steps give the same as one whole step, so the frame
// rate does not matter. A damp time of 0 jumps to the target.
void Animator::SetFloat(std::string_view parameter, float value, float dampTime, float deltaTime) {
    // Arriving at last spares a blend from mixing in a clip that nobody can see.
    constexpr float kArrived = 1e-3f;
    const float gap = dampTime > 0 ? (GetFloat(parameter) - value) * std::exp(-deltaTime / dampTime) : 0;
    SetFloat(parameter, std::abs(gap) < kArrived ? value : value + gap);
}

void Animator::Bind() {
    if (binding || !controller) return;
    auto made = std::make_unique<Binding>();
    bool clipsMissing = false;
    for (const auto& [name, settings] : controller->states) {
        Binding::State& state = made->states.emplace_back(Binding::State{&settings});
        for (const AnimatorState::Clip& source : settings.Clips()) {
            const std::shared_ptr<AnimationClip> clip = Resolve(source, model.get());
            if (clip) state.clips.push_back(made->poser.Bind(*clip, root ? *root : GetNode()));
            clipsMissing |= !clip;
        }
        // The state's own setting wins. Otherwise the first clip decides, and a state without
        // clips does not loop.
        state.loop = settings.loop.value_or(!state.clips.empty() && state.clips.front().clip->loop);
    }

    // A copy has a playback already, and may have been stripped of nodes on purpose.
    if (playback.controller != controller || playback.model != model) {
        // Starts over in the default state but keeps the parameters, which may have been set
        // before the first bind.
        playback = {controller, model, {Layer{DefaultIndex(*controller)}}, std::move(playback.parameters)};
        for (const Binding::State& state : made->states)
            playback.behaviours.push_back(state.settings->behaviours);
        // Read before anything has been posed. A copy keeps the rest pose of its original, since
        // its own nodes may have been copied in the middle of a clip.
        playback.restPose = made->poser.Read();
        if (clipsMissing) Log::Error("{}: {}", GetNode().Path(), FindProblem());
        if (const std::string missing = made->poser.Missing(); !missing.empty()) {
            Log::Error("{}: the animator cannot find {}", GetNode().Path(), missing);
        }
    }
    // The behaviours still belong to the controller here or, in a copy, to the original animator.
    // Each animator needs its own, or they would share whatever a behaviour remembers.
    for (auto& behaviours : playback.behaviours) {
        for (auto& behaviour : behaviours) behaviour = Clone(*behaviour);
    }
    binding = std::move(made);
}

// Needs a binding. Without a fade the new state replaces all layers; written this way round, the
// test treats NaN as no fade. So each layer above the first has a fade length greater than zero,
// which Pose divides by.
void Animator::Begin(size_t state, double fadeSeconds, double time) {
    auto& layers = playback.layers;
    if (!(fadeSeconds > 0)) layers.clear();
    // A fade that has not got anywhere yet is replaced, but its state has begun: a landing that the run takes
    // over from at once is still heard.
    if (layers.size() > 1 && layers.back().fadeLeft == layers.back().fadeLength) {
        CollectEvents(layers.back(), binding->owedCalls);
        layers.pop_back();
    }
    layers.push_back({state, time, fadeSeconds, fadeSeconds});
}

void Animator::Tick(const Node* viewer) {
    Bind();
    if (!binding) return;
    // Owed events come first in the list, ahead of those this frame adds. Taking them out also
    // leaves the store free for what a behaviour or handler causes during the tick.
    std::vector<std::string> calls = std::exchange(binding->owedCalls, {});
    Advance(realTime ? Time::RealDelta() : Time::Delta(), calls);
    RunBehaviours();

    Node& node = GetNode();
    // Distance spares only the pose. Time, behaviours and events have already moved on, so a far
    // animator is in the right place when the viewer comes near.
    if (!viewer || poseDistance == kInfinity ||
        glm::distance(viewer->Position(), node.Position()) <= poseDistance) {
        Pose();
    }
    // Handlers run last, when the nodes have their new pose. One of them may destroy the animator,
    // so IsAlive is asked again before each call.
    for (const std::string& call : calls) {
        Guarded(node, [&] {
            if (!IsAlive() || CallHandlers(node, call)) return;
            Log::Warning("{}: nothing handles the animation event '{}'", node.Path(), call);
        });
    }
}

// Goes from one change to the next, so that a long frame has the outcome of many short ones.
void Animator::Advance(double seconds, std::vector<std::string>& calls) {
    auto& layers = playback.layers;
    for (int change = 0; seconds > 0 && change < kMostChangesPerFrame; ++change) {
        const AnimatorState& newest = *binding->states[layers.back().state].settings;
        const double rate = PassesPerSecond(layers.back().state);
        // With a rate of 0.5 passes a second, an exit time of 1 and a layer at 0.75, there is half
        // a second left. A state that stands still never exits, and one already past its exit time
        // leaves at once.
        const double untilExit = newest.next.empty() || rate == 0
                                     ? kInfinity
                                     : std::max(0.0, (newest.exitTime - layers.back().time) / rate);
        double step = std::min(seconds, untilExit);
        // A step also ends where a fade does, so that a hidden layer goes before more time is
        // spent.
        for (size_t i = 1; i < layers.size(); ++i) step = std::min(step, layers[i].fadeLeft);
        seconds -= step;

        const bool exits = step == untilExit;
        for (Layer& layer : layers) {
            // Must be set before the time moves. The range of events leaves out its start, so
            // beginning a hair earlier lets an event at the starting time fire.
            if (!layer.eventsFiredUpTo) layer.eventsFiredUpTo = std::nextafter(layer.time, -1.0);
            layer.time += step * PassesPerSecond(layer.state);
            // Rounding must not leave it short of an event at the very end.
            if (exits && &layer == &layers.back()) layer.time = std::max<double>(layer.time, newest.exitTime);
            layer.fadeLeft -= step;
            CollectEvents(layer, calls);
        }

        // Finds the newest layer that has faded in fully, as it hides all below it. With 0, 0 and
        // 0.1 left, that is the second, and only the first is erased.
        size_t covered = layers.size() - 1;
        while (covered > 0 && layers[covered].fadeLeft > 0) --covered;
        layers.erase(layers.begin(), layers.begin() + static_cast<ptrdiff_t>(covered));
        if (exits) Begin(*playback.controller->IndexOf(newest.next), newest.fade, 0);
    }
}

// Gathers the events after `from` and up to the present time, so each fires once a pass. In a
// looping state, an event at a quarter of the pass fires twice between 0.9 and 2.3: at 1.25 and
// 2.25.
void Animator::CollectEvents(Layer& layer, std::vector<std::string>& calls) const {
    const Binding::State& state = binding->states[layer.state];
    const double from =
        std::exchange(layer.eventsFiredUpTo, layer.time).value_or(std::nextafter(layer.time, -1.0));
    const double lastPass = state.loop ? std::floor(layer.time) : 0;
    const double firstPass = state.loop ? std::floor(std::max(from, 0.0)) : 0;
    for (int i = 0; i < kMostPassesPerFrame && firstPass + i <= lastPass; ++i) {
        const double pass = firstPass + i;
        for (const AnimatorState::Event& event : state.settings->events) {
            // Events are placed by the first clip's length, even in a blend. One written beyond
            // the end is moved to the end, where it can still fire.
            const double time = pass + std::min(event.time / state.Length(0), 1.0f);
            if (from < time && time <= layer.time) calls.push_back(event.call);
        }
    }
}

void Animator::RunBehaviours() {
    auto& layers = playback.layers;
    // By index and on copies, because a behaviour may change the state.
    for (size_t i = 0, count = layers.size(); i < std::min(count, layers.size()); ++i) {
        const Layer layer = layers[i];
        // Marked on the real layer before any behaviour runs, while the copy still tells whether
        // OnStateEnter is due.
        layers[i].entered = true;
        const auto later = layers.begin() + static_cast<ptrdiff_t>(i) + 1;
        // Behaviours belong to a state, not to a layer. When a state fades into itself, only the
        // newest layer runs them, or they would be updated twice a frame.
        const bool restarted =
            std::ranges::find(later, layers.end(), layer.state, &Layer::state) != layers.end();
        if (restarted) continue;
        for (const auto& behaviour : playback.behaviours[layer.state]) {
            if (!layer.entered) behaviour->OnStateEnter(*this);
            behaviour->OnStateUpdate(*this, static_cast<float>(layer.time));
        }
    }
}

void Animator::Pose() {
    SampleLayer(playback.layers.front(), binding->pose);
    for (size_t i = 1; i < playback.layers.size(); ++i) {
        const Layer& layer = playback.layers[i];
        SampleLayer(layer, binding->layerPose);
        // With 0.05 s left of a 0.2 s fade, the layer's share is 0.75.
        const auto share = static_cast<float>(1 - layer.fadeLeft / layer.fadeLength);
        binding->poser.Mix(binding->pose, binding->layerPose, share);
    }
    binding->poser.Write(binding->pose);
}

void Animator::SampleLayer(const Layer& layer, std::vector<Vec4>& pose) {
    const Binding::State& state = binding->states[layer.state];
    // Starting from the rest pose returns whatever this state's clips do not animate to its rest
    // value, instead of leaving it as another state had it.
    pose = playback.restPose;
    if (state.clips.empty()) return;

    // A loop keeps only the fraction, 2.25 becoming 0.25. Both clips of a blend use the same
    // phase: at 0.5, clips of 1 s and 0.6 s are sampled at 0.5 s and 0.3 s, which keeps them in
    // step.
    const auto phase = static_cast<float>(state.loop ? layer.time - std::floor(layer.time) : layer.time);
    const auto [index, share] = BlendOf(layer.state);
    binding->poser.Sample(state.clips[index], phase * state.Length(index), pose);
    if (share == 0) return;
    binding->blendPose = playback.restPose;
    binding->poser.Sample(state.clips[index + 1], phase * state.Length(index + 1), binding->blendPose);
    binding->poser.Mix(pose, binding->blendPose, share);
}

// The parameter is a place along the list of clips: with three clips, 1.3 is clip 1 with a share
// of 0.3 for clip 2. Values are held within 0 and 2, and at 2 the share is 0, so callers that test
// the share first never read past the last clip.
Animator::BlendPoint Animator::BlendOf(size_t stateIndex) const {
    const Binding::State& state = binding->states[stateIndex];
    if (state.clips.size() < 2) return {};
    const float value = std::max(0.0f, GetFloat(state.settings->parameter));
    const float place = std::min(value, static_cast<float>(state.clips.size() - 1));
    return {static_cast<size_t>(place), place - std::floor(place)};
}

double Animator::PassesPerSecond(size_t stateIndex) const {
    const Binding::State& state = binding->states[stateIndex];
    const auto [index, share] = BlendOf(stateIndex);
    const float length =
        share == 0 ? state.Length(index) : Lerp(state.Length(index), state.Length(index + 1), share);
    return static_cast<double>(state.settings->speed) / length;
}

}  // namespace Engine
