/*
 * Turns handler references in content into bindings, and calls them together with functions added
 * in code. A binding has either `handler`, from content, or `call`, from code, and the methods
 * tell the two apart by that. `ReadBinding` settles target, handler and parameter types while
 * reading, so `InvokeWith` can pass arguments as untyped pointers.
 */
#include "engine/content/Callbacks.h"

#include "engine/content/Content.h"
#include "engine/content/Registry.h"
#include "engine/scene/World.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {
namespace {

struct Target {
    Object* object;
    const TypeInfo* type;
};

// "Node" means the node itself. Otherwise the first component whose registered type has the name
// is taken, and a node without one fails the read.
Target FindOnNode(const Data& call, Node& node, const std::string& typeName, const Registry& registry) {
    if (typeName == "Node") return {&node, &TypeOf<Node>()};
    for (const auto& component : node.Components()) {
        const Registry::ComponentType& type = registry.TypeOfComponent(*component);
        if (type.name == typeName) return {component.get(), type.info};
    }
    call.Fail(fmt::format("expected a {} on {}", typeName, node.Path()));
}

}  // namespace

void CallbackList::Remove(const Object& owner) {
    // Bindings from content stay, even where `owner` is their target.
    std::erase_if(bindings,
                  [&](const Binding& binding) { return binding.call && binding.target.Get() == &owner; });
}

void CallbackList::AddCall(Object& owner, Call call) {
    // Bindings whose target is gone are dropped here, so a list that is added to again and again
    // does not keep them.
    std::erase_if(bindings, [](const Binding& binding) { return !binding.target; });
    bindings.push_back({.target = &owner, .call = std::move(call)});
}

void CallbackList::InvokeWith(const void* const* arguments) const {
    // A handler may change the list, so the walk is over a copy.
    for (const Binding& binding : std::vector(bindings)) {
        // Tested at each turn, because an earlier handler may have destroyed this target. A
        // binding removed during the walk is still called this time if its target lives.
        if (!binding.target) continue;
        const void* const fixed = binding.fixedArgument.get();
        if (binding.call) {
            binding.call(arguments);
        } else {
            // Handlers take an array of pointers to arguments, so the address of `fixed` serves as
            // an array of one. It replaces whatever the caller passed.
            binding.handler->Call(*binding.target, fixed ? &fixed : arguments);
        }
    }
}

void CallbackList::Read(const Data& data, ReadContext& context,
                        std::initializer_list<const std::type_info*> offered) {
    // Reading replaces the whole list, including what was added in code. A single entry may stand
    // without a list, and null leaves the list empty.
    bindings.clear();
    if (data.IsList()) {
        for (const Data& entry : data.Items()) bindings.push_back(ReadBinding(entry, context, offered));
    } else if (!data.IsNull()) {
        bindings.push_back(ReadBinding(data, context, offered));
    }
}

CallbackList::Binding CallbackList::ReadBinding(const Data& entry, ReadContext& context,
                                                std::initializer_list<const std::type_info*> offered) {
    if (entry.IsMap()) entry.AllowKeys({"call", "with"});
    const Data& call = entry.IsMap() ? entry.At("call") : entry;
    const Data* with = entry.IsMap() ? entry.Find("with") : nullptr;

    const std::string& text = call.Text();
    // Split at the last colon, so the path may contain others. "../Door:Lock.Open" gives the path
    // "../Door" and the handler "Lock.Open".
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos) call.Expected("PATH:Component.Handler");
    const std::string path = text.substr(0, colon);
    std::string handlerName = text.substr(colon + 1);

    const Registry& registry = context.content.GetRegistry();
    Target target{};
    // A leading dot or slash marks a node's path; anything else names an asset, whose handler has
    // no component before it.
    if (path.starts_with('.') || path.starts_with('/')) {
        const size_t dot = handlerName.find('.');
        if (dot == 0 || dot == std::string::npos) call.Expected("PATH:Component.Handler");
        target = FindOnNode(call, ReadNodePath(call, path, context), handlerName.substr(0, dot), registry);
        // "Lock.Open" becomes "Open", the form that `FindHandler` is given for assets too.
        handlerName.erase(0, dot + 1);
    } else {
        // The content keeps every asset that it has loaded from a file.
        Asset& asset = *context.content.LoadFor(call, path);
        const Registry::AssetType* type = registry.FindAsset(typeid(asset));
        if (!type) call.Expected("an asset that has handlers");
        target = {&asset, type->info};
    }

    Binding binding{.target = target.object, .handler = target.type->FindHandler(handlerName)};
    if (!binding.handler) {
        call.Fail(fmt::format("{} has no handler '{}'; expected one of: {}", target.type->name, handlerName,
                              target.type->HandlerNames()));
    }
    // Without a fixed value, the handler's parameters must be the first of those offered. A list
    // offering an int and a string accepts a handler that takes nothing, an int, or both in that
    // order. The size is compared first because std::equal would otherwise read past the end of
    // `offered`. Types are compared by value, since one type may have several type_info objects.
    const auto& wanted = binding.handler->parameters;
    if (with) {
        // The fixed value is read once, as the type the handler wants, so what the list offers
        // does not matter here.
        binding.fixedArgument = binding.handler->ReadArgument(*with, context);
        if (!binding.fixedArgument)
            with->Fail(fmt::format("expected no value: {} cannot be given one", handlerName));
    } else if (wanted.size() > offered.size() || !std::equal(wanted.begin(), wanted.end(), offered.begin(),
                                                             [](auto* a, auto* b) { return *a == *b; })) {
        call.Fail(fmt::format("expected a handler that takes this list's arguments, which {} does not",
                              handlerName));
    }
    return binding;
}

void CallbackList::Redirect(const Redirection& redirection) {
    // Functions added in code may have captured the original's objects, which a new target would
    // not change, so they are dropped and not redirected.
    std::erase_if(bindings, [](const Binding& binding) { return !binding.handler; });
    for (Binding& binding : bindings) binding.target = redirection(binding.target);
}

bool CallHandlers(Node& node, std::string_view name) {
    const Registry& registry = World::Current().GetRegistry();
    bool called = false;
    node.Notify<Component>([&](Component& component) {
        const Registry::ComponentType* type = registry.FindComponent(typeid(component));
        const HandlerInfo* handler = type ? type->info->FindHandler(name) : nullptr;
        // Components that are unregistered, lack the handler or need arguments are passed over and
        // do not count as called. This is also what lets the call below pass null for the
        // arguments.
        if (!handler || !handler->parameters.empty()) return;
        called = true;
        handler->Call(component, nullptr);
    });
    return called;
}

}  // namespace Engine
