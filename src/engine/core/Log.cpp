/*
 * Passes each line to one shared sink, or to standard error while none is set.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Engine::Log {
namespace {

std::mutex sinkMutex;
Sink currentSink;

const char* Prefix(Level level) {
    return level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
}

}  // namespace

void Write(Level level, std::string_view line) {
    // Held while the sink runs, so a sink must not log or call `Redirect` itself: the mutex is not
    // recursive.
    const std::lock_guard lock(sinkMutex);
    if (currentSink) {
        currentSink(level, line);
    } else {
        // The line need not end in a null character, so its length is passed along.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
    }
}

Sink Redirect(Sink sink) {
    const std::lock_guard lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

}  // namespace Engine::Log
