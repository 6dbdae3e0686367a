/*
 * Tells the registry about the renderer's types: components and assets are added as classes, while
 * shaders, being plain text, are tied to a file extension and read by a function.
 */
#include "engine/render/Register.h"

#include "engine/content/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// Fits Shader::Read to the importer's signature. A ContentError from a missing include passes
// straight through to the caller.
std::shared_ptr<Asset> ImportShader(const AssetFile& file, Content& content) {
    return Shader::Read(file.path, content);
}

}  // namespace

void RegisterRender(Registry& registry) {
    registry.Add<Camera, Environment, LineRenderer, MeshRenderer, ParticleEffect, SkinnedMeshRenderer,
                 SpriteRenderer, StaticBatch, TextMesh>();
    registry.Add<Material, PrimitiveMesh>();
    registry.AddImporter(".glsl", ImportShader);
}

}  // namespace Engine
