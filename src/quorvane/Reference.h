// A field that content either points at a variable or gives a constant; code reads and writes it the same
// way in both cases. Content writes a variable's path (any text with a '/'), a constant, or the three
// fields in full.
#pragma once

#include "engine/content/Data.h"
#include "quorvane/Variable.h"

namespace Quorvane {

// A copy shares the variable.
template <class T>
class BaseReference {
public:
    bool _useConstant = false;
    T _constantValue{};
    std::shared_ptr<Variable<T>> _variable;

    BaseReference() = default;
    explicit BaseReference(T constant) : _useConstant(true), _constantValue(std::move(constant)) {}

    const T& Value() const { return UsesVariable() ? _variable->Value() : _constantValue; }

    // Without a variable, the reference turns into a constant for good.
    void Assign(const T& value) {
        if (UsesVariable()) return _variable->Assign(value);
        _useConstant = true;
        _constantValue = value;
    }

    bool IsValueDefined() const { return _useConstant || _variable; }
    BaseReference CreateCopy() const { return *this; }
    std::string ToString() const { return ElementText(Value()); }

    // These take what `GameEventBase` takes, and do nothing without a variable.
    void AddListener(auto&&... receiver) const {
        if (_variable) _variable->GameEventBase::AddListener(receiver...);
    }
    void RemoveListener(auto&&... receiver) const {
        if (_variable) _variable->GameEventBase::RemoveListener(receiver...);
    }

private:
    bool UsesVariable() const { return !_useConstant && _variable; }
};

using BoolReference = BaseReference<bool>;
using ByteReference = BaseReference<std::uint8_t>;
using SByteReference = BaseReference<std::int8_t>;
using ShortReference = BaseReference<std::int16_t>;
using UShortReference = BaseReference<std::uint16_t>;
using IntReference = BaseReference<int>;
using UIntReference = BaseReference<unsigned>;
using LongReference = BaseReference<std::int64_t>;
using ULongReference = BaseReference<std::uint64_t>;
using FloatReference = BaseReference<float>;
using DoubleReference = BaseReference<double>;
using CharReference = BaseReference<char32_t>;
using StringReference = BaseReference<std::string>;
using Vector2Reference = BaseReference<Engine::Vec2>;
using Vector3Reference = BaseReference<Engine::Vec3>;
using Vector4Reference = BaseReference<Engine::Vec4>;
using QuaternionReference = BaseReference<Engine::Quat>;
using AudioClipReference = BaseReference<AudioClipRef>;
using ObjectReference = BaseReference<ObjectRef>;
using NodeReference = BaseReference<NodeRef>;
using ColorReference = BaseReference<Engine::Color>;
using Color32Reference = BaseReference<Color32>;
using AnimationCurveReference = BaseReference<Engine::Curve>;
using SceneReference = BaseReference<SceneInfo>;
using LayerMaskReference = BaseReference<LayerMask>;

}  // namespace Quorvane

namespace Engine {

template <class T>
struct Codec;
class Redirection;
struct ReadContext;

template <class T>
struct Codec<Quorvane::BaseReference<T>> {
    static void Read(Quorvane::BaseReference<T>& reference, const Data& data, ReadContext& context) {
        reference = {};
        if (data.IsMap()) {
            data.AllowKeys({"useConstant", "constantValue", "variable"});
            if (const Data* field = data.Find("useConstant")) reference._useConstant = field->Flag();
            if (const Data* field = data.Find("variable")) ReadValue(reference._variable, *field, context);
            if (const Data* field = data.Find("constantValue")) {
                ReadValue(reference._constantValue, *field, context);
            }
        } else if (data.IsScalar() && data.Text().find('/') != std::string::npos) {
            ReadValue(reference._variable, data, context);
        } else if (!data.IsNull()) {
            reference._useConstant = true;
            ReadValue(reference._constantValue, data, context);
        }
    }

    static void Redirect(Quorvane::BaseReference<T>& reference, const Redirection& redirection) {
        RedirectValue(reference._constantValue, redirection);
    }
};

}  // namespace Engine
