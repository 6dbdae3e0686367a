// The suggested blade on the win screen, filling up from win to win.
#pragma once

#include "game/ui/Layer.h"

namespace Game {

class UnlockBladeProgress : public Component {
public:
    static void Describe(Schema<UnlockBladeProgress>& schema);

    // Shows the record's suggested blade and its percentage.
    void SetBlade();
    void SetValue(int percent);
    // Counts up by so many percent, and then offers the blade if it is full.
    void UpdateValue(int valueUpdate) { StartRoutine(CountUp(valueUpdate)); }

    Ref<Image> bladeIcon;
    // A filled image that covers the part not yet earned.
    Ref<Image> bladeMask;
    Ref<Text> percentText;
    Ref<Node> btnNext;

private:
    Routine CountUp(int steps);

    int value = 0;
};

}  // namespace Game
