/*
 * Pins down how events, variables, references and collections call their listeners and when they
 * save. Receivers and the save store write to one shared list, `calls`, so a single expectation
 * can check both what happened and in which order. Taking the list empties it, so each check
 * covers what has happened since the last one. Assets are written as YAML and loaded through the
 * content system, as components in a built node would find them.
 */
#include "engine/content/Registry.h"
#include "quorvane/Collection.h"
#include "quorvane/GameEventListener.h"
#include "quorvane/Reference.h"
#include "quorvane/Register.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace Quorvane {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> calls;

std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

// Puts saves in the same list as listener calls, which lets a test see whether a save came before
// or after a call.
struct CountingStore : Services::MemorySaveStore {
    bool SetAll(const Services::Value::Map& entries) override {
        calls.push_back("save");
        return MemorySaveStore::SetAll(entries);
    }
};

// Can be reached by four routes: the plain and the typed interface, and the methods `Plain` and
// `Typed`. Each leaves a different entry, so 7 gives "a7" by the typed interface and "typed7" by
// the method. `then` runs after the plain interface call and after `Typed`, to let a test act in
// the middle of a raise.
struct Ear : Component, IGameEventListener, IGameEventListenerOf<int> {
    explicit Ear(std::string name = "ear") : name(std::move(name)) {}

    void OnEventRaised() override {
        calls.push_back(name);
        if (then) then();
    }
    void OnEventRaised(const int& value) override { calls.push_back(name + std::to_string(value)); }
    void Plain() { calls.push_back("plain"); }
    void Typed(int value) {
        calls.push_back("typed" + std::to_string(value));
        if (then) then();
    }

    // These names are what content such as ".:Ear.Plain" refers to.
    static void Describe(Schema<Ear>& schema) {
        schema.Field("level", &Ear::level).Handler("Plain", &Ear::Plain).Handler("Typed", &Ear::Typed);
    }

    std::string name;
    std::function<void()> then;
    IntReference level;
};

class Assets : public Testing::TestWorld {
protected:
    Assets() {
        // The list is global and would otherwise carry entries over from an earlier test.
        calls.clear();
        RegisterQuorvane(world.GetRegistry());
        world.GetRegistry().Add<Ear>();
        world.Provide<Services::SaveStore>(store);
    }

    template <class T>
    std::shared_ptr<T> Make(const std::string& yaml, const std::string& name = "thing") {
        // With the default name the asset is found as config/thing, the path that the tests'
        // components and references use.
        extraContent.Write("config/" + name + ".yaml", yaml);
        return world.GetContent().Load<T>("config/" + name);
    }

    std::shared_ptr<CountingStore> store = std::make_shared<CountingStore>();
    Ear a{"a"}, b{"b"}, c{"c"};
};

using GameEvents = Assets;
using Variables = Assets;
using Collections = Assets;

TEST_F(GameEvents, CallEachReceiverOnceByKindAndLastToFirst) {
    // Every registration is made twice, yet each is called once. `a` is registered by four routes,
    // and these count as separate receivers.
    IntGameEvent event;
    for (int twice = 0; twice < 2; ++twice) {
        event.AddListener(a, &Ear::Plain);
        event.AddListener(a, &Ear::Typed);
        for (IGameEventListener* ear : {&a, &b, &c}) event.AddListener(*ear);
        // The cast picks the overload, since an `Ear` is a listener of both kinds.
        event.AddListener(static_cast<IGameEventListenerOf<int>&>(a));
    }
    event.Raise(7);
    EXPECT_THAT(TakeCalls(), ElementsAre("a7", "c", "b", "a", "typed7", "plain"));

    // On an event with a value this drops the plain receivers and leaves the typed ones.
    event.RemoveAll();
    event.Raise(8);
    EXPECT_THAT(TakeCalls(), ElementsAre("a8", "typed8"));
    event.RemoveListener(a, &Ear::Typed);
    event.Raise(9);
    EXPECT_THAT(TakeCalls(), ElementsAre("a9"));
}

TEST_F(GameEvents, ReceiversMayRemoveThemselvesAndOthersDuringARaise) {
    GameEvent event;
    Ear d("d");
    for (Ear* ear : {&a, &b, &c, &d}) event.AddListener(*ear);
    // The raise goes from last to first, so `d` runs before the others. `c` is removed and added
    // again, but is not called in this raise; `b` is untouched and is.
    d.then = [&] {
        for (Ear* ear : {&d, &c, &a}) event.RemoveListener(*ear);
        event.AddListener(c);
    };
    event.Raise();
    EXPECT_THAT(TakeCalls(), ElementsAre("d", "b"));

    // The list is now `b`, `c`. `c` goes first and clears it, so `b` is not reached.
    c.then = [&] { event.RemoveAll(); };
    event.Raise();
    EXPECT_THAT(TakeCalls(), ElementsAre("c"));
}

