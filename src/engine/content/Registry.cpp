/*
 * Keeps component and asset types in two separate tables, each searchable by name or by class, so
 * a component and an asset may share a name.
 */
#include "engine/content/Registry.h"

namespace Engine {

template <class Base>
void Registry::Table<Base>::Add(const std::type_info& id, Type<Base> type) {
    // Adding the same type again under its name does nothing; only a different type with that name
    // is an error.
    if (const Type<Base>* namesake = Find(type.name)) {
        if (namesake->info == type.info) return;
        throw std::logic_error("two types are named " + type.name);
    }
    // The maps hold pointers into the deque and views of the names stored there. A deque leaves
    // its elements in place when it grows at the end; a vector would move them and leave both
    // dangling.
    const Type<Base>& added = types.emplace_back(std::move(type));
    byName.emplace(added.name, &added);
    byClass.emplace(id, &added);
}

template <class Base>
const Registry::Type<Base>* Registry::Table<Base>::Find(std::string_view name) const {
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

template <class Base>
const Registry::Type<Base>* Registry::Table<Base>::Find(const std::type_info& id) const {
    const auto found = byClass.find(id);
    return found == byClass.end() ? nullptr : found->second;
}

// The header's inline finders call these members from other source files, which see no definitions
// and need them instantiated here.
template struct Registry::Table<Component>;
template struct Registry::Table<Asset>;

void Registry::AddType(std::string_view name, const std::type_info& id, const TypeInfo& info,
                       std::unique_ptr<Component> (*create)()) {
    components.Add(id, {std::string(name), &info, create});
}

void Registry::AddType(std::string_view name, const std::type_info& id, const TypeInfo& info,
                       std::unique_ptr<Asset> (*create)()) {
    assets.Add(id, {std::string(name), &info, create});
}

void Registry::AddImporter(std::string extension, Importer import) {
    formats.push_back({std::move(extension), import});
}

const Registry::ComponentType& Registry::TypeOfComponent(const Component& component) const {
    const ComponentType* type = FindComponent(typeid(component));
    if (!type) throw std::logic_error(ReadableName(typeid(component)) + " is not a registered component");
    return *type;
}

}  // namespace Engine
