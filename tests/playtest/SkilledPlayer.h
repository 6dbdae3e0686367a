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

    // From the start of a stroke until the blade is on its target, and how far from the grip the target
    // then is.
    static constexpr float kStrokeLead = 0.15f;
    static constexpr float kStrikeGap = 1.45f;

protected:
    // Goes for one thing in the way, with the finger down or up; a stroke, once begun, is left to
    // `ContinueStroke`.
    virtual void Slash(const Sighting& target);
    // Called as the finger reaches the end of a stroke.
    virtual void EndStroke() {}
    // The timing error of the next stroke.
    void ChooseTiming() { strokeError = random.Range(-kStrokeTimingError, kStrokeTimingError); }
    bool IsDue(const Sighting& target) const {
        return target.GapAfter(kStrokeLead + strokeError) <= kStrikeGap;
    }

    Ref<Collider> strokeTarget;
    Vec2 strokeDirection{};
    // Where the finger is going, during a stroke, and how fast.
    std::optional<Vec2> strokeEnd;
    float strokeInchesPerSecond = 12;

private:
    static constexpr float kStrokeTimingError = 0.04f;

    void Play() override;
    void Rest() override;

    // Each returns whether it used the finger in this frame.
    bool AnswerPrompt();
    bool Throw(const std::vector<Sighting>& sightings, const Sighting* nearest);
    bool ContinueStroke();
    void Punch(const std::vector<Sighting>& sightings);
    void ChooseStroke(const Sighting& target);
    // Where the finger must be for the blade to point through this place of the aim rectangle.
    Vec2 FingerPointFor(const Vec2& aim) const;

    Lookout lookout;
    std::optional<double> promptKnownFrom;
    Ref<Collider> tapTarget;
    double nextTapAt = 0;

    // How early or late this stroke is, in seconds.
    float strokeError = 0;
    double nextStrokeAt = 0;
};

}  // namespace Playtest
