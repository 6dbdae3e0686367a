// The analytics service: named events with typed parameters. Called on the main thread.
#pragma once

#include "services/common/Value.h"

#include <functional>

namespace Services {

struct DependencyStatus {
    bool available = false;
    std::string name;
};

class Analytics {
public:
    // Each is a name with a text, an integer or a floating-point number.
    using Parameters = Value::Map;

    virtual ~Analytics() = default;

    // Finds out in the background whether the service can be used. `done` may be called on any thread.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace Services
