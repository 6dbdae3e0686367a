// Small operations on numbers.
#pragma once

#include <algorithm>

namespace Zamtor::Runtime::NumberExtensions {

// A fraction, not a number of hundredths; 0 when the whole is 0.
constexpr float PercentageOf(int part, int whole) {
    return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole);
}

template <class T>
constexpr T AtLeast(T value, T min) {
    return std::max(value, min);
}

template <class T>
constexpr T AtMost(T value, T max) {
    return std::min(value, max);
}

}  // namespace Zamtor::Runtime::NumberExtensions
