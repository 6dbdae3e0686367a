/*
 * Makes a tree of nodes from parsed data. `Build` first walks the data recursively through
 * `NewNode`, `Apply` and `ApplyComponent`, which make the nodes, set their plain properties and
 * note in `mentioned` which data speaks of which component. Only then are component fields read,
 * required ones looked for and the types' own checks run, in that order. The notes point into the
 * data and into fragments, so both must outlive the build.
 */
#include "engine/content/TreeBuilder.h"

#include "engine/content/Content.h"
#include "engine/content/Prefab.h"
#include "engine/content/Registry.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {
namespace {

// Builds in two passes, first every node and component and then their fields, so that a field can
// refer to anything in the file.
class TreeBuilder {
public:
    explicit TreeBuilder(Content& content) : content(content) {}

    std::unique_ptr<Node> Build(const Data& data, const std::string& defaultName) {
        std::unique_ptr<Node> root = NewNode(data, defaultName);
        // The data of one component is read in the order it was applied, so a later mention
        // overwrites an earlier one: what a node says itself wins over its fragments.
        for (const Mentions& entry : mentioned) {
            ReadContext context{content, &entry.component->GetNode(), root.get()};
            for (const Data* fields : entry.fields) {
                // `ApplyComponent` has dealt with `enabled` already. Without the skip, `Read`
                // would look for a field of that name.
                entry.type->Read(TypeInfo::InstanceOf(*entry.component), *fields, context, {"enabled"});
            }
        }
        // A component that came with a base may have been given its required fields there, so only
        // those created here are checked.
        for (const Mentions& entry : mentioned) {
            if (entry.isNew) CheckRequired(entry);
        }
        // Checks wait until the fields of all components are set, because an instance may be
        // filled from several mentions.
        for (const Mentions& entry : mentioned) {
            entry.type->Check(TypeInfo::InstanceOf(*entry.component), *entry.fields.back());
        }
        return root;
    }

private:
    // Everything that the file and its fragments say of one component.
    struct Mentions {
        Component* component;
        const TypeInfo* type;
        // False for a component that came with a base.
        bool isNew;
        // In the order applied and never empty, which the calls of `back()` rely on.
        std::vector<const Data*> fields;
    };

    // One mention that gives a field is enough: if a fragment sets one required field and the node
    // sets another, both count as given. A failure is reported at the last mention.
    static void CheckRequired(const Mentions& entry) {
        entry.type->CheckRequired(*entry.fields.back(), [&](std::string_view field) {
            return std::ranges::any_of(entry.fields, [&](const Data* fields) { return fields->Find(field); });
        });
    }

    template <class T>
    const T& LoadAs(const Data& path, const char* what) {
        // An asset of another kind gives null here, and `Expected` must not return then. The
        // result owns nothing, so the asset has to stay loaded while it is used, which for a
        // fragment is until the build ends.
        const auto* asset = dynamic_cast<const T*>(content.LoadFor(path, path.Text()).get());
        if (!asset) path.Expected(what);
        return *asset;
    }

    // The name comes from "Node" or the base's root, then from `name` if that is not empty, then
    // from a `name` key read in `Apply`; the last one given wins.
    std::unique_ptr<Node> NewNode(const Data& data, const std::string& name) {
        const Data* base = data.Find("base");
        std::unique_ptr<Node> node =
            base ? CopyTree(LoadAs<Prefab>(*base, "a template or a model").Root(), content.GetRegistry())
                 : std::make_unique<Node>("Node");
        if (!name.empty()) node->name = name;
        Apply(*node, data);
        return node;
    }

    // Applies one description to a node, be it new, copied or there already. Fragments go first so
    // that the node's own data can override them, and they come back through this method with
    // their own data.
    void Apply(Node& node, const Data& data) {
        data.AllowKeys({"base", "with", "name", "tag", "layer", "active", "position", "rotation", "scale",
                        "components", "children", "type"});
        // `fragments` is not empty while a fragment is applied, so the key passes there, and on
        // the fragment's children too.
        if (const Data* type = data.Find("type"); type && fragments.empty())
            type->Fail("expected no 'type' on a node");
        if (const Data* with = data.Find("with")) {
            for (const Data& path : with->Items()) ApplyFragment(node, path);
        }

        ReadContext context{content};
        // Gives back the current value when the key is absent, so what a base or a fragment has
        // set survives.
        const auto read = [&](const char* key, auto value) {
            if (const Data* given = data.Find(key)) ReadValue(value, *given, context);
            return value;
        };
        node.name = read("name", node.name);
        node.tag = read("tag", node.tag);
        node.layer = read("layer", node.layer);
        node.SetActive(read("active", node.IsActive()));
        node.SetLocalPosition(read("position", node.LocalPosition()));
        node.SetLocalRotation(read("rotation", node.LocalRotation()));
        node.SetLocalScale(read("scale", node.LocalScale()));

        if (const Data* components = data.Find("components")) {
            for (const Data& fields : components->Entries()) ApplyComponent(node, fields);
        }
        if (const Data* children = data.Find("children")) ApplyChildren(node, *children);
    }

