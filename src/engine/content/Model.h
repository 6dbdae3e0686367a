// A binary glTF file as a template: its nodes, renderers and bones below one root named after the file.
// "models/x#Body" is the mesh of the node (or the mesh) of that name, and "models/x#Run" a clip.
#pragma once

#include "engine/content/Prefab.h"

namespace Engine {

class AnimationClip;
class Content;
struct AssetFile;

class Model : public Prefab {
public:
    using Prefab::Prefab;

    // A material named N is content/materials/N where that exists, and otherwise a copy of Toon in the
    // file's own colour and texture.
    static std::shared_ptr<Asset> Import(const AssetFile& file, Content& content);

    // None when there is no such clip.
    std::shared_ptr<AnimationClip> FindClip(std::string_view name) const;
    std::shared_ptr<Asset> Part(std::string_view name) const override;

private:
    std::vector<std::pair<std::string, std::shared_ptr<Asset>>> meshes;
    std::vector<std::shared_ptr<AnimationClip>> clips;
};

}  // namespace Engine
