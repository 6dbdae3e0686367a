// A list of handlers to call, bound in content or added in code. In content each entry is
// "PATH:Component.Handler" for a node, "PATH:Handler" for an asset, or {call: ..., with: VALUE}
// to pass a fixed value. A handler may take fewer arguments than the list offers.
#pragma once

#include "engine/scene/Object.h"

#include <functional>
#include <initializer_list>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

class Data;
class HandlerInfo;
class Node;
class Redirection;
struct ReadContext;

class CallbackList {
public:
    bool IsEmpty() const { return bindings.empty(); }
    // Removes what `owner` added in code.
    void Remove(const Object& owner);

    void Read(const Data& data, ReadContext& context, std::initializer_list<const std::type_info*> offered);
    // A copy keeps only what was bound in content; its components add the rest again themselves.
    void Redirect(const Redirection& redirection);

protected:
    using Call = std::function<void(const void* const* arguments)>;

    void AddCall(Object& owner, Call call);
    // Calls the handlers in order, skipping those whose target is gone. Exceptions pass to the caller.
    void InvokeWith(const void* const* arguments) const;

private:
    struct Binding {
        Ref<Object> target;
        const HandlerInfo* handler = nullptr;
        std::shared_ptr<void> fixedArgument;
        Call call;
    };

    static Binding ReadBinding(const Data& entry, ReadContext& context,
                               std::initializer_list<const std::type_info*> offered);

    std::vector<Binding> bindings;
};

template <class... Args>
class Callbacks : public CallbackList {
public:
    void Invoke(const Args&... args) const {
        const void* const arguments[] = {&args..., nullptr};
        InvokeWith(arguments);
    }

    // Adds a callable that takes the arguments. It is called for as long as `owner` lives.
    template <class Function>
    void Add(Object& owner, Function function) {
        AddCall(owner, [function](const void* const* arguments) mutable {
            Unpack(function, arguments, std::index_sequence_for<Args...>());
        });
    }

private:
    template <class Function, size_t... I>
    static void Unpack(Function& function, [[maybe_unused]] const void* const* arguments,
                       std::index_sequence<I...>) {
        function(*static_cast<const Args*>(arguments[I])...);
    }
};

// Calls the argument-less handler of this name on every component of the node that has one, as
// animation events do. Returns whether there was any.
bool CallHandlers(Node& node, std::string_view name);

}  // namespace Engine
