// A field that content either points at a variable or gives a constant; code reads and writes it the same
// way in both cases. Content writes a variable's path (any text with a '/'), a constant, or the three
// fields in full.
#pragma once

#include "engine/content/Data.h"
#include "quorvane/Variable.h"

namespace Quorvane {

// A copy shares the variable.
template <class T>
class Reference {
public:
    bool useConstant = false;
    T constantValue{};
    std::shared_ptr<Variable<T>> variable;

    Reference() = default;
    explicit Reference(T constant) : useConstant(true), constantValue(std::move(constant)) {}

    const T& Value() const { return UsesVariable() ? variable->Value() : constantValue; }

    // Without a variable, the reference turns into a constant for good.
    void Assign(const T& value) {
        if (UsesVariable()) return variable->Assign(value);
        useConstant = true;
        constantValue = value;
    }

    bool IsValueDefined() const { return useConstant || variable; }
    Reference CreateCopy() const { return *this; }
    std::string ToString() const { return ElementText(Value()); }

    // These take what `GameEventBase` takes, and do nothing without a variable.
    void AddListener(auto&&... receiver) const {
        if (variable) variable->GameEventBase::AddListener(receiver...);
    }
    void RemoveListener(auto&&... receiver) const {
        if (variable) variable->GameEventBase::RemoveListener(receiver...);
    }

private:
    bool UsesVariable() const { return !useConstant && variable; }
};

using BoolReference = Reference<bool>;
using ByteReference = Reference<std::uint8_t>;
using SByteReference = Reference<std::int8_t>;
using ShortReference = Reference<std::int16_t>;
using UShortReference = Reference<std::uint16_t>;
using IntReference = Reference<int>;
using UIntReference = Reference<unsigned>;
using LongReference = Reference<std::int64_t>;
using ULongReference = Reference<std::uint64_t>;
using FloatReference = Reference<float>;
using DoubleReference = Reference<double>;
using CharReference = Reference<char32_t>;
using StringReference = Reference<std::string>;
using Vector2Reference = Reference<Engine::Vec2>;
using Vector3Reference = Reference<Engine::Vec3>;
using Vector4Reference = Reference<Engine::Vec4>;
using QuaternionReference = Reference<Engine::Quat>;
using AudioClipReference = Reference<AudioClipRef>;
using ObjectReference = Reference<ObjectRef>;
using NodeReference = Reference<NodeRef>;
using ColorReference = Reference<Engine::Color>;
using Color32Reference = Reference<Color32>;
using AnimationCurveReference = Reference<Engine::Curve>;
using SceneReference = Reference<SceneInfo>;
using LayerMaskReference = Reference<LayerMask>;

}  // namespace Quorvane

namespace Engine {

template <class T>
struct Codec;
class Redirection;
struct ReadContext;

template <class T>
struct Codec<Quorvane::Reference<T>> {
    static void Read(Quorvane::Reference<T>& reference, const Data& data, ReadContext& context) {
        reference = {};
        if (data.IsMap()) {
            data.AllowKeys({"useConstant", "constantValue", "variable"});
            if (const Data* field = data.Find("useConstant")) reference.useConstant = field->Flag();
            if (const Data* field = data.Find("variable")) ReadValue(reference.variable, *field, context);
            if (const Data* field = data.Find("constantValue")) {
                ReadValue(reference.constantValue, *field, context);
            }
        } else if (data.IsScalar() && data.Text().find('/') != std::string::npos) {
            ReadValue(reference.variable, data, context);
        } else if (!data.IsNull()) {
            reference.useConstant = true;
            ReadValue(reference.constantValue, data, context);
        }
    }

    static void Redirect(Quorvane::Reference<T>& reference, const Redirection& redirection) {
        RedirectValue(reference.constantValue, redirection);
    }
};

}  // namespace Engine
