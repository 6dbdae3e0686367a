// A type lists its settings and handlers once, in `static void Describe(Schema<T>&)`. Loading, checking
// and copying all come from that list. Include this header from source files only.
#pragma once

#include "engine/content/Callbacks.h"
#include "engine/content/Codec.h"

namespace Engine {

template <class T>
const TypeInfo& TypeOf();

// Like `make_unique`, but without a `unique_ptr<T>`, which is slow to compile for each of hundreds of Ts.
template <class Base, class T>
std::unique_ptr<Base> MakeAs(auto... arguments) {
    return std::unique_ptr<Base>(new T(arguments...));
}

template <class T>
class Schema {
public:
    explicit Schema(TypeInfo& info) : info(info) {}

    // Takes over everything that the base class describes.
    template <class B>
    Schema& Base() {
        info.base = &TypeOf<B>();
        info.toBase = [](void* instance) -> void* { return static_cast<B*>(static_cast<T*>(instance)); };
        return *this;
    }

    // A setting that keeps the value its class gives it unless content says otherwise.
    template <class M, class Owner>
    Schema& Field(std::string_view name, M Owner::*member) {
        return AddField<M>(name, member, ReadAs<M>, false);
    }

    template <class M, class Owner>
    Schema& Required(std::string_view name, M Owner::*member) {
        return AddField<M>(name, member, ReadAs<M>, true);
    }

    // State that a copy takes over but content cannot set.
    template <class M, class Owner>
    Schema& Copied(M Owner::*member) {
        return AddField<M>({}, member, nullptr, false);
    }

    // An operation that callback lists and animation events can call by name.
    template <class R, class Owner, class... Args>
    Schema& Handler(std::string_view name, R (Owner::*method)(Args...)) {
        return AddHandler<decltype(method), std::remove_cvref_t<Args>...>(name, method);
    }

    template <class R, class Owner, class... Args>
    Schema& Handler(std::string_view name, R (Owner::*method)(Args...) const) {
        return AddHandler<decltype(method), std::remove_cvref_t<Args>...>(name, method);
    }

    // Runs once a file that mentions the type has been read whole. `findProblem` is a const member or
    // takes `const T&`, and returns what is wrong, or an empty string.
    template <class FindProblem>
    Schema& Check(FindProblem findProblem) {
        info.checks.emplace_back([findProblem](void* instance) -> std::string {
            return std::invoke(findProblem, *static_cast<const T*>(instance));
        });
        return *this;
    }

private:
    template <class M>
    struct Member final : FieldInfo {
        explicit Member(M T::*member) : member(member) {}
        void* In(void* instance) const override { return &(static_cast<T*>(instance)->*member); }
        M T::*member;
    };

    template <class Method, class... Args>
    struct BoundMethod final : HandlerInfo {
        explicit BoundMethod(Method method) : method(method) {}

        void Call(Object& target, [[maybe_unused]] const void* const* arguments) const override {
            [&]<size_t... I>(std::index_sequence<I...>) {
                (static_cast<T&>(target).*method)(*static_cast<const Args*>(arguments[I])...);
            }
            (std::index_sequence_for<Args...>());
        }

        std::shared_ptr<void> ReadArgument([[maybe_unused]] const Data& data,
                                           ReadContext& context) const override {
            if constexpr (sizeof...(Args) == 1 && (Readable<Args> && ...)) {
                // Read outside the tree: copies share the value, so it must not hold a node.
                ReadContext outside{context.content};
                auto value = std::make_shared<Args...>();
                ReadValue(*value, data, outside);
                return value;
            }
            return nullptr;
        }

        Method method;
    };

    template <class M>
    static void ReadAs(void* value, const Data& data, ReadContext& context) {
        ReadValue(*static_cast<M*>(value), data, context);
    }

    template <class M>
    static void CopyAs(const void* from, void* to, const Redirection& redirection) {
        RedirectValue(*static_cast<M*>(to) = *static_cast<const M*>(from), redirection);
    }

    template <class M>
    Schema& AddField(std::string_view name, M T::*member, decltype(ValueType::read) read, bool required) {
        info.AddField(MakeAs<FieldInfo, Member<M>>(member), name, {&typeid(M), read, CopyAs<M>}, required);
        return *this;
    }

    template <class Method, class... Args>
    Schema& AddHandler(std::string_view name, Method method) {
        info.AddHandler(MakeAs<HandlerInfo, BoundMethod<Method, Args...>>(method), name, {&typeid(Args)...});
        return *this;
    }

    TypeInfo& info;
};

// A class that adds nothing to its base's description need not repeat it.
template <class T, class Describer>
void DescribeWith(Schema<T>& schema, void (*describe)(Schema<Describer>&)) {
    if constexpr (std::is_same_v<T, Describer>) {
        describe(schema);
    } else {
        schema.template Base<Describer>();
    }
}

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = [] {
        TypeInfo described;
        described.name = ReadableName(typeid(T));
        if constexpr (requires { &T::Describe; }) {
            Schema<T> schema(described);
            DescribeWith(schema, &T::Describe);
        }
        return described;
    }();
    return info;
}

// A record is written as its fields.
template <class T>
requires(!std::is_base_of_v<Object, T> && requires { &T::Describe; }) struct Codec<T> {
    static void Read(T& value, const Data& data, ReadContext& context) {
        TypeOf<T>().Read(&value, data, context);
        TypeOf<T>().CheckRequired(data);
        TypeOf<T>().Check(&value, data);
    }
    static void Redirect(T& value, const Redirection& redirection) {
        const T original = value;
        TypeOf<T>().Copy(&original, &value, redirection);
    }
};

template <class... Args>
struct Codec<Callbacks<Args...>> {
    static void Read(Callbacks<Args...>& value, const Data& data, ReadContext& context) {
        value.Read(data, context, {&typeid(Args)...});
    }
    static void Redirect(Callbacks<Args...>& value, const Redirection& redirection) {
        value.Redirect(redirection);
    }
};

}  // namespace Engine
