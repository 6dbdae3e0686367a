/*
 * Checks how four kinds of singleton behave when no instance exists and when scenes replace one
 * another. The fixture registers one small component of each kind, writes scenes as YAML and loads
 * them in turn. The tests then look at which nodes are left in the world and which of them
 * Instance() returns.
 */
#include "engine/content/Registry.h"
#include "runtime/common/PersistentSingleton.h"
#include "runtime/common/RegulatorSingleton.h"
#include "runtime/common/SingletonBehaviour.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace Zamtor::Runtime {
namespace {

using namespace Engine;

// Global, since the engine makes the Keepers and a test cannot pass them a counter. It outlives
// each test, so a test that reads it must set it to zero first.
int keeperStarts = 0;

struct Keeper : PersistentSingleton<Keeper> {
    void OnStart() override { ++keeperStarts; }
};
struct Warden : SingletonBehaviour<Warden> {};
struct Regulator : RegulatorSingleton<Regulator> {};
struct Latest : Singleton<Latest> {};

class Singletons : public Testing::TestWorld {
protected:
    Singletons() { world.GetRegistry().Add<Keeper, Warden, Regulator, Latest>(); }

    // Children is a YAML flow map. The step after loading lets the new scene's components start
    // and the rejected ones go before a test looks.
    void OpenScene(const std::string& name, const std::string& children) {
        extraContent.Write("scenes/" + name + ".yaml", "children: " + children);
        world.LoadScene(name);
        Step();
    }
};

TEST_F(Singletons, OnlyInstanceCreatesOneAndOnlyOnce) {
    EXPECT_FALSE(Keeper::HasInstance());
    EXPECT_EQ(Keeper::TryGetInstance(), nullptr);
    EXPECT_FALSE(Warden::IsInstanceExisting());
    EXPECT_EQ(world.Root().ChildCount(), 0);

    // The second pass must return what the first one made: two nodes in total and a single
    // warning. Only Warden warns when it has to create itself.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Keeper::Instance().GetNode().name, "Keeper Auto-Generated");
        EXPECT_EQ(Warden::Instance().GetNode().name, "Warden");
    }
    EXPECT_EQ(world.Root().ChildCount(), 2);
    EXPECT_THAT(log.TakeWarnings(), testing::ElementsAre("Create new instance of Warden"));
}

TEST_F(Singletons, TheFirstOutlivesItsSceneAndALaterOneNeverStarts) {
    keeperStarts = 0;
    const std::string managers =
        "{Group: {children: {K: {components: {Keeper: {}}}}}, W: {components: {Warden: {}}}}";
    OpenScene("First", managers);
    const Ref<Keeper> keeper = Keeper::TryGetInstance();
    const Ref<Warden> warden = &Warden::Instance();

    OpenScene("Second", managers);
    EXPECT_THAT(world.Root().GetAllInChildren<Keeper>(Search::All), testing::ElementsAre(keeper.Get()));
    EXPECT_THAT(world.Root().GetAllInChildren<Warden>(Search::All), testing::ElementsAre(warden.Get()));
    EXPECT_EQ(keeperStarts, 1);
}

// The rejected duplicate's destruction says nothing of the instance that stays.
TEST_F(Singletons, ARejectedDuplicateGoesWithoutTakingTheFirstWithIt) {
    OpenScene("First", "{W: {components: {Warden: {}}}}");
    const Ref<Warden> warden = &Warden::Instance();
    OpenScene("Second", "{W: {components: {Warden: {}}}, Other: {}}");
    EXPECT_THAT(world.Root().GetAllInChildren<Warden>(Search::All), testing::ElementsAre(warden.Get()));
    EXPECT_NE(world.Root().Find("Other"), nullptr);
    EXPECT_TRUE(Warden::IsInstanceExisting());
    EXPECT_EQ(&Warden::Instance(), warden.Get());

    warden->GetNode().DestroyNow();
    EXPECT_FALSE(Warden::IsInstanceExisting());
}

TEST_F(Singletons, ANewerRegulatorDestroysOlderOnesButNotItsTwin) {
    OpenScene("First", "{A: {components: {Regulator: {}}}, B: {components: {Regulator: {}}}}");
    // A and B come from the same scene, so neither counts as older and both stay. C arrives with a
    // later scene and removes both.
    EXPECT_EQ(world.Root().ChildCount(), 2);
    OpenScene("Second", "{C: {components: {Regulator: {}}}}");
    EXPECT_EQ(world.Root().ChildCount(), 1);
    // C is in the world but is not yet known as the instance. The call to Instance() below finds
    // it instead of creating another node.
    EXPECT_FALSE(Regulator::HasInstance());
    EXPECT_EQ(Regulator::Instance().GetNode().name, "C");
}

TEST_F(Singletons, ThePlainOneIsTheLastCreatedAndGoesWithItsScene) {
    OpenScene("First", "{A: {components: {Latest: {}}}, B: {components: {Latest: {}}}}");
    EXPECT_EQ(Latest::Instance().GetNode().name, "B");
    EXPECT_EQ(world.Root().ChildCount(), 2);
    OpenScene("Second", "{}");
    EXPECT_FALSE(Latest::HasInstance());
}

}  // namespace
}  // namespace Zamtor::Runtime
