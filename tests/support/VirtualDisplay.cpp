/*
 * Runs Xvfb as a child process so that a windowed program can be tested without a screen. The
 * constructor starts the server, waits for its display number and points the environment at it;
 * programs started after that appear there. Drive sends them input through xdotool, and
 * MiddlePixel reads the result from the server's framebuffer file. The destructor restores the
 * environment and stops the server.
 */
#include "support/VirtualDisplay.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace Testing {

constexpr int kScreenSide = 1280;

ChildProcess::ChildProcess(std::vector<std::string> command, const std::string& outputFile) {
    std::vector<char*> arguments;
    // These point into `command`, which must stay unchanged until the process is spawned.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Comes after the open, so that errors go into the same file as the output.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start " + command[0]);
}

ChildProcess::~ChildProcess() {
    if (id == 0) return;
    kill(id, SIGKILL);
    Wait();
}

int ChildProcess::Wait() {
    int status = 0;
    // Clears the id before waiting, so that a second call returns -1 and the destructor cannot
    // signal a process that has since been given the same number.
    if (id == 0 || waitpid(std::exchange(id, 0), &status, 0) < 0) return -1;
    // A process ended by a signal has no exit code and also gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int ChildProcess::Terminate() {
    if (id != 0) kill(id, SIGTERM);
    return Wait();
}

VirtualDisplay::VirtualDisplay() {
    // The server picks a free display, and writes its number into the pipe when it is ready.
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0",
                                            fmt::format("{0}x{0}x24", kScreenSide), "-noreset", "-nolisten",
                                            "tcp", "-fbdir", folder.Path()});
    // With this copy closed, the read below ends if the server dies; otherwise it would wait for
    // ever. A reply of "99" and a newline gives ":99".
    close(ends[1]);
    std::string display = ":";
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
    close(ends[0]);
    if (display == ":") throw std::runtime_error("Xvfb did not start");

    for (const auto& [name, value] :
         {std::pair{"DISPLAY", display.c_str()}, std::pair{"SDL_VIDEODRIVER", "x11"}}) {
        const char* previous = getenv(name);
        // Copied, because setenv may invalidate what getenv returned. An empty optional marks a
        // variable to unset at the end.
        previousEnvironment.emplace_back(name,
                                         previous ? std::optional<std::string>(previous) : std::nullopt);
        setenv(name, value, 1);
    }
}

VirtualDisplay::~VirtualDisplay() {
    for (const auto& [name, value] : previousEnvironment)
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    server->Terminate();
}

bool VirtualDisplay::Drive(const std::string& windowTitle, const std::string& commands) const {
    // `timeout` ends the search with a failure if no such window appears within a minute. %1 is
    // the first window found.
    std::vector<std::string> command{
        "timeout", "60",        "xdotool",     "search", "--sync", "--onlyvisible",
        "--name",  windowTitle, "windowfocus", "--sync", "%1"};
    std::istringstream words(commands);
    // Splits at white space, so no single argument can contain a space.
    for (std::string word; words >> word;) command.push_back(word);
    return ChildProcess(command).Wait() == 0;
}

uint32_t VirtualDisplay::MiddlePixel() const {
    // The file ends with the pixels.
    uint32_t pixel = 0;
    // Counting from the end avoids the header. (640 * 1280 + 640) * 4 bytes back is row 639,
    // column 640, counting from 0.
    constexpr std::streamoff kFromEnd = (kScreenSide / 2 * kScreenSide + kScreenSide / 2) * sizeof pixel;
    std::ifstream(folder.Path() / "Xvfb_screen0", std::ios::binary)
        .seekg(-kFromEnd, std::ios::end)
        .read(reinterpret_cast<char*>(&pixel), sizeof pixel);
    // A pixel of depth 24 takes four bytes, and the top one is not colour.
    return pixel & 0xffffff;
}

}  // namespace Testing
