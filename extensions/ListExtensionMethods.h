#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Random.h"

namespace Engine {
class GameObject;
}

namespace MCorvelUtils::ExtensionMethods {

// List shortcuts: random picks through the engine's random numbers, moves, shuffles and sorts.
class ListExtensionMethods {
public:
    ListExtensionMethods() = delete;

    // Raises std::out_of_range for an empty list.
    template <class T>
    [[nodiscard]] static const T& GetRandomItem(const std::vector<T>& list) {
        return list[RandomIndex(list.size(), "GetRandomItem")];
    }
    template <class T>
    [[nodiscard]] static T& GetRandomItem(std::vector<T>& list) {
        return list[RandomIndex(list.size(), "GetRandomItem")];
    }
    // A list about to vanish gives its element by value rather than a dangling reference.
    template <class T>
    [[nodiscard]] static T GetRandomItem(std::vector<T>&& list) {
        return std::move(list[RandomIndex(list.size(), "GetRandomItem")]);
    }

    // Raises std::out_of_range for an empty list.
    template <class T>
    static T RemoveRandomItem(std::vector<T>& list) {
        const std::size_t index = RandomIndex(list.size(), "RemoveRandomItem");
        T item = std::move(list[index]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        return item;
    }

    // Moving forwards lands one place before newIndex, as the element has left its old place.
    // Indices are checked before anything moves: a bad one raises std::out_of_range and leaves
    // the list as it was.
    template <class T>
    static void Move(std::vector<T>& list, int oldIndex, int newIndex) {
        const int count = static_cast<int>(list.size());
        const int target = oldIndex < newIndex ? newIndex - 1 : newIndex;
        if (oldIndex < 0 || oldIndex >= count || target < 0 || target >= count) {
            throw std::out_of_range("Move: index " + std::to_string(oldIndex) + " to " +
                                    std::to_string(newIndex) + " outside a list of " +
                                    std::to_string(count));
        }
        const auto from = list.begin() + oldIndex;
        const auto to = list.begin() + target;
        if (from < to) {
            std::rotate(from, from + 1, to + 1);
        } else {
            std::rotate(to, from, from + 1);
        }
    }
    // The first occurrence of item; raises std::out_of_range when the list does not hold it.
    template <class T>
    static void Move(std::vector<T>& list, const T& item, int newIndex) {
        const auto found = std::find(list.begin(), list.end(), item);
        const int oldIndex = found == list.end() ? -1 : static_cast<int>(found - list.begin());
        Move(list, oldIndex, newIndex);
    }

    // Fisher-Yates, drawing from the engine's random numbers so that a seed repeats a shuffle.
    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = Engine::Random::Range(0, n);
            --n;
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }

    // Nearest first; equal distances keep their order. Null entries go last.
    [[nodiscard]] static std::vector<Engine::GameObject*> SortByDistance(
        const std::vector<Engine::GameObject*>& objects, glm::vec3 mesureFrom);

    // Ascending by one coordinate; equal keys keep their order.
    [[nodiscard]] static std::vector<glm::vec3> SortListV3X(std::vector<glm::vec3> data);
    [[nodiscard]] static std::vector<glm::vec3> SortListV3Y(std::vector<glm::vec3> data);
    [[nodiscard]] static std::vector<glm::vec3> SortListV3Z(std::vector<glm::vec3> data);

private:
    [[nodiscard]] static std::size_t RandomIndex(std::size_t count, const char* operation);
};

}  // namespace MCorvelUtils::ExtensionMethods
