// The tap prompt: a marker over a hook or a bomb that runs an action when it is pressed. Its tutorial text
// says what to tap.
#pragma once

#include "engine/ui/Pointer.h"
#include "game/ui/WorldMarker.h"

namespace Game {

class HitTargetFX : public WorldMarker, public PressHandler {
public:
    static void Describe(Schema<HitTargetFX>& schema);

    // With the tutorial's text and panel only the first time in the player's life.
    void ShowSwing(Node& node, std::function<void()> action);
    // Always with them, the text saying `text`.
    void ShowCustom(Node& node, std::function<void()> action, const std::string& text) {
        Show(node, std::move(action), true, text);
    }
    void Hide();

    Ref<Node> tapText;
    Ref<Node> panel;
    // What the text says over a rope's hook.
    std::string swingText;

private:
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent&) override;

    void Show(Node& node, std::function<void()> action, bool withTutorial, const std::string& text);

    std::function<void()> onActive;
};

}  // namespace Game
