/*
 * Finds content files in a list of folders and turns them into shared assets. `LoadAny` looks in
 * the cache, resolves the path and hands over to `LoadFile`, which imports the file and keeps the
 * result. YAML goes through `Parse` to a prefab, a fragment or `BuildAsset`, and other files go to
 * the importers in the registry. Building one asset can load others through `LoadFor` on the same
 * thread, so the mutex is recursive. It guards `loaded` and `loading`, and `LoadFile` relies on
 * its caller to hold it.
 */
#include "engine/content/Content.h"

#include "engine/content/Prefab.h"
#include "engine/content/Registry.h"
#include "engine/content/TreeBuilder.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kYaml = ".yaml";

// Lowers the letters before the first slash: "Config/Shop" becomes "config/Shop". A path without a
// slash is lowered whole.
std::string Normalize(std::string_view path) {
    std::string normal(path);
    const auto firstFolderEnd = std::ranges::find(normal, '/');
    std::transform(normal.begin(), firstFolderEnd, normal.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return normal;
}

// An absolute path would replace the content folder when `Locate` joins the two, and ".." would
// climb out of it. Names that merely contain two dots, such as "a..b", pass.
bool LeavesContent(const fs::path& path) {
    return path.is_absolute() || std::ranges::find(path, fs::path("..")) != path.end();
}

}  // namespace

// The registry is held by reference and must outlive this object. The order of the folders is
// their priority in `Locate`.
Content::Content(const Registry& registry, std::vector<std::string> folders)
    : registry(registry), folders(std::move(folders)) {}

std::shared_ptr<Asset> Content::LoadAny(std::string_view path) {
    const std::lock_guard lock(mutex);
    const std::string spelling(path);
    // The key is the path as asked for, with any "#name". Another spelling of the same file misses
    // here, but `LoadFile` finds it under its resolved name, so both share one asset.
    if (const auto found = loaded.find(spelling); found != loaded.end()) return found->second;

    const size_t mark = path.find('#');
    const std::string file = Resolve(path.substr(0, mark));
    if (file.empty())
        throw ContentError(fmt::format("expected a file '{}' in the content", path.substr(0, mark)));
    std::shared_ptr<Asset> asset = LoadFile(file);
    if (mark != std::string_view::npos) {
        asset = asset->Part(path.substr(mark + 1));
        if (!asset)
            throw ContentError(fmt::format("{}: expected a part named '{}'", file, path.substr(mark + 1)));
    }
    return loaded[spelling] = asset;
}

std::shared_ptr<Asset> Content::LoadFor(const Data& where, std::string_view path) {
    // A missing file is blamed on the value that names it. Errors inside an existing file keep
    // their own place and gain a "needed by" line at each level on the way out.
    if (!Exists(path.substr(0, path.find('#')))) where.Expected("the path of a content file");
    try {
        return LoadAny(path);
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("{}\n  needed by {}", error.what(), where.Where()));
    }
}

std::shared_ptr<Asset> Content::LoadFile(const std::string& file) {
    if (const auto found = loaded.find(file); found != loaded.end()) return found->second;
    // `loading` is the stack of files now being imported. If a needs b and b needs a, it holds a
    // and b when a is asked for again, and the loop ends here instead of recursing on.
    if (std::ranges::find(loading, file) != loading.end()) {
        throw ContentError(fmt::format("{}: expected a file that does not include itself", file));
    }

    std::shared_ptr<Asset> asset;
    loading.push_back(file);
    try {
        asset = Import(file);
    } catch (const std::exception& error) {
        // The entry must go on failure too, or the next attempt to load this file would be taken
        // for a loop.
        loading.pop_back();
        const std::string_view message = error.what();
        // A `ContentError` that already names the file passes unchanged, and anything else, such
        // as an importer's `runtime_error`, gets the name put in front.
        const bool located = dynamic_cast<const ContentError*>(&error) && message.find(file) != message.npos;
        throw ContentError(located ? std::string(message) : fmt::format("{}: {}", file, message));
    }
    loading.pop_back();

    ++filesRead;
    // The name and path are set after the import, so an asset's `OnLoaded` has already run by then
    // and cannot rely on them.
    asset->assetName = fs::path(file).stem();
    asset->assetPath = file;
    return loaded[file] = asset;
}

