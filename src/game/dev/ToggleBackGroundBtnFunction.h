// The developer panel: jumps to a level, colours or hides the background, and goes back to the boot scene.
// It sits on the button that switches the background.
#pragma once

#include "game/Prelude.h"

namespace Engine {
class TextField;
}

namespace Zamtor::Runtime {
class UIBtn;
}

namespace Game {

class ToggleBackGroundBtnFunction : public Component {
public:
    static void Describe(Schema<ToggleBackGroundBtnFunction>& schema);

    void RaiseEventBtnClick();
    // Takes a colour.
    void OnSubmit(const std::string& input);
    // Takes a level's number. Without a valid one the present level is loaded again.
    void ObSubmitLeve(const std::string& input);

    Ref<Zamtor::Runtime::UIBtn> returnHomeBtn;
    Ref<TextField> inputField;
    Ref<TextField> levelInputField;
    // By default the main camera.
    Ref<Camera> targetCamera;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void TurnOffUI() { ShowFields(false); }
    void TurnOnUI() { ShowFields(true); }
    void ShowFields(bool isShown);
};

}  // namespace Game
