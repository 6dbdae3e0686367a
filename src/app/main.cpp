/*
 * Turns the command line into App::Options, then builds the game and runs it until the player
 * quits. An exception on the way is printed to standard error and gives a failing exit code.
 */
#include "app/App.h"
#include "engine/platform/Memory.h"
#include "engine/platform/Platform.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <random>

namespace {

constexpr int kSmallestSide = 135;
constexpr int kLargestSide = 8192;

}  // namespace

int main(int argc, char** argv) {
    Engine::KeepFreedMemory();

    Game::App::Options options{.display = Game::App::Display::Window, .seed = std::random_device()()};
    options.services.browser = Engine::Platform::OpenUrl;
    // Starts from the default size, so leaving out --size keeps it. Given 540x960, the text is
    // split at the x and each side is checked against the range.
    std::array size{options.size.x, options.size.y};

    CLI::App commandLine("Bladeway: drag to slash, tap to throw.");
    commandLine.add_option("--data-dir", options.dataFolder, "Where the save and the logs are kept")
        ->option_text("DIR");
    commandLine.add_option("--size", size, "The window's size in pixels")
        ->delimiter('x')
        ->check(CLI::Range(kSmallestSide, kLargestSide))
        ->option_text("WxH");
    commandLine.add_flag("--dev", options.dev, "Show the developer tools");
    CLI11_PARSE(commandLine, argc, argv);
    options.size = {size[0], size[1]};

    try {
        if (options.dataFolder.empty()) options.dataFolder = Engine::Platform::DataFolder("Bladeway");
        // The temporary App lives until Run returns, so it is built, run and torn down inside the
        // try.
        Game::App(options).Run();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
