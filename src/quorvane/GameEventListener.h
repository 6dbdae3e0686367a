// Components that, while enabled, pass a game event on to handlers bound in content.
#pragma once

#include "engine/content/Callbacks.h"
#include "engine/scene/Component.h"
#include "quorvane/GameEvent.h"

namespace Quorvane {

// `Args` is the event's value, or nothing.
template <class Event, class Interface, class... Args>
class BaseGameEventListener final : public Engine::Component, public Interface {
public:
    void OnEventRaised(const Args&... value) override { _response.Invoke(value...); }

    static void Describe(Engine::Schema<BaseGameEventListener>& schema) {
        schema.Field("event", &BaseGameEventListener::_event)
            .Field("response", &BaseGameEventListener::_response);
    }

private:
    void OnEnable() override {
        _previouslyRegisteredEvent = _event;
        if (_previouslyRegisteredEvent) _previouslyRegisteredEvent->AddListener(*this);
    }

    void OnDisable() override {
        if (_previouslyRegisteredEvent) _previouslyRegisteredEvent->RemoveListener(*this);
    }

    std::shared_ptr<Event> _event;
    std::shared_ptr<Event> _previouslyRegisteredEvent;
    Engine::Callbacks<Args...> _response;
};

// Listens to any event or variable, and takes no value from it.
using GameEventListener = BaseGameEventListener<GameEventBase, IGameEventListener>;

template <class T>
using GameEventListenerOf = BaseGameEventListener<GameEventOf<T>, IGameEventListenerOf<T>, T>;

using BoolGameEventListener = GameEventListenerOf<bool>;
using ByteGameEventListener = GameEventListenerOf<std::uint8_t>;
using SByteGameEventListener = GameEventListenerOf<std::int8_t>;
using ShortGameEventListener = GameEventListenerOf<std::int16_t>;
using UShortGameEventListener = GameEventListenerOf<std::uint16_t>;
using IntGameEventListener = GameEventListenerOf<int>;
using UIntGameEventListener = GameEventListenerOf<unsigned>;
using LongGameEventListener = GameEventListenerOf<std::int64_t>;
using ULongGameEventListener = GameEventListenerOf<std::uint64_t>;
using FloatGameEventListener = GameEventListenerOf<float>;
using DoubleGameEventListener = GameEventListenerOf<double>;
using CharGameEventListener = GameEventListenerOf<char32_t>;
using StringGameEventListener = GameEventListenerOf<std::string>;
using Vector2GameEventListener = GameEventListenerOf<Engine::Vec2>;
using Vector3GameEventListener = GameEventListenerOf<Engine::Vec3>;
using Vector4GameEventListener = GameEventListenerOf<Engine::Vec4>;
using QuaternionGameEventListener = GameEventListenerOf<Engine::Quat>;
using AudioClipGameEventListener = GameEventListenerOf<AudioClipRef>;
using ObjectGameEventListener = GameEventListenerOf<ObjectRef>;
using NodeGameEventListener = GameEventListenerOf<NodeRef>;

}  // namespace Quorvane
