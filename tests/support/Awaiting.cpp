/*
 * Bounds a wait by steps or by real time. The two factories each set one limit and leave the other
 * empty, and Next checks whichever is set before it counts a step. StepWithin runs the whole loop
 * for callers with a condition and a step.
 */
#include "support/Awaiting.h"

namespace Testing {

Awaiting::Awaiting(std::string what, std::optional<int> mostSteps, std::optional<double> mostSeconds)
    : what(std::move(what)), mostSteps(mostSteps), mostSeconds(mostSeconds) {}

Awaiting Awaiting::Frames(std::string what, int mostSteps) {
    return {std::move(what), mostSteps, std::nullopt};
}

Awaiting Awaiting::RealSeconds(std::string what, double mostSeconds) {
    return {std::move(what), std::nullopt, mostSeconds};
}

testing::AssertionResult Awaiting::Next() {
    // Checked before counting, so a limit of 3 allows three steps and fails the fourth call.
    if (mostSteps && steps >= *mostSteps)
        return testing::AssertionFailure() << "still awaiting " << what << " after " << steps << " steps";
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
    if (mostSeconds && waited.count() >= *mostSeconds) {
        return testing::AssertionFailure()
               << "still awaiting " << what << " after " << waited.count() << " s and " << steps << " steps";
    }
    ++steps;
    return testing::AssertionSuccess();
}

testing::AssertionResult StepWithin(Awaiting awaiting, const std::function<bool()>& condition,
                                    const std::function<void()>& step) {
    // The condition is tested before the first step and after the last, so one that already holds
    // takes no step.
    while (!condition()) {
        if (testing::AssertionResult more = awaiting.Next(); !more) return more;
        step();
    }
    return testing::AssertionSuccess();
}

}  // namespace Testing
