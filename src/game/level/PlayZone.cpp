/*
 * Readies a level in `Load`: the character, then its route, then the cameras, and after
 * `kReadyDelay` the word to the game layer. `StartPlay` sets the character running and needs a
 * `Load` before it, which fills the route.
 */
#include "game/level/PlayZone.h"

#include "engine/content/Schema.h"
#include "game/camera/CameraController.h"
#include "game/character/Character.h"
#include "game/effects/Slave.h"
#include "game/flow/GameManager.h"
#include "game/level/ActionController.h"
#include "game/ui/GameLayer.h"

namespace Game {

namespace {

// Long enough for the camera to arrive in first person.
constexpr float kReadyDelay = 2;

}  // namespace

void PlayZone::Describe(Schema<PlayZone>& schema) {
    schema.Required("character", &PlayZone::character)
        .Required("cameraController", &PlayZone::cameraController)
        .Required("meshPool", &PlayZone::meshPool);
}

void PlayZone::Load() {
    character->Load();
    character->actionController->Load();
    // The routine waits for the end of the frame, so the switch to third person below still comes
    // first and the camera goes to first person from there.
    StartRoutine(IntroduceCamera());
    cameraController->SwitchtoTPS();
    StartRoutine(GetReady());
    Slave::DestroyAllChild(*meshPool);
}

void PlayZone::StartPlay() {
    character->actionController->StartAction();
}

Routine PlayZone::IntroduceCamera() {
    co_await EndOfFrame();
    cameraController->SwitchtoFPS();
}

Routine PlayZone::GetReady() {
    co_await Seconds(kReadyDelay);
    GameManager::Inst->gameLayer->ReadyToPlay();
}

Character& Player() {
    return *PlayZone::Inst->character;
}

}  // namespace Game
