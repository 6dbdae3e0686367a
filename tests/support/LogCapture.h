// Collects the log while it lives, so that a test can say what should and should not be in it.
#pragma once

#include "engine/core/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace Testing {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    // Each returns the lines of its level logged since it was last called.
    std::vector<std::string> TakeInfos() { return Take(Engine::Log::Level::Info); }
    std::vector<std::string> TakeWarnings() { return Take(Engine::Log::Level::Warning); }
    std::vector<std::string> TakeErrors() { return Take(Engine::Log::Level::Error); }

private:
    std::vector<std::string> Take(Engine::Log::Level level);

    std::mutex mutex;
    std::vector<std::string> lines[3];
    Engine::Log::Sink previous;
};

}  // namespace Testing
