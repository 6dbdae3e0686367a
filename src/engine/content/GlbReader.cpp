/*
 * Reads a binary glTF model into a `GlbScene` of surfaces, nodes, shapes and animations. The bytes
 * are checked and parsed first, then `Reader` walks the parsed model. Nodes are placed before
 * shapes and animations, because bones and tracks refer to nodes by the places and paths recorded
 * on that walk. Geometry, transforms and keys are mirrored along x on the way, and the triangles
 * are turned round to match. Broken input ends in an exception, mostly through `Require` and `At`,
 * so no half-read scene is returned.
 */
#include "engine/content/GlbReader.h"

#include "engine/render/Mesh.h"

#include <fmt/core.h>
#include <tiny_gltf.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <numeric>
#include <set>
#include <span>
#include <stdexcept>

namespace Engine {
namespace {

// tinygltf marks an absent index with -1. Its indices are compared with `kNone` directly, so the
// two must agree.
constexpr int kNone = GlbScene::kNone;
// Trees and JSON are walked recursively; no real model comes near this depth.
constexpr int kDeepestNesting = 128;
// Each cubic span is replaced by this many keys, the first at its start and the others at even
// steps after it.
constexpr int kKeysPerCubicSpan = 8;
// Exporters bake every bone into every clip; a track that moves less than this is kept as one key.
constexpr float kStillTrackTolerance = 1e-5f;

// The message is formatted only on failure, but its arguments are evaluated on each call, so they
// must be valid even when the condition holds.
template <class... Args>
void Require(bool condition, fmt::format_string<Args...> format, Args&&... args) {
    if (!condition) throw std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...)));
}

// Indices from the file go through here before use. `kNone` fails like any other bad index, so an
// optional index has to be tested first.
template <class T>
const T& At(const std::vector<T>& list, int index, std::string_view what) {
    Require(index >= 0 && static_cast<size_t>(index) < list.size(), "there is no {} {}", what, index);
    return list[index];
}

// Copies the bytes because data in a file need not be aligned for T. The caller makes sure that
// `sizeof(T)` bytes are there.
template <class T>
T Load(const void* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

Vec3 Mirrored(const Vec3& v) {
    return {-v.x, v.y, v.z};
}

// The mirror is its own inverse, so this undoes the mirroring of a point, applies the matrix and
// mirrors again. A translation of (5, 0, 0) becomes (-5, 0, 0).
Mat4 Mirrored(const Mat4& matrix) {
    const Mat4 mirror = Compose(Vec3(0), kNoRotation, {-1, 1, 1});
    return mirror * matrix * mirror;
}

// Mirroring along x keeps a turn about x and reverses turns about y and z: (0, 0.707, 0, 0.707)
// becomes (0, -0.707, 0, 0.707). The division also restores unit length, and a quaternion of
// almost no length is refused because it has no direction to restore.
Vec4 MirroredRotation(const Vec4& xyzw) {
    const float length = glm::length(xyzw);
    Require(length > kSamePointDistance && std::isfinite(length), "a rotation is not a unit quaternion");
    return Vec4(xyzw.x, -xyzw.y, -xyzw.z, xyzw.w) / length;
}

void CheckNesting(std::string_view json) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        // The character after a backslash is skipped, so an escaped quote does not end the string.
        // Brackets inside strings do not count.
        if (c == '\\') ++i;
        if (c == '"') inString = !inString;
        if (inString) continue;
        depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        Require(depth <= kDeepestNesting, "its JSON is nested too deeply");
    }
}