std::shared_ptr<Asset> Content::Import(const std::string& file) {
    if (file.ends_with(kYaml)) return Parse(ReadFile(file), file);
    for (const Registry::Format& format : registry.Formats()) {
        if (file.ends_with(format.extension)) return format.import({file, ReadFile(file)}, *this);
    }
    throw ContentError("expected a kind of file that the game can read");
}

std::shared_ptr<Asset> Content::Parse(const std::string& yaml, const std::string& fileName) {
    const std::lock_guard lock(mutex);
    Data data = Data::ParseYaml(yaml, fileName);
    const Data* type = data.Find("type");
    if (!type) return std::make_shared<Prefab>(BuildTree(data, fs::path(fileName).stem(), *this));
    // `type` points into `data`, so it must not be used once `data` has been moved.
    if (type->Text() == "Fragment") return std::make_shared<Fragment>(std::move(data));
    return BuildAsset(data, nullptr);
}

std::shared_ptr<Asset> Content::BuildAsset(const Data& data, const std::type_info* fallback) {
    const Data* basePath = data.Find("base");
    const std::shared_ptr<Asset> base = basePath ? LoadFor(*basePath, basePath->Text()) : nullptr;
    const Registry::AssetType* baseType = base ? registry.FindAsset(typeid(*base.get())) : nullptr;

    const Data* typeName = data.Find("type");
    // A written `type` comes first, then the class of the base, then the fallback. With a base,
    // the chosen type must be exactly the base's.
    const Registry::AssetType* type = typeName   ? registry.FindAsset(typeName->Text())
                                      : base     ? baseType
                                      : fallback ? registry.FindAsset(*fallback)
                                                 : nullptr;
    if (!type && typeName) typeName->Expected("the name of an asset type");
    if (!type) data.Expected("a content path, or fields with a 'type'");
    if (base && baseType != type) basePath->Expected("a " + type->name);

    std::shared_ptr<Asset> asset = type->create();
    void* instance = TypeInfo::InstanceOf(*asset);
    // The base is copied before the fields are read, so that what is written here replaces what
    // was inherited. Required fields are checked only without a base, and `OnLoaded` comes last,
    // when the values are complete and checked.
    if (base) type->info->Copy(*base, *asset, {});
    ReadContext context{*this};
    type->info->Read(instance, data, context, {"type", "base"});
    if (!base) type->info->CheckRequired(data);
    type->info->Check(instance, data);
    asset->OnLoaded();
    return asset;
}

std::string Content::Resolve(std::string_view path) const {
    const std::string file = Normalize(path);
    // The exact name wins, then ".yaml", then the registry's formats in their order. With both
    // shop.yaml and shop.glb present, "shop" means the YAML file.
    if (!Locate(file).empty()) return file;
    if (const std::string yaml = file + std::string(kYaml); !Locate(yaml).empty()) return yaml;
    for (const Registry::Format& format : registry.Formats()) {
        if (!Locate(file + format.extension).empty()) return file + format.extension;
    }
    return {};
}

std::string Content::Locate(const std::string& file) const {
    if (LeavesContent(file)) return {};
    // The first folder that has the file wins, so a file in an earlier folder hides its namesakes
    // in later ones.
    for (const std::string& folder : folders) {
        const fs::path candidate = fs::path(folder) / file;
        std::error_code ignored;
        if (fs::is_regular_file(candidate, ignored)) return candidate;
    }
    return {};
}

std::vector<std::string> Content::ListFiles(std::string_view folder) const {
    // The set sorts the paths and merges a file found under the same path in several folders into
    // one entry.
    std::set<std::string> files;
    for (const fs::path top : folders) {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(top / Normalize(folder), ignored)) {
            if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(top));
        }
    }
    return {files.begin(), files.end()};
}

std::string Content::ReadFile(std::string_view path) const {
    // Unlike `LoadAny`, this needs the extension in the path. A file that is not found gives an
    // empty name, which fails to open and is reported below.
    std::ifstream stream(Locate(Normalize(path)), std::ios::binary);
    if (!stream) throw ContentError(fmt::format("{}: cannot be read", path));
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void Content::ThrowWrongType(std::string_view path, const std::type_info& wanted) {
    throw ContentError(fmt::format("{}: expected a {}", path, ReadableName(wanted)));
}

}  // namespace Engine
