/*
 * Moves a needle between limit points and turns its place among the checkpoints into a coin
 * reward. Each frame first moves the needle and then looks up its segment, and the label changes
 * only when the segment does. The segment index is the one state that the label and the paid
 * reward share, so both show the same amount. Holding the button or disabling the spinner freezes
 * that index.
 */
#include "game/ui/AdsSpinner.h"

#include "engine/content/Schema.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/flow/UserData.h"
#include "runtime/ui/UIBtn.h"

namespace Game::Ui {

namespace {

constexpr std::array kMultipliers{2, 3, 4, 5, 4, 3, 2};
constexpr float kPulseScale = 1.25f;
constexpr float kSwellTime = 0.05f;
constexpr float kSettleTime = 0.1f;

}  // namespace

void AdsSpinner::Describe(Schema<AdsSpinner>& schema) {
    schema.Required("pointer", &AdsSpinner::pointer)
        .Required("checkPoints", &AdsSpinner::checkPoints)
        .Required("limitPoints", &AdsSpinner::limitPoints)
        .Required("textCoin", &AdsSpinner::textCoin)
        .Required("earnRewardButton", &AdsSpinner::earnRewardButton)
        .Field("moveTime", &AdsSpinner::moveTime)
        .Field("disable", &AdsSpinner::disable)
        .Handler("SetDisable", &AdsSpinner::SetDisable)
        .Check(&AdsSpinner::FindProblem);
}

std::string AdsSpinner::FindProblem() const {
    return limitPoints.size() < 2 || moveTime <= 0
               ? "expected two limit points or more, and a moveTime above 0"
               : "";
}

// The index picks the multiplier: with 20 coins collected, segment 3 gives 20 * 5 = 100.
int AdsSpinner::GetCoinDisplayByIndex(int index) {
    return index >= 0 && index < std::ssize(kMultipliers)
               ? UserData::Instance().coinCollect * kMultipliers[index]
               : 0;
}

void AdsSpinner::SetDisable() {
    disable = true;
    // A pulse may be under way, and stopping it halfway would leave the label swollen, so its
    // scale is put back.
    Tweens::Kill(textCoin->GetNode());
    textCoin->GetNode().SetLocalScale(Vec3(1));
}

void AdsSpinner::OnStart() {
    // Only the first two limit points set the speed: 500 units apart with a `moveTime` of 5 gives
    // 100 units a second, on every later leg too.
    _speed = glm::distance(limitPoints[1]->LocalPosition(), limitPoints[0]->LocalPosition()) / moveTime;
    disable = false;
    earnRewardButton->SetInteractable(true);
}

void AdsSpinner::OnUpdate() {
    // Under the finger the reward holds still, so that the click pays what the press was made on.
    if (disable || earnRewardButton->IsHeld()) return;
    MoveNeedle();
    FindSegment();
}

void AdsSpinner::MoveNeedle() {
    const Vec3 position = pointer->LocalPosition();
    const Vec3 next = limitPoints[_nextPosIndex]->LocalPosition();
    if (SamePoint(position, next)) {
        // Arriving takes up this frame, and the needle sets off again on the next. The remainder
        // leads from the last point back to the first.
        _nextPosIndex = (_nextPosIndex + 1) % limitPoints.size();
    } else {
        pointer->SetLocalPosition(MoveTowards(position, next, _speed * Time::Delta()));
    }
}

void AdsSpinner::FindSegment() {
    const float x = pointer->Position().x;
    // From the right, so that on a border the later segment wins.
    for (int i = static_cast<int>(checkPoints.size()) - 2; i >= 0; --i) {
        if (x < checkPoints[i]->Position().x || x > checkPoints[i + 1]->Position().x) continue;
        if (std::exchange(_checkPointIndex, i) != i) {
            ShowReward();
            PulseReward();
        }
        return;
    }
}

void AdsSpinner::ShowReward() {
    textCoin->SetText(std::to_string(GetCoinReward()));
}

void AdsSpinner::PulseReward() {
    Node& label = textCoin->GetNode();
    // The old pulse goes first, as two of them would pull at the same scale when segments change
    // quickly.
    Tweens::Kill(label);
    label.SetLocalScale(Vec3(1));
    Tweens::Scale(label, Vec3(kPulseScale), kSwellTime).OnComplete([&label] {
        Tweens::Scale(label, Vec3(1), kSettleTime);
    });
}

}  // namespace Game::Ui
