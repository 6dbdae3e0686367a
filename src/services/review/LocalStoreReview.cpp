/*
 * Issues numbered tokens and accepts only the newest one back, returning operations that are
 * already done.
 */
#include "services/review/LocalStoreReview.h"

#include <utility>

namespace Services {
namespace {

std::shared_ptr<const ReviewOperation> Finished(bool failed, ReviewTicket ticket = {}) {
    return std::make_shared<ReviewOperation>(ReviewOperation{true, failed, std::move(ticket)});
}

}  // namespace

std::shared_ptr<const ReviewOperation> LocalStoreReview::RequestReviewFlow() {
    // A failed request leaves an earlier ticket valid.
    if (settings.failRequest) return Finished(/*failed=*/true);
    validToken = "review-" + std::to_string(++ticketsIssued);
    return Finished(/*failed=*/false, {validToken});
}

std::shared_ptr<const ReviewOperation> LocalStoreReview::LaunchReviewFlow(const ReviewTicket& ticket) {
    // The exchange spends the token even when another one is presented or failLaunch is set. An
    // empty ticket stops before it and spends nothing.
    const bool valid = !ticket.token.empty() && ticket.token == std::exchange(validToken, {});
    return Finished(settings.failLaunch || !valid);
}

}  // namespace Services
