// A fixture with a real world on stepped time. It reads the game's own content, and before that any
// files that the test writes. An error in the log that the test has not taken fails it.
#pragma once

#include "engine/content/Content.h"
#include "engine/content/Prefab.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace Testing {

inline constexpr float kFrame = 1.0f / 60;

// The game's content folder.
std::string ContentFolder();

testing::AssertionResult Near(const Engine::Vec3& actual, const Engine::Vec3& expected,
                              float tolerance = 1e-4f);

class TestWorld : public testing::Test {
protected:
    TestWorld();
    ~TestWorld() override;

    // Spawns the node that the YAML describes.
    Engine::Node& Build(const std::string& yaml, Engine::Node* parent = nullptr);
    // The message with which the YAML is refused; empty when it is accepted.
    std::string Refusal(const std::string& yaml);
    void Step(int frames = 1);
    void StepSeconds(float realSeconds);

    LogCapture log;
    TempFolder extraContent;
    // Has the engine's types registered. Add others with `world.GetRegistry()`.
    Engine::World world;
};

}  // namespace Testing
