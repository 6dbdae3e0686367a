/*
 * Checks the order in which components are created, enabled, started, updated, disabled and
 * destroyed, and how the world handles reparenting, pausing, posted work and scene loads. Probes
 * write each step they receive into one shared journal as "node.step", and a test compares that
 * text with the order it expects. TakeJournal also empties the journal, so a call whose result is
 * dropped serves to forget the steps of the set-up. An action put into a probe's map runs inside
 * the named step, and just once, because the probe takes it out before calling it.
 */
#include "Probe.h"

#include "engine/scene/SceneLoad.h"
#include "support/Awaiting.h"

#include <thread>

namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using LifeCycle = ProbeWorld;

TEST_F(LifeCycle, ATreeComesToLifeParentsFirstAndInactiveNodesWait) {
    auto tree = std::make_unique<Node>("a");
    AddProbe(tree->AddChild("b"));
    Node& sleeper = tree->AddChild("c");
    sleeper.SetActive(false);
    AddProbe(sleeper);
    AddProbe(tree->AddChild("off")).SetEnabled(false);
    // The root gets its probe last, yet its steps come first below: the order follows the tree and
    // not the order of adding.
    AddProbe(*tree);
    EXPECT_EQ(TakeJournal(), "");

    Node::Spawn(std::move(tree));
    // A disabled component is still created, but not enabled. One below an inactive node is not
    // even created until that node becomes active.
    EXPECT_EQ(TakeJournal(), "a.create a.enable b.create b.enable off.create");
    Step();
    EXPECT_EQ(TakeJournal(), "a.start b.start a.update b.update a.late b.late");
    sleeper.SetActive(true);
    Step();
    // The newcomer is started before anyone's update, so the frame keeps its phases: all starts,
    // then all updates, then all late updates.
    EXPECT_EQ(TakeJournal(), "c.create c.enable c.start a.update b.update c.update a.late b.late c.late");
}

TEST_F(LifeCycle, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
    const Ref<Probe> parent = &NewProbe("a");
    const Ref<Probe> child = &NewProbe("b", &parent->GetNode());
    parent->on["update"] = [&] {
        parent->GetNode().Destroy();
        // Asking twice must not give a second round of disable and destroy steps.
        parent->GetNode().Destroy();
    };
    // The parent has had its own destroy step by now, but its handle must hold until the whole
    // tree has been told.
    child->on["destroy"] = [&] { EXPECT_TRUE(parent); };
    TakeJournal();
    Step();
    EXPECT_EQ(TakeJournal(),
              "a.start b.start a.update b.update a.late b.late a.disable b.disable a.destroy b.destroy");
    EXPECT_FALSE(child);
    EXPECT_THROW(child->GetNode(), std::logic_error);
}

TEST_F(LifeCycle, AnExceptionIsLoggedWithThePathAndTheFrameGoesOn) {
    // This probe is made before "c", whose update must still come after the exception has been
    // caught.
    NewProbe("b", &Node::Create("a")).on["update"] = [] { throw std::runtime_error("oops"); };
    NewProbe("c");
    Step();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("a/b: oops"));
    EXPECT_THAT(journal, HasSubstr("c.update"));
}

// Every pairing of a step with something drastic done inside it. Whatever happens, each component's
// steps must come in a legal order, and the sanitizers must find nothing.
TEST_F(LifeCycle, AnythingMayBeDoneFromInsideAnyStep) {
    using Action = std::function<void(Probe&, Node & parent)>;
    const std::vector<Action> actions = {
        [](Probe& self, Node&) { self.DestroyNow(); },
        [](Probe& self, Node&) { self.Destroy(); },
        [](Probe& self, Node&) { self.SetEnabled(!self.IsEnabled()); },
        [](Probe& self, Node&) { self.GetNode().DestroyNow(); },
        [](Probe& self, Node&) { self.GetNode().SetParent(nullptr); },
        [](Probe&, Node& parent) { parent.DestroyNow(); },
        [](Probe&, Node& parent) { parent.SetActive(!parent.IsActive()); },
        [](Probe&, Node& parent) { parent.Find("last")->DestroyNow(); },
        [this](Probe&, Node& parent) { NewProbe("new", &parent); },
        [this](Probe&, Node& parent) { NewProbe("moved").GetNode().SetParent(&parent); },
    };
    // Seven steps times ten actions, each with a fresh tree. An action for "disable" or "destroy"
    // may have to wait for the clearing loop before its step comes.
    for (const char* step : {"create", "enable", "start", "update", "late", "disable", "destroy"}) {
        for (const Action& action : actions) {
            auto tree = std::make_unique<Node>("parent");
            const Ref<Node> parent = tree.get();
            AddProbe(*tree);
            Probe& actor = AddProbe(tree->AddChild("actor"));
            AddProbe(tree->AddChild("last"));
            actor.on[step] = [&] {
                // The parent may be gone by the time the step comes, and using an empty handle
                // throws.
                if (parent) action(actor, *parent);
            };
            Node::Spawn(std::move(tree));
            Step(2);
            // Actions in the last steps can add new nodes while the world is being cleared, so one
            // pass may not do. The limit of 10 frames turns an endless refill into a failure. The
            // world must be empty before the round ends, since the actor's action refers to this
            // round's local variables.
            Testing::Awaiting emptied = Testing::Awaiting::Frames("an empty world", 10);
            while (world.Root().ChildCount() > 0) {
                ASSERT_TRUE(emptied.Next());
                world.Root().Child(0).Destroy();
                Step();
            }

            std::map<std::string, std::string> steps;
            std::istringstream entries(TakeJournal());
            // Splits "actor.create last.create" into a name up to the dot and a step up to the
            // space. Skipping white space first keeps the next name from starting with a blank.
            // Names differ within a round, so each story belongs to one probe.
            for (std::string name, what; std::getline(entries >> std::ws, name, '.') >> what;)
                steps[name] += what + " ";
            // A component may be enabled any number of times, or never, and may be disabled before
            // it was started. "create destroy " is therefore legal, while an update after a
            // disable is not. The pattern ends in a space because each step was stored with one.
            for (const auto& [name, story] : steps) {
                EXPECT_THAT(story, testing::MatchesRegex(
                                       "create (enable (start )?(update |late )*disable )*destroy "))
                    << name << ", action " << &action - actions.data() << " in " << step;
            }
        }
    }
}

