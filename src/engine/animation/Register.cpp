/*
 * Hands the registry its motion types in a single call and ties the `.glb` extension to
 * `Model::Import`, so models come in through an importer, not the type list.
 */
#include "engine/animation/Register.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/CameraDirector.h"
#include "engine/content/Model.h"
#include "engine/content/Registry.h"
#include "engine/scene/SplinePath.h"

namespace Engine {

void RegisterMotion(Registry& registry) {
    registry.Add<SplinePath, Animator, AnimationClip, AnimatorController, VirtualCamera, CameraDirector>();
    registry.AddImporter(".glb", Model::Import);
}

}  // namespace Engine
