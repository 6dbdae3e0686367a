#include "kerfline/core/CapTessellator.h"

#include "kerfline/core/CapCrossings.h"
#include "kerfline/core/CapEars.h"
#include "kerfline/core/CutTolerance.h"
#include "kerfline/core/SectionGeometry.h"

#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Kerfline {
namespace {

// What the tessellator's callbacks write to. Points travel through it as their number plus one, because it
// takes an empty pointer for "no point".
struct Section {
    std::span<const Vec3> points;
    CapTriangles& result;
    bool failed = false;

    static void* Tag(uint32_t point) { return reinterpret_cast<void*>(uintptr_t{point} + 1); }
    static uint32_t Point(void* tag) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(tag) - 1); }

    Vec3 Position(uint32_t point) const {
        return point < points.size() ? points[point] : result.crossings[point - points.size()].position;
    }
};

void GLAPIENTRY OnVertex(void* tag, void* section) {
    static_cast<Section*>(section)->result.triangles.push_back(Section::Point(tag));
}

// Having this callback makes the tessellator give separate triangles only, never fans or strips.
void GLAPIENTRY OnEdgeFlag(GLboolean, void*) {}

void GLAPIENTRY OnError(GLenum, void* section) {
    static_cast<Section*>(section)->failed = true;
}

void GLAPIENTRY OnCombine(GLdouble coordinates[3], void* tags[4], GLfloat weights[4], void** combined,
                          void* data) {
    Section& section = *static_cast<Section*>(data);
    const Vec3 position(glm::dvec3(coordinates[0], coordinates[1], coordinates[2]));
    CapTriangles::Crossing crossing{.position = position};
    for (int i = 0; i < 4; ++i) {
        if (tags[i] == nullptr) continue;
        const uint32_t point = Section::Point(tags[i]);
        // Points that coincide are merged into one of them, so the cap meets the cut edges there exactly.
        if (section.Position(point) == position) {
            *combined = tags[i];
            return;
        }
        crossing.from[i] = point;
        crossing.weights[i] = weights[i];
    }
    section.result.crossings.push_back(crossing);
    *combined =
        Section::Tag(static_cast<uint32_t>(section.points.size() + section.result.crossings.size() - 1));
}

// The area that the chosen outlines go round counter-clockwise, less that which they go round clockwise.
double EnclosedArea(std::span<const Vec3> points, std::span<const Indices> outlines,
                    std::span<const uint32_t> chosen, const Vec3& normal) {
    double area = 0;
    for (const uint32_t which : chosen) area += SignedArea(outlines[which], points, normal);
    return area;
}

// The area of the triangles from `first` on.
double CoveredArea(const Section& section, size_t first) {
    return SummedArea(std::span(section.result.triangles).subspan(first),
                      [&](uint32_t point) { return glm::dvec3(section.Position(point)); });
}

// How far an outline of three points goes round counter-clockwise, as its width across its longest side:
// below zero where it goes clockwise.
double Width(std::span<const Vec3> points, const Indices& outline, const glm::dvec3& normal) {
    const glm::dvec3 a = points[outline[0]];
    const glm::dvec3 b = points[outline[1]];
    const glm::dvec3 c = points[outline[2]];
    const double longest = std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
    return longest > 0 ? glm::dot(glm::cross(b - a, c - a), normal) / longest : 0;
}

// Whether the outline is a sliver of three points, too thin to tell which way it goes round: rounding leaves
// one where a plane passes through a corner or along an edge.
bool IsSliver(std::span<const Vec3> points, const Indices& outline, const glm::dvec3& normal,
              double sliverWidth) {
    return outline.size() == 3 && std::abs(Width(points, outline, normal)) <= sliverWidth;
}

