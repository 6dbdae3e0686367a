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
    bool readOnly = false;
    bool raiseWarning = true;
    bool isClamped = false;

    bool IsClamped() const { return isClamped; }
    virtual bool Clampable() const = 0;
    // A scene variable always reports true.
    bool ReadOnly() const { return readOnly || Type() == typeid(SceneInfo); }

    virtual std::string ToString() const = 0;
    virtual std::any BaseValue() const = 0;
    // Like an assignment, but it never saves. Throws std::bad_any_cast for a value of another type.
    virtual void AssignBaseValue(const std::any& value) = 0;

    // Also removes the change callbacks added in code. Those bound in content stay.
    void RemoveAll() override;

    static void Describe(Engine::Schema<BaseVariable>& schema);

protected:
    void WarnOfReadOnly() const;

    Receivers changeActions;
};

template <class T>
class Variable final : public BaseVariable {
public:
    static constexpr bool kClampable = std::is_arithmetic_v<T> && !OneOf<T, bool, char32_t>;

    T minClampedValue{};
    T maxClampedValue{};
    T saveLoadDefaultValue{};
    // Called with the new value when it differs, before the variable holds it.
    Engine::Callbacks<T> event;

    const T& Value() const { return value; }
    operator const T&() const { return value; }

    // Stores the value, saves it if it changed and saving is allowed, and always raises the variable.
    void Assign(const T& wanted) {
        const T old = value;
        value = SetValue(wanted);
        if (saveLoadAllow && !IsSame(value, old)) Save();
        Raise();
    }

    // The first half of an assignment: applies the read-only and clamping rules and calls the change
    // callbacks. It returns the resulting value without storing it.
    [[nodiscard]] T SetValue(const T& wanted) {
        if (readOnly) {
            WarnOfReadOnly();
            return value;
        }
        const T result = isClamped ? ClampValue(wanted) : wanted;
        if (!IsSame(result, value)) {
            event.Invoke(result);
            changeActions.Notify(&result);
        }
        return result;
    }
    [[nodiscard]] T SetValue(const Variable& other) { return SetValue(other.value); }

    using GameEventBase::AddListener;
    using GameEventBase::RemoveListener;

    // A change callback.
    template <class Target, class Argument>
    void AddListener(Target& target, void (Target::*method)(Argument)) {
        changeActions.Add({target, method}, &target, [&target, method](const void* result) {
            (target.*method)(*static_cast<const T*>(result));
        });
    }
    template <class Target, class Argument>
    void RemoveListener(Target& target, void (Target::*method)(Argument)) {
        changeActions.Remove({target, method});
    }

    T MinClampValue() const { return kClampable ? minClampedValue : T{}; }
    T MaxClampValue() const { return kClampable ? maxClampedValue : T{}; }
    std::string ToString() const override { return ElementText(value); }

    bool Clampable() const override { return kClampable; }
    const std::type_info& Type() const override { return typeid(T); }
    std::any BaseValue() const override { return value; }

    void AssignBaseValue(const std::any& wanted) override {
        value = SetValue(std::any_cast<const T&>(wanted));
        Raise();
    }

    void Save() const override {
        if constexpr (Savable<T>) Store().Set(saveLoadKey, value);
    }

    void Load() override {
        // First, so that the default stands should the store fail.
        value = saveLoadDefaultValue;
        if constexpr (Savable<T>) value = Store().Get(saveLoadKey, value);
    }

    static void Describe(Engine::Schema<Variable>& schema) {
        schema.template Base<BaseVariable>()
            .Field("value", &Variable::value)
            .Field("saveLoadDefaultValue", &Variable::saveLoadDefaultValue)
            .Field("event", &Variable::event)
            .Handler("Assign", &Variable::Assign);
        if constexpr (kClampable) {
            schema.Field("minClampedValue", &Variable::minClampedValue)
                .Field("maxClampedValue", &Variable::maxClampedValue);
        }
    }

private:
    T ClampValue(const T& wanted) const {
        if constexpr (kClampable) {
            if (wanted < minClampedValue) return minClampedValue;
            if (wanted > maxClampedValue) return maxClampedValue;
        }
        return wanted;
    }

    T value{};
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

}  // namespace Quorvane
