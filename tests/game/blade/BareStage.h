// The least of the game that a slasher or a drawing panel needs: a player who stands at the origin with
// a camera, a pool for pieces, and the effects. No level is loaded and nothing runs by itself.
#pragma once

#include "engine/render/Camera.h"
#include "game/Register.h"
#include "game/character/Character.h"
#include "game/effects/ObjectPool.h"
#include "game/effects/Slave.h"
#include "game/flow/GameManager.h"
#include "game/level/PlayZone.h"
#include "kerfline/Register.h"
#include "kerfline/utility/CutterBehaviour.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace Game {

class BareStage : public Testing::TestWorld {
protected:
    BareStage() {
        Kerfline::RegisterKerfline(world.GetRegistry());
        RegisterGame(world.GetRegistry());
        world.Get<Kerfline::CutterSettings>().waitForWorkers = true;

        Node& stage = Node::Create("Stage");
        stage.Add<ObjectPool>();
        Slave& slave = stage.Add<Slave>();
        slave.bloodExplosionFX = slave.deathFX = slave.chestExplosionFX = slave.targetHitFx =
            world.GetContent().Load<Prefab>("prefabs/effects/goo");

        Node& asleep = Node::Create("Asleep");
        asleep.SetActive(false);
        GameManager::Inst = &asleep.Add<GameManager>();
        GameManager::Inst->state = GameState::Playing;
        PlayZone& zone = stage.Add<PlayZone>();
        zone.meshPool = &stage.AddChild("Pool");
        zone.character = &asleep.Add<Character>();
        zone.character->camera = &stage.Add<Camera>();
    }
};

}  // namespace Game
