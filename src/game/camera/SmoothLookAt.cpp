/*
 * While there is a target, OnUpdate turns the node towards it. StopLookTarget clears the target
 * and hands the rotation over to the TurnBack routine, so one of the two drives it at a time.
 */
#include "game/camera/SmoothLookAt.h"

#include "engine/content/Schema.h"

namespace Game {

void SmoothLookAt::Describe(Schema<SmoothLookAt>& schema) {
    schema.Field("rotationSpeed", &SmoothLookAt::rotationSpeed)
        .Field("target", &SmoothLookAt::target)
        .Handler("StopLookTarget", &SmoothLookAt::StopLookTarget);
}

void SmoothLookAt::OnCreate() {
    // Kept relative to the parent, so the way back follows a parent that has turned meanwhile.
    oriRotation = GetNode().LocalRotation();
}

void SmoothLookAt::LookAt(Node* newTarget, float rotateSpeed) {
    // Ends a turn back still under way, which would pull against OnUpdate.
    StopAllRoutines();
    target = newTarget;
    rotationSpeed = rotateSpeed;
}

void SmoothLookAt::StopLookTarget() {
    target = nullptr;
    StartRoutine(TurnBack());
}

void SmoothLookAt::OnUpdate() {
    if (!target) return;
    Node& node = GetNode();
    const Quat wanted = LookRotation(target->Position() - node.Position());
    node.SetRotation(RotateTowards(node.Rotation(), wanted, rotationSpeed * Time::Delta()));
}

Routine SmoothLookAt::TurnBack() {
    Node& node = GetNode();
    while (!SameRotation(node.LocalRotation(), oriRotation)) {
        node.SetLocalRotation(
            RotateTowards(node.LocalRotation(), oriRotation, rotationSpeed * Time::Delta()));
        co_await NextFrame();
    }
}

}  // namespace Game