// Whether the outline is a triangle that goes round counter-clockwise, or a sliver, which is its own cap:
// the ears cannot tell the turn of one that is straight, and the tessellator gives that no triangle, which
// would leave the cut triangles along it open.
bool IsOwnCap(std::span<const Vec3> points, const Indices& outline, const glm::dvec3& normal,
              double sliverWidth) {
    return outline.size() == 3 && Width(points, outline, normal) >= -sliverWidth;
}

// Which outlines join others in groups whose bounds meet: not folds, nor slivers that touch another outline
// or a fold at a point, as the tessellator joined those wrongly to it, or covered them as part of the solid
// around them where rounding had turned them round. Those are covered on their own.
std::vector<uint8_t> Joining(std::span<const Vec3> points, std::span<const Indices> outlines,
                             const glm::dvec3& normal, double sliverWidth) {
    std::vector<uint8_t> joins(outlines.size());
    std::vector<uint32_t> slivers;
    for (uint32_t which = 0; which < outlines.size(); ++which) {
        joins[which] = outlines[which].size() >= 3;
        if (joins[which] && IsSliver(points, outlines[which], normal, sliverWidth)) slivers.push_back(which);
    }
    if (slivers.empty()) return joins;
    // How many outlines and folds pass each point.
    std::vector<uint8_t> passing(points.size(), 0);
    for (const Indices& outline : outlines) {
        for (const uint32_t point : outline) passing[point] = std::min(passing[point] + 1, 2);
    }
    for (const uint32_t sliver : slivers) {
        if (std::ranges::any_of(outlines[sliver], [&](uint32_t point) { return passing[point] > 1; }))
            joins[sliver] = 0;
    }
    return joins;
}

// The outlines, with each that comes back to a point it has passed split into the loops between the visits.
// They go round every place as often as before, but a sliver that rounding leaves hanging off an outline, by
// way of a fold there and back, becomes an outline of its own. Empty where no outline comes back so.
std::vector<Indices> SplitAtRepeatedPoints(std::span<const Indices> outlines, size_t pointCount) {
    constexpr uint32_t kNotOnTheWay = UINT32_MAX;
    thread_local std::vector<uint32_t> placeOnTheWay;
    placeOnTheWay.assign(pointCount, kNotOnTheWay);
    // Mostly none does, and the outlines need not be copied.
    const bool anyComesBack = std::ranges::any_of(outlines, [&](const Indices& outline) {
        const auto number = static_cast<uint32_t>(&outline - outlines.data());
        for (const uint32_t point : outline) {
            if (placeOnTheWay[point] == number) return true;
            placeOnTheWay[point] = number;
        }
        return false;
    });
    if (!anyComesBack) return {};
    placeOnTheWay.assign(pointCount, kNotOnTheWay);
    std::vector<Indices> split;
    Indices way;
    for (const Indices& outline : outlines) {
        way.clear();
        for (const uint32_t point : outline) {
            if (placeOnTheWay[point] == kNotOnTheWay) {
                placeOnTheWay[point] = static_cast<uint32_t>(way.size());
                way.push_back(point);
                continue;
            }
            // The loop since the point was passed, which then stays on the way once.
            const uint32_t from = placeOnTheWay[point];
            split.emplace_back(way.begin() + from, way.end());
            for (size_t i = from + 1; i < way.size(); ++i) placeOnTheWay[way[i]] = kNotOnTheWay;
            way.resize(from + 1);
        }
        for (const uint32_t point : way) placeOnTheWay[point] = kNotOnTheWay;
        split.push_back(way);
    }
    return split;
}

template <typename Callback>
void SetCallback(GLUtesselator* tessellator, GLenum which, Callback callback) {
    // The tessellator stores every kind of callback behind one pointer type.
    gluTessCallback(tessellator, which, reinterpret_cast<_GLUfuncptr>(callback));
}

struct TessellatorDeleter {
    void operator()(GLUtesselator* tessellator) const { gluDeleteTess(tessellator); }
};
using Tessellator = std::unique_ptr<GLUtesselator, TessellatorDeleter>;