// The parser's own test of the chunk sizes lets it read a few bytes past the end.
void CheckChunks(std::string_view bytes) {
    constexpr size_t kFileHeader = 12;
    constexpr size_t kChunkHeader = 8;
    Require(bytes.starts_with("glTF"), "not a binary glTF file");
    Require(bytes.size() > kFileHeader, "the file is cut short");
    for (std::string_view rest = bytes.substr(kFileHeader); !rest.empty();) {
        // A chunk is a four-byte length, a four-byte type and the data. The header is tested
        // first, or the subtraction would wrap around. A length of 100 needs 108 bytes in `rest`.
        Require(rest.size() >= kChunkHeader && Load<uint32_t>(rest.data()) <= rest.size() - kChunkHeader,
                "the file is cut short");
        const std::string_view chunk = rest.substr(kChunkHeader, Load<uint32_t>(rest.data()));
        if (rest.substr(sizeof(uint32_t)).starts_with("JSON")) CheckNesting(chunk);
        rest.remove_prefix(kChunkHeader + chunk.size());
    }
}

// Images stay encoded. One that lies in a buffer is read later, once its range has been checked.
bool KeepImage(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
               int size, void*) {
    if (image->bufferView == kNone) image->image.assign(bytes, bytes + size);
    return true;
}

tinygltf::Model Parse(std::string_view bytes) {
    // Must come before the parser, which relies on the chunk sizes and recurses into the JSON.
    CheckChunks(bytes);
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(KeepImage, nullptr);
    parser.SetFsCallbacks({});  // A model may not reach for other files.
    tinygltf::Model model;
    std::string error;
    std::string warning;
    const bool parsed = parser.LoadBinaryFromMemory(&model, &error, &warning,
                                                    reinterpret_cast<const unsigned char*>(bytes.data()),
                                                    static_cast<unsigned>(bytes.size()));
    // The parser's text is passed as an argument, not as the format, since it may contain braces.
    // Only its first line is kept.
    Require(parsed, "{}", error.substr(0, error.find('\n')));
    return model;
}

// Normalized integers are scaled to 1 at the top of their range: 255 as a `uint8_t` gives 1. An
// `int8_t` of -128 would give -1.008, so the result is held at -1.
template <class T>
float Number(const unsigned char* bytes, bool normalized) {
    const auto value = static_cast<float>(Load<T>(bytes));
    return normalized ? std::max(value / static_cast<float>(std::numeric_limits<T>::max()), -1.0f) : value;
}

float Number(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return Number<int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Number<uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return Number<int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Number<uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Number<uint32_t>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Load<float>(bytes);
        default: throw std::runtime_error("an accessor has an unknown component type");
    }
}

// Indices travel as floats like everything else, which is exact up to sixteen million.
uint32_t Index(float value, size_t count, std::string_view what) {
    // Refuses negative values before the cast, where converting them to an unsigned type would be
    // undefined.
    Require(value >= 0 && value < static_cast<float>(count), "{} index {} is out of range", what, value);
    return static_cast<uint32_t>(value);
}

// A property given in the JSON, or `fallback` where it is left out.
template <class T>
T Property(const std::vector<double>& numbers, T fallback) {
    if (numbers.empty()) return fallback;
    // T consists of floats, so its size tells how many numbers it takes: 3 for a `Vec3`, 16 for a
    // `Mat4`.
    Require(numbers.size() == sizeof(T) / sizeof(float), "a vector or matrix has the wrong size");
    for (size_t i = 0; i < numbers.size(); ++i) {
        // The numbers are doubles, and 1e300 would not fit a float. NaN fails the comparison too.
        Require(std::abs(numbers[i]) <= std::numeric_limits<float>::max(), "a number is not finite");
        glm::value_ptr(fallback)[i] = static_cast<float>(numbers[i]);
    }
    return fallback;
}

void ReadTransform(const tinygltf::Node& source, GlbScene::Item& node) {
    if (source.matrix.empty()) {
        node.position = Mirrored(Property(source.translation, Vec3(0)));
        node.rotation = AsRotation(MirroredRotation(Property(source.rotation, AsKeyValue(kNoRotation))));
        // The scale needs no mirroring: the two sign changes along x cancel out.
        node.scale = Property(source.scale, Vec3(1));
        return;
    }
    // A node given as a matrix is taken apart: the last column is the position, and the lengths of
    // the other three are the scale. Shear cannot be expressed this way and is lost.
    const Mat4 matrix = Mirrored(Property(source.matrix, Mat4(1)));
    const Mat3 axes(matrix);
    node.position = Vec3(matrix[3]);
    node.rotation = LookRotation(axes[2], axes[1]);
    node.scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    // The entries are finite, but their squares can overflow when a length is taken.
    Require(IsFinite(node.scale), "a number is not finite");
    // Lengths are positive, so a matrix that mirrors needs its sign put back. It goes on x because
    // the rotation was built from the z and y axes, which leaves x as the one pointing the wrong
    // way.
    if (glm::determinant(axes) < 0) node.scale.x = -node.scale.x;
}

