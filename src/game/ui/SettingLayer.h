// The settings popup. The game stands still while it is open.
#pragma once

#include "game/ui/Layer.h"

namespace Game {

class SettingLayer : public Layer {
public:
    static void Describe(Schema<SettingLayer>& schema);

    void Show();
    void Hide();
    void UpdateUI();
    static void OnSetState(const Node& btn, bool isOn);

    void OnClickMusic();
    void OnClickSound();
    void OnClickVibration();
    void OnClickPrivacy();
    void OnClickExit();

    Ref<Node> showGroup;
    // A toggle's first child is its picture when off, the second when on.
    Ref<Node> btnMusic;
    Ref<Node> btnSound;
    Ref<Node> btnVibration;
    std::string privacyUrl;

private:
    void OnLateUpdate() override;

    void Toggle(bool& setting);

    bool holdsTime = false;
    // The time scale that the popup holds at 0.
    float scaleBehind = 1;
};

}  // namespace Game