TEST_F(LifeCycle, ReparentingKeepsTheWorldPoseAndRefusesALoop) {
    Node& parent = Build("{position: [1, 2, 3], rotation: [10, 90, 0], scale: 2}");
    Node& child = Build("{position: [4, 0, 0], rotation: [0, 0, 30], scale: [1, 2, 3]}");
    // A point off all axes depends on position, rotation and scale together, so a single
    // comparison covers the whole pose. The parent's scale is the same on all axes; an uneven one
    // could skew the child in a way that no pose expresses.
    const Vec3 corner = child.TransformPoint({1, 1, 1});
    child.SetParent(&parent);
    EXPECT_TRUE(Near(child.TransformPoint({1, 1, 1}), corner));
    parent.Translate({0, 5, 0});
    // The parent is tilted by 10 degrees, yet the child rises straight up, so Translate does not
    // go along the parent's own axes.
    EXPECT_TRUE(Near(child.Position(), {4, 5, 0}));
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);

    // No local position can reach (1, 1, 1) under a scale of zero, and dividing by it would leave
    // infinity or NaN in the child.
    parent.SetLocalScale(Vec3(0));
    child.SetPosition({1, 1, 1});
    EXPECT_TRUE(IsFinite(child.LocalPosition()));
}

TEST_F(LifeCycle, PauseResumeAndQuitAreAnnouncedOnce) {
    NewProbe("a");
    TakeJournal();
    for (const bool paused : {true, true, false}) world.SetPaused(paused);
    world.Quit();
    world.Quit();
    EXPECT_EQ(TakeJournal(), "a.pause a.resume a.quit");
}

TEST_F(LifeCycle, WorkFromAnotherThreadRunsInTheNextFrame) {
    std::thread::id ranOn;
    // The join makes sure that the work is posted before the frame begins. A default thread id
    // equals that of no running thread, so work that never ran would fail the check too.
    std::thread([&] { world.Post([&] { ranOn = std::this_thread::get_id(); }); }).join();
    Step();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(LifeCycle, AHeldSceneReplacesAllButTheKeptNodesWhenAllowed) {
    extraContent.Write("scenes/Next.yaml", "children: {Fresh: {}}");
    const Ref<Node> old = &Node::Create("Old");
    Node::Create("Kept").KeepAcrossScenes();

    const auto load = world.LoadSceneInBackground("Next");
    load->AllowActivation(false);
    // Wait has to return although activation is held back, or this line would never end. Progress
    // then rests at 0.9 and the old scene lives on.
    load->Wait();
    Step(3);
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_TRUE(old);

    load->AllowActivation(true);
    Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(old);
    EXPECT_TRUE(world.Root().Find("Kept") && world.Root().Find("Fresh"));
}

TEST_F(LifeCycle, ABadSceneEndsTheFrameEvenWhenHeld) {
    extraContent.Write("scenes/Bad.yaml", "children: 3");
    world.LoadSceneInBackground("Bad")->AllowActivation(false);
    world.WaitForSceneLoad();
    // Unlike an exception from a component, which is logged, this one leaves Step and reaches the
    // caller.
    EXPECT_THROW(Step(), ContentError);
}

}  // namespace
