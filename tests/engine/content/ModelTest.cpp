/*
 * Builds small binary glTF files in memory, loads them as content and checks the nodes, meshes,
 * clips, materials and refusals. TriangleFile holds the JSON and the bytes it describes; a test
 * changes either one, and Pack joins them into a file when it is spawned or expected to fail. Two
 * further tests use models of the game, one for skinning and one for damage to a larger file.
 * Coordinates are mirrored in X on loading, which explains the signs in the expected values.
 */
#include "engine/content/Model.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/content/GlbReader.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "support/DrawingWorld.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace Engine {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using Testing::Near;

template <class T>
std::string Bytes(std::initializer_list<T> values) {
    // The values go out just as they lie in memory, so the type given decides the width: a float
    // or a uint32_t makes 4 bytes.
    return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(T)};
}

// A triangle that faces +Z, on a node that a clip moves along X.
struct TriangleFile {
    // The accessors share one view of 60 bytes: three corners of 12 bytes from 0, three indices
    // from 36 and three times from 48. The clip takes its values from the corners as well, so it
    // moves through (0, 0, 0), (1, 0, 0) and (0, 1, 0) at 0, 1 and 2 seconds. Moving any of these
    // parts means changing the offsets.
    json document = json::parse(R"({
        "asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
        "nodes": [{"name": "Top", "translation": [1, 2, 3], "rotation": [0, 0.7071068, 0, 0.7071068], "children": [1]},
                  {"name": "Sail", "mesh": 0}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]}],
        "materials": [{"name": "Canvas", "pbrMetallicRoughness": {"baseColorFactor": [1, 0.2176, 0, 1]}}],
        "animations": [{"name": "Slide", "samplers": [{"input": 2, "output": 0}],
                        "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                      {"bufferView": 0, "byteOffset": 36, "componentType": 5125, "count": 3, "type": "SCALAR"},
                      {"bufferView": 0, "byteOffset": 48, "componentType": 5126, "count": 3, "type": "SCALAR"}],
        "bufferViews": [{"buffer": 0, "byteLength": 60}], "buffers": [{"byteLength": 60}]})");
    std::string buffer =
        Bytes<float>({0, 0, 0, 1, 0, 0, 0, 1, 0}) + Bytes<uint32_t>({0, 1, 2}) + Bytes<float>({0, 1, 2});

    std::string Pack() const {
        // A chunk is its length, a type of four characters and a body filled up to a multiple of
        // 4, so 61 bytes become 64. The length is taken after the filling.
        const auto chunk = [](std::string type, std::string body) {
            body.resize((body.size() + 3) / 4 * 4, ' ');
            return Bytes({static_cast<uint32_t>(body.size())}) + type + body;
        };
        // The explicit length of 4 keeps the zero at the end of the type, which a plain literal
        // would lose.
        const std::string chunks = chunk("JSON", document.dump()) + chunk({"BIN\0", 4}, buffer);
        // The total includes the file's own header of 12 bytes: the four letters, the version and
        // this length.
        return "glTF" + Bytes<uint32_t>({2, static_cast<uint32_t>(chunks.size() + 12)}) + chunks;
    }
};

class Models : public Testing::TestWorld {
protected:
    // Assets are shared by path, so a changed file needs a path of its own or the earlier one
    // might be returned. The first file of a test is models/sail1.
    Node& Spawn(const TriangleFile& file) {
        const std::string path = "models/sail" + std::to_string(++files);
        extraContent.Write(path + ".glb", file.Pack());
        return Build("base: " + path);
    }
    std::string RefusalOf(const std::string& bytes) {
        extraContent.Write("models/bad.glb", bytes);
        return Refusal("base: models/bad");
    }

    int files = 0;
};

