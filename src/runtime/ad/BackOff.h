// The wait before an advertisement is loaded again after failures in a row: the first failure waits a
// while, each further one twice as long, up to a longest wait.
#pragma once

#include <algorithm>
#include <stdexcept>

namespace Zamtor::Runtime {

class BackOff {
public:
    // Refuses a first wait that is not positive or that is longer than the longest; as a constant, that
    // refusal stops the build.
    constexpr BackOff(float first, float longest) : first(first), longest(longest) {
        if (!(first > 0 && first <= longest))
            throw std::invalid_argument("a back-off needs a positive first wait no longer than its longest");
    }

    // After `failures` in a row: `first` times 2 to the power of one failure fewer, at most `longest`.
    constexpr float Seconds(int failures) const {
        float wait = first / 2;
        for (int failure = 0; failure < failures && wait < longest; ++failure) wait *= 2;
        return std::min(wait, longest);
    }

private:
    float first;
    float longest;
};

}  // namespace Zamtor::Runtime
