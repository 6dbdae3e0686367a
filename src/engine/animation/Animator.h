// Plays the states of an `AnimatorController` on its node's tree. It can be used at any time, also
// before its own creation step. Disabling it freezes it; deactivating its node takes it back to the
// default state. A copy of a live tree carries on from where the original was.
#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace Engine {

class AnimatorController;
class Model;
class StateBehaviour;

class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    // These three are read when the animator is first used.
    std::shared_ptr<AnimatorController> controller;
    // Has the clips that the states name.
    std::shared_ptr<Model> model;
    // Where the clips' paths start, if not at the animator's own node.
    Ref<Node> root;

    // Farther than this from the main camera the pose stands still, while time and events go on.
    float poseDistance = kInfinity;
    // Ignores the time scale.
    bool realTime = false;

    bool HasState(std::string_view state) const;
    // During a fade, the state being left.
    std::string_view CurrentState() const;
    // The state being faded to; empty without a fade.
    std::string_view NextState() const;
    // Of the current state. It grows by 1 with each pass through the clip, looping or not.
    float NormalizedTime() const;

    // Starts the state afresh, even if it is playing. All that is fading out plays on until it is
    // covered, events included. Both throw when there is no such state.
    void CrossFade(std::string_view state, float seconds);
    void Play(std::string_view state, float normalizedTime = 0);

    // 0 until it has been set.
    float GetFloat(std::string_view parameter) const;
    void SetFloat(std::string_view parameter, float value);
    // Moves towards the value, covering about two thirds of the way in `dampTime`.
    void SetFloat(std::string_view parameter, float value, float dampTime, float deltaTime);

    static void Describe(Schema<Animator>& schema);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorSystem;
    struct Binding;

    // A state being played. Each fades in over those before it.
    struct Layer {
        size_t state = 0;
        double time = 0;  // normalised
        double fadeLength = 0;
        double fadeLeft = 0;
        std::optional<double> eventsFiredUpTo;
        bool entered = false;
    };
    // All that a copy takes over.
    struct Playback {
        std::shared_ptr<AnimatorController> controller;
        std::shared_ptr<Model> model;
        std::vector<Layer> layers;
        std::vector<std::pair<std::string, float>> parameters;
        std::vector<std::vector<std::shared_ptr<StateBehaviour>>> behaviours;  // for each state
        std::vector<Vec4> restPose;
    };
    // Which of a state's clips play: `index` and, by `share`, the one after it.
    struct BlendPoint {
        size_t index = 0;
        float share = 0;
    };

    std::string FindProblem() const;
    size_t Require(std::string_view state) const;
    void Bind();
    void Begin(size_t state, double fadeSeconds, double time);

    void Tick(const Node* viewer);
    void Advance(double seconds, std::vector<std::string>& calls);
    void CollectEvents(Layer& layer, std::vector<std::string>& calls) const;
    void RunBehaviours();
    void Pose();
    void SampleLayer(const Layer& layer, std::vector<Vec4>& pose);
    BlendPoint BlendOf(size_t state) const;
    double PassesPerSecond(size_t state) const;

    Playback playback;
    std::unique_ptr<Binding> binding;
    bool listed = false;
};

}  // namespace Engine