    void ApplyFragment(Node& node, const Data& path) {
        const Fragment& fragment = LoadAs<Fragment>(path, "a fragment");
        // The list holds just the fragments now being applied, so a loop through others is caught
        // as well, before it recurses without end, while using one fragment twice side by side is
        // fine. They are compared by address, so loading a path again must give the same object.
        if (std::ranges::find(fragments, &fragment) != fragments.end())
            path.Expected("a fragment that does not include itself");
        if (const Data* base = fragment.data.Find("base")) base->Fail("expected no 'base' on a fragment");
        fragments.push_back(&fragment);
        Apply(node, fragment.data);
        fragments.pop_back();
    }

    // "BoxCollider" is the node's first of that type and "BoxCollider 2" its second.
    void ApplyComponent(Node& node, const Data& fields) {
        std::string_view typeName = fields.Key();
        int ordinal = 1;
        // "BoxCollider 2" becomes "BoxCollider" with ordinal 2. Only one digit from 1 to 9 counts:
        // "BoxCollider 12" has no space before its last digit and is looked up whole. The size
        // test comes first because it keeps the access to the last but one character in range.
        if (typeName.size() > 2 && typeName.rbegin()[1] == ' ' && typeName.back() >= '1' &&
            typeName.back() <= '9') {
            ordinal = typeName.back() - '0';
            typeName.remove_suffix(2);
        }
        const Registry& registry = content.GetRegistry();
        const Registry::ComponentType* type = registry.FindComponent(typeName);
        if (!type) fields.Fail(fmt::format("expected the name of a component, found '{}'", fields.Key()));

        Component* component = nullptr;
        for (const auto& existing : node.Components()) {
            // `ordinal` falls only on a component of the same type. From 2, the first match leaves
            // 1 and the second reaches 0 and is taken; further matches go below 0 and change
            // nothing.
            if (registry.TypeOfComponent(*existing).info == type->info && --ordinal == 0)
                component = existing.get();
        }
        const bool isNew = !component;
        if (isNew) component = &node.Add(type->create());
        // Set at once, as the second pass skips this key. The last mention that gives it wins.
        if (const Data* enabled = fields.Find("enabled")) component->SetEnabled(enabled->Flag());

        // A component made just now cannot have an entry yet. One from a base gets its entry when
        // it is first mentioned, with `isNew` false.
        const auto earlier =
            isNew ? mentioned.end() : std::ranges::find(mentioned, component, &Mentions::component);
        if (earlier == mentioned.end()) {
            mentioned.push_back({component, type->info, isNew, {&fields}});
        } else {
            earlier->fields.push_back(&fields);
        }
    }

    // A list adds a new node for each item. A map is keyed by name or path and changes the node
    // found there, or adds one under a plain name.
    void ApplyChildren(Node& node, const Data& children) {
        if (children.IsList()) {
            for (const Data& child : children.Items()) node.AddChild(NewNode(child, ""));
            return;
        }
        for (const Data& child : children.Entries()) {
            if (Node* existing = node.Find(child.Key())) {
                if (const Data* base = child.Find("base"))
                    base->Fail("expected no 'base' on a node that exists already");
                Apply(*existing, child);
            } else if (child.Key().find('/') != std::string::npos) {
                child.Fail(fmt::format("expected a node at '{}' below {}", child.Key(), node.name));
            } else {
                node.AddChild(NewNode(child, child.Key()));
            }
        }
    }

    Content& content;
    // One entry for each component, in the order of first mention.
    std::vector<Mentions> mentioned;
    // Those being applied, outermost first.
    std::vector<const Fragment*> fragments;
};

}  // namespace

std::unique_ptr<Node> BuildTree(const Data& data, const std::string& defaultName, Content& content) {
    return TreeBuilder(content).Build(data, defaultName);
}

}  // namespace Engine
