// Keeps a cut piece, or a thing left uncut in the lane, out of the player's eyes as the runner goes on past
// it: a piece that would soon fill the view is shoved aside, and one that the camera would go into shrinks
// away at once. A thing that stands where it is cannot be shoved, and shrinks away before the camera reaches
// it.
#pragma once

#include "game/Prelude.h"

#include <functional>
#include <optional>
#include <vector>

namespace Engine {
class RigidBody;
}

namespace Game {

class ClearOfCamera : public Component {
public:
    static void Describe(Schema<ClearOfCamera>& schema);

    // The share of the screen above which a piece that the camera comes nearer to is in the way.
    static constexpr float kMostOfTheView = 0.4f;
    // Above this share a piece fills the view, and shrinks away.
    static constexpr float kFillsTheView = 0.6f;
    // Scaled seconds: how far ahead the camera's way is foreseen, and how quickly a piece in it shrinks.
    static constexpr float kShrinkTime = 0.2f;

    // The share of the camera's screen that the piece's box covers; 1 when the box reaches round the camera.
    // A standing piece's triggers count too.
    float Coverage(const Camera& camera, bool standing, const Vec3& offset = Vec3(0)) const;

    // Called when the piece begins to shrink.
    std::function<void()> onShrink;

private:
    void OnLateUpdate() override;
    void ShoveAside(const Vec3& camera, const Vec3& approach);
    void Shrink(bool standing);
    std::vector<Engine::RigidBody*> Bodies() const;
    // Not yet cut, nor knocked loose.
    bool IsStanding() const;
    Vec3 PieceVelocity();
    Vec3 Centre();

    std::optional<Vec3> lastCamera;
    bool shoved = false;
};

}  // namespace Game
