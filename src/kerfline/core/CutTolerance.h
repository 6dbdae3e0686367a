// How finely a cut tells points apart, and whether a model can be cut at all. Every distance by which the
// cutter judges points is a multiple of one length, the same-point distance, which follows the size of the
// model, so that a model cuts alike at any size.
#pragma once

#include "kerfline/core/VirtualMesh.h"

#include <span>
#include <string_view>

namespace Kerfline {

// The distances that the stages of a cut judge by, in same-point distances.
// A side with no vertex farther than this from the plane would be flat, and the plane only touches the mesh.
inline constexpr double kLeastPieceThickness = 1;
// Cut points closer together than this are made one.
inline constexpr double kWeldDistance = 1;
// A point this near the line of a segment lies along it, and outlines' bounds this near each other meet.
inline constexpr double kAlongLineReach = 1;
// Segments of two surfaces that lie against each other, as a piece's cap against a face in the plane of the
// cut that made it, go back along each other this near: both lie on one plane, and differ by its rounding
// alone. It is kept well below the same-point distance, so that a slab thinner than that but wider than this,
// as a plane a hair off a face leaves, keeps its two sides apart and is capped.
inline constexpr double kAgainstReach = 0.25;
// A point this near a segment of an earlier cap lies on it. Those segments come of another cut's plane, whose
// rounding adds to this one's.
inline constexpr double kOnEarlierCapReach = 4;
// An outline of three points that is thinner than this across its longest side is a sliver: rounding leaves
// one where a plane passes through a corner or along an edge, and its turn cannot be told.
inline constexpr double kSliverWidth = 2;
// A face whose corners all lie this near the plane lies in it: a float step or so of a model about a unit
// across. One merely nearer than the least thickness of a piece may be a face of an earlier cut by a plane
// that differs from this one by rounding, whose walls were split at other points than its corners.
inline constexpr double kInPlaneReach = 0.01;

class CutTolerance {
public:
    // The tolerance for cutting a model with these vertices.
    explicit CutTolerance(std::span<const Vec3> vertices);

    // Points closer than this are one point.
    float SamePoint() const { return samePoint; }
    // So many same-point distances.
    double Distance(double samePoints) const { return samePoints * samePoint; }

    // Why no cut of the model can be trusted, or nothing where it can be cut.
    std::string_view Refusal() const { return refusal; }

private:
    float samePoint = 0;
    std::string_view refusal;
};

}  // namespace Kerfline