TEST_F(Models, NodesMeshesAndClipsAreMirroredAndFacesKeepTheirFront) {
    // X changes sign, so (1, 2, 3) becomes (-1, 2, 3). The quarter turn about Y would point the
    // front along +X in the file and points it along -X here.
    Node& sail = *Spawn({}).Find("Top/Sail");
    EXPECT_TRUE(Near(sail.Position(), {-1, 2, 3}));
    EXPECT_TRUE(Near(sail.Forward(), -kRight));

    const auto mesh = world.GetContent().Load<Mesh>("models/sail1#Sail");
    EXPECT_EQ(sail.Require<MeshRenderer>().mesh, mesh);
    // Mirroring alone would turn the triangle's back to the front, so the order of its corners has
    // to be swapped as well. The cross product of two edges shows that it still faces forward.
    const auto corner = [&](int i) { return mesh->positions[mesh->submeshes[0][i]]; };
    EXPECT_EQ(mesh->positions[1], -kRight);
    EXPECT_EQ(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), kForward);
    EXPECT_TRUE(Near(mesh->normals[0], kForward));

    const auto clip = world.GetContent().Load<AnimationClip>("models/sail1#Slide");
    EXPECT_EQ(clip->length, 2);
    EXPECT_EQ(clip->tracks.at(0).property.node, "Top/Sail");
    // At 1.5 s the clip is half way from (1, 0, 0) to (0, 1, 0), and then X is mirrored.
    EXPECT_TRUE(Near(Vec3(clip->tracks[0].Sample(1.5f)), {-0.5f, 0.5f, 0}));
}

TEST_F(Models, MaterialsAreTheGamesOwnByNameOrMadeFromTheFile) {
    const auto materialOf = [&](const TriangleFile& file) {
        return Spawn(file).GetInChildren<MeshRenderer>()->materials.at(0);
    };
    TriangleFile file;
    // The file's factors are linear while the property is compared in sRGB: 0.2176 comes out at
    // about 0.504.
    EXPECT_NEAR(materialOf(file)->properties.GetColor("_Color").g, 0.5f, 0.01f);
    // Colouring the sail must not colour the Toon material that the rest of the game uses.
    EXPECT_EQ(world.GetContent().Load<Material>("materials/Toon")->properties.GetColor("_Color"), kWhite);

    // Glow is the name of a material the game has, so that very object is used and the file's
    // colour does not count.
    file.document["materials"][0]["name"] = "Glow";
    EXPECT_EQ(materialOf(file), world.GetContent().Load<Material>("materials/Glow"));
}

using DrawnModels = Testing::DrawingWorld;

TEST_F(DrawnModels, AModelIsDrawnWithThePictureItBrings) {
    Pixels::Filled(2, 2, {0, 1, 0, 1}).SavePng(extraContent.Path() / "picture.png");
    const std::string picture = extraContent.Read("picture.png");
    TriangleFile file;
    // The picture goes right behind the triangle's 60 bytes. The view, the buffer's length and the
    // appended bytes have to agree, or the file would be refused.
    file.document["bufferViews"].push_back(
        {{"buffer", 0}, {"byteOffset", 60}, {"byteLength", picture.size()}});
    file.document["buffers"][0]["byteLength"] = (file.buffer += picture).size();
    file.document["images"] = json::parse(R"([{"bufferView": 1, "mimeType": "image/png"}])");
    file.document["textures"] = json::parse(R"([{"source": 0}])");
    // Replaces the whole object, so the orange factor goes too; it would otherwise multiply the
    // green of the picture.
    file.document["materials"][0]["pbrMetallicRoughness"] =
        json::parse(R"({"baseColorTexture": {"index": 0}})");
    extraContent.Write("models/sail.glb", file.Pack());

    const Node& sail = *Build("base: models/sail").Find("Top/Sail");
    // A point inside the triangle after mirroring, whose corners are then at (0, 0), (-1, 0) and
    // (0, 1). The camera stands one unit in front of it, on the side the face looks to.
    const Vec3 middle = sail.TransformPoint({-0.3f, 0.3f, 0});
    Node& camera = Build("components: {Camera: {}}");
    camera.SetPosition(middle + sail.Forward());
    camera.LookAt(middle);
    Draw();
    EXPECT_GT(PixelAt(middle).g, 0.5f);
    EXPECT_LT(PixelAt(middle).r + PixelAt(middle).b, 0.4f);
}

