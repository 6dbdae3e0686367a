// The element types of events, variables and collections that the engine has no type for, and how
// elements are compared, saved and put into words.
#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "services/common/Value.h"

#include <typeinfo>

namespace Engine {
class AudioClip;
class Node;
}  // namespace Engine

namespace Quorvane {

using AudioClipRef = std::shared_ptr<Engine::AudioClip>;
using NodeRef = Engine::Ref<Engine::Node>;

// A node, a component or an asset. Content names it by a node path or a content path.
struct ObjectRef : Engine::Ref<Engine::Object> {
    using Ref::Ref;
};

// A colour in bytes.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Color32&) const = default;
};

// A bit for each `Engine::Layer`. Content lists the layers' names.
struct LayerMask {
    std::uint32_t bits = 0;

    bool operator==(const LayerMask&) const = default;
};

struct SceneInfo {
    std::string _sceneName;
    int _sceneIndex = -1;
    bool _isSceneEnabled = false;

    bool IsInBuild() const { return _sceneIndex >= 0; }
    bool operator==(const SceneInfo&) const = default;
    static void Describe(Engine::Schema<SceneInfo>& schema);
};

template <class T, class... Candidates>
concept OneOf = (std::same_as<T, Candidates> || ...);

// The elements whose saved form is this library's.
template <class T>
concept CompoundElement = OneOf<T, Engine::Vec2, Engine::Vec3, Engine::Vec4, Engine::Quat, Engine::Color,
                                Engine::Curve, Color32, LayerMask, SceneInfo, AudioClipRef>;

template <class T>
struct CompoundFormat {
    static Services::Value Write(const T& element);
    static std::optional<T> Read(const Services::Value& value);
};

// Exact, with no tolerance.
template <class T>
bool IsSame(const T& a, const T& b) {
    return a == b;
}
bool IsSame(const Engine::Curve& a, const Engine::Curve& b);

// Handles to nodes and other objects mean nothing in a later run, so they have no saved form.
template <class T>
concept Savable = !OneOf<T, NodeRef, ObjectRef>;

std::string TextOf(const Services::Value& value);
std::string TextOf(float value);
std::string TextOf(char32_t character);
std::string TextOf(const Engine::Object* object);

template <class T>
std::string ElementText(const T& value) {
    if constexpr (OneOf<T, float, char32_t>) {
        return TextOf(value);
    } else if constexpr (Savable<T>) {
        return TextOf(Services::Value::From(value));
    } else {
        return TextOf(value.Get());
    }
}

}  // namespace Quorvane

namespace Services {

template <Quorvane::CompoundElement T>
struct ValueFormat<T> : Quorvane::CompoundFormat<T> {};

}  // namespace Services
