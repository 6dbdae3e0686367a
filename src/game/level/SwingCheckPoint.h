// The landing point of a rope swing. It hangs its hook halfway between itself and `connectPoint`, where
// the swing sets out.
#pragma once

#include "game/level/CheckPoint.h"

namespace Game {

class HookObject;

class SwingCheckPoint : public CheckPoint {
public:
    static void Describe(Schema<SwingCheckPoint>& schema);

    std::shared_ptr<Prefab> hookObjectPrefab;
    Ref<Node> connectPoint;
    // Above `connectPoint`.
    float hookHeight = 0;
    Ref<HookObject> hookObject;

private:
    void OnCreate() override;
    std::string FindProblem() const;
};

}  // namespace Game