TEST_F(Models, ASkinRestsInItsBindPoseAndFollowsItsOwnCopyOfTheBones) {
    Node& enemy = Build(R"(
base: models/enemies/grumlet_1
components: {Animator: {model: models/enemies/grumlet_1, controller: {states: {Die: {clip: Die}}}}})");
    const auto& skin = enemy.Find("**/Body")->Require<SkinnedMeshRenderer>();
    // The largest distance between a vertex as the bones place it and the same vertex at rest in
    // the mesh.
    const auto farthestMove = [&] {
        const MeshData baked = skin.Bake();
        float farthest = 0;
        for (size_t i = 0; i < baked.positions.size(); ++i) {
            farthest = std::max(farthest, glm::distance(baked.positions[i], skin.mesh->positions[i]));
        }
        return farthest;
    };
    // The bones must be those of this instance; bones shared with the template would not move with
    // its animator. The right hand is still on the right after mirroring.
    EXPECT_TRUE(skin.rootBone->IsWithin(enemy));
    EXPECT_GT(enemy.Find("**/HandR")->Position().x, 0);
    // Measured before the first step, so nothing has been animated and the bones must reproduce
    // the mesh as it was bound.
    EXPECT_LT(farthestMove(), 1e-4f);
    StepSeconds(1);
    EXPECT_GT(farthestMove(), 0.3f);
}

TEST_F(Models, MalformedFilesAreRefusedByName) {
    // Most cases change one number so that the parts no longer agree. A corner offset of 40 needs
    // 40 + 36 = 76 of the 60 bytes. A count of 2^62 times 12 bytes wraps round to 0 in 64 bits and
    // would seem to fit. Times read from byte 8 are 0, 1, 0 and so out of order. An empty
    // complaint asks just that the file is named.
    const std::tuple<const char*, json, const char*> cases[] = {
        {"/accessors/0/count", 1LL << 62, "does not fit"},
        {"/accessors/0/byteOffset", 40, "does not fit"},
        {"/accessors/0/count", 2, "vertex index 2"},
        {"/accessors/0/type", "VEC2", "wrong type"},
        {"/accessors/1/count", 2, "middle of a triangle"},
        {"/accessors/2/byteOffset", 8, "out of order"},
        {"/accessors/2/count", 2, "3 values for 2 times"},
        {"/bufferViews/0/byteLength", 6000, "past its buffer"},
        {"/buffers/0/uri", "other.bin", ""},
        {"/nodes/1/children", {0}, "own ancestor"},
        {"/nodes/1/mesh", 7, "no mesh 7"},
        {"/nodes/1/skin", 0, "no skin 0"},
        {"/nodes/0/scale", {1e300, 1, 1}, "not finite"},
        {"/nodes/0/rotation", {0, 0, 0, 0}, "quaternion"},
        {"/meshes/0/primitives/0/material", 1, "no material 1"},
        {"/extras", json::parse(std::string(200, '[') + std::string(200, ']')), "too deeply"},
    };
    for (const auto& [place, value, complaint] : cases) {
        TriangleFile file;
        // Each case starts from a fresh file, and the pointer creates a key that is not there yet,
        // such as skin or extras.
        file.document[json::json_pointer(place)] = value;
        EXPECT_THAT(RefusalOf(file.Pack()), AllOf(HasSubstr("models/bad.glb"), HasSubstr(complaint)))
            << place;
    }
    TriangleFile file;
    // JSON has no way to write a NaN, so it is put into the bytes of the first corner instead.
    file.buffer.replace(0, sizeof(float), Bytes({NAN}));
    EXPECT_THAT(RefusalOf(file.Pack()), HasSubstr("not finite"));
}

TEST_F(Models, TruncatedOrCorruptedFilesNeverCrash) {
    const std::string small = TriangleFile().Pack();
    // Stops one byte short of the full length, since the whole file is valid and would not throw.
    for (size_t size = 0; size < small.size(); ++size)
        EXPECT_ANY_THROW(ReadGlb(small.substr(0, size))) << size;

    // A changed digit leaves the JSON readable and makes some index, count or offset wrong.
    const std::string whole = world.GetContent().ReadFile("models/hand_left.glb");
    // The fixed seed makes the same changes on each run, so a failure can be repeated.
    Random random(1);
    for (int round = 0; round < 100; ++round) {
        std::string bytes = whole;
        const size_t digit =
            bytes.find_first_of("0123456789", random.Range(0, static_cast<int>(bytes.find("BIN"))));
        bytes.at(digit) = static_cast<char>('0' + random.Range(0, 10));
        try {
            // A change may be harmless, so loading is allowed to succeed, but then each mesh must
            // be consistent in itself. Otherwise it must end in an exception with a text.
            for (const auto& shape : ReadGlb(bytes).shapes) EXPECT_EQ(shape.mesh->Fault(), "");
        } catch (const std::exception& refusal) {
            EXPECT_STRNE(refusal.what(), "");
        }
    }
}

}  // namespace
}  // namespace Engine
