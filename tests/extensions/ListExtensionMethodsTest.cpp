/*
 * Checks the list helpers for moving, random picking, shuffling and sorting, and the helper that
 * appends a list to a queue. Moves, shuffles and random removals change the caller's list, while
 * the sorts return a new one and must leave their input as it was. The random helpers take no
 * generator and draw on the shared Engine::Random, so tests that use them seed it first to be
 * repeatable. Only the distance sort needs scene objects and therefore a fixture.
 */
#include "extensions/ListExtensionMethods.h"

#include <algorithm>
#include <queue>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/core/Random.h"
#include "extensions/QueueExtensionMethods.h"

using MCorvelUtils::ExtensionMethods::ListExtensionMethods;
using MCorvelUtils::ExtensionMethods::QueueExtensionMethods;
using Strings = std::vector<std::string>;

TEST(ListExtensionMethods, MoveLandsBeforeTheTargetWhenMovingForwards) {
    // The target index refers to the list before the item is taken out. Moving 0 to 2 puts "a"
    // before "c", so it ends at index 1, whereas moving 3 to 1 ends exactly at 1. A target equal
    // to the size, here 4, means the end. Moving 2 to 2 or 2 to 3 changes nothing.
    const struct {
        int from;
        int to;
        Strings expected;
    } cases[] = {
        {0, 2, {"b", "a", "c", "d"}}, {3, 1, {"a", "d", "b", "c"}}, {0, 4, {"b", "c", "d", "a"}},
        {1, 0, {"b", "a", "c", "d"}}, {2, 2, {"a", "b", "c", "d"}}, {2, 3, {"a", "b", "c", "d"}},
    };
    const Strings start{"a", "b", "c", "d"};
    for (const auto& c : cases) {
        Strings list = start;
        ListExtensionMethods::Move(list, c.from, c.to);
        EXPECT_EQ(list, c.expected) << c.from << " to " << c.to;
    }
}

TEST(ListExtensionMethods, MoveByItemUsesItsFirstOccurrence) {
    Strings list{"a", "x", "b", "x"};
    // "x" stands at 1 and 3. Taking the later one would give x, a, x, b instead.
    ListExtensionMethods::Move(list, std::string("x"), 0);
    EXPECT_EQ(list, (Strings{"x", "a", "b", "x"}));
}

TEST(ListExtensionMethods, MoveWithABadIndexRaisesAndLosesNothing) {
    // With four items the source may be 0 to 3 and the target 0 to 4, so these rows step just
    // outside either range.
    const struct {
        int from;
        int to;
    } cases[] = {{-1, 0}, {4, 0}, {0, 5}, {1, -1}};
    for (const auto& c : cases) {
        Strings list{"a", "b", "c", "d"};
        EXPECT_THROW(ListExtensionMethods::Move(list, c.from, c.to), std::out_of_range)
            << c.from << " to " << c.to;
        // A move that took the item out before finding the target invalid would leave three items
        // here.
        EXPECT_EQ(list, (Strings{"a", "b", "c", "d"}));
    }
    Strings list{"a"};
    EXPECT_THROW(ListExtensionMethods::Move(list, std::string("z"), 0), std::out_of_range);
    EXPECT_EQ(list, Strings{"a"});
}

TEST(ListExtensionMethods, RandomPicksComeFromTheListAndNeedOneElement) {
    Engine::Random::InitState(7);
    Strings empty;
    EXPECT_THROW((void)ListExtensionMethods::GetRandomItem(empty), std::out_of_range);
    EXPECT_THROW(ListExtensionMethods::RemoveRandomItem(empty), std::out_of_range);

    const Strings one{"only"};
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(ListExtensionMethods::GetRandomItem(one), "only");
    }
    EXPECT_EQ(ListExtensionMethods::GetRandomItem(Strings{"temporary"}), "temporary");
    const Strings four{"a", "b", "c", "d"};
    std::set<std::string> seen;
    // With even odds, 200 draws miss one of four items with a chance of about 1 in 10 to the 24th,
    // so a missing item points to a range error such as a last index that is never drawn.
    for (int i = 0; i < 200; ++i) {
        seen.insert(ListExtensionMethods::GetRandomItem(four));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c", "d"}));
}