TEST_F(GameEvents, AFailureReachesTheRaiserAndADestroyedReceiverDropsOut) {
    GameEvent event;
    event.AddListener(a);
    event.AddListener(b);
    {
        Ear gone("gone");
        event.AddListener(gone);
    }
    // `b` comes before `a`, so its exception ends the raise with `a` uncalled. The destroyed
    // receiver was added last and would have come first.
    b.then = [] { throw std::runtime_error("broken"); };
    EXPECT_THROW(event.Raise(), std::runtime_error);
    EXPECT_THAT(TakeCalls(), ElementsAre("b"));
}

TEST_F(GameEvents, ListenerComponentsHearOnlyWhileEnabled) {
    const auto event = Make<IntGameEvent>("type: IntGameEvent");
    Node& node = Build(R"(
components:
  Ear: {}
  GameEventListener: {event: config/thing, response: [".:Ear.Plain"]}
  IntGameEventListener: {event: config/thing, response: [".:Ear.Typed"]}
)");
    node.SetActive(false);
    event->Raise(1);
    node.SetActive(true);
    event->Raise(2);
    node.DestroyNow();
    event->Raise(3);
    EXPECT_THAT(TakeCalls(), ElementsAre("typed2", "plain"));
}

TEST_F(Variables, OnlyAChangeIsAnnouncedAndSavedButEveryAssignmentRaises) {
    const auto level = Make<IntVariable>(R"({type: IntVariable, value: 3, saveLoadAllow: true, saveLoadKey: k,
                                            isClamped: true, minClampedValue: 0, maxClampedValue: 10})");
    level->AddListener(a);
    level->AddListener(b, &Ear::Typed);
    // Shows that typed listeners hear the new value while the variable still holds the old one:
    // assigning 15 to 3 gives "typed10", already clamped, and then "was3". The save and the plain
    // listeners follow.
    b.then = [&] { calls.push_back("was" + level->ToString()); };

    level->Assign(15);
    EXPECT_THAT(TakeCalls(), ElementsAre("typed10", "was3", "save", "a"));
    level->Assign(10);
    EXPECT_THAT(TakeCalls(), ElementsAre("a"));
    // Clamps, announces and raises like `Assign`, but does not save.
    level->AssignBaseValue(-4);
    EXPECT_THAT(TakeCalls(), ElementsAre("typed0", "was10", "a"));
    EXPECT_THROW(level->AssignBaseValue(1.5), std::bad_any_cast);

    // Loading takes the stored value as it is: 99 stays, though the maximum is 10. The last
    // expectation holds no listener entry, so here `RemoveAll` drops typed receivers too.
    store->Set("k", 99);
    level->Load();
    EXPECT_EQ(level->Value(), 99);
    level->RemoveAll();
    level->Assign(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("save", "save"));
}

TEST_F(Variables, AReadOnlyOneKeepsItsValueWarnsAndStillRaises) {
    const auto name = Make<StringVariable>("{type: StringVariable, value: old, readOnly: true}");
    name->AddListener(a);
    name->Assign("new");
    // Silences the second warning, so two refused assignments leave one, while both still raise.
    name->_raiseWarning = false;
    name->Assign("new");
    EXPECT_EQ(name->Value(), "old");
    EXPECT_THAT(TakeCalls(), ElementsAre("a", "a"));
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("Tried to set value on thing, but value is readonly!"));
}

TEST_F(Variables, EverySavableElementIsReadFromContentAndComesBackFromTheStore) {
    // Several cases sit at the limits of their type; 18446744073709551615 would not survive a trip
    // through a double. Others are filled in on reading: the colour gains an alpha of 1, and
    // #ff8001 becomes 255, 128, 1, 255.
    const struct {
        std::string prefix, yaml, text;
    } cases[] = {
        {"Bool", "true", "true"},
        {"Byte", "255", "255"},
        {"SByte", "-128", "-128"},
        {"Short", "-3", "-3"},
        {"UShort", "65535", "65535"},
        {"Int", "-7", "-7"},
        {"UInt", "4294967295", "4294967295"},
        {"Long", "-9000000000", "-9000000000"},
        {"ULong", "18446744073709551615", "18446744073709551615"},
        {"Float", "0.1", "0.1"},
        {"Double", "0.1", "0.1"},
        {"Char", "é", "é"},
        {"String", "hello", "hello"},
        {"Vector2", "[1, 2]", "[1.0,2.0]"},
        {"Vector3", "[1, 2, 3]", "[1.0,2.0,3.0]"},
        {"Vector4", "[1, 2, 3, 4]", "[1.0,2.0,3.0,4.0]"},
        {"Quaternion", "[0, 0, 0]", "[0.0,0.0,0.0,1.0]"},
        {"Color", "[1, 0.5, 0]", "[1.0,0.5,0.0,1.0]"},
        {"Color32", "'#ff8001'", "[255,128,1,255]"},
        {"AudioClip", "audio/coin", "audio/coin.ogg"},
        {"LayerMask", "[IgnoreRay]", "2"},
        {"AnimationCurve", "[[0, 1, 2, 3]]", "[[0.0,1.0,2.0,3.0]]"},
        {"Scene", "{sceneName: Game, sceneIndex: 1}", R"({"name":"Game","index":1,"enabled":false})"},
    };
    for (const auto& [prefix, yaml, text] : cases) {
        const std::string head = "type: " + prefix + "Variable\nsaveLoadKey: " + prefix;
        Make<BaseVariable>(head + "\nvalue: " + yaml, prefix)->Save();
        // Has the same key but no value of its own, so the expected text has to come from the
        // store.
        const auto other = Make<BaseVariable>(head, prefix + "2");
        other->Load();
        EXPECT_EQ(other->ToString(), text) << prefix;
    }
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());
}

