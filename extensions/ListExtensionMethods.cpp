/*
 * Picks random list indices and sorts points or scene objects into new lists, leaving the caller's
 * own list in its order. The sorts are stable, so equal keys keep their order; the three axis
 * sorts share SortedBy.
 */
#include "extensions/ListExtensionMethods.h"

#include <limits>

#include "engine/core/GameObject.h"

namespace MCorvelUtils::ExtensionMethods {
namespace {
// The axis is 0, 1 or 2 for x, y or z. No component may be NaN, since that breaks the strict
// ordering the sort requires.
std::vector<glm::vec3> SortedBy(std::vector<glm::vec3> data, int axis) {
    std::stable_sort(data.begin(), data.end(),
                     [axis](const glm::vec3& a, const glm::vec3& b) { return a[axis] < b[axis]; });
    return data;
}
}  // namespace

// The operation name goes into the exception text, so an empty list is reported under the caller's
// name.
std::size_t ListExtensionMethods::RandomIndex(std::size_t count, const char* operation) {
    if (count == 0) {
        throw std::out_of_range(std::string(operation) + ": the list is empty");
    }
    // Capped before narrowing, because a larger count would not fit the int passed to Range.
    const int top = count > static_cast<std::size_t>(std::numeric_limits<int>::max())
                        ? std::numeric_limits<int>::max()
                        : static_cast<int>(count);
    return static_cast<std::size_t>(Engine::Random::Range(0, top));
}

std::vector<Engine::GameObject*> ListExtensionMethods::SortByDistance(
    const std::vector<Engine::GameObject*>& objects, glm::vec3 mesureFrom) {
    struct Entry {
        float distance;
        Engine::GameObject* object;
    };
    std::vector<Entry> entries;
    entries.reserve(objects.size());
    for (Engine::GameObject* object : objects) {
        // Null entries get an infinite distance, so they sort behind objects at finite distances
        // instead of being dropped or dereferenced.
        const float distance = object != nullptr
                                   ? glm::distance(object->GetTransform().GetPosition(), mesureFrom)
                                   : std::numeric_limits<float>::infinity();
        entries.push_back({distance, object});
    }
    // Distances were computed once per object beforehand, so comparing needs no further Transform
    // reads.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.distance < b.distance; });
    std::vector<Engine::GameObject*> sorted;
    sorted.reserve(entries.size());
    for (const Entry& e : entries) {
        sorted.push_back(e.object);
    }
    return sorted;
}

std::vector<glm::vec3> ListExtensionMethods::SortListV3X(std::vector<glm::vec3> data) {
    return SortedBy(std::move(data), 0);
}

std::vector<glm::vec3> ListExtensionMethods::SortListV3Y(std::vector<glm::vec3> data) {
    return SortedBy(std::move(data), 1);
}

std::vector<glm::vec3> ListExtensionMethods::SortListV3Z(std::vector<glm::vec3> data) {
    return SortedBy(std::move(data), 2);
}

}  // namespace MCorvelUtils::ExtensionMethods
