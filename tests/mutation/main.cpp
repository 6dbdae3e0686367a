// Spoils content, save and remote configuration files and plays the game on them, each case in a process of
// its own. Fails when one crashes, hangs or eats memory. It finds most in a build with sanitizers.
#include "mutation/Trial.h"
#include "support/TempFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <cstring>
#include <fstream>
#include <iostream>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr int kPlayed = 0;
// Apart from the codes with which the sanitizers end a process.
constexpr int kRefused = 3;
constexpr long kMostResidentBytes = 2L << 30;
// For a process that waits for ever. One that spins meets its limit of processor time, whatever the load.
constexpr unsigned kLongestWaitSeconds = 600;
constexpr size_t kLongestReport = 6000;

struct Settings {
    rlim_t cpuSeconds = 120;
    bool verbose = false;
};

long ResidentBytes(pid_t process) {
    long pages = 0, residentPages = 0;
    std::ifstream(fmt::format("/proc/{}/statm", process)) >> pages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

[[noreturn]] void RunAndExit(const Mutation::Trial& trial, const Settings& settings) {
    const int output = open((trial.folder / "output").c_str(), O_WRONLY | O_CREAT, 0600);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    const rlimit cpu{settings.cpuSeconds, settings.cpuSeconds + 1};
    setrlimit(RLIMIT_CPU, &cpu);
    alarm(kLongestWaitSeconds);
    try {
        _exit(trial.Run() ? kPlayed : kRefused);
    } catch (const std::exception& error) {
        std::cerr << "failed without naming a file: " << error.what() << '\n';
        _exit(EXIT_FAILURE);
    }
}

// "played", "refused", or what went wrong.
std::string Judge(const Mutation::Trial& trial, const Settings& settings) {
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a process");
    if (child == 0) RunAndExit(trial, settings);

    int status = 0;
    bool outgrown = false;
    while (waitpid(child, &status, WNOHANG) == 0) {
        outgrown = outgrown || ResidentBytes(child) > kMostResidentBytes;
        // Not SIGKILL, so that a sanitizer can say where it was.
        if (outgrown) kill(child, SIGABRT);
        std::this_thread::sleep_for(outgrown ? 5s : 10ms);
    }
    if (outgrown) return "used too much memory";
    if (WIFSIGNALED(status)) return strsignal(WTERMSIG(status));
    return WEXITSTATUS(status) == kPlayed ? "played" : WEXITSTATUS(status) == kRefused ? "refused" : "failed";
}

// The beginning has the changes and the end has the crash; between them one error may repeat every frame.
std::string Shortened(const std::string& output) {
    if (output.size() <= 2 * kLongestReport) return output;
    return output.substr(0, kLongestReport) + "\n...\n" + output.substr(output.size() - kLongestReport);
}

}  // namespace

int main(int argc, char** argv) try {
    Mutation::Trial trial;
    Settings settings;
    int cases = 100;
    std::vector<std::string> patterns{""};

    CLI::App cli("Plays Bladeway on spoilt files");
    cli.add_option("patterns", patterns, "Spoil only files whose paths contain one of these");
    cli.add_option("--seed", trial.seed, "The seed of the first case; each further one takes the next");
    cli.add_option("--cases", cases)->check(CLI::PositiveNumber);
    cli.add_option("--files", trial.fileCount, "Files to spoil in each case")->check(CLI::PositiveNumber);
    cli.add_option("--frames", trial.frames, "Frames to play in each case")->check(CLI::NonNegativeNumber);
    cli.add_option("--cpu-seconds", settings.cpuSeconds, "A case that takes longer counts as hung");
    cli.add_flag("--verbose", settings.verbose, "Also print the changes and the log of cases that pass");
    CLI11_PARSE(cli, argc, argv);

    for (const std::string& file : Mutation::AllFiles()) {
        if (std::ranges::any_of(patterns,
                                [&](const std::string& part) { return file.find(part) != file.npos; }))
            trial.candidates.push_back(file);
    }
    if (trial.candidates.empty()) throw std::runtime_error("no file matches");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Starting Mesa's threads takes longer than drawing the few small frames.
    setenv("LP_NUM_THREADS", "0", 1);

    int played = 0, refused = 0;
    for (int i = 0; i < cases; ++i, ++trial.seed) {
        const Testing::TempFolder folder;
        trial.folder = folder.Path();
        const std::string outcome = Judge(trial, settings);
        played += outcome == "played";
        refused += outcome == "refused";
        if (settings.verbose || (outcome != "played" && outcome != "refused"))
            std::cout << "== seed " << trial.seed << ": " << outcome << '\n'
                      << Shortened(folder.Read("output")) << std::flush;
    }
    const int faults = cases - played - refused;
    std::cout << fmt::format("{} played, {} refused, {} faults\n", played, refused, faults);
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
