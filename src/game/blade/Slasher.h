// What the game's slashers share: which targets a stroke may strike, what a strike does, and where the
// pieces go.
#pragma once

#include "game/Prelude.h"
#include "game/blade/ActionCode.h"
#include "kerfline/utility/CutterBehaviour.h"
#include "kerfline/utility/MeshTarget.h"

namespace Game {

using Kerfline::MeshTarget;

class Slasher : public Kerfline::CutterBehaviour {
public:
    // Pieces of a target cut this often are cut no further.
    static constexpr int kDeepestCutLevel = 2;

protected:
    Node* PieceParent() const override;

    // Whether a stroke in this direction gets through. One that does opens a chest; one that does not rings
    // off.
    static bool TryStrike(const MeshTarget& target, ActionCode stroke);
    // Turns back the reversible shot that the collider belongs to, if it belongs to one.
    static bool TryReverse(const Collider& collider);
    static void RaiseImpact(const MeshTarget& target);
    // Deals a slash's damage. True when the target is dead, or has no health, and so is to be cut.
    static bool Wound(const MeshTarget& target);
    static void SlowForEnemy(const MeshTarget& target, float duration);
    // The target's own cut effect, if there is a target and it has one.
    static void PlayOwnCutFX(const MeshTarget* target, const Vec3& position);
    // Shrinks a piece to nothing after a while. Once it shrinks it cannot be cut.
    static void ShrinkAway(MeshTarget& piece, float delay);
    // From the player's camera towards a point.
    static Vec3 AwayFromCamera(const Vec3& point);
};

}  // namespace Game
