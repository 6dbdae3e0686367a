// One stop of a route, and how the character travels to it.
#pragma once

#include "game/Prelude.h"

namespace Game {

enum class CheckPointType { Move, Jump, Swing, Dash, Spline };
constexpr const char* EnumNames(CheckPointType) {
    return "Move Jump Swing Dash Spline";
}

class CheckPoint : public Component {
public:
    static void Describe(Schema<CheckPoint>& schema);

    // Where the character is when it has completed this checkpoint.
    Vec3 End() const;
    // The direction in which a spline sets out; `otherwise` for the other types.
    Vec3 StartDirectionOr(const Vec3& otherwise) const;

    CheckPointType type = CheckPointType::Move;
    // The spline on the same node, if it has one.
    Ref<SplinePath> path;

private:
    void OnCreate() override;
};

}  // namespace Game
