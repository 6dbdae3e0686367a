// What the game's slashers share: which targets a stroke may strike, what a strike does, and where the
// pieces go.
#pragma once

#include "game/Prelude.h"
#include "game/blade/ActionCode.h"
#include "kerfline/utility/CutterBehaviour.h"
#include "kerfline/utility/MeshTarget.h"

namespace Kerfline {
struct MeshCreationData;
}

namespace Game {

using Kerfline::MeshTarget;

class Slasher : public Kerfline::CutterBehaviour {
public:
    // Pieces of a target cut this often are cut no further.
    static constexpr int kDeepestCutLevel = 2;

protected:
    // How a slasher looks after the pieces of its cuts once they are thrown.
    struct PieceCare {
        // Scaled seconds before a piece shrinks away.
        float lifeTime = 0;
        // Real seconds in which a fresh piece, which lies right beside the blade, cannot be cut: first its
        // target is off, then it is marked as being cut. Zero leaves it cuttable at once.
        float disabledTime = 0;
        float cuttingTime = 0;
        // Put on every piece, when there is one.
        std::shared_ptr<Prefab> smoke;
    };

    Node* PieceParent() const override;

    // Moves the pieces of a cut apart, throws each, and looks after it until it has shrunk away.
    void TreatPieces(const Kerfline::Info& info, const Kerfline::MeshCreationData& data,
                     const PieceCare& care) const;
    // The impulse for the body of a piece at this position. Applied at the world's origin, it also sets the
    // piece spinning.
    virtual Vec3 PieceImpulse(const MeshTarget& piece, const Vec3& position) const = 0;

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
    // From the player's camera towards a point.
    static Vec3 AwayFromCamera(const Vec3& point);

private:
    void Throw(const MeshTarget& piece) const;
    static void Protect(MeshTarget& piece, const PieceCare& care);
    // Once it shrinks it cannot be cut.
    static void ShrinkAway(MeshTarget& piece, float delay);
};

}  // namespace Game
