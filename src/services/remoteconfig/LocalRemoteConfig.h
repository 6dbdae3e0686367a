// Remote configuration with `remote_config.json` playing the server. No file means that the server has no
// values; a file that cannot be read as a JSON object is a failed fetch.
#pragma once

#include "services/remoteconfig/RemoteConfig.h"

#include <mutex>

namespace Services {

class ServiceThread;

class LocalRemoteConfig final : public RemoteConfig {
public:
    LocalRemoteConfig(ServiceThread& thread, const std::string& dataFolder);

    void SetDefaults(Value::Map defaults, Done done) override;
    void Fetch(double cacheExpirySeconds, Done done) override;
    void Activate(Done done) override;
    FetchInfo LastFetch() const override;
    std::int64_t GetInteger(std::string_view key) const override;

private:
    TaskOutcome ReadServerFile();

    ServiceThread& thread;
    const std::string path;
    std::optional<double> fetchedAt;  // Service thread only.

    mutable std::mutex mutex;
    Value defaults;
    Value fetched;
    Value active;
    FetchInfo lastFetch;
};

}  // namespace Services
