// The base of the components that are drawn in the 3D scene.
#pragma once

#include <span>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"

namespace Engine {

// What a renderer draws in one frame.
struct Geometry {
    const Mesh* mesh = nullptr;
    // From the mesh's space to the world's: `bones` when there are any, else `model`.
    Mat4 model{1};
    std::span<const Mat4> bones;
    // Stands in for the materials' "_MainTex".
    const Texture* texture = nullptr;
};

class Renderer : public Component {
public:
    static void Describe(Schema<Renderer>& schema);

    // One for each submesh. A material beyond the last submesh draws that submesh again, as outlines do.
    std::vector<std::shared_ptr<Material>> materials;
    // Both concern opaque materials only.
    bool castShadows = true;
    bool receiveShadows = true;

    // Replaces the first material and keeps the others.
    void SetMaterial(std::shared_ptr<Material> material);
    // The first material as an instance of this renderer's own, copied on first use; none when it has none.
    std::shared_ptr<Material> OwnMaterial();
    // Likewise the materials of all submeshes. Extra passes are neither copied nor returned.
    std::vector<std::shared_ptr<Material>> OwnMaterials();

    // A box around what is drawn; empty when that is nothing.
    virtual Bounds WorldBounds() const = 0;
    // Called once in each frame in which the renderer may be seen. The result is good for that frame.
    virtual Geometry Prepare(const Transform& eye) = 0;

protected:
    // Overrides must call these.
    void OnEnable() override;
    void OnDisable() override;

    virtual std::size_t SubmeshCount() const { return 1; }
    // Gives a renderer without materials the one at this content path.
    void DefaultMaterialTo(std::string_view path);

private:
    std::shared_ptr<Material> Own(std::shared_ptr<Material>& material);

    std::vector<std::shared_ptr<Material>> instances;
};

}  // namespace Engine
