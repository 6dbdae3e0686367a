// Bounds a loop that waits for something to happen, so that a fault fails the test at once and says what was
// awaited, rather than running on until the test program is stopped for taking too long:
//
//     Awaiting runner = Awaiting::Frames("the runner at the sign", 20 * 60);
//     while (Player().GetNode().Position().z < 12) {
//         ASSERT_TRUE(runner.Next());
//         Step();
//     }
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace Testing {

class Awaiting {
public:
    // What the world does in stepped time: at most this many steps.
    static Awaiting Frames(std::string what, int mostSteps);
    // What another thread does, which takes real time: at most this long, however many steps.
    static Awaiting RealSeconds(std::string what, double mostSeconds);

    // Counts a step about to be taken, and fails, naming what was awaited, once the bound is reached.
    [[nodiscard]] testing::AssertionResult Next();

    int Steps() const { return steps; }

private:
    Awaiting(std::string what, std::optional<int> mostSteps, std::optional<double> mostSeconds);

    std::string what;
    std::optional<int> mostSteps;
    std::optional<double> mostSeconds;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    int steps = 0;
};

// Takes steps until the condition holds, within the bound.
[[nodiscard]] testing::AssertionResult StepWithin(Awaiting awaiting, const std::function<bool()>& condition,
                                                  const std::function<void()>& step);

}  // namespace Testing
