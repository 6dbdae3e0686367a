// The component types, asset types and file formats that content can use. Each library adds its own
// in one plain function.
#pragma once

#include "engine/content/Schema.h"

#include <deque>
#include <typeindex>

namespace Engine {

// A file handed to an importer.
struct AssetFile {
    // Below the content folder, with its extension.
    std::string path;
    std::string bytes;
};

class Registry {
public:
    template <class Base>
    struct Type {
        std::string name;
        const TypeInfo* info;
        std::unique_ptr<Base> (*create)();
    };
    using ComponentType = Type<Component>;
    using AssetType = Type<Asset>;

    // Makes an asset of a file. Whatever it throws is reported with the file's name.
    using Importer = std::shared_ptr<Asset> (*)(const AssetFile& file, Content& content);
    struct Format {
        std::string extension;
        Importer import;
    };

    // Adds component and asset types under their classes' own names.
    template <class... T>
    void Add() {
        (AddAs<T>(TypeOf<T>().name), ...);
    }
    // For an alias of a template, whose class has no usable name.
    template <class T>
    void AddAs(std::string_view name) {
        using Base = std::conditional_t<std::is_base_of_v<Component, T>, Component, Asset>;
        AddType(
            name, typeid(T), TypeOf<T>(), +[] { return MakeAs<Base, T>(); });
    }
    // `extension` includes its dot.
    void AddImporter(std::string extension, Importer import);

    const ComponentType* FindComponent(std::string_view name) const { return components.Find(name); }
    const ComponentType* FindComponent(const std::type_info& id) const { return components.Find(id); }
    const AssetType* FindAsset(std::string_view name) const { return assets.Find(name); }
    const AssetType* FindAsset(const std::type_info& id) const { return assets.Find(id); }
    // Throws when the component's class was never added.
    const ComponentType& TypeOfComponent(const Component& component) const;
    const std::vector<Format>& Formats() const { return formats; }

private:
    template <class Base>
    struct Table {
        void Add(const std::type_info& id, Type<Base> type);
        const Type<Base>* Find(std::string_view name) const;
        const Type<Base>* Find(const std::type_info& id) const;

        std::deque<Type<Base>> types;
        std::unordered_map<std::string_view, const Type<Base>*> byName;
        std::unordered_map<std::type_index, const Type<Base>*> byClass;
    };

    void AddType(std::string_view name, const std::type_info& id, const TypeInfo& info,
                 std::unique_ptr<Component> (*create)());
    void AddType(std::string_view name, const std::type_info& id, const TypeInfo& info,
                 std::unique_ptr<Asset> (*create)());

    Table<Component> components;
    Table<Asset> assets;
    std::vector<Format> formats;
};

}  // namespace Engine
