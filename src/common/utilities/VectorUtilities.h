#pragma once

#include <iterator>
#include <vector>

namespace qm {

/// Copies of lists, and look-ups that may miss.
class VectorUtilities {
public:
    template <class List>
    static std::vector<typename List::value_type> toArray(const List& list) {
        return {list.begin(), list.end()};
    }

    /// The element at `index`, or an empty one (a null pointer, in a list of pointers) outside the list.
    template <class List>
    static typename List::value_type getRangeSafeIndex(const List& list, std::ptrdiff_t index) {
        return index >= 0 && index < std::ssize(list) ? list[index] : typename List::value_type{};
    }
};

} // namespace qm
