// What is known at run time of a described type: its fields, handlers and checks. Schema.h fills it in.
#pragma once

#include "engine/content/Data.h"
#include "engine/scene/Object.h"

#include <functional>
#include <typeinfo>
#include <unordered_map>

namespace Engine {

class Content;
class Node;

// "Camera" for Engine::Camera.
std::string ReadableName(const std::type_info& type);

// Where a value is being read. `node` and `root` are none outside a tree.
struct ReadContext {
    Content& content;
    Node* node = nullptr;
    // The top node of the file being read.
    Node* root = nullptr;
};

// Which copy stands for which original, while a tree is copied.
class Redirection {
public:
    void Add(const Object& original, Object& copy);
    // The copy of `object`, or `object` itself when it lies outside the copied tree.
    Object* operator()(Object* object) const;

private:
    std::unordered_map<const Object*, Object*> copies;
};

// How to read and copy the values of one type.
struct ValueType {
    const std::type_info* id;
    // None for a value that is only copied.
    void (*read)(void* value, const Data&, ReadContext&);
    void (*copy)(const void* from, void* to, const Redirection&);
};

class FieldInfo {
public:
    virtual ~FieldInfo() = default;
    virtual void* In(void* instance) const = 0;

    std::string_view name;
    ValueType type{};
    bool required = false;
};

class HandlerInfo {
public:
    virtual ~HandlerInfo() = default;
    // `arguments` holds a pointer to a value for each parameter.
    virtual void Call(Object& target, const void* const* arguments) const = 0;
    // Reads a value for the only parameter; none when content cannot give one.
    virtual std::shared_ptr<void> ReadArgument(const Data& data, ReadContext& context) const = 0;

    std::string_view name;
    std::vector<const std::type_info*> parameters;
};

class TypeInfo {
public:
    // Sets the fields named in `data`, except the keys in `skip`, and leaves the others as they are.
    void Read(void* instance, const Data& data, ReadContext& context,
              std::initializer_list<std::string_view> skip = {}) const;
    // Fails at `where` unless `isGiven` holds for the name of every required field.
    void CheckRequired(const Data& where, const std::function<bool(std::string_view)>& isGiven) const;
    void CheckRequired(const Data& given) const;
    // Fails at `where` with the first problem that the type's own checks find.
    void Check(void* instance, const Data& where) const;
    void Copy(const void* from, void* to, const Redirection& redirection) const;
    void Copy(const Object& from, Object& to, const Redirection& redirection) const;

    // The instance that `object` is a part of. The object must be of exactly this type.
    static void* InstanceOf(Object& object) { return dynamic_cast<void*>(&object); }
    // The address of a field of the given type; none when there is no such field.
    void* Locate(void* instance, std::string_view field, const std::type_info& type) const;
    const HandlerInfo* FindHandler(std::string_view handler) const;
    std::string HandlerNames() const;

    std::string name;

private:
    template <class>
    friend class Schema;

    std::pair<const FieldInfo*, void*> FindField(void* instance, std::string_view field) const;
    std::string FieldNames() const;
    void AddField(std::unique_ptr<FieldInfo> field, std::string_view fieldName, ValueType type,
                  bool required);
    void AddHandler(std::unique_ptr<HandlerInfo> handler, std::string_view handlerName,
                    std::initializer_list<const std::type_info*> parameters);

    const TypeInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr;
    std::vector<std::unique_ptr<FieldInfo>> fields;
    std::vector<std::unique_ptr<HandlerInfo>> handlers;
    std::vector<std::function<std::string(void*)>> checks;
};

}  // namespace Engine