TEST(ListExtensionMethods, RemoveRandomItemTakesOutWhatItReturns) {
    Engine::Random::InitState(3);
    Strings list{"a", "b", "c", "d"};
    Strings removed;
    // The loop ends only because the helper shortens the list by one on each pass.
    while (!list.empty()) {
        const std::string item = ListExtensionMethods::RemoveRandomItem(list);
        // The items are distinct, so a count of 0 proves that the returned item is the one that
        // was removed.
        EXPECT_EQ(std::count(list.begin(), list.end(), item), 0) << item;
        removed.push_back(item);
    }
    std::sort(removed.begin(), removed.end());
    EXPECT_EQ(removed, (Strings{"a", "b", "c", "d"}));
}

TEST(ListExtensionMethods, ShuffleListPermutesAndRepeatsUnderTheSameSeed) {
    std::vector<int> base(20);
    for (int i = 0; i < 20; ++i) {
        base[static_cast<std::size_t>(i)] = i;
    }
    // Seeds and copies base on each call, so one shuffle cannot affect the next and equal seeds
    // must give equal orders.
    auto shuffled = [&](std::uint32_t seed) {
        Engine::Random::InitState(seed);
        std::vector<int> list = base;
        ListExtensionMethods::ShuffleList(list);
        return list;
    };
    const std::vector<int> first = shuffled(11);
    // A shuffle may by chance return the starting order, so this holds for the chosen seed and
    // size, not for any seed.
    EXPECT_NE(first, base);
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), base.begin()));
    EXPECT_EQ(shuffled(11), first);

    std::vector<int> one{5};
    ListExtensionMethods::ShuffleList(one);
    EXPECT_EQ(one, std::vector<int>{5});
}

TEST(ListExtensionMethods, SortListV3SortsStablyIntoANewList) {
    // Every axis has a tie to show stability: x is 3 in the first and third points, y is 2 in the
    // second and fourth, z is 0 in the first and fourth. Tied points must keep this order in the
    // expected lists.
    const std::vector<glm::vec3> points{{3, 1, 0}, {1, 2, 1}, {3, 0, 2}, {2, 2, 0}};
    const struct {
        const char* operation;
        std::vector<glm::vec3> (*sort)(std::vector<glm::vec3>);
        std::vector<glm::vec3> expected;
    } cases[] = {
        {"SortListV3X",
         ListExtensionMethods::SortListV3X,
         {{1, 2, 1}, {2, 2, 0}, {3, 1, 0}, {3, 0, 2}}},
        {"SortListV3Y",
         ListExtensionMethods::SortListV3Y,
         {{3, 0, 2}, {3, 1, 0}, {1, 2, 1}, {2, 2, 0}}},
        {"SortListV3Z",
         ListExtensionMethods::SortListV3Z,
         {{3, 1, 0}, {2, 2, 0}, {1, 2, 1}, {3, 0, 2}}},
    };
    for (const auto& c : cases) {
        const std::vector<glm::vec3> input = points;
        EXPECT_EQ(c.sort(input), c.expected) << c.operation;
        EXPECT_EQ(input, points) << c.operation;
        const std::vector<glm::vec3> single{{4, 5, 6}};
        EXPECT_EQ(c.sort(single), single) << c.operation;
    }
}

TEST(QueueExtensionMethods, ToQueueAppendsInListOrder) {
    std::queue<int> queue;
    // The 1 already waiting must stay at the front, so the helper may not clear the queue.
    queue.push(1);
    QueueExtensionMethods::ToQueue(queue, std::vector<int>{2, 3});
    std::vector<int> drained;
    while (!queue.empty()) {
        drained.push_back(queue.front());
        queue.pop();
    }
    EXPECT_EQ(drained, (std::vector<int>{1, 2, 3}));
}

class SortByDistance : public SceneFixture {};

TEST_F(SortByDistance, OrdersNearestFirstAndKeepsTiesInOrder) {
    Engine::GameObject& far = Make("Far", nullptr, {0, 0, 9});
    Engine::GameObject& tieA = Make("TieA", nullptr, {2, 0, 0});
    Engine::GameObject& near = Make("Near", nullptr, {0, 1, 0});
    Engine::GameObject& tieB = Make("TieB", nullptr, {0, -2, 0});
    // The distances from the origin are 9, 2, 1 and 2. TieA is listed before TieB and must stay so
    // in the result.
    const std::vector<Engine::GameObject*> objects{&far, &tieA, &near, &tieB};
    EXPECT_EQ(ListExtensionMethods::SortByDistance(objects, glm::vec3(0.0f)),
              (std::vector<Engine::GameObject*>{&near, &tieA, &tieB, &far}));
    // Far is still first here, so the sort worked on a copy of the pointers.
    EXPECT_EQ(objects.front(), &far);
}
