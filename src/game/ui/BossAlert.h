// The boss's health bar, shown from the start of play until the boss falls. Its node must be active when
// the scene starts, so that it hears the first level load.
#pragma once

#include "game/Prelude.h"

namespace Game {

class Health;

class BossAlert : public Component {
public:
    static void Describe(Schema<BossAlert>& schema);

    // Its children are the segments, a hundred hit points each. A segment's second child is its filling.
    Ref<Node> healthBar;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnLoadLevel() { GetNode().SetActive(false); }
    void OnStartLevel();
    void Fill(float hitPoints);

    Ref<Health> bossHealth;
};

}  // namespace Game
