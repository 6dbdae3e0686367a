#include "quorvane/GameEvent.h"

#include "engine/content/Schema.h"

namespace Quorvane {

void GameEventBase::Describe(Engine::Schema<GameEventBase>& schema) {
    schema.Handler("Raise", &GameEventBase::Raise);
}

void GameEventBase::Raise() const {
    listeners.Notify(nullptr);
    actions.Notify(nullptr);
}

void GameEventBase::AddListener(IGameEventListener& listener) {
    listeners.Add(Receivers::Identity(&listener), dynamic_cast<Engine::Object*>(&listener),
                  [&listener](const void*) { listener.OnEventRaised(); });
}

void GameEventBase::RemoveListener(IGameEventListener& listener) {
    listeners.Remove(Receivers::Identity(&listener));
}

void GameEventBase::RemoveAll() {
    listeners.Clear();
    actions.Clear();
}

void TypedGameEventBase::RaiseWith(const void* value) const {
    typedListeners.Notify(value);
    listeners.Notify(nullptr);
    typedActions.Notify(value);
    actions.Notify(nullptr);
}

std::string TypedGameEventBase::TextFor(const std::type_info& element) {
    return "GameEventBase<" + Engine::ReadableName(element) + ">";
}

}  // namespace Quorvane
