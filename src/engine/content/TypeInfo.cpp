/*
 * Finds, sets, checks and copies the fields of an instance through the description of its type. A
 * description holds only what its own class adds, and the rest is left to `base`. On that way
 * `toBase` converts the instance pointer, since a base part may lie at another address, so an
 * accessor must get a pointer to exactly the class it belongs to. `AddField` and `AddHandler` fill
 * the lists that the other methods only read.
 */
#include "engine/content/TypeInfo.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

namespace Engine {
namespace {

template <class Members>
std::string AppendNames(std::string list, const Members& members) {
    for (const auto& member : members) {
        // Fields that are only copied have no name and do not belong in a message.
        if (member->name.empty()) continue;
        if (!list.empty()) list += ", ";
        list += member->name;
    }
    return list;
}

}  // namespace

std::string ReadableName(const std::type_info& type) {
    // The demangled text is allocated with `malloc`, hence `free`. If demangling fails, the raw
    // name serves.
    const std::unique_ptr<char, decltype(&std::free)> full(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = full ? full.get() : type.name();
    // Searches backwards from the first '<', so scopes inside template arguments do not count:
    // "Engine::Codec<Engine::Data>" gives "Codec<Engine::Data>". Without a '<' the whole name is
    // searched.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void Redirection::Add(const Object& original, Object& copy) {
    // If an original is added twice, the first copy stays.
    copies.emplace(&original, &copy);
}

Object* Redirection::operator()(Object* object) const {
    const auto found = copies.find(object);
    return found == copies.end() ? object : found->second;
}

void TypeInfo::Read(void* instance, const Data& data, ReadContext& context,
                    std::initializer_list<std::string_view> skip) const {
    for (const Data& entry : data.Entries()) {
        if (std::ranges::find(skip, entry.Key()) != skip.end()) continue;
        const auto [field, value] = FindField(instance, entry.Key());
        // A field that is only copied has no reader, and an empty key would match its empty name,
        // so both cases count as unknown.
        if (!field || !field->type.read) {
            const std::string known = FieldNames();
            entry.Fail(fmt::format("{} has no field '{}'; expected {}", name, entry.Key(),
                                   known.empty() ? "none" : "one of: " + known));
        }
        // `CheckRequired` asks only whether the key is found, so a required field given as null is
        // turned down here.
        if (field->required && entry.IsNull()) entry.Expected("a value");
        field->type.read(value, entry, context);
    }
}

void TypeInfo::CheckRequired(const Data& where, const std::function<bool(std::string_view)>& isGiven) const {
    // Only names matter here, so the walk up the bases needs no instance. The message names the
    // type that was asked, even for an inherited field.
    for (const TypeInfo* type = this; type; type = type->base) {
        for (const auto& field : type->fields) {
            if (!field->required || isGiven(field->name)) continue;
            where.Fail(fmt::format("expected a value for '{}' of {}", field->name, name));
        }
    }
}

void TypeInfo::CheckRequired(const Data& given) const {
    CheckRequired(given, [&](std::string_view field) { return given.Find(field) != nullptr; });
}

void TypeInfo::Check(void* instance, const Data& where) const {
    // The base goes first, so a type's own check can count on what the base's checks demand.
    if (base) base->Check(toBase(instance), where);
    for (const auto& check : checks) {
        const std::string problem = check(instance);
        if (!problem.empty()) where.Fail(fmt::format("{}: {}", name, problem));
    }
}

void TypeInfo::Copy(const void* from, void* to, const Redirection& redirection) const {
    // Finding a field's address changes nothing, so one accessor serves both sides.
    void* source = const_cast<void*>(from);
    if (base) base->Copy(toBase(source), toBase(to), redirection);
    for (const auto& field : fields) field->type.copy(field->In(source), field->In(to), redirection);
}

void TypeInfo::Copy(const Object& from, Object& to, const Redirection& redirection) const {
    // The accessors count from the start of the whole object, which its `Object` part need not
    // share. Both objects must be of exactly this type.
    Copy(dynamic_cast<const void*>(&from), InstanceOf(to), redirection);
}

void* TypeInfo::Locate(void* instance, std::string_view fieldName, const std::type_info& type) const {
    const auto [field, value] = FindField(instance, fieldName);
    // The type must match exactly, as the caller will cast the untyped address back to it.
    return field && *field->type.id == type ? value : nullptr;
}

// A class's own fields come before its base's, so a repeated name hides the inherited one. The
// address is found along with the field, because only here does the pointer fit the class that
// owns it.
std::pair<const FieldInfo*, void*> TypeInfo::FindField(void* instance, std::string_view fieldName) const {
    for (const auto& field : fields) {
        if (field->name == fieldName) return {field.get(), field->In(instance)};
    }
    if (!base) return {};
    return base->FindField(toBase(instance), fieldName);
}

// As with fields, a handler hides one of the same name in the base.
const HandlerInfo* TypeInfo::FindHandler(std::string_view handlerName) const {
    for (const auto& handler : handlers) {
        if (handler->name == handlerName) return handler.get();
    }
    return base ? base->FindHandler(handlerName) : nullptr;
}

std::string TypeInfo::FieldNames() const {
    return AppendNames(base ? base->FieldNames() : "", fields);
}

std::string TypeInfo::HandlerNames() const {
    return AppendNames(base ? base->HandlerNames() : "", handlers);
}

// The name is kept as a view, so its characters must outlive the description, as those of a string
// literal do.
void TypeInfo::AddField(std::unique_ptr<FieldInfo> field, std::string_view fieldName, ValueType type,
                        bool required) {
    field->name = fieldName;
    field->type = type;
    field->required = required;
    fields.push_back(std::move(field));
}

void TypeInfo::AddHandler(std::unique_ptr<HandlerInfo> handler, std::string_view handlerName,
                          std::initializer_list<const std::type_info*> parameters) {
    handler->name = handlerName;
    handler->parameters = parameters;
    handlers.push_back(std::move(handler));
}

}  // namespace Engine
