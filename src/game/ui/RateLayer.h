// Asks for a rating in stars. Four or more lead on to the store's review flow.
#pragma once

#include "game/ui/Layer.h"

namespace Game {

class RateLayer : public Layer {
public:
    static void Describe(Schema<RateLayer>& schema);

    void Show();
    void Hide() { GetNode().SetActive(false); }

    // The first star is 0.
    void OnClickStar(int starIdx) { SetRating(starIdx + 1); }
    void OnClickRate();

    Ref<Node> groupShow;
    Ref<Text> rateText;
    // From left to right. A star's first child is its lit image.
    std::vector<Ref<Node>> listStars;

private:
    void SetRating(int stars);
    Routine Review();

    int rateNumber = 0;
    RoutineHandle review;
};

}  // namespace Game
