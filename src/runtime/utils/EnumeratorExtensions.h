// Turns a walk that is under way back into something to loop over.
#pragma once

#include <ranges>

namespace Zamtor::Runtime::EnumeratorExtensions {

// The elements from `next` on, read only as the loop reaches them.
template <class Iterator, class End>
auto ToEnumerable(Iterator next, End end) {
    return std::ranges::subrange(std::move(next), end);
}

}  // namespace Zamtor::Runtime::EnumeratorExtensions
