// Plays the real game without a window, and prints a line of JSON for each play.
#include "engine/platform/Memory.h"
#include "playtest/Session.h"
#include "support/TempFolder.h"

#include <unistd.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <fstream>
#include <iostream>

namespace {

using namespace Playtest;

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

double ResidentMegabytes() {
    double pages = 0, residentPages = 0;
    // The second field of this Linux file is the resident size in pages: 25600 pages of 4096 bytes
    // come to 100. If the file cannot be opened, the result is 0.
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void Print(const PlayRecord& play, bool drawn) {
    // The ordered type keeps the keys as written here. The hash goes out as text of even width,
    // since many JSON readers hold numbers as doubles and would round a large one.
    nlohmann::ordered_json line{
        {"level", play.level},
        {"map", play.map},
        {"result", play.result},
        {"frames", play.frames},
        {"cuts", play.cuts},
        {"errors", play.errors},
        {"hash", fmt::format("{:016x}", play.hash)},
        {"sim_ms_p50", Rounded(play.FrameMsAt(0.5f))},
        {"sim_ms_p99", Rounded(play.FrameMsAt(0.99f))},
        {"rss_mb", Rounded(ResidentMegabytes())},
        {"load_ms", Rounded(play.loadMs)},
        {"total_frames", World::Current().GetClock().Frame()},
        {"checkpoint", play.checkPoint},
        {"distance", Rounded(play.distance)},
    };
    // Left out when nothing was drawn, so that a missing count is not taken for 0.
    if (drawn) {
        line["draw_calls_max"] = play.drawCallsMax;
        line["triangles_max"] = play.trianglesMax;
    }
    // Flushed for each play, so finished plays can be read while a later one runs.
    std::cout << line << std::endl;
}

}  // namespace

int main(int argc, char** argv) try {
    KeepFreedMemory();
    Session::Options options;
    int plays = 1;
    // Starts from the default size, which stays in force when the option is not given.
    std::array size{options.app.size.x, options.app.size.y};

    CLI::App cli("Plays Bladeway with a scripted player");
    cli.add_option("--level", options.level, "The level to start at (default: the saved one)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--plays", plays, "How many times to play")->check(CLI::PositiveNumber);
    cli.add_option("--seed", options.app.seed, "Seeds the game and the player");
    cli.add_option("--player", options.player)->check(CLI::IsMember({"skilled", "novice", "idle", "monkey"}));
    cli.add_flag("--hands", options.takesHands, "Take the hand power-up where it is offered");
    cli.add_flag("--upsets", options.upsets, "Throw in failing advertisements, resizes and pauses");
    cli.add_option("--data-dir", options.app.dataFolder, "The data folder (default: a throw-away one)");
    cli.add_option("--shots", options.shotFolder, "Also draw, and write screenshots into this folder");
    cli.add_option("--shot-every", options.shotInterval, "Frames between screenshots")
        ->check(CLI::PositiveNumber);
    cli.add_option("--draw-every", options.drawInterval, "Frames between those drawn and counted")
        ->check(CLI::PositiveNumber);
    cli.add_option("--size", size, "The screen's size in pixels")->delimiter('x')->option_text("WxH");
    // Returns from `main` by itself on a help request or a bad argument, before any folder or
    // session exists.
    CLI11_PARSE(cli, argc, argv);
    options.app.size = {size[0], size[1]};

    // Keeps log lines out of the JSON on standard output.
    Log::Redirect([](Log::Level level, std::string_view line) {
        if (level != Log::Level::Info)
            std::cerr << (level == Log::Level::Error ? "error: " : "warning: ") << line << '\n';
    });
    // Declared before the session, so it is destroyed after it and the folder outlasts the game
    // that uses it.
    const Testing::TempFolder throwAway;
    if (options.app.dataFolder.empty()) options.app.dataFolder = throwAway.Path();
    if (!options.shotFolder.empty()) options.app.display = Game::App::Display::Hidden;

    Session session(options);
    bool faultless = true;
    for (int i = 0; i < plays; ++i) {
        const PlayRecord play = session.Play();
        Print(play, !options.shotFolder.empty());
        // A stuck play ends the run at once, after its line is printed. Errors let the remaining
        // plays go on and show only in the exit code.
        if (play.result == "stuck") return 1;
        faultless = faultless && play.errors == 0;
    }
    return faultless ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
