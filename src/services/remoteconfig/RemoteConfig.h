// The remote configuration service: values from a server, over defaults that the game registers.
// Called on the main thread; completions may arrive on any thread.
#pragma once

#include "services/common/Value.h"

#include <ctime>
#include <functional>

namespace Services {

enum class TaskOutcome { Completed, Failed, Cancelled };

struct FetchInfo {
    enum class Status { Success, Failure, Pending };
    enum class FailureReason { Invalid, Throttled, Error };

    Status status = Status::Pending;
    FailureReason failureReason = FailureReason::Invalid;
    std::time_t fetchTime = 0;
    std::time_t throttledUntil = 0;
};

class RemoteConfig {
public:
    using Done = std::function<void(TaskOutcome)>;

    virtual ~RemoteConfig() = default;

    virtual void SetDefaults(Value::Map defaults, Done done) = 0;
    // Asks the server, unless the last successful fetch is younger than the expiry.
    virtual void Fetch(double cacheExpirySeconds, Done done) = 0;
    // Makes the fetched values the ones that are read.
    virtual void Activate(Done done) = 0;

    virtual FetchInfo LastFetch() const = 0;
    // The server's value if it is a whole number, else the key's default, else zero.
    virtual std::int64_t GetInteger(std::string_view key) const = 0;
};

}  // namespace Services
