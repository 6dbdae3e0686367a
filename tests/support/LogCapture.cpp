/*
 * Takes over the log's sink and files each line under its level, with a lock because other threads
 * may log too; the destructor puts the previous sink back.
 */
#include "support/LogCapture.h"

#include <utility>

namespace Testing {

LogCapture::LogCapture() {
    previous = Engine::Log::Redirect([this](Engine::Log::Level level, std::string_view line) {
        const std::lock_guard lock(mutex);
        lines[static_cast<int>(level)].emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    Engine::Log::Redirect(std::move(previous));
}

std::vector<std::string> LogCapture::Take(Engine::Log::Level level) {
    const std::lock_guard lock(mutex);
    return std::exchange(lines[static_cast<int>(level)], {});
}

}  // namespace Testing
