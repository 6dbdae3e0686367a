// A review flow without a store: it shows nothing and each step completes at once.
#pragma once

#include "services/review/StoreReview.h"

namespace Services {

struct LocalReviewSettings {
    bool failRequest = false;
    bool failLaunch = false;
};

class LocalStoreReview final : public StoreReview {
public:
    explicit LocalStoreReview(const LocalReviewSettings& settings) : settings(settings) {}

    std::shared_ptr<const ReviewOperation> RequestReviewFlow() override;
    // Fails for anything but the latest ticket, which is good for one launch.
    std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewTicket& ticket) override;

private:
    const LocalReviewSettings& settings;
    int ticketsIssued = 0;
    std::string validToken;
};

}  // namespace Services
