#include "game/ui/SettingLayer.h"

#include "engine/content/Schema.h"
#include "engine/scene/World.h"
#include "game/effects/Slave.h"
#include "game/flow/EventCenter.h"
#include "game/flow/GameManager.h"
#include "game/flow/UserData.h"
#include "game/ui/GameLayer.h"
#include "services/links/Links.h"

namespace Game {

void SettingLayer::Describe(Schema<SettingLayer>& schema) {
    schema.Required("showGroup", &SettingLayer::showGroup)
        .Required("btnMusic", &SettingLayer::btnMusic)
        .Required("btnSound", &SettingLayer::btnSound)
        .Required("btnVibration", &SettingLayer::btnVibration)
        .Required("privacyUrl", &SettingLayer::privacyUrl)
        .Handler("OnClickMusic", &SettingLayer::OnClickMusic)
        .Handler("OnClickSound", &SettingLayer::OnClickSound)
        .Handler("OnClickVibration", &SettingLayer::OnClickVibration)
        .Handler("OnClickPrivacy", &SettingLayer::OnClickPrivacy)
        .Handler("OnClickExit", &SettingLayer::OnClickExit);
}

void SettingLayer::Show() {
    GetNode().SetActive(true);
    Slave::ShowPopupAnim(showGroup, [this] {
        if (!GetNode().IsActive()) return;
        holdsTime = true;
        scaleBehind = Time::Scale();
    });
    UpdateUI();
    ReportShown("setting", "click_setting");
}

void SettingLayer::OnLateUpdate() {
    if (!holdsTime) return;
    // Every frame, because a slow motion that is easing in would set the game going again behind the popup.
    // What it writes is what the game goes on at when the popup closes.
    if (Time::Scale() != 0) scaleBehind = Time::Scale();
    Time::SetScale(0);
}

void SettingLayer::Hide() {
    GetNode().SetActive(false);
    // A rope catch or a slow motion that was under way goes on at its own pace.
    if (std::exchange(holdsTime, false)) Time::SetScale(scaleBehind);
}

void SettingLayer::UpdateUI() {
    const UserData& user = UserData::Instance();
    OnSetState(*btnMusic, user.musicOn);
    OnSetState(*btnSound, user.soundOn);
    OnSetState(*btnVibration, user.vibrationOn);
}

void SettingLayer::OnSetState(const Node& btn, bool isOn) {
    btn.Child(0).SetActive(!isOn);
    btn.Child(1).SetActive(isOn);
}

void SettingLayer::OnClickMusic() {
    Toggle(UserData::Instance().musicOn);
    EventCenter::TriggerEvent(EventName::UpdateMusic);
}

void SettingLayer::OnClickSound() {
    Toggle(UserData::Instance().soundOn);
}

void SettingLayer::OnClickVibration() {
    Toggle(UserData::Instance().vibrationOn);
}

void SettingLayer::Toggle(bool& setting) {
    setting = !setting;
    UserData::Instance().SaveData();
    UpdateUI();
}

void SettingLayer::OnClickPrivacy() {
    World::Current().Require<Services::Links>().Open(privacyUrl);
}

void SettingLayer::OnClickExit() {
    Hide();
    // The level may have ended while the popup came in, and its display with it.
    if (GameManager::Inst->state != GameState::Ending) GameManager::Inst->gameLayer->Show();
}

}  // namespace Game
