#include "kerfline/core/CapCrossings.h"

#include "kerfline/core/CapEars.h"
#include "kerfline/core/FlatGeometry.h"
#include "kerfline/core/SegmentPairs.h"

#include <algorithm>
#include <climits>
#include <numeric>

namespace Kerfline {
namespace {

constexpr uint32_t kNone = UINT32_MAX;
constexpr int kUnknownWinding = INT_MIN;

// Where two edges of the outlines cross. An edge is named by the node that it leaves.
struct Crossing {
    uint32_t edge;
    uint32_t other;
    double along;           // how far along `edge`, from 0 at its start to 1 at its end
    double alongOther;      // and along `other`
    bool otherGoesLeft;     // whether `other` crosses `edge` from its right to its left
    uint32_t placeOnEdge;   // its place among the crossings along `edge`, in order
    uint32_t placeOnOther;  // and along `other`
    Point2 at;              // where on the plane
};

struct OnEdge {
    double along;
    uint32_t crossing;
};

// Most of what one covering works on, kept from cut to cut so that it allocates little once warm.
//
// The crossings split each edge into parts, and each part has two halves: 2p goes along the outline and
// 2p + 1 back. A half has the face on its left; the outline goes round the face on the left of its own way
// once more than the one on its right. A vertex is a node, or, numbered after them, a crossing.
struct Work {
    // The nodes: the corners of the chosen outlines, one after another.
    std::vector<Point2> at;
    std::vector<uint32_t> point;      // the given point at each node
    std::vector<uint32_t> following;  // the node after it round its outline, where its edge ends
    std::vector<uint32_t> preceding;
    std::vector<uint32_t> outlineOf;     // the outline's place among the chosen
    std::vector<uint32_t> outlineFirst;  // by outline, its first node; one more at the end
    std::vector<Point2> outlineLow;      // the bounds of each outline
    std::vector<Point2> outlineHigh;
    std::vector<uint8_t> pointUsed;  // by given point
    std::vector<Point2> ends;        // edge k runs from ends[2k] to ends[2k + 1]

    std::vector<Crossing> crossings;
    // The crossings along each edge in order, edge after edge, and by edge where its crossings begin there,
    // with one more at the end.
    std::vector<OnEdge> onEdges;
    std::vector<uint32_t> firstOnEdge;

    std::vector<uint32_t> origin;      // by half, the vertex it leaves
    std::vector<uint32_t> next;        // by half, the half that follows it round its face
    std::vector<uint32_t> faceOf;      // by half
    std::vector<uint32_t> faceHalves;  // the halves of each face in turn, face after face
    std::vector<uint32_t> faceFirst;   // by face, where its halves begin; one more at the end
    std::vector<double> faceArea;      // twice the signed area
    std::vector<Point2> faceLow;       // the bounds of each face
    std::vector<Point2> faceHigh;
    std::vector<int> winding;  // by face, how often the outlines go round it
    std::vector<uint32_t> facesToVisit;
    std::vector<uint32_t> groupOf;  // by outline, one outline that stands for those it crosses

    // One face as a ring of corners while its ears are cut.
    std::vector<uint32_t> ringVertex;
    std::vector<Point2> ringAt;
    std::vector<uint32_t> ringPrevious;
    std::vector<uint32_t> ringNext;
    std::vector<uint8_t> ringConcave;
    std::vector<uint32_t> concaveCorners;
    std::vector<uint32_t> seenInFace;  // by vertex, the last face that passed it
    std::vector<uint32_t> outsideOf;   // by set of crossing outlines, the face outside it
    // Faces that hold a set of crossing outlines apart inside them, with the face outside that set, which
    // is a hole in them. By the face that holds it.
    std::vector<std::pair<uint32_t, uint32_t>> holes;
    std::vector<uint32_t> nodeOfPoint;  // by given point

    Indices triangles;  // by vertex

