// Walks the character through the route: it hands each checkpoint to the mover for its type, goes on when
// that mover is done, and wins the level after the last.
#pragma once

#include "game/Prelude.h"

namespace Game {

class CharacterDash;
class CharacterJump;
class CharacterMovement;
class CharacterSwing;
class CheckPoint;
class SplinePathMove;

class ActionController : public Component {
public:
    // Takes over the current map's route and stands the character at its start.
    void Load();
    void StartAction() { SetCheckPoint(0, true); }
    // Stops the straight movers and the spline run. A jump or a swing runs to its end.
    void StopAction();
    CheckPoint& GetNextPoint() const;

    Ref<CharacterMovement> moveBehaviour;
    Ref<SplinePathMove> splinePathMove;
    Ref<CharacterJump> jumpBehaviour;
    Ref<CharacterSwing> swingBehaviour;
    Ref<CharacterDash> dashBehavior;

    std::vector<Ref<CheckPoint>> listCheckPoint;
    int checkPointIdx = 0;
    float totalDistance = 0;
    // Arcs count as they are flown, so this can pass `totalDistance`.
    float currentDistance = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void UpdateCheckPoint();
    void SetCheckPoint(int idx, bool moveToNext);
    void TravelTo(CheckPoint& point);
    float MeasureRoute() const;

    Vec3 lastCharPos{};
};

}  // namespace Game