// Adds each triangle's normal to its three corners, so a shared vertex gets a blend. The edges are
// normalized first, so a triangle counts by the sine of the angle at its first corner and not by
// its area. The sums are not of unit length, and vertices without a triangle stay zero. The caller
// must have checked the indices and that they come in threes.
std::vector<Vec3> SmoothNormals(const std::vector<Vec3>& positions, const std::vector<uint32_t>& triangles) {
    std::vector<Vec3> normals(positions.size(), Vec3(0));
    for (size_t i = 0; i < triangles.size(); i += 3) {
        const Vec3& a = positions[triangles[i]];
        const Vec3 face = glm::cross(Normalized(positions[triangles[i + 1]] - a),
                                     Normalized(positions[triangles[i + 2]] - a));
        for (size_t corner = 0; corner < 3; ++corner) normals[triangles[i + corner]] += face;
    }
    return normals;
}

// `values` holds an in-tangent, a value and an out-tangent for each time.
std::vector<Track::Key> FlattenCubic(const std::vector<float>& times, const std::vector<Vec4>& values) {
    std::vector<Track::Key> keys;
    for (size_t i = 0; i + 1 < times.size(); ++i) {
        const float span = times[i + 1] - times[i];
        // `from` and `to` point at the values of keys i and i + 1. So `from[1]` is the out-tangent
        // of the first and `to[-1]` the in-tangent of the second.
        const Vec4* from = &values[3 * i + 1];
        const Vec4* to = from + 3;
        for (int step = 0; step < kKeysPerCubicSpan; ++step) {
            const float t = static_cast<float>(step) / kKeysPerCubicSpan;
            // This is the Hermite curve, with the tangents scaled by the span. Halfway through a
            // span of 2 from 0 to 4, with an out-tangent of 1 and an in-tangent of 0, the slopes
            // add 0.5 * 2 * 0.25 = 0.25 to the blended 2, giving 2.25.
            const Vec4 slopes = (from[1] * (1 - t) - to[-1] * t) * (span * t * (1 - t));
            keys.push_back({times[i] + span * t, LerpUnclamped(*from, *to, t * t * (3 - 2 * t)) + slopes});
        }
    }
    // The steps stop short of each span's end, so the last key is added here. The final three
    // values are in-tangent, value and out-tangent, hence the last but one.
    keys.push_back({times.back(), values[values.size() - 2]});
    return keys;
}

// Good for a single `Read`, which moves the scene out. `file` has to be declared before `placeOf`,
// whose size is taken from it.
class Reader {
public:
    explicit Reader(std::string_view bytes) : file(Parse(bytes)), placeOf(file.nodes.size(), kNone) {}

