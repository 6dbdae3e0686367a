// A slider with its value beside it as a percentage.
#pragma once

#include "game/Prelude.h"

namespace Game {

class ProgressBar : public Component {
public:
    static void Describe(Schema<ProgressBar>& schema);

    void SetValue(float value);

    Ref<Text> percentText;
};

}  // namespace Game
