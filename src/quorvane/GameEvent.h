// Game events: assets that one component raises and others listen to, without either knowing the other.
// A raise calls the receivers at once, from the last registered to the first. Main thread only.
#pragma once

#include "quorvane/Elements.h"
#include "quorvane/Receivers.h"

namespace Quorvane {

class IGameEventListener {
public:
    virtual ~IGameEventListener() = default;
    virtual void OnEventRaised() = 0;
};

template <class T>
class IGameEventListenerOf {
public:
    virtual ~IGameEventListenerOf() = default;
    virtual void OnEventRaised(const T& value) = 0;
};

class IGameEvent {
public:
    virtual void Raise() const = 0;
    virtual void AddListener(IGameEventListener& listener) = 0;
    virtual void RemoveListener(IGameEventListener& listener) = 0;
    virtual void RemoveAll() = 0;

protected:
    ~IGameEvent() = default;
};

template <class T>
class IGameEventOf {
public:
    virtual void Raise(const T& value) const = 0;
    virtual void AddListener(IGameEventListenerOf<T>& listener) = 0;
    virtual void RemoveListener(IGameEventListenerOf<T>& listener) = 0;
    virtual void RemoveAll() = 0;

protected:
    ~IGameEventOf() = default;
};

// Registering the same listener, or the same method of the same target, a second time does nothing.
class GameEventBase : public Engine::Asset, public IGameEvent {
public:
    // Calls the listeners and then the callbacks.
    void Raise() const override;

    void AddListener(IGameEventListener& listener) override;
    void RemoveListener(IGameEventListener& listener) override;

    template <class Target>
    void AddListener(Target& target, void (Target::*method)()) {
        _actions.Add({target, method}, &target, [&target, method](const void*) { (target.*method)(); });
    }
    template <class Target>
    void RemoveListener(Target& target, void (Target::*method)()) {
        _actions.Remove({target, method});
    }

    // Removes the untyped listeners and callbacks. Those of a typed event's value stay.
    void RemoveAll() override;

    static void Describe(Engine::Schema<GameEventBase>& schema);

protected:
    Receivers _listeners;
    Receivers _actions;
};

class GameEvent final : public GameEventBase {};

// What the typed events have in common, whatever their value.
class TypedGameEventBase : public GameEventBase {
protected:
    // Typed listeners, untyped listeners, typed callbacks, untyped callbacks.
    void RaiseWith(const void* value) const;
    static std::string TextFor(const std::type_info& element);

    Receivers _typedListeners;
    Receivers _typedActions;
};

template <class T>
class GameEventOf final : public TypedGameEventBase, public IGameEventOf<T> {
public:
    using GameEventBase::AddListener;
    using GameEventBase::Raise;
    using GameEventBase::RemoveListener;

    void Raise(const T& value) const override { RaiseWith(&value); }
    void RemoveAll() override { GameEventBase::RemoveAll(); }

    void AddListener(IGameEventListenerOf<T>& listener) override {
        _typedListeners.Add(Receivers::Identity(&listener), dynamic_cast<Engine::Object*>(&listener),
                            [&listener](const void* value) { listener.OnEventRaised(Unpack(value)); });
    }
    void RemoveListener(IGameEventListenerOf<T>& listener) override {
        _typedListeners.Remove(Receivers::Identity(&listener));
    }

    template <class Target, class Argument>
    void AddListener(Target& target, void (Target::*method)(Argument)) {
        _typedActions.Add({target, method}, &target,
                          [&target, method](const void* value) { (target.*method)(Unpack(value)); });
    }
    template <class Target, class Argument>
    void RemoveListener(Target& target, void (Target::*method)(Argument)) {
        _typedActions.Remove({target, method});
    }

    std::string ToString() const { return TextFor(typeid(T)); }

    static void Describe(Engine::Schema<GameEventOf>& schema) {
        schema.Handler("Raise", static_cast<void (GameEventOf::*)(const T&) const>(&GameEventOf::Raise));
    }

private:
    static const T& Unpack(const void* value) { return *static_cast<const T*>(value); }
};

using BoolGameEvent = GameEventOf<bool>;
using ByteGameEvent = GameEventOf<std::uint8_t>;
using SByteGameEvent = GameEventOf<std::int8_t>;
using ShortGameEvent = GameEventOf<std::int16_t>;
using UShortGameEvent = GameEventOf<std::uint16_t>;
using IntGameEvent = GameEventOf<int>;
using UIntGameEvent = GameEventOf<unsigned>;
using LongGameEvent = GameEventOf<std::int64_t>;
using ULongGameEvent = GameEventOf<std::uint64_t>;
using FloatGameEvent = GameEventOf<float>;
using DoubleGameEvent = GameEventOf<double>;
using CharGameEvent = GameEventOf<char32_t>;
using StringGameEvent = GameEventOf<std::string>;
using Vector2GameEvent = GameEventOf<Engine::Vec2>;
using Vector3GameEvent = GameEventOf<Engine::Vec3>;
using Vector4GameEvent = GameEventOf<Engine::Vec4>;
using QuaternionGameEvent = GameEventOf<Engine::Quat>;
using AudioClipGameEvent = GameEventOf<AudioClipRef>;
using ObjectGameEvent = GameEventOf<ObjectRef>;
using NodeGameEvent = GameEventOf<NodeRef>;

}  // namespace Quorvane