    GlbScene Read() {
        // A required extension can change what the data means, so the file is refused. Extensions
        // that are merely used are ignored.
        if (!file.extensionsRequired.empty()) {
            throw std::runtime_error("it needs the extension " + file.extensionsRequired.front());
        }
        // Each material gives one surface in the same order, so a primitive's material index is
        // also a place in `scene.surfaces`.
        for (const auto& material : file.materials) scene.surfaces.push_back(ReadSurface(material));
        // Without a default scene the index is -1, and the first scene is taken. A file with no
        // scene at all fails in `At`.
        for (int root : At(file.scenes, std::max(file.defaultScene, 0), "scene").nodes)
            AddNode(root, kNone, 0);
        // Shapes wait until the tree is complete, because a bone may be a node placed later than
        // the mesh that uses it. Nodes outside the chosen scene have no place and are skipped.
        for (size_t i = 0; i < file.nodes.size(); ++i) {
            if (placeOf[i] != kNone && file.nodes[i].mesh != kNone)
                AddShape(file.nodes[i], scene.nodes[placeOf[i]]);
        }
        for (const auto& animation : file.animations) scene.animations.push_back(ReadAnimation(animation));
        return std::move(scene);
    }

private:
    std::span<const unsigned char> View(int index) const {
        const auto& view = At(file.bufferViews, index, "buffer view");
        const auto& data = At(file.buffers, view.buffer, "buffer").data;
        // Subtracts instead of adding offset and length, whose sum could wrap around and seem to
        // fit. The span borrows from `file`.
        Require(view.byteOffset <= data.size() && view.byteLength <= data.size() - view.byteOffset,
                "buffer view {} reaches past its buffer", index);
        return std::span(data).subspan(view.byteOffset, view.byteLength);
    }

    // T is float, or a vector or matrix of floats.
    template <class T>
    std::vector<T> Accessor(int index) const {
        constexpr size_t kWidth = sizeof(T) / sizeof(float);
        const auto& accessor = At(file.accessors, index, "accessor");
        const int width = tinygltf::GetNumComponentsInType(accessor.type);
        const int numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        // Vectors must match T exactly, so a colour of three numbers is not read as four. A
        // component type unknown to the parser has no positive size.
        Require(width == static_cast<int>(kWidth) && numberSize > 0, "accessor {} has the wrong type", index);
        Require(!accessor.sparse.isSparse, "accessor {} is sparse, which is not supported", index);

        const auto bytes = View(accessor.bufferView);
        const size_t size = kWidth * numberSize;
        // A stride of 0 means tightly packed. For a `Vec3` of floats that gives 12 bytes, while
        // interleaved data may say 32. `View` has already checked the index used here.
        const size_t stride = std::max(file.bufferViews[accessor.bufferView].byteStride, size);
        // The last element needs its own size, not a whole stride: ten elements of 12 bytes at a
        // stride of 32 need 9 * 32 + 12 = 300 bytes. With 299 the division gives 8, less than 9,
        // and it fails. The count is tested before anything is allocated for it, and callers rely
        // on the result not being empty.
        Require(accessor.count > 0 && accessor.byteOffset <= bytes.size() &&
                    size <= bytes.size() - accessor.byteOffset &&
                    accessor.count - 1 <= (bytes.size() - accessor.byteOffset - size) / stride,
                "accessor {} does not fit its buffer view", index);

        std::vector<T> elements(accessor.count);
        for (size_t i = 0; i < elements.size(); ++i) {
            float numbers[kWidth];
            for (size_t n = 0; n < kWidth; ++n) {
                numbers[n] = Number(&bytes[accessor.byteOffset + i * stride + n * numberSize], accessor);
                // Refusing infinity and NaN here spares the code that uses positions, weights and
                // keys from testing again.
                Require(std::isfinite(numbers[n]), "accessor {} holds a number that is not finite", index);
            }
            elements[i] = Load<T>(numbers);
        }
        return elements;
    }

