// Reports the clicks of a button under its node's name. Bind `OnClick` before the handlers that change the
// screen.
#pragma once

#include "game/Prelude.h"

namespace Game {

class AnalyticsLogClick : public Component {
public:
    static void Describe(Schema<AnalyticsLogClick>& schema);

    void OnClick();
};

}  // namespace Game
