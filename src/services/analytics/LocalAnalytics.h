// Analytics kept on the device: a line of JSON for each event in `analytics.jsonl`. A full log becomes
// `analytics.jsonl.1`, replacing the one before it.
#pragma once

#include "services/analytics/Analytics.h"

namespace Services {

class ServiceThread;

class LocalAnalytics final : public Analytics {
public:
    static constexpr std::uintmax_t kRotateAtBytes = 4 << 20;

    LocalAnalytics(ServiceThread& thread, const std::string& dataFolder);

    // The service is available when its log can be written.
    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void LogEvent(const std::string& name, const Parameters& parameters) override;

private:
    ServiceThread& thread;
    const std::string path;
    bool failing = false;
};

}  // namespace Services
