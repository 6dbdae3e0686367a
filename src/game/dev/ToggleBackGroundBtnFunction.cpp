/*
 * Connects the panel's two buttons and two text fields to the game. Clicks become an event or a
 * scene load, a typed colour goes to the camera, and a typed level is stored, saved and loaded.
 * StartLevel hides both fields and ScreenShow brings them back.
 */
#include "game/dev/ToggleBackGroundBtnFunction.h"

#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/TextField.h"
#include "game/dev/DevInput.h"
#include "game/flow/EventCenter.h"
#include "game/flow/GameManager.h"
#include "game/flow/UserData.h"
#include "runtime/ui/UIBtn.h"

namespace Game {

using Panel = ToggleBackGroundBtnFunction;

void ToggleBackGroundBtnFunction::Describe(Schema<Panel>& schema) {
    schema.Required("returnHomeBtn", &Panel::returnHomeBtn)
        .Required("inputField", &Panel::inputField)
        .Required("levelInputField", &Panel::levelInputField)
        .Field("targetCamera", &Panel::targetCamera);
}

void ToggleBackGroundBtnFunction::OnStart() {
    GetNode().Require<Zamtor::Runtime::UIBtn>().onClick.Add(*this, [this] { RaiseEventBtnClick(); });
    returnHomeBtn->onClick.Add(*this, [] { World::Current().LoadScene("Boot"); });
    inputField->onSubmit.Add(*this, [this](const std::string& text) { OnSubmit(text); });
    EventCenter::RegisterEvent<&Panel::TurnOffUI>(EventName::StartLevel, *this);
    EventCenter::RegisterEvent<&Panel::TurnOnUI>(EventName::ScreenShow, *this);
}

// Undoes the two registrations of OnStart, which last until here and not just until the component
// is disabled.
void ToggleBackGroundBtnFunction::OnDestroy() {
    EventCenter::UnregisterEvent<&Panel::TurnOffUI>(EventName::StartLevel, *this);
    EventCenter::UnregisterEvent<&Panel::TurnOnUI>(EventName::ScreenShow, *this);
}

void ToggleBackGroundBtnFunction::OnUpdate() {
    // Return hands over both fields, whichever was being typed in, so entering a colour this way
    // also loads a level.
    if (!Input::Current().WasKeyPressed(Key::Return)) return;
    OnSubmit(inputField->GetText());
    ObSubmitLeve(levelInputField->GetText());
}

void ToggleBackGroundBtnFunction::ShowFields(bool isShown) {
    levelInputField->GetNode().SetActive(isShown);
    inputField->GetNode().SetActive(isShown);
}

// The panel does not touch the background itself; that is left to the listeners of
// ToggleBGClicked, such as removeBackGroundHandler.
void ToggleBackGroundBtnFunction::RaiseEventBtnClick() {
    Log::Error("TRRIGGER");
    EventCenter::TriggerEvent(EventName::ToggleBGClicked);
}

void ToggleBackGroundBtnFunction::OnSubmit(const std::string& input) {
    // Resolved on the first submission, even if the text then proves invalid, and looked up again
    // only when the reference is empty.
    if (!targetCamera) targetCamera = Camera::Main();
    const std::optional<Color> color = DevInput::ReadColor(input);
    if (!color) return;
    targetCamera->SetBackgroundColor(*color);
    Log::Info("Đổi màu thành công: RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color->r, color->g, color->b,
              color->a);
}

void ToggleBackGroundBtnFunction::ObSubmitLeve(const std::string& input) {
    UserData& user = UserData::Instance();
    if (const std::optional<int> level = DevInput::ReadLevel(input)) {
        Log::Info("Giá trị nhập vào là: {}", *level);
        // The new number must be in place before the save and the load below. Text such as "abc"
        // leaves the old number, which is then saved and loaded.
        user.level = *level;
    }
    user.SaveData();
    GameManager::Inst->CloseScreens();
    GameManager::Inst->LoadLevel();
}

}  // namespace Game
