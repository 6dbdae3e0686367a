/*
 * Sets up a world on the game's content and steps it in fixed frames. Build and Refusal parse YAML
 * given by the test, and the destructor turns error lines left in the log into failures.
 */
#include "support/TestWorld.h"

#include "engine/Register.h"

#include <cmath>

namespace Testing {

using namespace Engine;

std::string ContentFolder() {
    // Two folders up from the program: /build/tests/run gives /build/content.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "content";
}

testing::AssertionResult Near(const Vec3& actual, const Vec3& expected, float tolerance) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x, actual.y, actual.z,
                          tolerance, expected.x, expected.y, expected.z);
}

// The test's own folder comes first, and the fixed seed makes runs repeatable.
TestWorld::TestWorld() : world({.contentFolders = {extraContent.Path(), ContentFolder()}, .seed = 1}) {
    RegisterEngine(world.GetRegistry());
}

TestWorld::~TestWorld() {
    for (const std::string& error : log.TakeErrors()) ADD_FAILURE() << "logged error: " << error;
}

Node& TestWorld::Build(const std::string& yaml, Node* parent) {
    return Instantiate(std::dynamic_pointer_cast<Prefab>(world.GetContent().Parse(yaml, "Test.yaml")),
                       parent);
}

std::string TestWorld::Refusal(const std::string& yaml) {
    try {
        world.GetContent().Parse(yaml, "Test.yaml");
        return {};
    } catch (const ContentError& error) {
        return error.what();
    }
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
}

void TestWorld::StepSeconds(float realSeconds) {
    // Rounds to the nearest frame, as a quotient just under a whole number would otherwise lose
    // one. Half a second is 30 frames.
    Step(static_cast<int>(std::lround(realSeconds / kFrame)));
}

}  // namespace Testing
