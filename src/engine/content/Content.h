// Loads assets by their path below the content folder, each once. Safe to use from any thread.
//
// A path may leave out its extension, may spell its first folder with capitals ("Config/Shop"), and
// may end in "#name" for one part of a file. Every failure is a `ContentError`.
#pragma once

#include "engine/content/Asset.h"
#include "engine/content/Data.h"

#include <atomic>
#include <mutex>
#include <typeinfo>
#include <unordered_map>

namespace Engine {

class Registry;

class Content {
public:
    Content(const Registry& registry, std::vector<std::string> folders);

    std::shared_ptr<Asset> LoadAny(std::string_view path);

    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        auto asset = std::dynamic_pointer_cast<T>(LoadAny(path));
        if (!asset) ThrowWrongType(path, typeid(T));
        return asset;
    }

    // Every T in the folder and below it, in the order of their paths.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> assets;
        for (const std::string& file : ListFiles(folder)) {
            if (auto asset = std::dynamic_pointer_cast<T>(LoadAny(file))) assets.push_back(std::move(asset));
        }
        return assets;
    }

    // Loads what a value in another file names, and adds that place to any complaint.
    std::shared_ptr<Asset> LoadFor(const Data& where, std::string_view path);
    // Builds a template or an asset from YAML text, as if it were a file of that name. It is not kept.
    std::shared_ptr<Asset> Parse(const std::string& yaml, const std::string& fileName);
    // Builds an asset from its fields. Without `type:` or `base:` it is of the class `fallback`.
    std::shared_ptr<Asset> BuildAsset(const Data& data, const std::type_info* fallback);

    bool Exists(std::string_view path) const { return !Resolve(path).empty(); }
    // The paths of all files in the folder and below it, sorted. "" is the whole content.
    std::vector<std::string> ListFiles(std::string_view folder) const;
    // The bytes of a file, for importers whose format includes other files.
    std::string ReadFile(std::string_view path) const;

    int FilesRead() const { return filesRead; }
    const Registry& GetRegistry() const { return registry; }

private:
    // The path with its extension; empty when there is no such file.
    std::string Resolve(std::string_view path) const;
    // The full name of the file in the first folder that has it; empty when none does.
    std::string Locate(const std::string& file) const;
    std::shared_ptr<Asset> LoadFile(const std::string& file);
    std::shared_ptr<Asset> Import(const std::string& file);
    [[noreturn]] static void ThrowWrongType(std::string_view path, const std::type_info& wanted);

    const Registry& registry;
    std::vector<std::string> folders;
    std::recursive_mutex mutex;
    // Under every spelling of its path that has been asked for.
    std::unordered_map<std::string, std::shared_ptr<Asset>> loaded;
    std::vector<std::string> loading;
    std::atomic<int> filesRead = 0;
};

}  // namespace Engine
