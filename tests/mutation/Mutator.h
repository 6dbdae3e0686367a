// Spoils a file the way a slip of the hand or a damaged disk would, each time differently but repeatably.
#pragma once

#include "engine/core/Random.h"

#include <string>
#include <vector>

namespace Mutation {

class Mutator {
public:
    explicit Mutator(uint64_t seed) : random(seed) {}

    // Makes one change that suits the file's extension, and says what it was.
    std::string Spoil(const std::string& fileName, std::string& bytes);

    size_t Below(size_t count) { return count == 0 ? 0 : random.Next() % count; }
    auto Pick(const auto& choices) { return choices[Below(std::size(choices))]; }

private:
    std::string SpoilText(std::string& text);
    std::string SpoilBytes(std::string& bytes, size_t from);
    std::string SpoilGlb(std::string& bytes);

    Engine::Random random;
};

}  // namespace Mutation
