// The base of widgets that animate by named states. Entering a state plays all its animations together.
#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace Zamtor::Runtime {

class UIAnimation;

enum class UIAnimationStateType { Show, Hide, On, Off, Normal, Pressed, Disabled };
constexpr const char* EnumNames(UIAnimationStateType) {
    return "Show Hide On Off Normal Pressed Disabled";
}

class UIAnimationController : public Engine::Component {
public:
    void RegisterAnimation(UIAnimation& animation);
    void UnregisterAnimation(UIAnimation& animation);

    static void Describe(Engine::Schema<UIAnimationController>& schema);

    // Plays states even while game time is slowed or stopped, as it is behind the settings.
    bool realTime = false;

protected:
    // Ends when the state has played, or when another state cuts it short.
    Engine::Routine StateCoroutine(UIAnimationStateType state);
    // A state that is playing goes on playing.
    void StateImmediately(UIAnimationStateType state);

private:
    std::vector<Engine::Ref<UIAnimation>> animations;
    Engine::Sequence seq;
};

}  // namespace Zamtor::Runtime
