#include "quorvane/Register.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "quorvane/Collection.h"
#include "quorvane/ElementCodecs.h"
#include "quorvane/GameEventListener.h"
#include "quorvane/Variable.h"

namespace Quorvane {
namespace {

template <class T>
void AddStorage(Engine::Registry& registry, const std::string& prefix) {
    registry.AddAs<Variable<T>>(prefix + "Variable");
    registry.AddAs<Collection<T>>(prefix + "Collection");
}

template <class T>
void AddFamily(Engine::Registry& registry, const std::string& prefix) {
    registry.AddAs<GameEventOf<T>>(prefix + "GameEvent");
    registry.AddAs<GameEventListenerOf<T>>(prefix + "GameEventListener");
    AddStorage<T>(registry, prefix);
}

}  // namespace

void RegisterQuorvane(Engine::Registry& registry) {
    registry.Add<GameEvent>();
    registry.AddAs<GameEventListener>("GameEventListener");

    AddFamily<bool>(registry, "Bool");
    AddFamily<std::uint8_t>(registry, "Byte");
    AddFamily<std::int8_t>(registry, "SByte");
    AddFamily<std::int16_t>(registry, "Short");
    AddFamily<std::uint16_t>(registry, "UShort");
    AddFamily<int>(registry, "Int");
    AddFamily<unsigned>(registry, "UInt");
    AddFamily<std::int64_t>(registry, "Long");
    AddFamily<std::uint64_t>(registry, "ULong");
    AddFamily<float>(registry, "Float");
    AddFamily<double>(registry, "Double");
    AddFamily<char32_t>(registry, "Char");
    AddFamily<std::string>(registry, "String");
    AddFamily<Engine::Vec2>(registry, "Vector2");
    AddFamily<Engine::Vec3>(registry, "Vector3");
    AddFamily<Engine::Vec4>(registry, "Vector4");
    AddFamily<Engine::Quat>(registry, "Quaternion");
    AddFamily<AudioClipRef>(registry, "AudioClip");
    AddFamily<ObjectRef>(registry, "Object");
    AddFamily<NodeRef>(registry, "Node");

    AddStorage<Engine::Color>(registry, "Color");
    AddStorage<Color32>(registry, "Color32");
    AddStorage<Engine::Curve>(registry, "AnimationCurve");
    AddStorage<SceneInfo>(registry, "Scene");
    registry.AddAs<LayerMaskVariable>("LayerMaskVariable");
}

}  // namespace Quorvane
