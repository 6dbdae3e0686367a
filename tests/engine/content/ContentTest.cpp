/*
 * Loads YAML templates, fragments and assets and checks what they turn into, or how they are
 * refused. The types here give one example of each kind of field: a number, an enum, references to
 * nodes and components, a list of structs, an asset and a callback list. Their Describe functions
 * tell the loader the keys, the handlers and the checks. The fixture registers them and writes a
 * template called pair, which most tests instantiate and then override, copy or break.
 */
#include "engine/content/Registry.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;
using testing::AllOf;
using testing::HasSubstr;

enum class Mood { Calm, Cross };
// The names stand in the order of the enumerators, separated by spaces, and appear like this in
// the error for a wrong value.
constexpr const char* EnumNames(Mood) {
    return "Calm Cross";
}

struct Recipe : Asset {
    int eggs = 0;
    int flour = 0;
    static void Describe(Schema<Recipe>& schema) {
        schema.Field("eggs", &Recipe::eggs).Field("flour", &Recipe::flour);
    }
};

struct Stop {
    Ref<Node> place;
    static void Describe(Schema<Stop>& schema) { schema.Required("place", &Stop::place); }
};

// The common target of the tests. Grow fits the int that onPing passes along, while Rename takes a
// string and can be used only with a value given in the content, as pair does with Pinged.
struct Gadget : Component {
    int size = 1;
    Mood mood = Mood::Calm;
    Ref<Gadget> partner;
    std::vector<Stop> stops;
    std::shared_ptr<Recipe> recipe;
    Callbacks<int> onPing;

    void Grow(int by) { size += by; }
    void Rename(const std::string& name) { GetNode().name = name; }

    // The check sees the filled gadget and returns its complaint, an empty text meaning that all
    // is well. A size of 99 passes and 100 is refused.
    static void Describe(Schema<Gadget>& schema) {
        schema.Field("size", &Gadget::size)
            .Field("mood", &Gadget::mood)
            .Field("partner", &Gadget::partner)
            .Field("stops", &Gadget::stops)
            .Field("recipe", &Gadget::recipe)
            .Field("onPing", &Gadget::onPing)
            .Handler("Grow", &Gadget::Grow)
            .Handler("Rename", &Gadget::Rename)
            .Check([](const Gadget& gadget) { return gadget.size > 99 ? "too large" : ""; });
    }
};

// Base takes over the fields and handlers of Gadget, so size or partner can be set under Gizmo
// too. A required field has no fallback: leaving out reach is an error.
struct Gizmo : Gadget {
    float reach = 0;
    static void Describe(Schema<Gizmo>& schema) { schema.Base<Gadget>().Required("reach", &Gizmo::reach); }
};

class Templates : public Testing::TestWorld {
protected:
    Templates() {
        world.GetRegistry().Add<Gadget, Gizmo, Recipe>();
        // The references are written in different ways on purpose: ./Twin from the node itself,
        // /Twin from the root and .. for the parent. All of them must end inside the instance they
        // belong to.
        extraContent.Write("prefabs/pair.yaml", R"(
tag: Pair
components:
  Gizmo: {reach: 2, size: 3, partner: ./Twin, stops: [{place: /Twin}],
          onPing: [./Twin:Gadget.Grow, {call: ./Twin:Gadget.Rename, with: Pinged}]}
children:
  Twin: {components: {Gadget: {partner: ..}}}
)");
    }
};

// Size is set three times, 3 by the template, 4 by the fragment and 5 by the node, and the last
// one wins. Mood comes from the fragment, reach and the tag from the template.
TEST_F(Templates, AnInstanceOverridesItsTemplateAndKeepsTheRest) {
    extraContent.Write("prefabs/cross.yaml", "{type: Fragment, components: {Gizmo: {mood: Cross, size: 4}}}");
    Node& node = Build(R"(
base: prefabs/pair
with: [prefabs/cross]
components: {Gizmo: {size: 5}}
children: {Twin: {position: [0, 1, 0]}, Extra: {active: false}}
)");
    const Gizmo& gizmo = node.Require<Gizmo>();
    EXPECT_EQ(std::tuple(gizmo.size, gizmo.reach, gizmo.mood, node.tag),
              std::tuple(5, 2.0f, Mood::Cross, "Pair"));
    // The Twin named here merges with the template's Twin instead of adding another, so the
    // partner has moved and there are two children, not three.
    EXPECT_EQ(gizmo.partner->GetNode().Position(), kUp);
    EXPECT_EQ(node.ChildCount(), 2);
    // Overriding an instance must leave the loaded template as it was.
    EXPECT_EQ(Build("base: prefabs/pair").Require<Gizmo>().size, 3);
}

