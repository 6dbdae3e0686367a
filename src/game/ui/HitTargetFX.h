// The tap prompt: a marker over a hook or a bomb that runs an action when it is pressed.
#pragma once

#include "engine/ui/Pointer.h"
#include "game/ui/WorldMarker.h"

namespace Game {

class HitTargetFX : public WorldMarker, public PressHandler {
public:
    static void Describe(Schema<HitTargetFX>& schema);

    // With the tutorial's text and panel only the first time in the player's life.
    void ShowSwing(Node& node, std::function<void()> action);
    // Always with them.
    void ShowCustom(Node& node, std::function<void()> action) { Show(node, std::move(action), true); }
    void Hide();

    Ref<Node> tapText;
    Ref<Node> panel;

private:
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent&) override;

    void Show(Node& node, std::function<void()> action, bool withTutorial);

    std::function<void()> onActive;
};

}  // namespace Game
