// An X server of the test's own, with a real mouse and keyboard. While it lives, windows open on it.
#pragma once

#include "support/TempFolder.h"

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

// A program that the test has started. It is killed with the object if it is still running.
class ChildProcess {
public:
    // What it writes goes to `outputFile`.
    explicit ChildProcess(std::vector<std::string> command, const std::string& outputFile = "/dev/null");
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    // Its exit code; -1 when a signal ended it.
    int Wait();
    // Sends SIGTERM, and waits.
    int Terminate();

private:
    pid_t id = 0;
};

class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    // Runs xdotool's commands with "%1" standing for the window of that title, once it shows and has the
    // focus. Positions count from the top-left corner. False when that fails.
    bool Drive(const std::string& windowTitle, const std::string& commands) const;
    // The colour in the middle of the screen, where windows open, as 0xRRGGBB.
    uint32_t MiddlePixel() const;

private:
    // The server keeps its picture in a file here.
    TempFolder folder;
    std::optional<ChildProcess> server;
    std::vector<std::pair<const char*, std::optional<std::string>>> previousEnvironment;
};

}  // namespace Testing
