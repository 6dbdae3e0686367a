/*
 * Keeps the whole save in memory and rewrites the file when something has changed. The constructor
 * loads it or moves an unreadable one aside; SetAll merges first and writes second. Two flags
 * carry an unfinished move or write over to the next call.
 */
#include "services/save/FileSaveStore.h"

#include "engine/core/Log.h"
#include "services/common/Files.h"
#include "services/common/Json.h"

#include <filesystem>

namespace Services {

namespace Log = Engine::Log;

FileSaveStore::FileSaveStore(const std::string& dataFolder)
    : path((std::filesystem::path(dataFolder) / "save.json").string()) {
    std::string text;
    const std::error_code error = Files::Read(path, text);
    if (error == std::errc::no_such_file_or_directory) return;

    // A read error other than a missing file is treated like bad JSON.
    if (std::optional<Value::Map> stored = error ? std::nullopt : Json::ReadObject(text)) {
        values = std::move(*stored);
    } else {
        unreadableFileInTheWay = !SetUnreadableFileAside();
    }
}

bool FileSaveStore::SetAll(const Value::Map& entries) {
    if (Merge(entries)) hasUnwrittenChanges = true;
    // After a failed write the flag is still set, so even a call that changes nothing tries again.
    if (!hasUnwrittenChanges) return true;

    // Replacing the file before it has been moved would destroy the only copy of the unreadable
    // save.
    if (unreadableFileInTheWay && !SetUnreadableFileAside()) {
        Log::Error("Could not save to {}: an unreadable save is in the way", path);
        return false;
    }
    unreadableFileInTheWay = false;

    const std::string text = Json::Write(values, Json::Layout::Indented) + '\n';
    if (const std::error_code error = Files::Replace(path, text)) {
        Log::Error("Could not save to {}: {}", path, error.message());
        return false;
    }
    hasUnwrittenChanges = false;
    return true;
}

bool FileSaveStore::SetUnreadableFileAside() {
    std::error_code error;
    std::string aside;
    int number = 0;
    do {
        // Takes the first free number, since a rename could overwrite a file kept earlier.
        // symlink_status does not follow links, so a dangling link also counts as taken.
        aside = path + ".unreadable-" + std::to_string(++number);
    } while (std::filesystem::exists(std::filesystem::symlink_status(aside, error)));

    std::filesystem::rename(path, aside, error);
    // The file has gone in the meantime, so nothing is in the way.
    if (error == std::errc::no_such_file_or_directory) return true;
    if (error) {
        Log::Warning("The save {} is unreadable and could not be set aside: {}", path, error.message());
        return false;
    }
    Log::Warning("The save {} is unreadable; it is kept as {} and the game starts fresh", path, aside);
    return true;
}

}  // namespace Services
