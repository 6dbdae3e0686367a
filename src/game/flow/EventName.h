// The events through which the game's components hear of each other. Content may name one by its
// number, so the order is fixed.
#pragma once

namespace Game {

enum class EventName {
    LoadLevel,
    UpdateResource,
    UpdateSword,
    MainSlash,
    SlashImpact,
    MainDeath,
    MainThrowShuriken,
    EnemyDeath,
    EnemyPain,
    MainFoot,
    MainJump,
    UpdateMusic,
    MainRopeSwing,
    MainRopePull,
    StartLevel,
    WinLevel,
    LoseLevel,
    LevelUp,
    ButtonClick,
    ScreenShow,
    PopupShow,
    Landing,
    Dash,
    MetalBlock,
    MetalBreak,
    InputHandle,
    TriggerSlash,
    ActionComplete,
    HitClick,
    HandFinish,
    HandTrigger,
    HandAttack,
    HandBack,
    ShowTutorial,
    ToggleBGClicked,
};

constexpr const char* EnumNames(EventName) {
    return "LoadLevel UpdateResource UpdateSword MainSlash SlashImpact MainDeath MainThrowShuriken "
           "EnemyDeath "
           "EnemyPain MainFoot MainJump UpdateMusic MainRopeSwing MainRopePull StartLevel WinLevel LoseLevel "
           "LevelUp ButtonClick ScreenShow PopupShow Landing Dash MetalBlock MetalBreak InputHandle "
           "TriggerSlash "
           "ActionComplete HitClick HandFinish HandTrigger HandAttack HandBack ShowTutorial ToggleBGClicked";
}

}  // namespace Game
