/*
 * Moves values through two stages: ReadServerFile fills fetched, and Activate copies that to
 * active, which GetInteger reads before defaults. A fetch therefore changes no reading until an
 * Activate has run after it. Both do their work in tasks on the service thread, and the mutex
 * guards what the getters read from other threads.
 */
#include "services/remoteconfig/LocalRemoteConfig.h"

#include "services/common/Files.h"
#include "services/common/Json.h"
#include "services/common/ServiceThread.h"

#include <filesystem>

namespace Services {
namespace {

// Beyond this a double no longer tells neighbouring whole numbers apart.
constexpr double kLargestExactWholeNumber = 0x1p53;

std::optional<std::int64_t> WholeNumber(const Value* value) {
    if (!value) return std::nullopt;
    const double* number = value->If<double>();
    if (!number) return value->As<std::int64_t>();
    // 3.0 passes and 2.5 does not. NaN fails as it is unequal to itself, and infinity as it is
    // over the limit.
    if (*number != std::trunc(*number) || std::abs(*number) > kLargestExactWholeNumber) return std::nullopt;
    return static_cast<std::int64_t>(*number);
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(ServiceThread& thread, const std::string& dataFolder)
    : thread(thread), path((std::filesystem::path(dataFolder) / "remote_config.json").string()) {}

void LocalRemoteConfig::SetDefaults(Value::Map newDefaults, Done done) {
    {
        // The defaults are in place before the call returns; only the completion goes through the
        // service thread.
        const std::lock_guard lock(mutex);
        defaults = std::move(newDefaults);
    }
    thread.Post([done = std::move(done)] { done(TaskOutcome::Completed); });
}

void LocalRemoteConfig::Fetch(double cacheExpirySeconds, Done done) {
    thread.Post([this, cacheExpirySeconds, done = std::move(done)] {
        // Only a successful read sets fetchedAt. With an expiry of 60, a success at 100 still
        // serves a call at 159, but not one at 160.
        const bool cached = fetchedAt && thread.Now() - *fetchedAt < cacheExpirySeconds;
        done(cached ? TaskOutcome::Completed : ReadServerFile());
    });
}

void LocalRemoteConfig::Activate(Done done) {
    thread.Post([this, done = std::move(done)] {
        {
            // The lock ends before done runs, so the callback may call the getters; this mutex
            // cannot be locked twice by one thread.
            const std::lock_guard lock(mutex);
            active = fetched;
        }
        done(TaskOutcome::Completed);
    });
}

FetchInfo LocalRemoteConfig::LastFetch() const {
    const std::lock_guard lock(mutex);
    return lastFetch;
}

std::int64_t LocalRemoteConfig::GetInteger(std::string_view key) const {
    const std::lock_guard lock(mutex);
    // An active value that is not whole also falls through: 2.5 over a default of 7 reads as 7.
    return WholeNumber(active.Find(key)).value_or(WholeNumber(defaults.Find(key)).value_or(0));
}

TaskOutcome LocalRemoteConfig::ReadServerFile() {
    std::string text;
    std::optional<Value::Map> values;
    const std::error_code error = Files::Read(path, text);
    if (!error) values = Json::ReadObject(text);
    // An empty map, unlike no map, counts as success, so it replaces the values fetched earlier.
    if (error == std::errc::no_such_file_or_directory) values.emplace();

    const std::lock_guard lock(mutex);
    if (!values) {
        // A failure leaves fetched, fetchedAt and the last fetchTime as they were.
        lastFetch.status = FetchInfo::Status::Failure;
        lastFetch.failureReason = FetchInfo::FailureReason::Error;
        return TaskOutcome::Failed;
    }
    fetched = std::move(*values);
    fetchedAt = thread.Now();
    lastFetch = {.status = FetchInfo::Status::Success, .fetchTime = std::time(nullptr)};
    return TaskOutcome::Completed;
}

}  // namespace Services
