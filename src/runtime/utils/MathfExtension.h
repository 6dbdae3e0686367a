// The smallest and the largest of double-precision numbers.
#pragma once

#include <algorithm>
#include <span>

namespace Zamtor::Runtime::MathfExtension {

constexpr double Min(double a, double b) {
    return std::min(a, b);
}

constexpr double Max(double a, double b) {
    return std::max(a, b);
}

// Both give 0 for no values.
constexpr double Min(std::span<const double> values) {
    return values.empty() ? 0 : std::ranges::min(values);
}

constexpr double Max(std::span<const double> values) {
    return values.empty() ? 0 : std::ranges::max(values);
}

}  // namespace Zamtor::Runtime::MathfExtension
