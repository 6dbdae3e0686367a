/*
 * Plays a small controller written as YAML on a node with one child and checks the poses, events,
 * parameters and errors that come out. The fixture registers its two types and writes the
 * controller before a test body runs, and Spawn then builds nodes that refer to it by path. Tracks
 * write to the child Arm, the node itself and the fields of Puppet, while events call Puppet's
 * handlers, which leave a trail of letters. Times are chosen so that each expected number can be
 * worked out from the keys in the controller.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/content/Registry.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Near;

// The target of tracks and events alike. Fields have to be named in Describe to be reached as
// Puppet.alpha or Puppet.tint, and handlers to be called by an event.
struct Puppet : Component {
    static void Describe(Schema<Puppet>& schema) {
        schema.Field("alpha", &Puppet::alpha)
            .Field("tint", &Puppet::tint)
            .Field("startIn", &Puppet::startIn)
            .Handler("Step", &Puppet::Note<'s'>)
            .Handler("Fire", &Puppet::Note<'f'>)
            .Handler("End", &Puppet::Note<'e'>)
            .Handler("Vanish", &Puppet::Vanish);
    }
    void OnCreate() override {
        // A fade of 0 seconds enters the state at once, while the node is being created, so the
        // first step already plays it.
        if (!startIn.empty()) GetNode().Require<Animator>().CrossFade(startIn, 0);
    }
    // One letter per call, appended, so that a single string comparison checks which events fired,
    // how often and in what order.
    template <char kLetter>
    void Note() {
        notes += kLetter;
    }
    void Vanish() { GetNode().DestroyNow(); }

    float alpha = 1;
    Color tint;
    std::string startIn;
    std::string notes;
};

// The count is a member of the behaviour, and the parameter Entries makes it readable from
// outside. Copied carries the count over to an instantiated copy, which then counts on by itself.
struct CountEntries : StateBehaviour {
    static void Describe(Schema<CountEntries>& schema) { schema.Copied(&CountEntries::entries); }
    void OnStateEnter(Animator&) override { ++entries; }
    void OnStateUpdate(Animator& animator, float) override { animator.SetFloat("Entries", entries); }

    float entries = 0;
};

// Rest comes first and no default is named; a fresh animator starts there. Shoot lists End before
// Fire although Fire is due earlier, so its events must be ordered by time and not by place in the
// list.
constexpr const char* kController = R"(
type: AnimatorController
states:
  Rest: {}
  Walk:
    clip: {loop: true, tracks: [{node: ./Arm, property: position, keys: [[0, 0], [0.1, [1, 0, 0]]]}]}
    events: [{time: 0.05, call: Step}]
  High:
    clip: {length: 1, tracks: [{node: ./Arm, property: position, keys: [[0, [0, 6, 0]]]}]}
    behaviours: [{type: CountEntries}]
  Shoot:
    clip: {tracks: [{node: ./Arm, property: position, keys: [[0, 0], [0.2, [0, 0, 2]]]}]}
    events: [{time: 0.2, call: End}, {time: 0, call: Fire}]
    next: Walk
    fade: 0
  Mixed:
    parameter: Mix
    blend:
      - {length: 1, tracks: [{node: ./Arm, property: rotation, keys: [[0, [0, 350, 0]]]}]}
      - {length: 3, tracks: [{node: ./Arm, property: rotation, keys: [[0, [0, 30, 0]]]}]}
  Show:
    speed: 2
    clip:
      tracks:
        - {node: ./Arm, property: active, keys: [[0, true], [0.9, false]]}
        - {property: rotation, keys: [[0, 0], [2, [0, 0, 360]]]}
        - {property: Puppet.alpha, keys: [[0, 0], [1, 1, InQuad]]}
        - {property: Puppet.tint, keys: [[0, "#000"], [1, "#f00"]]}
  Doom: {events: [{time: 0, call: Vanish}, {time: 0, call: Fire}]}
)";

class Animators : public Testing::TestWorld {
protected:
    // Both strings are pasted inside YAML braces, so they hold comma separated keys without braces
    // of their own. The Arm starts at z = 9, which tells a pose that was never written from one
    // that a track set to zero.
    Animator& Spawn(const std::string& settings = "", const std::string& puppetSettings = "") {
        return Build("{children: {Arm: {position: [0, 0, 9]}}, components: {Puppet: {" + puppetSettings +
                     "}, Animator: {controller: config/puppet, " + settings + "}}}")
            .Require<Animator>();
    }
    void SetUp() override {
        world.GetRegistry().Add<Puppet, CountEntries>();
        extraContent.Write("config/puppet.yaml", kController);
    }
    static Node& Arm(Animator& animator) { return *animator.GetNode().Find("Arm"); }
    static Puppet& PuppetOf(Animator& animator) { return animator.GetNode().Require<Puppet>(); }
};

// Show runs at speed 2, so 0.25 s reaches clip time 0.5: the turn is 360 * 0.5 / 2 = 90 degrees,
// InQuad gives 0.5 * 0.5 = 0.25, and red is half way. After another 0.25 s the clip is at 1, past
// the key at 0.9 that switches the Arm off. Show has no position track, so the position set by
// hand stays.
TEST_F(Animators, KeysDriveNodesAndFieldsAndAStateLeavesTheRestAlone) {
    Animator& animator = Spawn("", "startIn: Show");
    Arm(animator).SetLocalPosition(kUp);
    StepSeconds(0.25f);
    EXPECT_NEAR(animator.GetNode().LocalEuler().z, 90, 0.01f);
    EXPECT_NEAR(PuppetOf(animator).alpha, 0.25f, 1e-4f);
    EXPECT_TRUE(Near(Vec3(PuppetOf(animator).tint.ToVec4()), {0.5f, 0, 0}));
    EXPECT_TRUE(Arm(animator).IsActive());
    StepSeconds(0.25f);
    EXPECT_FALSE(Arm(animator).IsActive());
    EXPECT_EQ(Arm(animator).LocalPosition(), kUp);

    // Rest has no tracks at all, yet what Show changed must return to its value from before: the
    // Arm active, the tint white.
    animator.Play("Rest");
    Step();
    EXPECT_TRUE(Arm(animator).IsActive());
    EXPECT_EQ(PuppetOf(animator).tint, kWhite);
}

// Half way between the resting (0, 0, 9) and High's (0, 6, 0) lies (0, 3, 4.5). Until the fade
// ends, the current state is still the one being left.
TEST_F(Animators, AFadeTakesItsTimeAndCanBeInterruptedWithoutAPop) {
    Animator& animator = Spawn();
    animator.CrossFade("High", 1);
    StepSeconds(0.5f);
    EXPECT_EQ(animator.CurrentState(), "Rest");
    EXPECT_EQ(animator.NextState(), "High");
    EXPECT_TRUE(Near(Arm(animator).LocalPosition(), {0, 3, 4.5f}));

    // The fade back starts from the mixed pose, about 5.4 units from rest. Starting from either
    // state's full pose would move the Arm several units in one frame, far beyond the 0.2 allowed.
    animator.CrossFade("Rest", 1);
    for (int frame = 0; frame < 61; ++frame) {
        const Vec3 before = Arm(animator).LocalPosition();
        Step();
        ASSERT_TRUE(Near(Arm(animator).LocalPosition(), before, 0.2f));
    }
    EXPECT_EQ(animator.NextState(), "");
    EXPECT_TRUE(Near(Arm(animator).LocalPosition(), {0, 0, 9}));
}

TEST_F(Animators, EventsFireOnceAndInOrderWhateverTheFrameLength) {
    for (const int frames : {2, 3, 11, 36}) {
        Animator& animator = Spawn();
        animator.CrossFade("Shoot", 0.1f);
        for (int i = 0; i < frames; ++i) world.Step(0.6f / static_cast<float>(frames));
        EXPECT_EQ(PuppetOf(animator).notes, "fessss") << frames;
        EXPECT_EQ(animator.CurrentState(), "Walk");
        EXPECT_NEAR(animator.NormalizedTime(), 4, 1e-3f);
    }
}

// Walk is covered after 0.1 s: its step at 0.05 fires, the one at 0.15 no longer does, although a
// single frame spans both.
TEST_F(Animators, AStateFadingOutFiresItsEventsOnlyUntilItIsCovered) {
    Animator& animator = Spawn();
    animator.Play("Walk");
    animator.CrossFade("Rest", 0.1f);
    world.Step(0.3f);
    EXPECT_EQ(std::exchange(PuppetOf(animator).notes, ""), "s");

    // The old Shoot starts at 0.75 of its 0.2 s, that is at 0.15, and reaches End 0.05 s into the
    // fade. The new one fires Fire at once, so f comes before e, and after 0.15 s it stands at
    // 0.15 / 0.2 = 0.75.
    animator.Play("Shoot", 0.75f);
    animator.CrossFade("Shoot", 0.1f);
    StepSeconds(0.15f);
    EXPECT_EQ(PuppetOf(animator).notes, "fe");
    EXPECT_NEAR(animator.NormalizedTime(), 0.75f, 1e-3f);
}

// Angles mix the short way round, so 350 and 30 meet at 10 and not at 190. Lengths mix too: (1 +
// 3) / 2 = 2 s, of which one second is half.
TEST_F(Animators, ABlendMixesPosesAndLengthsByItsParameter) {
    Animator& animator = Spawn();
    animator.Play("Mixed");
    animator.SetFloat("Mix", 0.5f);
    StepSeconds(1);
    EXPECT_NEAR(Arm(animator).LocalEuler().y, 10, 0.01f);
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-3f);

    // Damping closes 1 - 1/e of the gap when the step equals the damping time: 0.5 + 10 * 0.632 =
    // 6.82. That lies beyond the last clip, which then plays alone.
    animator.SetFloat("Mix", 10.5f, 0.2f, 0.2f);
    EXPECT_NEAR(animator.GetFloat("Mix"), 6.82f, 0.01f);
    Step();
    EXPECT_NEAR(Arm(animator).LocalEuler().y, 30, 0.01f);
}

// The copy is made 0.25 s into the fade and must be half way through it 0.25 s later, not at its
// start.
TEST_F(Animators, ACopyCarriesOnWithBehavioursOfItsOwn) {
    Animator& original = Spawn();
    Animator& stranger = Spawn("", "startIn: High");
    original.CrossFade("High", 1);
    StepSeconds(0.25f);
    auto& copy = Instantiate(original.GetNode()).Require<Animator>();
    StepSeconds(0.25f);
    EXPECT_TRUE(Near(Arm(copy).LocalPosition(), {0, 3, 4.5f}));

    // The copy brings along the one entry of the original and adds its own, making 2. The other
    // two stay at 1, which shows that animators of one controller do not share a behaviour.
    copy.Play("High");
    Step();
    EXPECT_EQ(copy.GetFloat("Entries"), 2);
    EXPECT_EQ(original.GetFloat("Entries"), 1);
    EXPECT_EQ(stranger.GetFloat("Entries"), 1);
}

// The half second spent disabled does not count, so the state is at 0.25 of its one second clip.
// Deactivating the node instead drops the state and returns to Rest.
TEST_F(Animators, DisablingFreezesAndDeactivatingResets) {
    Animator& animator = Spawn("", "startIn: High");
    animator.SetEnabled(false);
    StepSeconds(0.5f);
    animator.SetEnabled(true);
    StepSeconds(0.25f);
    EXPECT_NEAR(animator.NormalizedTime(), 0.25f, 1e-3f);
    animator.GetNode().SetActive(false);
    animator.GetNode().SetActive(true);
    EXPECT_EQ(animator.CurrentState(), "Rest");

    // The first event destroys the node while events are being fired and a second one is due at
    // the same time. The Ref turns false once the animator is gone, where a plain reference would
    // dangle.
    const Ref<Animator> doomed = &animator;
    animator.Play("Doom");
    Step(2);
    EXPECT_FALSE(doomed);
}

// The camera is 11 away and the limit is 10, so the Arm keeps its place, but time runs on and the
// steps at 0.05 and 0.15 are heard. Once the camera is at 9, the clip stands at 0.23 s, which is
// 0.03 into its third round and puts the Arm at x = 0.3.
TEST_F(Animators, FarAwayOnlyThePoseStandsStill) {
    Node& camera = Build("{position: [0, 0, -11], components: {Camera: {}}}");
    Animator& animator = Spawn("poseDistance: 10", "startIn: Walk");
    StepSeconds(0.2f);
    EXPECT_EQ(Arm(animator).LocalPosition(), Vec3(0, 0, 9));
    EXPECT_EQ(PuppetOf(animator).notes, "ss");
    camera.SetPosition({0, 0, -9});
    world.Step(0.03f);
    EXPECT_TRUE(Near(Arm(animator).LocalPosition(), {0.3f, 0, 0}));
}

TEST_F(Animators, MistakesAreReported) {
    const std::pair<std::string, std::string> cases[] = {
        {"controller: {states: {A: {next: B}}}", "state 'B'"},
        {"controller: {default: B, states: {A: {}}}", "state 'B'"},
        {"controller: {states: {A: {blend: [X]}}}", "parameter"},
        {"controller: {states: {A: {clip: {tracks: [{property: size, keys: [[0, 1]]}]}}}}", "scale"},
        {"controller: {states: {A: {clip: {tracks: [{property: scale, keys: [[1, 1], [0, 1]]}]}}}}",
         "in order"},
        {"controller: {states: {A: {clip: Waltz}}}, model: models/enemies/grumlet_1", "clip 'Waltz'"},
    };
    for (const auto& [settings, complaint] : cases) {
        EXPECT_THAT(Refusal("components: {Animator: {" + settings + "}}"), HasSubstr(complaint));
    }

    // This node has neither an Arm nor a Puppet. One error must name both missing targets, and the
    // second frame must not repeat it.
    Build("components: {Animator: {controller: config/puppet}}").Require<Animator>().Play("Show");
    Step(2);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("./Arm"), HasSubstr("Puppet.alpha"))));
}

}  // namespace
}  // namespace Engine