// References to nodes within the copied tree move to the copies, whereas the outsider is not part
// of the tree and stays the target.
TEST_F(Templates, ACopyOfALiveTreePointsInsideItselfAndStillAtOutsiders) {
    Node& original = Build("base: prefabs/pair");
    Gadget& outsider = Node::Create("Outsider").Add<Gadget>();
    original.Child(0).Require<Gadget>().partner = &outsider;
    original.Require<Gizmo>().size = 42;

    Node& copy = Instantiate(original);
    const Gizmo& gizmo = copy.Require<Gizmo>();
    EXPECT_EQ(gizmo.size, 42);
    EXPECT_EQ(gizmo.stops.at(0).place, &copy.Child(0));
    EXPECT_EQ(gizmo.partner->partner, &outsider);

    // The one call reaches both handlers of the copy's Twin: Grow makes its size 1 + 10 = 11, and
    // Rename ignores the 10 in favour of its own text.
    gizmo.onPing.Invoke(10);
    EXPECT_EQ(gizmo.partner->size, 11);
    EXPECT_EQ(copy.Child(0).name, "Pinged");
    EXPECT_EQ(original.Child(0).name, "Twin");
    // The callbacks still name the Twin after it is gone; invoking them must pass over it quietly.
    copy.Child(0).DestroyNow();
    EXPECT_NO_THROW(gizmo.onPing.Invoke(10));
}

// File b is written before a, which it builds on, so loading cannot depend on the order of
// writing. The list is sorted by path: cakes[1] is b, with its own 5 eggs and the 300 flour of a.
// The folder is found in spite of its capital letter.
TEST_F(Templates, AssetsAreSharedLoadByFolderAndExtendEachOther) {
    extraContent.Write("config/Cakes/b.yaml", "{type: Recipe, base: config/Cakes/a, eggs: 5}");
    extraContent.Write("config/Cakes/a.yaml", "{type: Recipe, eggs: 2, flour: 300}");
    const auto cakes = world.GetContent().LoadAll<Recipe>("Config/Cakes");
    ASSERT_EQ(cakes.size(), 2u);
    EXPECT_EQ(std::pair(cakes[1]->eggs, cakes[1]->flour), std::pair(5, 300));
    // Naming the path gives the very object of the list, while a recipe written in place becomes
    // one of the gadget's own.
    EXPECT_EQ(Build("components: {Gadget: {recipe: config/Cakes/a}}").Require<Gadget>().recipe, cakes[0]);
    EXPECT_EQ(Build("components: {Gadget: {recipe: {eggs: 9}}}").Require<Gadget>().recipe->eggs, 9);
}

TEST_F(Templates, BadContentIsRefusedWithFileLineAndWhatWasExpected) {
    extraContent.Write("prefabs/loop.yaml", "children: {Again: {base: prefabs/loop}}");
    extraContent.Write("prefabs/echo.yaml", "{type: Fragment, with: [prefabs/echo]}");
    const std::pair<const char*, const char*> cases[] = {
        {"components: {Gadgt: {}}", "expected the name of a component, found 'Gadgt'"},
        {"components: {Gadget: {sise: 1}}", "expected one of: size, mood"},
        {"components: {Gadget: {size: 1.5}}", "expected a whole number"},
        {"components: {Gadget: {size: 100}}", "too large"},
        {"components: {Gadget: {mood: 2}}", "expected one of Calm Cross"},
        {"components: {Gadget: {partner: ./Nobody}}", "expected a node at './Nobody'"},
        {"components: {Gadget: {stops: [{}]}}", "expected a value for 'place'"},
        {"components: {Gadget: {recipe: prefabs/pair}}", "expected a Recipe"},
        {"components: {Gadget: {recipe: ../secrets}}", "expected the path of a content file"},
        {"components: {Gadget: {onPing: [.:Gadget.Shrink]}}", "expected one of: Grow, Rename"},
        {"components: {Gadget: {onPing: [.:Gadget.Rename]}}", "takes this list's arguments"},
        {"components: {Gizmo: {}}", "expected a value for 'reach'"},
        {"position: [1, 2]", "expected a list of 3"},
        {"position: [1, 2, nan]", "expected a number"},
        {"colour: red", "unknown key 'colour'"},
        {"name: Twice", "only once"},
        {"children: {a: b: c}", "expected valid YAML"},
        {"children: &self [*self]", "alias"},
        {"base: prefabs/loop", "prefabs/loop.yaml: expected a file that does not include itself"},
    };
    // The faulty text always lands on the second line, below the name, so the line number in the
    // message can be checked too. That name is also what makes the case with a second name a
    // duplicate key.
    for (const auto& [line, complaint] : cases) {
        EXPECT_THAT(Refusal(std::string("name: Thing\n") + line),
                    AllOf(HasSubstr("Test.yaml:2"), HasSubstr(complaint)));
    }
    // Kept apart from the table because the complaint points at the first line of the fragment,
    // not at the second line of the test's own text.
    EXPECT_THAT(Refusal("with: [prefabs/echo]"),
                HasSubstr("prefabs/echo.yaml:1: expected a fragment that does not"));
}

}  // namespace
