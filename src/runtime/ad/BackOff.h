// The wait before an advertisement is loaded again after failures in a row.
#pragma once

#include <algorithm>
#include <cmath>

namespace Zamtor::Runtime {

// 2 to the power of `failures` seconds, kept between `shortest` and `longest`.
inline float BackOffSeconds(int failures, float shortest, float longest) {
    const double doubled = std::ldexp(1.0, std::clamp(failures, 0, 1023));
    return std::clamp(static_cast<float>(std::min(doubled, static_cast<double>(longest))), shortest, longest);
}

}  // namespace Zamtor::Runtime
