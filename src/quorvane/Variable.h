// Variables: assets that hold one value for all who refer to them, and can clamp it, refuse changes and keep
// it in the save store. A variable is also a game event, raised by every assignment. Main thread only.
#pragma once

#include "engine/content/Callbacks.h"
#include "quorvane/GameEvent.h"
#include "quorvane/Persistence.h"

#include <any>

namespace Quorvane {

class BaseVariable : public GameEventBase, public Persistence {
public:
    bool _readOnly = false;
    bool _raiseWarning = true;
    bool _isClamped = false;

    bool IsClamped() const { return _isClamped; }
    virtual bool Clampable() const = 0;
    // A scene variable always reports true.
    bool ReadOnly() const { return _readOnly || Type() == typeid(SceneInfo); }

    virtual std::string ToString() const = 0;
    virtual std::any BaseValue() const = 0;
    // Like an assignment, but it never saves. Throws std::bad_any_cast for a value of another type.
    virtual void AssignBaseValue(const std::any& value) = 0;

    // Also removes the change callbacks added in code. Those bound in content stay.
    void RemoveAll() override;

    static void Describe(Engine::Schema<BaseVariable>& schema);

protected:
    void WarnOfReadOnly() const;

    Receivers _changeActions;
};

template <class T>
class Variable final : public BaseVariable {
public:
    static constexpr bool kClampable = std::is_arithmetic_v<T> && !OneOf<T, bool, char32_t>;

    T _minClampedValue{};
    T _maxClampedValue{};
    T _saveLoadDefaultValue{};
    // Called with the new value when it differs, before the variable holds it.
    Engine::Callbacks<T> _event;

    const T& Value() const { return _value; }
    operator const T&() const { return _value; }

    // Stores the value, saves it if it changed and saving is allowed, and always raises the variable.
    void Assign(const T& wanted) {
        const T old = _value;
        _value = SetValue(wanted);
        if (_saveLoadAllow && !IsSame(_value, old)) Save();
        Raise();
    }

    // The first half of an assignment: applies the read-only and clamping rules and calls the change
    // callbacks. It returns the resulting value without storing it.
    [[nodiscard]] T SetValue(const T& wanted) {
        if (_readOnly) {
            WarnOfReadOnly();
            return _value;
        }
        const T result = _isClamped ? ClampValue(wanted) : wanted;
        if (!IsSame(result, _value)) {
            _event.Invoke(result);
            _changeActions.Notify(&result);
        }
        return result;
    }
    [[nodiscard]] T SetValue(const Variable& other) { return SetValue(other._value); }

    using GameEventBase::AddListener;
    using GameEventBase::RemoveListener;

    // A change callback.
    template <class Target, class Argument>
    void AddListener(Target& target, void (Target::*method)(Argument)) {
        _changeActions.Add({target, method}, &target, [&target, method](const void* result) {
            (target.*method)(*static_cast<const T*>(result));
        });
    }
    template <class Target, class Argument>
    void RemoveListener(Target& target, void (Target::*method)(Argument)) {
        _changeActions.Remove({target, method});
    }

    T MinClampValue() const { return kClampable ? _minClampedValue : T{}; }
    T MaxClampValue() const { return kClampable ? _maxClampedValue : T{}; }
    std::string ToString() const override { return ElementText(_value); }

    bool Clampable() const override { return kClampable; }
    const std::type_info& Type() const override { return typeid(T); }
    std::any BaseValue() const override { return _value; }

    void AssignBaseValue(const std::any& wanted) override {
        _value = SetValue(std::any_cast<const T&>(wanted));
        Raise();
    }

    void Save() const override {
        if constexpr (Savable<T>) Store().Set(_saveLoadKey, _value);
    }

    void Load() override {
        // First, so that the default stands should the store fail.
        _value = _saveLoadDefaultValue;
        if constexpr (Savable<T>) _value = Store().Get(_saveLoadKey, _value);
    }

