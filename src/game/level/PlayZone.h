// The node under which a level is played. It holds the character, the cameras and the cut pieces, and
// readies them whenever a level loads.
#pragma once

#include "game/Prelude.h"

namespace Game {

class CameraController;
class Character;

class PlayZone : public Component {
public:
    static void Describe(Schema<PlayZone>& schema);

    void Load();
    void StartPlay();

    static inline Ref<PlayZone> Inst;

    Ref<Character> character;
    Ref<CameraController> cameraController;
    // The parent of cut pieces and cut effects.
    Ref<Node> meshPool;

private:
    void OnCreate() override { Inst = this; }

    Routine IntroduceCamera();
    Routine GetReady();
};

// Short for `*PlayZone::Inst->character`.
Character& Player();

}  // namespace Game
