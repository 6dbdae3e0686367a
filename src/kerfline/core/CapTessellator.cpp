#include "kerfline/core/CapTessellator.h"

#include <GL/glu.h>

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

// A share of a cap's area that rounding may take from it.
constexpr double kAreaShare = 1e-6;

// The area that the outlines go round counter-clockwise, less that which they go round clockwise.
double EnclosedArea(std::span<const Vec3> points, std::span<const Indices> outlines, const Vec3& normal) {
    glm::dvec3 sum{};
    for (const Indices& outline : outlines) {
        if (outline.size() < 3) continue;
        const glm::dvec3 origin = points[outline[0]];
        for (size_t i = 1; i + 1 < outline.size(); ++i) {
            sum += glm::cross(glm::dvec3(points[outline[i]]) - origin,
                              glm::dvec3(points[outline[i + 1]]) - origin);
        }
    }
    return glm::dot(sum, glm::dvec3(normal)) / 2;
}

double CoveredArea(const Section& section) {
    const Indices& triangles = section.result.triangles;
    double area = 0;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const glm::dvec3 a = section.Position(triangles[i]);
        area += glm::length(glm::cross(glm::dvec3(section.Position(triangles[i + 1])) - a,
                                       glm::dvec3(section.Position(triangles[i + 2])) - a)) /
                2;
    }
    return area;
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

}  // namespace

bool TriangulateSection(std::span<const Vec3> points, std::span<const Indices> outlines, const Vec3& normal,
                        CapTriangles& result) {
    thread_local Tessellator tessellator;
    result.triangles.clear();
    result.crossings.clear();
    if (!tessellator) tessellator = MakeTessellator();
    if (!tessellator) return false;

    // The tessellator reads the coordinates when the polygon ends, so they must stay in place until then.
    std::vector<glm::dvec3> coordinates(points.begin(), points.end());
    Section section{points, result};
    GLUtesselator* raw = tessellator.get();
    gluTessNormal(raw, normal.x, normal.y, normal.z);
    // Overlapping shells each go round their section once, so covering what is gone round at least once gives
    // their union, and a hole, gone round once each way, stays open. The second pass covers what is gone
    // round the other way, as the wall of a hollow split off on its own is.
    for (const GLdouble rule : {GLU_TESS_WINDING_POSITIVE, GLU_TESS_WINDING_NEGATIVE}) {
        // What is gone round counter-clockwise, less what is gone round clockwise, falls short of what the
        // first pass covered only when something is gone round clockwise more often.
        if (rule == GLU_TESS_WINDING_NEGATIVE &&
            EnclosedArea(points, outlines, normal) >= CoveredArea(section) * (1 - kAreaShare)) {
            break;
        }
        const size_t first = result.triangles.size();
        gluTessProperty(raw, GLU_TESS_WINDING_RULE, rule);
        gluTessBeginPolygon(raw, &section);
        for (const Indices& outline : outlines) {
            if (outline.size() < 3) continue;
            gluTessBeginContour(raw);
            for (const uint32_t point : outline)
                gluTessVertex(raw, &coordinates[point].x, Section::Tag(point));
            gluTessEndContour(raw);
        }
        gluTessEndPolygon(raw);
        if (section.failed || result.triangles.size() % 3 != 0) break;
        if (rule == GLU_TESS_WINDING_NEGATIVE) {
            for (size_t i = first; i < result.triangles.size(); i += 3) {
                std::swap(result.triangles[i + 1], result.triangles[i + 2]);
            }
        }
    }

    if (section.failed || result.triangles.size() % 3 != 0) {
        // A failure may leave it in the middle of a polygon.
        tessellator.reset();
        result.triangles.clear();
        result.crossings.clear();
        return false;
    }
    return true;
}

}  // namespace Kerfline