TEST_F(Variables, SavingNeedsAKeyAndAnElementThatCanBeSaved) {
    EXPECT_THAT(Refusal("{type: IntVariable, saveLoadAllow: true}"), HasSubstr("saveLoadKey"));
    EXPECT_THAT(Refusal("{type: NodeCollection, saveLoadAllow: true, saveLoadKey: k}"),
                HasSubstr("cannot be saved"));
}

TEST_F(Variables, AReferenceIsAVariableOrAConstant) {
    const auto shared = Make<IntVariable>("{type: IntVariable, value: 3}");
    const auto read = [&](const std::string& yaml) {
        return Build("components: {Ear: {level: " + yaml + "}}").Require<Ear>().level;
    };
    IntReference linked = read("config/thing");
    linked.AddListener(a, &Ear::Plain);
    // The copy leads to the same variable, so the original reads 4 and its listener hears the
    // change.
    linked.CreateCopy().Assign(4);
    EXPECT_EQ(linked.Value(), 4);
    EXPECT_THAT(TakeCalls(), ElementsAre("plain"));

    IntReference overridden = read("{variable: config/thing, useConstant: true, constantValue: 8}");
    EXPECT_EQ(overridden.Value(), 8);
    // Goes to the constant, and the shared variable keeps its 4.
    overridden.Assign(9);
    EXPECT_EQ(overridden.Value(), 9);
    EXPECT_EQ(shared->Value(), 4);
    EXPECT_EQ(read("5").Value(), 5);

    IntReference unset = read("null");
    EXPECT_FALSE(unset.IsValueDefined());
    // Assigning without a variable makes the reference a constant, so the variable set afterwards,
    // which holds 4, does not replace the 6.
    unset.Assign(6);
    unset._variable = shared;
    EXPECT_EQ(unset.Value(), 6);
    EXPECT_THAT(Refusal("components: {Ear: {level: config/missing}}"), HasSubstr("Test.yaml:1"));
}

TEST_F(Collections, OnlyAChangeThatHappensIsSaved) {
    const auto ids =
        Make<IntCollection>("{type: IntCollection, list: [1, 2], saveLoadAllow: true, saveLoadKey: k}");
    // None of these saves: 2 is already there, 9 is not, and the three bad indices throw.
    // `AssignBaseAt` does change the list, to 5, 2, but without a save.
    ids->Add(2);
    ids->Remove(9);
    EXPECT_THROW(ids->Insert(3, 0), std::out_of_range);
    EXPECT_THROW(ids->RemoveAt(2), std::out_of_range);
    EXPECT_THROW(ids->AssignAt(-1, 0), std::out_of_range);
    ids->AssignBaseAt(0, 5);
    EXPECT_THAT(TakeCalls(), IsEmpty());

    // Four changes, four saves: 5, 2, 3, then 3, 5, 2, 3, then 3, 5, 5, 3, and last 5, 5, 3, as
    // `Remove` takes the first match only. `Insert` and `AssignAt` accept a duplicate where `Add`
    // does not.
    ids->Add(3);
    ids->Insert(0, 3);
    ids->AssignAt(2, 5);
    ids->Remove(3);
    EXPECT_EQ(TakeCalls().size(), 4u);
    EXPECT_THAT(store->Get("k", std::vector<int>()), ElementsAre(5, 5, 3));
    EXPECT_EQ(std::any_cast<int>(ids->List().back()), 3);
    EXPECT_EQ(ids->ToString(), "Collection<int>(3)");

    // Loading a key that the store lacks empties the list instead of keeping the old elements.
    ids->_saveLoadKey = "never saved";
    ids->Load();
    EXPECT_EQ(ids->Count(), 0);
}

}  // namespace
}  // namespace Quorvane
