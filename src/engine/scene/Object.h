// The base of everything that can be referred to by a handle, and the handle itself.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace Engine {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Expire(); }

    // False from the moment of destruction, although the memory stays valid to the end of that frame.
    bool IsAlive() const { return *alive; }

protected:
    // Empties every handle to this object.
    void Expire() { *alive = false; }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef();

// Refers to an object without owning it, and reads as empty once the object is destroyed.
// It converts to a plain pointer, which is good until the end of the frame.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : object(target), alive(target ? static_cast<const Object*>(target)->alive : nullptr) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get()) {}

    T* Get() const { return alive && *alive ? object : nullptr; }
    operator T*() const { return Get(); }

    // Both throw when the handle is empty.
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) ThrowEmptyRef();
        return target;
    }

private:
    T* object = nullptr;
    std::shared_ptr<const bool> alive;
};

// Declared here so that a header can offer `static void Describe(Schema<T>&)` at no cost.
template <class T>
class Schema;

}  // namespace Engine