    static void Describe(Engine::Schema<Variable>& schema) {
        schema.template Base<BaseVariable>()
            .Field("value", &Variable::_value)
            .Field("saveLoadDefaultValue", &Variable::_saveLoadDefaultValue)
            .Field("event", &Variable::_event)
            .Handler("Assign", &Variable::Assign);
        if constexpr (kClampable) {
            schema.Field("minClampedValue", &Variable::_minClampedValue)
                .Field("maxClampedValue", &Variable::_maxClampedValue);
        }
    }

private:
    T ClampValue(const T& wanted) const {
        if constexpr (kClampable) {
            if (wanted < _minClampedValue) return _minClampedValue;
            if (wanted > _maxClampedValue) return _maxClampedValue;
        }
        return wanted;
    }

    T _value{};
};

using BoolVariable = Variable<bool>;
using ByteVariable = Variable<std::uint8_t>;
using SByteVariable = Variable<std::int8_t>;
using ShortVariable = Variable<std::int16_t>;
using UShortVariable = Variable<std::uint16_t>;
using IntVariable = Variable<int>;
using UIntVariable = Variable<unsigned>;
using LongVariable = Variable<std::int64_t>;
using ULongVariable = Variable<std::uint64_t>;
using FloatVariable = Variable<float>;
using DoubleVariable = Variable<double>;
using CharVariable = Variable<char32_t>;
using StringVariable = Variable<std::string>;
using Vector2Variable = Variable<Engine::Vec2>;
using Vector3Variable = Variable<Engine::Vec3>;
using Vector4Variable = Variable<Engine::Vec4>;
using QuaternionVariable = Variable<Engine::Quat>;
using AudioClipVariable = Variable<AudioClipRef>;
using ObjectVariable = Variable<ObjectRef>;
using NodeVariable = Variable<NodeRef>;
using ColorVariable = Variable<Engine::Color>;
using Color32Variable = Variable<Color32>;
using AnimationCurveVariable = Variable<Engine::Curve>;
using SceneVariable = Variable<SceneInfo>;
using LayerMaskVariable = Variable<LayerMask>;

// The lists of change callbacks.
using BoolEvent = Engine::Callbacks<bool>;
using ByteEvent = Engine::Callbacks<std::uint8_t>;
using SByteEvent = Engine::Callbacks<std::int8_t>;
using ShortEvent = Engine::Callbacks<std::int16_t>;
using UShortEvent = Engine::Callbacks<std::uint16_t>;
using IntEvent = Engine::Callbacks<int>;
using UIntEvent = Engine::Callbacks<unsigned>;
using LongEvent = Engine::Callbacks<std::int64_t>;
using ULongEvent = Engine::Callbacks<std::uint64_t>;
using FloatEvent = Engine::Callbacks<float>;
using DoubleEvent = Engine::Callbacks<double>;
using CharEvent = Engine::Callbacks<char32_t>;
using StringEvent = Engine::Callbacks<std::string>;
using Vector2Event = Engine::Callbacks<Engine::Vec2>;
using Vector3Event = Engine::Callbacks<Engine::Vec3>;
using Vector4Event = Engine::Callbacks<Engine::Vec4>;
using QuaternionEvent = Engine::Callbacks<Engine::Quat>;
using AudioClipEvent = Engine::Callbacks<AudioClipRef>;
using ObjectEvent = Engine::Callbacks<ObjectRef>;
using NodeEvent = Engine::Callbacks<NodeRef>;
using ColorEvent = Engine::Callbacks<Engine::Color>;
using Color32Event = Engine::Callbacks<Color32>;
using AnimationCurveEvent = Engine::Callbacks<Engine::Curve>;
using SceneEvent = Engine::Callbacks<SceneInfo>;
using LayerMaskEvent = Engine::Callbacks<LayerMask>;

}  // namespace Quorvane
