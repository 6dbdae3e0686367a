/*
 * Makes the empty `LogAdPaid` available to content as a handler.
 */
#include "game/tracking/TrackingRevenue.h"

#include "engine/content/Schema.h"

namespace Game {

void TrackingRevenue::Describe(Schema<TrackingRevenue>& schema) {
    schema.Handler("LogAdPaid", &TrackingRevenue::LogAdPaid);
}

}  // namespace Game