    size_t NodeCount() const { return at.size(); }
    uint32_t FirstPart(uint32_t edge) const { return firstOnEdge[edge] + edge; }
    uint32_t LastPart(uint32_t edge) const { return firstOnEdge[edge + 1] + edge; }
    // The set of crossing outlines that the vertex lies on.
    uint32_t SetOf(uint32_t vertex) const {
        return groupOf[outlineOf[vertex < NodeCount() ? vertex : crossings[vertex - NodeCount()].edge]];
    }
    const Point2& VertexAt(uint32_t vertex) const {
        return vertex < NodeCount() ? at[vertex] : crossings[vertex - NodeCount()].at;
    }
};

// Reads the chosen outlines into nodes on the plane. Returns false where outlines share a point.
bool ReadNodes(std::span<const Vec3> points, std::span<const Indices> outlines,
               std::span<const uint32_t> chosen, const Vec3& normal, Work& work) {
    const glm::dvec3 n = glm::normalize(glm::dvec3(normal));
    const auto [u, v] = PlaneAxes(n);
    const glm::dvec3 origin = points[outlines[chosen[0]][0]];
    work.pointUsed.assign(points.size(), 0);
    for (uint32_t place = 0; place < chosen.size(); ++place) {
        const Indices& outline = outlines[chosen[place]];
        const auto first = static_cast<uint32_t>(work.at.size());
        const auto count = static_cast<uint32_t>(outline.size());
        Point2 low{INFINITY};
        Point2 high{-INFINITY};
        for (uint32_t i = 0; i < count; ++i) {
            const uint32_t given = outline[i];
            if (work.pointUsed[given]) return false;
            work.pointUsed[given] = 1;
            const Point2 p = Project(points[given], origin, u, v);
            low = glm::min(low, p);
            high = glm::max(high, p);
            work.at.push_back(p);
            work.point.push_back(given);
            work.following.push_back(i + 1 == count ? first : first + i + 1);
            work.preceding.push_back(i == 0 ? first + count - 1 : first + i - 1);
            work.outlineOf.push_back(place);
        }
        work.outlineFirst.push_back(first);
        work.outlineLow.push_back(low);
        work.outlineHigh.push_back(high);
    }
    work.outlineFirst.push_back(static_cast<uint32_t>(work.at.size()));
    return true;
}

// Whether edges that follow each other fold back along each other, too nearly to tell the turn.
bool Folds(const Work& work, uint32_t edge, uint32_t after) {
    const Point2& from = work.at[edge];
    const Point2& corner = work.at[after];
    const Point2& to = work.at[work.following[after]];
    const double dot = glm::dot(from - corner, to - corner);
    return dot > 0 && Doubtful(Orient(corner, from, to), corner, from, to);
}

enum class Meeting { kApart, kNear, kCrossing, kDoubt };

// Whether p lies nearer the segment from a to b than `clearance`.
bool Near(const Point2& p, const Point2& a, const Point2& b, double clearance) {
    const Point2 span = b - a;
    const double t = std::clamp(glm::dot(p - a, span) / glm::dot(span, span), 0.0, 1.0);
    return SquaredDistance(p, a + span * t) <= clearance * clearance;
}

// How the edges from a to b and from c to d meet: apart, nearer each other than `clearance` without crossing,
// crossing, or in doubt, where they cross nearer a corner than that or may touch.
Meeting HowEdgesMeet(const Point2& a, const Point2& b, const Point2& c, const Point2& d, double clearance,
                     double& along, double& alongOther, bool& otherGoesLeft) {
    const double cSide = Orient(a, b, c);
    const double dSide = Orient(a, b, d);
    const double aSide = Orient(c, d, a);
    const double bSide = Orient(c, d, b);
    const double ab = SquaredDistance(a, b);
    const double cd = SquaredDistance(c, d);
    // Squared, a corner's distance from the other's line times that edge's length.
    const double abReach = clearance * clearance * ab;
    const double cdReach = clearance * clearance * cd;
    const bool apart =
        ((cSide > 0) == (dSide > 0) && !Doubtful(cSide, a, b, c) && !Doubtful(dSide, a, b, d)) ||
        ((aSide > 0) == (bSide > 0) && !Doubtful(aSide, c, d, a) && !Doubtful(bSide, c, d, b));
    if (apart) {
        // A corner lies near the other edge only where it lies near its line.
        const bool nearALine = cSide * cSide <= abReach || dSide * dSide <= abReach ||
                               aSide * aSide <= cdReach || bSide * bSide <= cdReach;
        const bool near = nearALine && (Near(c, a, b, clearance) || Near(d, a, b, clearance) ||
                                        Near(a, c, d, clearance) || Near(b, c, d, clearance));
        return near ? Meeting::kNear : Meeting::kApart;
    }
    // Each corner clearly on its side of the other's line, and farther from it than the clearance.
    const bool clear = (cSide > 0) != (dSide > 0) && (aSide > 0) != (bSide > 0) && cSide * cSide > abReach &&
                       dSide * dSide > abReach && aSide * aSide > cdReach && bSide * bSide > cdReach &&
                       !Doubtful(cSide, a, b, c) && !Doubtful(dSide, a, b, d) && !Doubtful(aSide, c, d, a) &&
                       !Doubtful(bSide, c, d, b);
    if (!clear) return Meeting::kDoubt;
    along = aSide / (aSide - bSide);
    alongOther = cSide / (cSide - dSide);
    otherGoesLeft = dSide > 0;
    return Meeting::kCrossing;
}

// Finds where the edges cross. Returns false where edges fold or come near each other otherwise.
bool FindCrossings(Work& work, double clearance) {
    const size_t nodes = work.NodeCount();
    work.ends.resize(2 * nodes);
    for (uint32_t edge = 0; edge < nodes; ++edge) {
        work.ends[2 * edge] = work.at[edge];
        work.ends[2 * edge + 1] = work.at[work.following[edge]];
    }
    bool doubt = false;
    ForEachPairOfMeetingBounds(work.ends, clearance, [&](uint32_t edge, uint32_t other) {
        if (doubt) return;
        if (work.following[edge] == other || work.following[other] == edge) {
            doubt = work.following[edge] == other ? Folds(work, edge, other) : Folds(work, other, edge);
            return;
        }
        // Edges on either side of a short one come near each other at its ends. Elsewhere, the tessellator
        // joins points that come so near.
        const auto shortBetween = [&](uint32_t first, uint32_t second) {
            const uint32_t between = work.following[first];
            return work.following[between] == second &&
                   SquaredDistance(work.at[between], work.at[second]) <= 4 * clearance * clearance;
        };
        const bool besideOne = shortBetween(edge, other) || shortBetween(other, edge);
        Crossing crossing{.edge = edge, .other = other};
        const Meeting meeting = HowEdgesMeet(work.ends[2 * edge], work.ends[2 * edge + 1],
                                             work.ends[2 * other], work.ends[2 * other + 1], clearance,
                                             crossing.along, crossing.alongOther, crossing.otherGoesLeft);
        if (meeting == Meeting::kDoubt || (meeting == Meeting::kNear && !besideOne)) doubt = true;
        if (meeting != Meeting::kCrossing) return;
        const Point2& a = work.ends[2 * edge];
        crossing.at = a + (work.ends[2 * edge + 1] - a) * crossing.along;
        work.crossings.push_back(crossing);
    });
    return !doubt;
}

// Puts the crossings along each edge in order. Returns false where two along one edge lie nearer each other
// than `clearance`, which leaves their order in doubt.
bool OrderAlongEdges(Work& work, double clearance) {
    const size_t nodes = work.NodeCount();
    work.firstOnEdge.assign(nodes + 1, 0);
    for (const Crossing& crossing : work.crossings) {
        ++work.firstOnEdge[crossing.edge + 1];
        ++work.firstOnEdge[crossing.other + 1];
    }
    for (size_t edge = 0; edge < nodes; ++edge) work.firstOnEdge[edge + 1] += work.firstOnEdge[edge];
    work.onEdges.resize(work.firstOnEdge.back());
    std::vector<uint32_t>& filled = work.faceFirst;  // borrowed until the faces are traced
    filled.assign(work.firstOnEdge.begin(), work.firstOnEdge.end() - 1);
    for (uint32_t k = 0; k < work.crossings.size(); ++k) {
        const Crossing& crossing = work.crossings[k];
        work.onEdges[filled[crossing.edge]++] = {crossing.along, k};
        work.onEdges[filled[crossing.other]++] = {crossing.alongOther, k};
    }
    for (uint32_t edge = 0; edge < nodes; ++edge) {
        const auto first = work.onEdges.begin() + work.firstOnEdge[edge];
        const auto last = work.onEdges.begin() + work.firstOnEdge[edge + 1];
        if (last - first > 1)
            std::sort(first, last, [](const OnEdge& x, const OnEdge& y) { return x.along < y.along; });
        const double length = std::sqrt(SquaredDistance(work.ends[2 * edge], work.ends[2 * edge + 1]));
        for (auto on = first; on != last; ++on) {
            if (on != first && (on->along - (on - 1)->along) * length <= clearance) return false;
            Crossing& crossing = work.crossings[on->crossing];
            const auto place = static_cast<uint32_t>(on - first);
            (crossing.edge == edge ? crossing.placeOnEdge : crossing.placeOnOther) = place;
        }
    }
    return true;
}

// Links the halves of the parts round the faces they bound.
void LinkHalves(Work& work) {
    const auto nodes = static_cast<uint32_t>(work.NodeCount());
    const size_t halves = 2 * (nodes + work.onEdges.size());
    work.origin.resize(halves);
    work.next.assign(halves, kNone);
    for (uint32_t edge = 0; edge < nodes; ++edge) {
        uint32_t from = edge;
        for (uint32_t part = work.FirstPart(edge); part <= work.LastPart(edge); ++part) {
            const uint32_t place = part - work.FirstPart(edge);
            const uint32_t onEdge = work.firstOnEdge[edge] + place;
            const uint32_t to =
                part == work.LastPart(edge) ? work.following[edge] : nodes + work.onEdges[onEdge].crossing;
            work.origin[2 * part] = from;
            work.origin[2 * part + 1] = to;
            from = to;
        }
    }
    // At a node, its outline goes on, either way.
    for (uint32_t node = 0; node < nodes; ++node) {
        const uint32_t arriving = work.LastPart(work.preceding[node]);
        const uint32_t leaving = work.FirstPart(node);
        work.next[2 * arriving] = 2 * leaving;
        work.next[2 * leaving + 1] = 2 * arriving + 1;
    }
    // At a crossing, a face on the left of the half that arrives goes on along the half that leaves next
    // clockwise from the way back.
    for (const Crossing& crossing : work.crossings) {
        const uint32_t edgeIn = work.FirstPart(crossing.edge) + crossing.placeOnEdge;
        const uint32_t otherIn = work.FirstPart(crossing.other) + crossing.placeOnOther;
        // The halves that leave, counter-clockwise from the one along `edge`.
        const std::array<uint32_t, 4> leaving =
            crossing.otherGoesLeft
                ? std::array{2 * (edgeIn + 1), 2 * (otherIn + 1), 2 * edgeIn + 1, 2 * otherIn + 1}
                : std::array{2 * (edgeIn + 1), 2 * otherIn + 1, 2 * edgeIn + 1, 2 * (otherIn + 1)};
        for (int k = 0; k < 4; ++k) {
            // The half that arrives along the one that leaves, going the other way.
            const uint32_t arriving = leaving[k] ^ 1;
            work.next[arriving] = leaving[(k + 3) % 4];
        }
    }
}

// Goes round every face. Returns false where a walk does not come back, which rounding alone would cause.
bool TraceFaces(Work& work) {
    const size_t halves = work.next.size();
    work.faceOf.assign(halves, kNone);
    work.faceHalves.clear();
    work.faceFirst.clear();
    work.faceArea.clear();
    work.faceLow.clear();
    work.faceHigh.clear();
    for (uint32_t start = 0; start < halves; ++start) {
        if (work.faceOf[start] != kNone) continue;
        const auto face = static_cast<uint32_t>(work.faceArea.size());
        work.faceFirst.push_back(static_cast<uint32_t>(work.faceHalves.size()));
        double area = 0;
        Point2 low{INFINITY};
        Point2 high{-INFINITY};
        uint32_t half = start;
        do {
            if (half == kNone || work.faceOf[half] != kNone || work.faceHalves.size() >= halves) return false;
            work.faceOf[half] = face;
            work.faceHalves.push_back(half);
            const Point2& from = work.VertexAt(work.origin[half]);
            const Point2& to = work.VertexAt(work.origin[half ^ 1]);
            area += from.x * to.y - from.y * to.x;
            low = glm::min(low, from);
            high = glm::max(high, from);
            half = work.next[half];
        } while (half != start);
        work.faceArea.push_back(area);
        work.faceLow.push_back(low);
        work.faceHigh.push_back(high);
    }
    work.faceFirst.push_back(static_cast<uint32_t>(work.faceHalves.size()));
    return true;
}

// How often the chosen outlines other than those of `group` go round the point.
int WindingOfOthers(const Work& work, const Point2& p, uint32_t group) {
    int winding = 0;
    for (uint32_t outline = 0; outline + 1 < work.outlineFirst.size(); ++outline) {
        const Point2& low = work.outlineLow[outline];
        const Point2& high = work.outlineHigh[outline];
        if (work.groupOf[outline] == group || p.x < low.x || p.x > high.x || p.y < low.y || p.y > high.y)
            continue;
        for (uint32_t node = work.outlineFirst[outline]; node < work.outlineFirst[outline + 1]; ++node) {
            const Point2& a = work.at[node];
            const Point2& b = work.at[work.following[node]];
            if (a.y <= p.y && b.y > p.y && Orient(a, b, p) > 0) ++winding;
            if (a.y > p.y && b.y <= p.y && Orient(a, b, p) < 0) --winding;
        }
    }
    return winding;
}

// Whether the point lies inside the face, counting crossings of a ray towards +x.
bool InsideFace(const Work& work, uint32_t face, const Point2& p) {
    bool inside = false;
    for (uint32_t i = work.faceFirst[face]; i < work.faceFirst[face + 1]; ++i) {
        const uint32_t half = work.faceHalves[i];
        const Point2& a = work.VertexAt(work.origin[half]);
        const Point2& b = work.VertexAt(work.origin[half ^ 1]);
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

// The smallest face of other sets than `set` that the point lies in, or kNone.
uint32_t HolderFace(const Work& work, const Point2& p, uint32_t set) {
    uint32_t holder = kNone;
    for (uint32_t face = 0; face < work.faceArea.size(); ++face) {
        const Point2& low = work.faceLow[face];
        const Point2& high = work.faceHigh[face];
        if (work.faceArea[face] <= 0 || (holder != kNone && work.faceArea[face] >= work.faceArea[holder]) ||
            p.x < low.x || p.x > high.x || p.y < low.y || p.y > high.y)
            continue;
        const uint32_t vertex = work.origin[work.faceHalves[work.faceFirst[face]]];
        if (work.SetOf(vertex) == set || !InsideFace(work, face, p)) continue;
        holder = face;
    }
    return holder;
}

// Puts the outlines that cross each other, one through another, in sets, each named by one of them.
void JoinCrossingSets(Work& work) {
    const size_t outlines = work.outlineLow.size();
    work.groupOf.resize(outlines);
    for (uint32_t outline = 0; outline < outlines; ++outline) work.groupOf[outline] = outline;
    const auto find = [&](uint32_t outline) {
        while (work.groupOf[outline] != outline)
            outline = work.groupOf[outline] = work.groupOf[work.groupOf[outline]];
        return outline;
    };
    for (const Crossing& crossing : work.crossings) {
        const uint32_t a = find(work.outlineOf[crossing.edge]);
        const uint32_t b = find(work.outlineOf[crossing.other]);
        work.groupOf[std::max(a, b)] = std::min(a, b);
    }
    for (uint32_t outline = 0; outline < outlines; ++outline) work.groupOf[outline] = find(outline);
}

// Numbers the face outside each set as often as the other outlines go round the set, and makes the set a hole
// in the smallest face of the others that holds it where that is not none. Each set has one face outside it,
// the only one that goes round clockwise. Returns false where that is not so, or the set is gone round more
// often clockwise.
bool WindOutsides(Work& work) {
    const size_t outlines = work.outlineLow.size();
    work.winding.assign(work.faceArea.size(), kUnknownWinding);
    work.facesToVisit.clear();
    work.outsideOf.assign(outlines, kNone);
    for (uint32_t face = 0; face < work.faceArea.size(); ++face) {
        if (work.faceArea[face] >= 0) continue;
        const uint32_t set = work.SetOf(work.origin[work.faceHalves[work.faceFirst[face]]]);
        if (work.outsideOf[set] != kNone) return false;
        work.outsideOf[set] = face;
    }
    const bool alone =
        std::ranges::all_of(work.groupOf, [&](uint32_t set) { return set == work.groupOf[0]; });
    work.holes.clear();
    for (uint32_t set = 0; set < outlines; ++set) {
        if (work.groupOf[set] != set) continue;
        const uint32_t outside = work.outsideOf[set];
        if (outside == kNone) return false;
        const Point2& p = work.VertexAt(work.origin[work.faceHalves[work.faceFirst[outside]]]);
        const int winding = alone ? 0 : WindingOfOthers(work, p, set);
        if (winding < 0) return false;
        if (winding > 0) {
            const uint32_t holder = HolderFace(work, p, set);
            if (holder == kNone) return false;
            work.holes.emplace_back(holder, outside);
        }
        work.winding[outside] = winding;
        work.facesToVisit.push_back(outside);
    }
    std::ranges::sort(work.holes);
    return true;
}

// Numbers how often the outlines go round every other face, from the faces outside the sets across each part:
// an outline goes round the face on the left of its way once more than the one on its right. Returns false
// where a face would be gone round more often clockwise, or rounding leaves the faces amiss.
bool SpreadWindings(Work& work) {
    while (!work.facesToVisit.empty()) {
        const uint32_t face = work.facesToVisit.back();
        work.facesToVisit.pop_back();
        for (uint32_t i = work.faceFirst[face]; i < work.faceFirst[face + 1]; ++i) {
            const uint32_t half = work.faceHalves[i];
            const uint32_t beyond = work.faceOf[half ^ 1];
            const int winding = work.winding[face] + ((half & 1) == 0 ? -1 : 1);
            if (winding < 0) return false;
            if (work.winding[beyond] == kUnknownWinding) {
                work.winding[beyond] = winding;
                work.facesToVisit.push_back(beyond);
            } else if (work.winding[beyond] != winding) {
                return false;
            }
        }
    }
    for (uint32_t face = 0; face < work.faceArea.size(); ++face) {
        if (work.winding[face] == kUnknownWinding || work.faceArea[face] == 0) return false;
    }
    // A hole is gone round as often as the face that holds it.
    return std::ranges::all_of(work.holes, [&](const std::pair<uint32_t, uint32_t>& hole) {
        return work.winding[hole.first] == work.winding[hole.second];
    });
}

// Below this many tests of a corner against an ear, the face's corners that are not convex are all tried
// against each ear; beyond it, the face goes to the ears of `ClipEars`, which file them in a grid.
constexpr size_t kMostEarTests = 1 << 20;

// Whether the corner's triangle with its neighbours is an ear: clearly convex, with no corner that is not
// convex inside it or on its edges. Those corners are in order along x, and only those within the triangle's
// bounds are looked at.
bool IsEar(const Work& work, uint32_t ear) {
    const uint32_t before = work.ringPrevious[ear];
    const uint32_t after = work.ringNext[ear];
    const Point2& a = work.ringAt[before];
    const Point2& b = work.ringAt[ear];
    const Point2& c = work.ringAt[after];
    if (!ClearlyLeft(a, b, c)) return false;
    const Point2 low = glm::min(a, glm::min(b, c));
    const Point2 high = glm::max(a, glm::max(b, c));
    const auto notOutside = [](const Point2& from, const Point2& to, const Point2& p) {
        const double orient = Orient(from, to, p);
        return orient >= 0 || Doubtful(orient, from, to, p);
    };
    const auto first = std::ranges::lower_bound(work.concaveCorners, low.x, {},
                                                [&](uint32_t corner) { return work.ringAt[corner].x; });
    for (auto at = first; at != work.concaveCorners.end(); ++at) {
        const uint32_t corner = *at;
        const Point2& p = work.ringAt[corner];
        if (p.x > high.x) break;
        // Mostly not, so the tests are taken together, without a branch for each that the processor would
        // have to guess.
        const bool near = (p.x >= low.x) & (p.y >= low.y) & (p.y <= high.y) &
                          (work.ringConcave[corner] != 0) & (corner != before) & (corner != after);
        if (near && notOutside(a, b, p) && notOutside(b, c, p) && notOutside(c, a, p)) [[unlikely]]
            return false;
    }
    return true;
}

bool IsConvexCorner(const Work& work, uint32_t corner) {
    return ClearlyLeft(work.ringAt[work.ringPrevious[corner]], work.ringAt[corner],
                       work.ringAt[work.ringNext[corner]]);
}

// Reads the face into the ring, with the corners that are not convex in order along x. Returns false where
// the face passes a point twice.
bool ReadRing(Work& work, uint32_t face) {
    const uint32_t first = work.faceFirst[face];
    const auto count = static_cast<uint32_t>(work.faceFirst[face + 1] - first);
    work.ringVertex.resize(count);
    work.ringAt.resize(count);
    work.ringPrevious.resize(count);
    work.ringNext.resize(count);
    work.ringConcave.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t vertex = work.origin[work.faceHalves[first + i]];
        if (work.seenInFace[vertex] == face) return false;
        work.seenInFace[vertex] = face;
        work.ringVertex[i] = vertex;
        work.ringAt[i] = work.VertexAt(vertex);
        work.ringPrevious[i] = i == 0 ? count - 1 : i - 1;
        work.ringNext[i] = i + 1 == count ? 0 : i + 1;
    }
    work.concaveCorners.clear();
    for (uint32_t i = 0; i < count; ++i) {
        work.ringConcave[i] = !IsConvexCorner(work, i);
        if (work.ringConcave[i]) work.concaveCorners.push_back(i);
    }
    std::ranges::sort(work.concaveCorners, {}, [&](uint32_t corner) { return work.ringAt[corner].x; });
    return true;
}

// Cuts the ears off a face of a few corners, or leaves it to `ClipEars` where `large`. Ears are taken in turn
// round the ring, each from the corner after the last one's, which keeps them small. Returns false where it
// finds no ear, or the face passes a point twice.
bool CutFace(Work& work, uint32_t face, bool& large) {
    if (!ReadRing(work, face)) return false;
    const auto count = static_cast<uint32_t>(work.ringVertex.size());
    large = size_t{count} * work.concaveCorners.size() > kMostEarTests;
    if (large) return true;
    const auto emit = [&](uint32_t corner) {
        work.triangles.insert(work.triangles.end(),
                              {work.ringVertex[work.ringPrevious[corner]], work.ringVertex[corner],
                               work.ringVertex[work.ringNext[corner]]});
    };
    uint32_t ear = 0;
    for (uint32_t left = count, misses = 0; left > 3;) {
        if (!work.ringConcave[ear] && IsEar(work, ear)) {
            emit(ear);
            const uint32_t before = work.ringPrevious[ear];
            const uint32_t after = work.ringNext[ear];
            work.ringNext[before] = after;
            work.ringPrevious[after] = before;
            // A corner only ever grows more convex as ears are cut.
            if (work.ringConcave[before] && IsConvexCorner(work, before)) work.ringConcave[before] = 0;
            if (work.ringConcave[after] && IsConvexCorner(work, after)) work.ringConcave[after] = 0;
            --left;
            misses = 0;
            ear = work.ringNext[after];
            continue;
        }
        if (++misses > left) return false;
        ear = work.ringNext[ear];
    }
    if (!IsConvexCorner(work, ear)) return false;
    emit(ear);
    return true;
}

// Cuts the ears of a large face, or of one with holes, with `ClipEars`, on the given points and the crossings
// after them.
bool CutWithHoles(Work& work, uint32_t face, std::span<const uint32_t> holes, std::span<const Vec3> all,
                  size_t given, const Vec3& normal) {
    std::vector<Indices> outlines;
    const auto read = [&](uint32_t loop) {
        Indices& outline = outlines.emplace_back();
        for (uint32_t i = work.faceFirst[loop]; i < work.faceFirst[loop + 1]; ++i) {
            const uint32_t vertex = work.origin[work.faceHalves[i]];
            outline.push_back(vertex < work.NodeCount()
                                  ? work.point[vertex]
                                  : static_cast<uint32_t>(given + vertex - work.NodeCount()));
        }
    };
    read(face);
    for (const uint32_t hole : holes) read(hole);
    Indices chosen(outlines.size());
    std::iota(chosen.begin(), chosen.end(), 0);
    Indices triangles;
    if (!ClipEars(all, outlines, chosen, normal, triangles)) return false;
    // Back to vertices, as the small faces give them.
    for (const uint32_t point : triangles) {
        work.triangles.push_back(point >= given ? static_cast<uint32_t>(work.NodeCount() + point - given)
                                                : work.nodeOfPoint[point]);
    }
    return true;
}

// Where each crossing lies between the corners of its edges, halfway between its places along the two.
std::vector<Vec3> CrossingPositions(const Work& work, std::span<const Vec3> points) {
    std::vector<Vec3> positions;
    positions.reserve(work.crossings.size());
    for (const Crossing& crossing : work.crossings) {
        const glm::dvec3 a = points[work.point[crossing.edge]];
        const glm::dvec3 b = points[work.point[work.following[crossing.edge]]];
        const glm::dvec3 c = points[work.point[crossing.other]];
        const glm::dvec3 d = points[work.point[work.following[crossing.other]]];
        positions.emplace_back(((a + (b - a) * crossing.along) + (c + (d - c) * crossing.alongOther)) / 2.0);
    }
    return positions;
}

// Cuts the ears of every face gone round at least once: small ones here, large ones and those with holes by
// `ClipEars`. Returns false where the ears of one are not found.
bool CutFaces(Work& work, std::span<const Vec3> points, std::span<const Vec3> crossingPoints,
              const Vec3& normal) {
    work.seenInFace.assign(work.NodeCount() + work.crossings.size(), kNone);
    std::vector<uint32_t> forClipping;
    for (uint32_t face = 0, hole = 0; face < work.faceArea.size(); ++face) {
        const bool holds = hole < work.holes.size() && work.holes[hole].first == face;
        while (hole < work.holes.size() && work.holes[hole].first == face) ++hole;
        // The faces that go round clockwise are those outside the sets.
        if (work.winding[face] <= 0 || work.faceArea[face] < 0) continue;
        bool large = holds;
        if (!holds && !CutFace(work, face, large)) return false;
        if (large) forClipping.push_back(face);
    }
    if (forClipping.empty()) return true;
    std::vector<Vec3> all(points.begin(), points.end());
    all.insert(all.end(), crossingPoints.begin(), crossingPoints.end());
    // Each given point's node, where their triangles are read back: no two outlines share a point.
    work.nodeOfPoint.assign(points.size(), kNone);
    for (uint32_t node = 0; node < work.NodeCount(); ++node) work.nodeOfPoint[work.point[node]] = node;
    Indices holes;
    for (const uint32_t face : forClipping) {
        holes.clear();
        for (const auto& [holder, hole] : work.holes) {
            if (holder == face) holes.push_back(hole);
        }
        if (!CutWithHoles(work, face, holes, all, points.size(), normal)) return false;
    }
    return true;
}

// Appends the triangles, the crossings after those already there, and the edges that they split.
void AppendResult(const Work& work, size_t given, std::span<const Vec3> crossingPoints,
                  CapTriangles& result) {
    const auto firstCrossing = static_cast<uint32_t>(given + result.crossings.size());
    const auto numbered = [&](uint32_t vertex) {
        return vertex < work.NodeCount() ? work.point[vertex]
                                         : firstCrossing + static_cast<uint32_t>(vertex - work.NodeCount());
    };
    for (const uint32_t vertex : work.triangles) result.triangles.push_back(numbered(vertex));
    for (uint32_t edge = 0; edge < work.NodeCount(); ++edge) {
        if (work.firstOnEdge[edge] == work.firstOnEdge[edge + 1]) continue;
        CapTriangles::Split& split = result.splits.emplace_back();
        split.from = work.point[edge];
        split.to = work.point[work.following[edge]];
        for (uint32_t on = work.firstOnEdge[edge]; on < work.firstOnEdge[edge + 1]; ++on)
            split.along.push_back(firstCrossing + work.onEdges[on].crossing);
    }
    for (size_t k = 0; k < work.crossings.size(); ++k) {
        const Crossing& crossing = work.crossings[k];
        const auto along = static_cast<float>(crossing.along);
        const auto alongOther = static_cast<float>(crossing.alongOther);
        result.crossings.push_back(
            {.position = crossingPoints[k],
             .from = {work.point[crossing.edge], work.point[work.following[crossing.edge]],
                      work.point[crossing.other], work.point[work.following[crossing.other]]},
             .weights = {(1 - along) / 2, along / 2, (1 - alongOther) / 2, alongOther / 2}});
    }
}

}  // namespace

bool CoverCrossings(std::span<const Vec3> points, std::span<const Indices> outlines,
                    std::span<const uint32_t> chosen, const Vec3& normal, double clearance,
                    CapTriangles& result) {
    thread_local Work work;
    work.at.clear();
    work.point.clear();
    work.following.clear();
    work.preceding.clear();
    work.outlineOf.clear();
    work.outlineFirst.clear();
    work.outlineLow.clear();
    work.outlineHigh.clear();
    work.crossings.clear();
    work.triangles.clear();
    if (chosen.empty() || !ReadNodes(points, outlines, chosen, normal, work)) return false;
    // Outlines that cross nowhere are left to the tessellator, as the ears could not take them.
    if (!FindCrossings(work, clearance) || work.crossings.empty() || !OrderAlongEdges(work, clearance))
        return false;
    LinkHalves(work);
    if (!TraceFaces(work)) return false;
    JoinCrossingSets(work);
    if (!WindOutsides(work) || !SpreadWindings(work)) return false;
    const std::vector<Vec3> crossingPoints = CrossingPositions(work, points);
    if (!CutFaces(work, points, crossingPoints, normal)) return false;
    AppendResult(work, points.size(), crossingPoints, result);
    return true;
}

}  // namespace Kerfline