Tessellator MakeTessellator() {
    Tessellator tessellator(gluNewTess());
    if (!tessellator) return tessellator;
    GLUtesselator* raw = tessellator.get();
    SetCallback(raw, GLU_TESS_VERTEX_DATA, OnVertex);
    SetCallback(raw, GLU_TESS_EDGE_FLAG_DATA, OnEdgeFlag);
    SetCallback(raw, GLU_TESS_ERROR_DATA, OnError);
    SetCallback(raw, GLU_TESS_COMBINE_DATA, OnCombine);
    return tessellator;
}

// Groups of outlines whose bounds meet, each a list of outlines, in the order of their first outlines. Those
// that join no others (see Joining) are groups of their own, and outlines of fewer than three points are in
// none.
std::vector<Indices> GroupsByBounds(std::span<const Vec3> points, std::span<const Indices> outlines,
                                    const glm::dvec3& normal, double samePoint) {
    std::vector<std::pair<Vec3, Vec3>> bounds;
    bounds.reserve(outlines.size());
    for (const Indices& outline : outlines) {
        std::pair<Vec3, Vec3> box{Vec3(INFINITY), Vec3(-INFINITY)};
        for (const uint32_t point : outline) {
            box.first = glm::min(box.first, points[point]);
            box.second = glm::max(box.second, points[point]);
        }
        bounds.push_back(box);
    }
    // Bounds are flat across the plane and may miss each other there by rounding, as where it runs along an
    // axis, so they are widened.
    const Vec3 reach(static_cast<float>(kAlongLineReach * samePoint));
    const auto meet = [&](size_t a, size_t b) {
        return glm::all(glm::lessThanEqual(bounds[a].first - reach, bounds[b].second)) &&
               glm::all(glm::lessThanEqual(bounds[b].first - reach, bounds[a].second));
    };
    // Each group is named by one of its outlines.
    std::vector<uint32_t> groupOf(outlines.size());
    for (uint32_t which = 0; which < outlines.size(); ++which) groupOf[which] = which;
    const auto find = [&](uint32_t which) {
        while (groupOf[which] != which) which = groupOf[which] = groupOf[groupOf[which]];
        return which;
    };
    const std::vector<uint8_t> joins = Joining(points, outlines, normal, kSliverWidth * samePoint);
    for (uint32_t a = 0; a < outlines.size(); ++a) {
        if (!joins[a]) continue;
        for (uint32_t b = a + 1; b < outlines.size(); ++b) {
            if (joins[b] && meet(a, b)) groupOf[std::max(find(a), find(b))] = std::min(find(a), find(b));
        }
    }
    Indices order;
    for (uint32_t which = 0; which < outlines.size(); ++which) {
        if (outlines[which].size() >= 3) order.push_back(which);
    }
    std::ranges::stable_sort(order, {}, [&](uint32_t which) { return find(which); });
    std::vector<Indices> groups;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i == 0 || find(order[i]) != find(order[i - 1])) groups.emplace_back();
        groups.back().push_back(order[i]);
    }
    return groups;
}

