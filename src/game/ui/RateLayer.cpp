/*
 * Lights the stars up to the one pressed and keeps their count, which decides what the button
 * does. Below four it closes the popup. From four on it starts a routine that requests a review,
 * launches it with the ticket received and waits frame by frame for each step.
 */
#include "game/ui/RateLayer.h"

#include "engine/content/Schema.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/effects/Slave.h"
#include "game/flow/Ads.h"
#include "game/flow/UserData.h"
#include "services/review/StoreReview.h"

namespace Game {

namespace {

constexpr int kStarsForReview = 4;

}  // namespace

void RateLayer::Describe(Schema<RateLayer>& schema) {
    schema.Required("groupShow", &RateLayer::groupShow)
        .Required("rateText", &RateLayer::rateText)
        .Required("listStars", &RateLayer::listStars)
        .Handler("OnClickStar", &RateLayer::OnClickStar)
        .Handler("OnClickRate", &RateLayer::OnClickRate);
}

void RateLayer::Show() {
    GetNode().SetActive(true);
    Slave::ShowPopupAnim(groupShow);
    // Clears the stars left from an earlier showing.
    SetRating(0);
}

void RateLayer::SetRating(int stars) {
    rateNumber = stars;
    for (int i = 0; i < std::ssize(listStars); ++i) listStars[i]->Child(0).SetActive(i < stars);
    rateText->SetText(stars > 0 ? "SUBMIT" : "LATER");
}

void RateLayer::OnClickRate() {
    if (rateNumber < kStarsForReview) {
        Hide();
    } else if (!review.IsRunning()) {
        // The handle keeps a second press from starting another review while one is under way.
        review = StartRoutine(Review());
    }
}

Routine RateLayer::Review() {
    Ads::BlockAppOpen();
    Services::StoreReview& reviewManager = World::Current().Require<Services::StoreReview>();

    const auto request = reviewManager.RequestReviewFlow();
    while (!request->done) co_await NextFrame();
    // The popup stays open here, and as the routine has ended, another press asks again.
    if (request->failed) co_return;

    const auto launch = reviewManager.LaunchReviewFlow(request->ticket);
    while (!launch->done) co_await NextFrame();
    if (!launch->failed) {
        UserData::Instance().rated = true;
        UserData::Instance().SaveData();
    }
    // A failed launch closes the popup too, but without marking the player as having rated.
    Hide();
}

}  // namespace Game
