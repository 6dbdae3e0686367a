/*
 * Copies the fog settings into the global shader values in one pass, so a change to a field shows
 * after the next update.
 */
#include "game/effects/FogGlobalModifier.h"

#include "engine/content/Schema.h"
#include "engine/render/ShaderValues.h"

namespace Game {

using namespace Engine;

void FogGlobalModifier::Describe(Schema<FogGlobalModifier>& schema) {
    schema.Field("fogColor", &FogGlobalModifier::fogColor)
        .Field("fogHeightOffset", &FogGlobalModifier::fogHeightOffset)
        .Field("fogHeightRange", &FogGlobalModifier::fogHeightRange)
        .Field("fogNearDistance", &FogGlobalModifier::fogNearDistance)
        .Field("fogFarDistance", &FogGlobalModifier::fogFarDistance);
}

void FogGlobalModifier::Apply() const {
    ShaderValues& globals = GlobalShaderValues();
    globals.SetColor("_FogColor", fogColor);
    globals.SetFloat("_HeightOffset", fogHeightOffset);
    globals.SetFloat("_HeightRange", fogHeightRange);
    // Squared, so that a shader can compare them with a squared distance and needs no root:
    // distances of 10 and 50 are published as 100 and 2500.
    globals.SetFloat("_NearDistanceSqr", fogNearDistance * fogNearDistance);
    globals.SetFloat("_FarDistanceSqr", fogFarDistance * fogFarDistance);
}

}  // namespace Game