    // Empty when the primitive lacks it.
    template <class T>
    std::vector<T> Attribute(const tinygltf::Primitive& primitive, const std::string& name,
                             size_t count) const {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) return {};
        std::vector<T> values = Accessor<T>(found->second);
        // The equal count lets callers use one vertex index for all the attributes. As `Accessor`
        // never gives an empty list, an empty result always means that the attribute is absent.
        Require(values.size() == count, "{} has {} entries for {} vertices", name, values.size(), count);
        return values;
    }

    GlbScene::Surface ReadSurface(const tinygltf::Material& material) const {
        const auto& shading = material.pbrMetallicRoughness;
        GlbScene::Surface surface{material.name, Property(shading.baseColorFactor, Vec4(1))};
        if (shading.baseColorTexture.index == kNone) return surface;
        const auto& texture = At(file.textures, shading.baseColorTexture.index, "texture");
        const auto& image = At(file.images, texture.source, "image");
        // An image without a buffer view was stored by `KeepImage` during parsing. Either way the
        // encoded bytes are copied into the surface.
        const auto bytes = image.bufferView == kNone ? std::span(image.image) : View(image.bufferView);
        surface.image.assign(bytes.begin(), bytes.end());
        return surface;
    }

    void AddNode(int index, int parent, int depth) {
        const auto& source = At(file.nodes, index, "node");
        // `placeOf` also serves as the mark of a visited node. It is set before the children are
        // entered, so a node that leads back to itself is caught here.
        Require(placeOf[index] == kNone, "node {} is its own ancestor or has two parents", index);
        Require(depth < kDeepestNesting, "its nodes are nested too deeply");

        GlbScene::Item node{.name = source.name, .parent = parent};
        // Paths join names with slashes, so a name may not contain one. A name that is empty or
        // just dots could not be told from path syntax and is replaced below.
        std::ranges::replace(node.name, '/', '_');
        if (node.name.find_first_not_of('.') == std::string::npos) node.name = "Node";
        // Tracks address nodes by path, so a path must be unique. If a second "Wheel" under the
        // same parent is node 7 in the file, it becomes "Wheel_7", and the suffix is repeated
        // until the path is free.
        const std::string folder = parent == kNone ? "" : paths[parent] + "/";
        while (!takenPaths.insert(folder + node.name).second) node.name += fmt::format("_{}", index);
        ReadTransform(source, node);

        // `paths` and `scene.nodes` grow together, so one place serves both. A parent is stored
        // before its children and thus always has the lower place.
        placeOf[index] = static_cast<int>(scene.nodes.size());
        paths.push_back(folder + node.name);
        scene.nodes.push_back(std::move(node));
        for (int child : source.children) AddNode(child, placeOf[index], depth + 1);
    }

    void AddShape(const tinygltf::Node& source, GlbScene::Item& node) {
        const tinygltf::Skin* skin = source.skin == kNone ? nullptr : &At(file.skins, source.skin, "skin");
        if (skin) {
            for (int joint : skin->joints) {
                Require(At(placeOf, joint, "node") != kNone, "bone {} is not in the scene", joint);
                // The bones keep the order of the skin's joints, because the bone indices in the
                // vertices count in that order.
                node.bones.push_back(placeOf[joint]);
            }
        }
        // Nodes with the same mesh and skin share one shape. The skin is part of the key because
        // the weights are checked against its joints and the bind poses come from it. The place
        // stored is the one that the push below fills.
        const auto [entry, isNew] =
            shapeOf.try_emplace({source.mesh, source.skin}, static_cast<int>(scene.shapes.size()));
        if (isNew) {
            scene.shapes.push_back(ReadShape(At(file.meshes, source.mesh, "mesh"), skin));
            scene.shapes.back().placeInFile = source.mesh;
        }
        node.shape = entry->second;
    }

    GlbScene::Shape ReadShape(const tinygltf::Mesh& source, const tinygltf::Skin* skin) const {
        GlbScene::Shape shape{source.name, std::make_shared<Mesh>()};
        Require(!source.primitives.empty(), "mesh \"{}\" is empty", source.name);
        // Each primitive adds one submesh and one surface index, so the two lists run in parallel.
        // `AddWeights` must follow its own `AddPrimitive` directly, because it serves the vertices
        // that have no weights yet.
        for (const auto& primitive : source.primitives) {
            AddPrimitive(primitive, *shape.mesh);
            if (skin) AddWeights(primitive, skin->joints.size(), *shape.mesh);
            // Called for its range check alone. A primitive without a material passes `kNone` on.
            if (primitive.material != kNone) At(file.materials, primitive.material, "material");
            shape.surfaces.push_back(primitive.material);
        }
        if (skin) shape.mesh->bindPoses = ReadBindPoses(*skin);
        shape.mesh->MarkChanged();
        return shape;
    }

    void AddPrimitive(const tinygltf::Primitive& primitive, Mesh& mesh) const {
        Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a mesh is not made of triangles");
        Require(primitive.attributes.contains("POSITION"), "a mesh has no positions");
        const auto positions = Accessor<Vec3>(primitive.attributes.at("POSITION"));
        const size_t count = positions.size();

        std::vector<uint32_t> indices;
        // Without indices the vertices form triangles in the order they are stored.
        if (primitive.indices == kNone) {
            indices.resize(count);
            std::iota(indices.begin(), indices.end(), 0);
        } else {
            for (float index : Accessor<float>(primitive.indices))
                indices.push_back(Index(index, count, "vertex"));
        }
        // The loops over triangles, here and in `SmoothNormals`, read three indices at a time and
        // would run past the end otherwise.
        Require(indices.size() % 3 == 0, "a mesh ends in the middle of a triangle");

        auto normals = Attribute<Vec3>(primitive, "NORMAL", count);
        // Computed in the file's own space with its own winding, so these normals can be mirrored
        // below just like ones from the file.
        if (normals.empty()) normals = SmoothNormals(positions, indices);
        auto uvs = Attribute<Vec2>(primitive, "TEXCOORD_0", count);
        // Fills in zeros when the primitive has no texture coordinates. Otherwise the size already
        // matches and nothing changes.
        uvs.resize(count, Vec2(0));

        const auto first = static_cast<uint32_t>(mesh.positions.size());
        for (size_t i = 0; i < count; ++i) {
            mesh.positions.push_back(Mirrored(positions[i]));
            mesh.normals.push_back(Normalized(Mirrored(normals[i])));
            mesh.uvs.push_back(uvs[i]);
        }
        // The primitives share one vertex list: after a first one of 100 vertices, index 5 of the
        // second becomes 105.
        for (uint32_t& index : indices) index += first;
        // Mirroring turns triangles inside out, and swapping two corners turns them back: (0, 1,
        // 2) becomes (0, 2, 1).
        for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        mesh.submeshes.push_back(std::move(indices));
    }

    void AddWeights(const tinygltf::Primitive& primitive, size_t boneCount, Mesh& mesh) const {
        // The vertices that `AddPrimitive` has just added: with 150 positions and 100 weights so
        // far, these are the last 50.
        const size_t count = mesh.positions.size() - mesh.boneWeights.size();
        const auto joints = Attribute<Vec4>(primitive, "JOINTS_0", count);
        const auto weights = Attribute<Vec4>(primitive, "WEIGHTS_0", count);
        Require(!joints.empty() && !weights.empty(), "a skinned mesh has no bone weights");
        for (size_t i = 0; i < count; ++i) {
            Vec4 shares = glm::clamp(weights[i], 0.0f, 1.0f);
            // A vertex without any weight is tied fully to its first bone, since the division
            // below would be by zero.
            if (IsZero(shares)) shares.x = 1;
            // The dot product with ones is the sum, so the shares add up to 1: four weights of 0.5
            // become 0.25 each.
            shares /= glm::dot(shares, Vec4(1));
            BoneWeight& vertex = mesh.boneWeights.emplace_back();
            for (int n = 0; n < Vec4::length(); ++n) {
                // The bone index is checked even when its weight is zero, so an unused slot must
                // still name an existing bone.
                vertex.bones[n] = static_cast<int>(Index(joints[i][n], boneCount, "bone"));
                vertex.weights[n] = shares[n];
            }
        }
    }

    std::vector<Mat4> ReadBindPoses(const tinygltf::Skin& skin) const {
        // A skin without matrices gets the identity for each bone. Given matrices are mirrored
        // like the nodes, so that they still fit the bones, and any beyond the number of joints
        // are dropped.
        if (skin.inverseBindMatrices == kNone) return std::vector(skin.joints.size(), Mat4(1));
        auto poses = Accessor<Mat4>(skin.inverseBindMatrices);
        Require(poses.size() >= skin.joints.size(), "a skin has fewer bind poses than bones");
        poses.resize(skin.joints.size());
        for (Mat4& pose : poses) pose = Mirrored(pose);
        return poses;
    }

    GlbScene::Animation ReadAnimation(const tinygltf::Animation& source) const {
        using Kind = AnimatedProperty::Kind;
        static const std::map<std::string, Kind> kKinds{
            {"translation", Kind::Position}, {"rotation", Kind::Rotation}, {"scale", Kind::Scale}};

        GlbScene::Animation animation{source.name};
        for (const auto& channel : source.channels) {
            const auto kind = kKinds.find(channel.target_path);
            // Channels for anything but position, rotation and scale are skipped, as are those
            // whose node is absent or, below, outside the scene.
            if (kind == kKinds.end() || channel.target_node == kNone) continue;
            const int node = At(placeOf, channel.target_node, "node");
            if (node == kNone) continue;
            const auto& sampler = At(source.samplers, channel.sampler, "animation sampler");
            animation.tracks.push_back({.property = {paths[node], kind->second},
                                        .keys = ReadKeys(sampler, kind->second),
                                        .stepped = sampler.interpolation == "STEP"});
        }
        return animation;
    }

    std::vector<Track::Key> ReadKeys(const tinygltf::AnimationSampler& sampler,
                                     AnimatedProperty::Kind kind) const {
        using Kind = AnimatedProperty::Kind;
        const auto times = Accessor<float>(sampler.input);
        // The times are not empty, as `Accessor` refuses that, so `front` is valid. Equal
        // neighbouring times are allowed.
        Require(times.front() >= 0 && std::ranges::is_sorted(times), "animation keys are out of order");
        std::vector<Vec4> values;
        if (kind == Kind::Rotation) {
            values = Accessor<Vec4>(sampler.output);
        } else {
            // The fourth number is zero throughout, so it adds nothing to the distances measured
            // below.
            for (const Vec3& value : Accessor<Vec3>(sampler.output)) values.emplace_back(value, 0);
        }
        const bool cubic = sampler.interpolation == "CUBICSPLINE";
        // Cubic samplers store three values for each time, so 5 times need 15 values. The indexing
        // in `FlattenCubic` depends on this.
        Require(values.size() == times.size() * (cubic ? 3 : 1), "an animation has {} values for {} times",
                values.size(), times.size());

        std::vector<Track::Key> keys;
        if (cubic) keys = FlattenCubic(times, values);
        for (size_t i = 0; !cubic && i < times.size(); ++i) keys.push_back({times[i], values[i]});
        // Mirroring comes after flattening, so the blended rotations are brought back to unit
        // length here as well. Scales stay as they are.
        for (Track::Key& key : keys) {
            if (kind == Kind::Position) key.value.x = -key.value.x;
            if (kind == Kind::Rotation) key.value = MirroredRotation(key.value);
        }

        // Measures against the last key, the one that is kept. A track that moves and returns
        // still counts as moving, because each key is compared.
        const auto moves = [&](const Track::Key& key) {
            return glm::distance(key.value, keys.back().value) > kStillTrackTolerance;
        };
        // The last key is the one to keep, since it tells how long the clip is.
        if (std::ranges::none_of(keys, moves)) keys.erase(keys.begin(), keys.end() - 1);
        return keys;
    }

    const tinygltf::Model file;
    GlbScene scene;
    std::vector<int> placeOf;        // in scene.nodes, for each of the file's nodes
    std::vector<std::string> paths;  // for each of scene.nodes
    std::set<std::string> takenPaths;
    std::map<std::pair<int, int>, int> shapeOf;  // by the file's mesh and skin
};

}  // namespace

// The bytes are needed only during the call, as the scene gets its own copies. Throws
// `std::runtime_error` when the model is broken or uses something unsupported.
GlbScene ReadGlb(std::string_view bytes) {
    return Reader(bytes).Read();
}

}  // namespace Engine
