/*
 * Turns a glTF scene into a template. ReadGlb supplies flat lists tied together by index, and
 * Import walks them in the order those indices need: nodes, then materials, then the renderers
 * that use both, then meshes and clips. The names recorded on the way are what Part searches
 * later, with FindClip as its fallback.
 */
#include "engine/content/Model.h"

#include "engine/animation/AnimationClip.h"
#include "engine/content/Content.h"
#include "engine/content/GlbReader.h"
#include "engine/content/Registry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace Engine {
namespace {

constexpr float kDisplayGamma = 2.2f;

// Raising to 1 / 2.2 brightens the mid-tones: a linear 0.5 becomes about 0.73, while 0 and 1 stay
// put. Clamping comes first because a negative base would give NaN. Alpha passes through
// unchanged.
Color ToDisplay(const Vec4& linear) {
    const auto encode = [](float channel) { return std::pow(Clamp01(channel), 1 / kDisplayGamma); };
    return {encode(linear.r), encode(linear.g), encode(linear.b), linear.a};
}

std::shared_ptr<Material> MaterialFor(const GlbScene::Surface& surface, Content& content) {
    const std::string path = "materials/" + surface.name + ".yaml";
    // A material found here is used as it stands; the surface's own colour and image are then
    // ignored.
    if (content.Exists(path)) return content.Load<Material>(path);

    // Working on a copy keeps the edits below out of the Toon material itself.
    std::shared_ptr<Material> material = content.Load<Material>("materials/Toon")->Copy();
    material->SetAssetName(surface.name);
    material->properties.SetColor("_Color", ToDisplay(surface.baseColor));
    std::erase(material->defines, "PALETTE");
    if (!surface.image.empty()) {
        auto texture = std::make_shared<Texture>();
        texture->pixels = Pixels::Decode(surface.image);
        material->properties.SetTexture("_MainTex", std::move(texture));
        material->defines.emplace_back("TEXTURED");
    }
    return material;
}

Renderer& AddRenderer(Node& node, const GlbScene::Item& item, const std::shared_ptr<Mesh>& mesh,
                      const std::vector<Node*>& nodes) {
    if (item.bones.empty()) {
        auto& rigid = node.Add<MeshRenderer>();
        rigid.mesh = mesh;
        return rigid;
    }
    auto& skinned = node.Add<SkinnedMeshRenderer>();
    skinned.mesh = mesh;
    // Bone numbers index the whole node list, so every node must exist before the first renderer
    // is added. Bones {5, 3, 4} make node 3 the root bone.
    for (int bone : item.bones) skinned.bones.emplace_back(nodes[bone]);
    // Parents come first, so the earliest bone has no other above it.
    skinned.rootBone = nodes[std::ranges::min(item.bones)];
    return skinned;
}

}  // namespace

std::shared_ptr<Asset> Model::Import(const AssetFile& file, Content& content) {
    GlbScene scene = ReadGlb(file.bytes);
    auto root = std::make_unique<Node>(std::filesystem::path(file.path).stem());
    std::vector<Node*> nodes;
    for (const GlbScene::Item& item : scene.nodes) {
        // A parent precedes its children in the list, so its pointer is already in `nodes` here.
        Node& node = (item.parent == GlbScene::kNone ? *root : *nodes[item.parent]).AddChild(item.name);
        node.SetLocalPose(item.position, item.rotation, item.scale);
        nodes.push_back(&node);
    }
    auto model = std::make_shared<Model>(std::move(root));

    std::vector<std::shared_ptr<Material>> materials;
    for (const GlbScene::Surface& surface : scene.surfaces)
        materials.push_back(MaterialFor(surface, content));
    for (size_t i = 0; i < nodes.size(); ++i) {
        const GlbScene::Item& item = scene.nodes[i];
        if (item.shape == GlbScene::kNone) continue;
        const GlbScene::Shape& shape = scene.shapes[item.shape];
        Renderer& renderer = AddRenderer(*nodes[i], item, shape.mesh, nodes);
        for (int surface : shape.surfaces) {
            // kNone is -1 and must not reach the index. Surfaces {1, -1} give materials[1] for the
            // first submesh and a new material for the second.
            renderer.materials.push_back(surface == GlbScene::kNone ? MaterialFor({}, content)
                                                                    : materials[surface]);
        }
        // Node names go in before the mesh names added below, so a node wins when another node's
        // mesh has the same name.
        model->meshes.emplace_back(item.name, shape.mesh);
    }
    for (const GlbScene::Shape& shape : scene.shapes) {
        if (const std::string fault = shape.mesh->Fault(); !fault.empty()) {
            throw ContentError("mesh '" + shape.name + "': " + fault);
        }
        shape.mesh->SetAssetName(shape.name);
        model->meshes.emplace_back(shape.name, shape.mesh);
    }

    for (GlbScene::Animation& animation : scene.animations) {
        const auto& clip = model->clips.emplace_back(std::make_shared<AnimationClip>());
        clip->SetAssetName(animation.name);
        clip->tracks = std::move(animation.tracks);
        clip->OnLoaded();
    }
    return model;
}

std::shared_ptr<AnimationClip> Model::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &AnimationClip::AssetName);
    return found == clips.end() ? nullptr : *found;
}

// The first match wins, so a clip that shares its name with a node or mesh is reached only through
// FindClip. Null when nothing matches.
std::shared_ptr<Asset> Model::Part(std::string_view name) const {
    for (const auto& [meshName, mesh] : meshes) {
        if (meshName == name) return mesh;
    }
    return FindClip(name);
}

}  // namespace Engine
