// Collections: assets that hold one ordered list for all who refer to them, and can save it whole after
// every change. Unlike variables they notify nobody. Main thread only.
#pragma once

#include "quorvane/Persistence.h"

#include <any>

namespace Quorvane {

// An index outside the list throws std::out_of_range, and a value of another type std::bad_any_cast.
class BaseCollection : public Engine::Asset, public Persistence {
public:
    virtual int Count() const = 0;
    virtual std::any BaseAt(int index) const = 0;
    // A copy of the elements, for a caller that does not know their type.
    std::vector<std::any> List() const;
    // Never saves.
    virtual void AssignBaseAt(int index, const std::any& value) = 0;
    virtual bool ContainsBase(const std::any& value) const = 0;

    std::string ToString() const;

    static void Describe(Engine::Schema<BaseCollection>& schema);

protected:
    void SaveIfAllowed() const;
    // Returns the index, which must lie below `end`.
    static int Checked(int index, int end);
};

template <class T>
class Collection final : public BaseCollection {
public:
    T At(int index) const { return _list[Checked(index, Count())]; }
    bool Contains(const T& value) const { return IndexOf(value) >= 0; }
    std::vector<T> ToArray() const { return _list; }
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

    // -1 when the value is absent.
    int IndexOf(const T& value) const {
        for (int i = 0; i < Count(); ++i) {
            if (IsSame(_list[i], value)) return i;
        }
        return -1;
    }

    void AssignAt(int index, const T& value) {
        _list[Checked(index, Count())] = value;
        SaveIfAllowed();
    }

    // Appends the value unless the list has it.
    void Add(const T& value) {
        if (!Contains(value)) Insert(Count(), value);
    }

    void Insert(int index, const T& value) {
        _list.insert(_list.begin() + Checked(index, Count() + 1), value);
        SaveIfAllowed();
    }

    // Removes the first equal element, if there is one.
    void Remove(const T& value) {
        if (const int index = IndexOf(value); index >= 0) RemoveAt(index);
    }

    void RemoveAt(int index) {
        _list.erase(_list.begin() + Checked(index, Count()));
        SaveIfAllowed();
    }

    void Clear() {
        _list.clear();
        SaveIfAllowed();
    }

    int Count() const override { return static_cast<int>(_list.size()); }
    const std::type_info& Type() const override { return typeid(T); }
    std::any BaseAt(int index) const override { return At(index); }

    void AssignBaseAt(int index, const std::any& value) override {
        _list[Checked(index, Count())] = std::any_cast<const T&>(value);
    }

    bool ContainsBase(const std::any& value) const override {
        const T* element = std::any_cast<T>(&value);
        return element && Contains(*element);
    }

    void Save() const override {
        if constexpr (Savable<T>) Store().Set(_saveLoadKey, _list);
    }

    // The default is the empty list, not the one given in content.
    void Load() override {
        _list.clear();
        if constexpr (Savable<T>) _list = Store().Get(_saveLoadKey, std::vector<T>());
    }

    static void Describe(Engine::Schema<Collection>& schema) {
        schema.template Base<BaseCollection>()
            .Field("list", &Collection::_list)
            .Handler("Add", &Collection::Add)
            .Handler("Remove", &Collection::Remove)
            .Handler("RemoveAt", &Collection::RemoveAt)
            .Handler("Clear", &Collection::Clear);
    }

private:
    std::vector<T> _list;
};

using BoolCollection = Collection<bool>;
using ByteCollection = Collection<std::uint8_t>;
using SByteCollection = Collection<std::int8_t>;
using ShortCollection = Collection<std::int16_t>;
using UShortCollection = Collection<std::uint16_t>;
using IntCollection = Collection<int>;
using UIntCollection = Collection<unsigned>;
using LongCollection = Collection<std::int64_t>;
using ULongCollection = Collection<std::uint64_t>;
using FloatCollection = Collection<float>;
using DoubleCollection = Collection<double>;
using CharCollection = Collection<char32_t>;
using StringCollection = Collection<std::string>;
using Vector2Collection = Collection<Engine::Vec2>;
using Vector3Collection = Collection<Engine::Vec3>;
using Vector4Collection = Collection<Engine::Vec4>;
using QuaternionCollection = Collection<Engine::Quat>;
using AudioClipCollection = Collection<AudioClipRef>;
using ObjectCollection = Collection<ObjectRef>;
using NodeCollection = Collection<NodeRef>;
using ColorCollection = Collection<Engine::Color>;
using Color32Collection = Collection<Color32>;
using AnimationCurveCollection = Collection<Engine::Curve>;
using SceneCollection = Collection<SceneInfo>;

}  // namespace Quorvane
