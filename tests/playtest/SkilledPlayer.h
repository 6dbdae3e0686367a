// Plays to win: it winds up as something comes near and strokes through it, taps bombs and hooks, and
// punches when it has the hands.
#pragma once

#include "playtest/Lookout.h"
#include "playtest/PatientPlayer.h"

#include <optional>

namespace Playtest {

class SkilledPlayer : public PatientPlayer {
public:
    using PatientPlayer::PatientPlayer;

private:
    void Play() override;
    void Rest() override;

    // Each returns whether it used the finger in this frame.
    bool AnswerPrompt();
    bool Throw(const std::vector<Sighting>& sightings, const Sighting* nearest);
    bool ContinueStroke();
    void Punch(const std::vector<Sighting>& sightings);
    void Slash(const Sighting& target);
    void ChooseStroke(const Sighting& target);
    // Where the finger must be for the blade to point through this place of the aim rectangle.
    Vec2 FingerPointFor(const Vec2& aim) const;

    Lookout lookout;
    std::optional<double> promptKnownFrom;
    Ref<Collider> tapTarget;
    double nextTapAt = 0;

    Ref<Collider> strokeTarget;
    Vec2 strokeDirection{};
    // How early or late this stroke is, in seconds.
    float strokeError = 0;
    // Where the finger is going, during a stroke.
    std::optional<Vec2> strokeEnd;
    double nextStrokeAt = 0;
};

}  // namespace Playtest
