#pragma once

#include <queue>
#include <vector>

namespace MCorvelUtils::ExtensionMethods {

// Filling a queue from a list.
class QueueExtensionMethods {
public:
    QueueExtensionMethods() = delete;

    // Appends every element of list, in order.
    template <class T, class Container>
    static void ToQueue(std::queue<T, Container>& queue, const std::vector<T>& list) {
        for (const T& item : list) {
            queue.push(item);
        }
    }
};

}  // namespace MCorvelUtils::ExtensionMethods
