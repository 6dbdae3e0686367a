#include "quorvane/GameEvent.h"

#include "engine/content/Schema.h"

namespace Quorvane {

void GameEventBase::Describe(Engine::Schema<GameEventBase>& schema) {
    schema.Handler("Raise", &GameEventBase::Raise);
}

void GameEventBase::Raise() const {
    _listeners.Notify(nullptr);
    _actions.Notify(nullptr);
}

void GameEventBase::AddListener(IGameEventListener& listener) {
    _listeners.Add(Receivers::Identity(&listener), dynamic_cast<Engine::Object*>(&listener),
                   [&listener](const void*) { listener.OnEventRaised(); });
}

void GameEventBase::RemoveListener(IGameEventListener& listener) {
    _listeners.Remove(Receivers::Identity(&listener));
}

void GameEventBase::RemoveAll() {
    _listeners.Clear();
    _actions.Clear();
}

void TypedGameEventBase::RaiseWith(const void* value) const {
    _typedListeners.Notify(value);
    _listeners.Notify(nullptr);
    _typedActions.Notify(value);
    _actions.Notify(nullptr);
}

std::string TypedGameEventBase::TextFor(const std::type_info& element) {
    return "GameEventBase<" + Engine::ReadableName(element) + ">";
}

}  // namespace Quorvane