// Covers the outlines `swept` with the tessellator, under the positive winding rule and, where that leaves
// part of what they go round, the negative one. Returns false where it fails.
bool Tessellate(std::span<const Vec3> points, std::span<const Indices> outlines, const Indices& swept,
                const Vec3& normal, CapTriangles& result) {
    thread_local Tessellator tessellator;
    if (!tessellator) tessellator = MakeTessellator();
    if (!tessellator) return false;

    // The tessellator reads the coordinates when the polygon ends, so they must stay in place until then.
    std::vector<glm::dvec3> coordinates(points.begin(), points.end());
    Section section{points, result};
    GLUtesselator* raw = tessellator.get();
    gluTessNormal(raw, normal.x, normal.y, normal.z);
    const size_t sweptFrom = result.triangles.size();
    // Overlapping shells each go round their section once, so covering what is gone round at least once gives
    // their union, and a hole, gone round once each way, stays open. The second pass covers what is gone
    // round the other way, as the wall of a hollow split off on its own is.
    for (const GLdouble rule : {GLU_TESS_WINDING_POSITIVE, GLU_TESS_WINDING_NEGATIVE}) {
        // What is gone round counter-clockwise, less what is gone round clockwise, falls short of what the
        // first pass covered only when something is gone round clockwise more often.
        if (rule == GLU_TESS_WINDING_NEGATIVE &&
            EnclosedArea(points, outlines, swept, normal) >=
                CoveredArea(section, sweptFrom) * (1 - kAreaRoundingShare)) {
            break;
        }
        const size_t first = result.triangles.size();
        gluTessProperty(raw, GLU_TESS_WINDING_RULE, rule);
        gluTessBeginPolygon(raw, &section);
        for (const uint32_t which : swept) {
            gluTessBeginContour(raw);
            for (const uint32_t point : outlines[which])
                gluTessVertex(raw, &coordinates[point].x, Section::Tag(point));
            gluTessEndContour(raw);
        }
        gluTessEndPolygon(raw);
        if (section.failed || result.triangles.size() % 3 != 0) {
            // A failure may leave it in the middle of a polygon.
            tessellator.reset();
            return false;
        }
        if (rule == GLU_TESS_WINDING_NEGATIVE) {
            for (size_t i = first; i < result.triangles.size(); i += 3) {
                std::swap(result.triangles[i + 1], result.triangles[i + 2]);
            }
        }
    }
    return true;
}

}  // namespace

bool TriangulateSection(std::span<const Vec3> points, std::span<const Indices> given, const Vec3& normal,
                        float samePoint, bool closed, CapTriangles& result) {
    result.triangles.clear();
    result.crossings.clear();
    result.splits.clear();
    result.exact = false;
    result.splitExactly = false;
    const std::vector<Indices> split = SplitAtRepeatedPoints(given, points.size());
    const std::span<const Indices> outlines = split.empty() ? given : std::span<const Indices>(split);
    // Groups of outlines whose bounds meet no other group's are covered apart: a sliver or a triangle alone
    // by its own triangle, a group that crosses and touches nowhere by its ears, one whose outlines cross
    // clearly by the faces of their crossings; only the rest go to the tessellator.
    Indices swept;
    bool crossed = false;
    for (const Indices& group : GroupsByBounds(points, outlines, normal, samePoint)) {
        if (group.size() == 1 && IsOwnCap(points, outlines[group[0]], normal, kSliverWidth * samePoint)) {
            const Indices& outline = outlines[group[0]];
            result.triangles.insert(result.triangles.end(), {outline[0], outline[1], outline[2]});
            continue;
        }
        if (ClipEars(points, outlines, group, normal, result.triangles)) continue;
        // Only overlapping shells, two outlines or more round solid, are covered so: holes that cross each
        // other or their solid leave a place gone round clockwise, and a single outline that crosses itself
        // is left to the tessellator too.
        const auto solids = std::ranges::count_if(
            group, [&](uint32_t which) { return SignedArea(outlines[which], points, normal) > 0; });
        if (closed && split.empty() && solids >= 2 &&
            CoverCrossings(points, outlines, group, normal, kAlongLineReach * samePoint, result)) {
            crossed = true;
            continue;
        }
        swept.insert(swept.end(), group.begin(), group.end());
    }
    if (swept.empty()) {
        // The edges of a loop split off by a fold are edges of triangles, but the fold's are not.
        result.exact = split.empty() && !crossed;
        result.splitExactly = split.empty() && closed;
        return true;
    }
    // The tessellator's crossings are not told apart by edge.
    result.splits.clear();
    if (!Tessellate(points, outlines, swept, normal, result)) {
        result.triangles.clear();
        result.crossings.clear();
        return false;
    }
    return true;
}

}  // namespace Kerfline
