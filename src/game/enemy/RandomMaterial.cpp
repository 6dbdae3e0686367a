/*
 * Puts a randomly drawn material on the mesh when the component is created, unless it is a copy of
 * one that has already chosen.
 */
#include "game/enemy/RandomMaterial.h"

#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/effects/Slave.h"

namespace Game {

void RandomMaterial::Describe(Schema<RandomMaterial>& schema) {
    schema.Required("mesh", &RandomMaterial::mesh)
        .Field("listMat", &RandomMaterial::listMat)
        .Copied(&RandomMaterial::chosen);
}

void RandomMaterial::OnCreate() {
    if (std::exchange(chosen, true)) return;
    // `GetRandomIndex` gives -1 for an empty list, which must not be used as an index.
    if (listMat.empty()) {
        Log::Error("{}: RandomMaterial has no materials to choose from", GetNode().Path());
        return;
    }
    mesh->SetMaterial(listMat[Slave::GetRandomIndex(std::ssize(listMat))]);
}

}  // namespace Game
