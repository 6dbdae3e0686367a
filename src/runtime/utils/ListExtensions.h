// Small operations on lists.
#pragma once

#include <utility>
#include <vector>

namespace Zamtor::Runtime::ListExtensions {

template <class T>
bool IsNullOrEmpty(const std::vector<T>* list) {
    return !list || list->empty();
}

template <class T>
std::vector<T> Clone(const std::vector<T>& list) {
    return list;
}

// Throws when an index is out of range.
template <class T>
void Swap(std::vector<T>& list, std::size_t indexA, std::size_t indexB) {
    using std::swap;
    swap(list.at(indexA), list.at(indexB));
}

}  // namespace Zamtor::Runtime::ListExtensions
