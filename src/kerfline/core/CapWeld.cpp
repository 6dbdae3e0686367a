#include "kerfline/core/CapWeld.h"

#include "kerfline/core/EdgeTable.h"
#include "kerfline/core/PointIndex.h"

#include <algorithm>
#include <cmath>

namespace Kerfline {
namespace {

// Cells are this many weld distances wide, so that the neighbourhood of most points lies in one cell along
// each axis and one or two cells need be looked in.
constexpr double kCellWidth = 8;
// The neighbourhood looked in is a little more than the weld distance, as a share of it, so that rounding in
// the distance itself misses no neighbour.
constexpr double kCellReachShare = 1.01;

// Cells are numbered from the origin up to this many each way; those beyond are taken to the last, so that a
// cell's number never overflows, however far a point lies, and the cells round a point are always few.
constexpr double kLastCell = 0x1p52;

uint64_t CellKey(int64_t x, int64_t y, int64_t z) {
    // Short of the top bit, which would let a key read as a free slot.
    return ((static_cast<uint64_t>(x) * 73856093) ^ (static_cast<uint64_t>(y) * 19349663) ^
            (static_cast<uint64_t>(z) * 83492791)) >>
           1;
}

// The points kept so far, filed by the cell they lie in.
class KeptPoints {
public:
    KeptPoints(size_t capacity, double weldDistance)
        : weldDistance(static_cast<float>(weldDistance)),
          perCell(1 / (kCellWidth * weldDistance)),
          cellReach(kCellReachShare * weldDistance),
          latestInCell(capacity) {}

    // A kept point within the weld distance of `position`, or nothing.
    const Vec3* Near(const Vec3& position) const {
        const glm::dvec3 at = position;
        const glm::i64vec3 low{CellOf(at.x - cellReach), CellOf(at.y - cellReach), CellOf(at.z - cellReach)};
        const glm::i64vec3 high{CellOf(at.x + cellReach), CellOf(at.y + cellReach), CellOf(at.z + cellReach)};
        for (int64_t x = low.x; x <= high.x; ++x) {
            for (int64_t y = low.y; y <= high.y; ++y) {
                for (int64_t z = low.z; z <= high.z; ++z) {
                    if (const Vec3* near = NearInCell(CellKey(x, y, z), position)) return near;
                }
            }
        }
        return nullptr;
    }

    void Keep(const Vec3& position) {
        const glm::dvec3 at = position;
        int& latest = latestInCell[CellKey(CellOf(at.x), CellOf(at.y), CellOf(at.z))];
        nextInCell.push_back(static_cast<uint32_t>(latest) - 1);
        kept.push_back(position);
        latest = static_cast<int>(kept.size());
    }

private:
    static constexpr uint32_t kNone = UINT32_MAX;

    int64_t CellOf(double coordinate) const {
        return static_cast<int64_t>(std::clamp(std::floor(coordinate * perCell), -kLastCell, kLastCell));
    }

    const Vec3* NearInCell(uint64_t cell, const Vec3& position) const {
        // The table holds each cell's latest point plus one, so that nothing there reads as 0.
        for (uint32_t other = static_cast<uint32_t>(latestInCell.Get(cell)) - 1; other != kNone;
             other = nextInCell[other]) {
            if (glm::distance(kept[other], position) <= weldDistance) return &kept[other];
        }
        return nullptr;
    }

    float weldDistance;
    double perCell;  // cells per unit of length
    double cellReach;
    // Each cell's latest point first, then the others through `nextInCell`.
    EdgeTable latestInCell;
    std::vector<Vec3> kept;
    std::vector<uint32_t> nextInCell;
};

}  // namespace

void WeldCutPoints(InternalData& data) {
    PointIndex seen(data.AddedVertices.size());
    std::vector<Vec3> weldedTo;  // by the number of a distinct position seen
    weldedTo.reserve(data.AddedVertices.size());
    // Room for every point it may keep: the cut points, and the corners of faces in the plane, which a finely
    // divided face has more of than the cut has cut points.
    KeptPoints kept(data.AddedVertices.size() + 3 * data.facesInPlane.size(),
                    data.tolerance.Distance(kWeldDistance));
    // The corners of faces in the plane whose edges join the segments are kept first, as they are, so that
    // the cut points beside them, which rounding leaves a little off, are moved onto them.
    for (const InternalData::FaceInPlane& face : data.facesInPlane) {
        const Indices& indices = data.Sides[face.side].SubIndices[face.subMesh];
        for (uint32_t corner = 0; corner < 3; ++corner)
            kept.Keep(data.pool.Position(indices[face.offset + corner]));
    }
    for (const uint32_t cutPoint : data.AddedVertices) {
        Vec3& position = data.pool.Added(cutPoint).position;
        const uint32_t point = seen.Identify(position);
        if (point < weldedTo.size()) {
            position = weldedTo[point];
            continue;
        }
        if (const Vec3* near = kept.Near(position)) {
            position = *near;
        } else {
            kept.Keep(position);
        }
        weldedTo.push_back(position);
    }
}

}  // namespace Kerfline
