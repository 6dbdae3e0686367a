/*
 * Refresh packs a mesh's arrays into one vertex buffer and one index buffer, and records in a
 * vertex array object how to read them. Draw then needs only that object and the index range of
 * one submesh. Refresh has to come first, since it fills the ranges that Draw looks up; until
 * then, or after a faulty mesh, Draw finds none and returns 0.
 */
#include "engine/render/gl/MeshBuffers.h"

#include <algorithm>
#include <span>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

namespace Engine::Gl {
namespace {

// The locations that content/shaders/lib/common.glsl declares.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kTangent, kUv3, kBones, kWeights };

// OpenGL takes offsets into buffers as pointers.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// A bone index out of range would read beyond the shader's array.
std::vector<BoneWeight> WithBonesInRange(std::vector<BoneWeight> weights) {
    for (BoneWeight& weight : weights) {
        for (int& bone : weight.bones) bone = std::clamp(bone, 0, kMaxBones - 1);
    }
    return weights;
}

}  // namespace

// These values belong to the context, not to a vertex array object, and OpenGL uses them wherever
// an attribute's array is disabled. UploadVertices disables the arrays that a mesh lacks and so
// relies on them.
void MeshBuffers::SetDefaultAttributes() {
    glVertexAttrib3f(kNormal, 0, 1, 0);
    glVertexAttrib2f(kUv, 0, 0);
    glVertexAttrib4f(kColor, 1, 1, 1, 1);
    glVertexAttrib4f(kTangent, 0, 0, 0, 1);
    glVertexAttrib3f(kUv3, 0, 0, 0);
}

void MeshBuffers::Refresh(const Mesh& mesh) {
    if (revision == mesh.GetRevision().Number()) return;
    // Revision 0 stands for nothing uploaded yet. A mesh that comes back with another number has
    // changed at least once, so its storage is then hinted as short-lived.
    const GLenum usage = revision == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    // Noted before the check for faults, so a faulty mesh is logged once for each revision and not
    // at every call.
    revision = mesh.GetRevision().Number();

    submeshes.clear();
    if (const std::string fault = mesh.Fault(); !fault.empty()) {
        Log::Error("The mesh '{}' cannot be drawn: {}", mesh.AssetName(), fault);
        return;
    }
    // Bound before the uploads, because the attribute pointers, their enabled flags and the index
    // buffer's binding are all stored in the bound vertex array object.
    glBindVertexArray(layout.Name());
    UploadVertices(mesh, usage);
    UploadIndices(mesh, usage);
}

void MeshBuffers::UploadVertices(const Mesh& mesh, GLenum usage) {
    // The arrays lie one after another, so a pass that needs only positions reads nothing else.
    std::vector<std::byte> bytes;
    const auto append = [&bytes](const auto& values) {
        const auto added = std::as_bytes(std::span(values));
        bytes.insert(bytes.end(), added.begin(), added.end());
    };
    const auto enable = [](Attribute attribute, bool enabled) {
        (enabled ? glEnableVertexAttribArray : glDisableVertexAttribArray)(attribute);
    };
    const auto addFloats = [&]<class T>(Attribute attribute, const std::vector<T>& values) {
        // Disabling matters as much as enabling: an earlier revision may have had this array, and
        // its pointer would still be in the layout.
        enable(attribute, !values.empty());
        // The size of `bytes` before appending is where this array starts. With 3 vertices of
        // three floats each, positions fill bytes 0 to 35 and normals start at 36.
        glVertexAttribPointer(attribute, sizeof(T) / sizeof(float), GL_FLOAT, GL_FALSE, 0,
                              BufferOffset(bytes.size()));
        append(values);
    };

    // Each attribute pointer remembers the buffer bound here at the time of the call. The data
    // itself can follow at the end.
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Name());
    addFloats(kPosition, mesh.positions);
    addFloats(kNormal, mesh.normals);
    addFloats(kUv, mesh.uvs);
    addFloats(kColor, mesh.colors);
    addFloats(kTangent, mesh.tangents);
    addFloats(kUv3, mesh.uvs3);

    enable(kBones, !mesh.boneWeights.empty());
    enable(kWeights, !mesh.boneWeights.empty());
    glVertexAttribIPointer(kBones, 4, GL_INT, sizeof(BoneWeight), BufferOffset(bytes.size()));
    glVertexAttribPointer(kWeights, 4, GL_FLOAT, GL_FALSE, sizeof(BoneWeight),
                          BufferOffset(bytes.size() + offsetof(BoneWeight, weights)));
    append(WithBonesInRange(mesh.boneWeights));

    glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), usage);
}

void MeshBuffers::UploadIndices(const Mesh& mesh, GLenum usage) {
    // Lists of 6 and 3 indices give the ranges {0, 6} and {6, 3}. This holds as long as
    // Triangles() joins the lists in the same order.
    std::size_t first = 0;
    for (const auto& list : mesh.submeshes) {
        submeshes.push_back({first, list.size()});
        first += list.size();
    }
    const std::vector<std::uint32_t> all = mesh.Triangles();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(all))), all.data(), usage);
}

int MeshBuffers::Draw(std::size_t submesh) const {
    if (submesh >= submeshes.size() || submeshes[submesh].count == 0) return 0;
    const auto [first, count] = submeshes[submesh];
    glBindVertexArray(layout.Name());
    // The offset is in bytes: a range that starts at index 6 begins at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   BufferOffset(first * sizeof(std::uint32_t)));
    return static_cast<int>(count / 3);
}

}  // namespace Engine::Gl
