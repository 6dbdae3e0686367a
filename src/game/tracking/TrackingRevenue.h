// Where content can send paid-advertisement results. The game has nothing to add to what `TrackingAd` logs of
// them.
#pragma once

#include "game/Prelude.h"
#include "runtime/ad/AdResult.h"

namespace Game {

class TrackingRevenue : public Component {
public:
    static void Describe(Schema<TrackingRevenue>& schema);

    void LogAdPaid(const Zamtor::Runtime::AdResult&) {}
};

}  // namespace Game
