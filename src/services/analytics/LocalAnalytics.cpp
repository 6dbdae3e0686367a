/*
 * Appends each event as one JSON line to a log in the data folder, on the caller's thread, while
 * the availability check runs on the service thread.
 */
#include "services/analytics/LocalAnalytics.h"

#include "engine/core/Log.h"
#include "services/common/Files.h"
#include "services/common/Json.h"
#include "services/common/ServiceThread.h"

#include <filesystem>

namespace Services {

LocalAnalytics::LocalAnalytics(ServiceThread& thread, const std::string& dataFolder)
    : thread(thread), path((std::filesystem::path(dataFolder) / "analytics.jsonl").string()) {}

void LocalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> done) {
    thread.Post([this, done = std::move(done)] {
        // Appending nothing creates the file if need be and proves it can be opened for writing,
        // without adding a line.
        const bool writable = !Files::Append(path, "");
        done({writable, writable ? "Available" : "LogNotWritable"});
    });
}

void LocalAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // The size is tested before the write, so a log may pass 4194304 bytes by its last event. A
    // log that does not exist yet sets `error` and skips this.
    if (!error && size >= kRotateAtBytes) std::filesystem::rename(path, path + ".1", error);

    const Value event = Value::Map{{"event", name}, {"params", parameters}};
    error = Files::Append(path, Json::Write(event, Json::Layout::OneLine) + '\n');
    // One line for a whole run of failures: a full disk would otherwise flood the log.
    if (error && !failing) Engine::Log::Warning("Could not write to {}: {}", path, error.message());
    failing = static_cast<bool>(error);
}

}  // namespace Services
