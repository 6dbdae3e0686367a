// The reward multiplier: a needle that sweeps over a row of segments, each worth a multiple of the level's
// coins. It stands still while the finger is on the watch button.
#pragma once

#include "game/Prelude.h"

namespace Zamtor::Runtime {
class UIBtn;
}

namespace Game::Ui {

class AdsSpinner : public Component {
public:
    static void Describe(Schema<AdsSpinner>& schema);

    int GetCoinReward() const { return GetCoinDisplayByIndex(_checkPointIndex); }
    // 0 for a segment that has no multiplier.
    static int GetCoinDisplayByIndex(int index);
    // Stops the needle for good.
    void SetDisable();

    Ref<Node> pointer;
    // The segments' borders, from left to right.
    std::vector<Ref<Node>> checkPoints;
    // The needle visits these in turn. They have the same parent as it has.
    std::vector<Ref<Node>> limitPoints;
    Ref<Text> textCoin;
    Ref<Zamtor::Runtime::UIBtn> earnRewardButton;
    // From the first limit point to the second.
    float moveTime = 5;
    bool disable = false;

private:
    void OnEnable() override { ShowReward(); }
    void OnStart() override;
    void OnUpdate() override;

    void MoveNeedle();
    void FindSegment();
    void ShowReward();
    void PulseReward();
    std::string FindProblem() const;

    int _checkPointIndex = 0;
    size_t _nextPosIndex = 0;
    float _speed = 0;
};

}  // namespace Game::Ui
