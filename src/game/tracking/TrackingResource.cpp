/*
 * Logs each resource change as a gain or a loss, by the sign of its amount.
 */
#include "game/tracking/TrackingResource.h"

#include "game/flow/Constant.h"

namespace Game {

void TrackingResource::OnCreate() {
    EventCenter::RegisterEvent<&TrackingResource::LogCurrency>(EventName::UpdateResource, *this);
}

void TrackingResource::LogCurrency(EventName, const Payload& data) {
    const auto& change = data.At<CurrencyParams>(Constant::AnalyticsParam);
    // The sign goes into the event name and the size into `amount`: -50 becomes `currency_lose`
    // with 50. A change of 0 counts as a loss.
    LogEvent(
        change.amount > 0 ? "currency_gain" : "currency_lose",
        {{"amount", std::abs(int64_t{change.amount})}, {"name", change.name}, {"reason", change.reason}});
}

}  // namespace Game
