#include "game/ui/HitTargetFX.h"

#include "engine/content/Schema.h"
#include "engine/ui/Text.h"
#include "game/flow/UserData.h"

namespace Game {

void HitTargetFX::Describe(Schema<HitTargetFX>& schema) {
    schema.Required("tapText", &HitTargetFX::tapText)
        .Required("panel", &HitTargetFX::panel)
        .Field("swingText", &HitTargetFX::swingText)
        .Handler("Hide", &HitTargetFX::Hide);
}

void HitTargetFX::ShowSwing(Node& node, std::function<void()> action) {
    UserData& user = UserData::Instance();
    const bool isFirst = !std::exchange(user.showSwingTut, true);
    if (isFirst) user.SaveData();
    Show(node, std::move(action), isFirst, swingText);
}

void HitTargetFX::Show(Node& node, std::function<void()> action, bool withTutorial, const std::string& text) {
    onActive = std::move(action);
    if (Text* label = tapText->GetInChildren<Text>(Search::All)) label->text = text;
    tapText->SetActive(withTutorial);
    panel->SetActive(withTutorial);
    Follow(&node);
    GetNode().SetActive(true);
}

void HitTargetFX::Hide() {
    Follow(nullptr);
    tapText->SetActive(false);
    panel->SetActive(false);
    GetNode().SetActive(false);
}

void HitTargetFX::OnUpdate() {
    // A bomb can go off without the prompt being pressed, and the prompt goes with it.
    Target() ? MoveOverTarget() : Hide();
}

void HitTargetFX::OnPointerDown(const PointerEvent&) {
    Hide();
    // A copy, because the action may show the prompt again with another.
    if (const auto action = onActive) action();
}

}  // namespace Game
