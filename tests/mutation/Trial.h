// One run of the real game on spoilt files. It may be refused or log errors, but it has to end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Mutation {

struct Trial {
    uint64_t seed = 0;
    // What may be spoilt: paths in the content, "save.json" and "remote_config.json".
    std::vector<std::string> candidates;
    // Files that are refused by themselves are put back, so that the others still get played.
    int fileCount = 1;
    int frames = 900;
    // An empty folder, for the spoilt files and the game's data.
    std::filesystem::path folder;

    // Prints each change and what came of it. False when the game refused to load. Throws when it failed in
    // any other way.
    bool Run() const;
};

// Every file that a trial can spoil.
std::vector<std::string> AllFiles();

}  // namespace Mutation
