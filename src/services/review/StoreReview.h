// The store's in-app review flow: ask for a ticket, then launch the flow with it. Main thread only.
#pragma once

#include <memory>
#include <string>

namespace Services {

struct ReviewTicket {
    std::string token;
};

// One step of the flow. The caller polls it until it is done.
struct ReviewOperation {
    bool done = false;
    bool failed = false;
    ReviewTicket ticket;  // The result of a successful request.
};

class StoreReview {
public:
    virtual ~StoreReview() = default;

    virtual std::shared_ptr<const ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewTicket& ticket) = 0;
};

}  // namespace Services
