/*
 * Checks that OrderedMap and OrderedSet iterate in the order of insertion while still finding
 * entries by key. Fixed scenarios cover assigning, erasing, copying, moving and comparing. Two
 * longer runs apply the same random operations to a container and to a plain vector, which is slow
 * but simple, and compare the two. Contents are compared as sequences, so a wrong order fails just
 * like a wrong value.
 */
#include "core/OrderedMap.h"
#include "core/OrderedSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace zorvan {
namespace {

// Copies the entries into pairs whose keys aren't const, so they can be compared with an ordinary
// vector.
template <typename Map>
std::vector<std::pair<int, int>> Pairs(const Map& map) {
    return {map.begin(), map.end()};
}

TEST(OrderedMap, KeepsInsertionOrderThroughAssignAndErase) {
    OrderedMap<std::string, int> map;
    map["c"] = 1;
    map["a"] = 2;
    map["b"] = 3;
    map["a"] = 20;                 // assigning keeps the place
    map.insert_or_assign("c", 10); // likewise
    // The key is present, so 99 is discarded and "b" keeps its 3, which at() confirms below.
    EXPECT_FALSE(map.try_emplace("b", 99).second);
    EXPECT_EQ(map.erase("a"), 1u);
    EXPECT_EQ(map.erase("a"), 0u);
    map["a"] = 4; // back, at the end
    std::vector<std::pair<std::string, int>> expected = {{"c", 10}, {"b", 3}, {"a", 4}};
    EXPECT_EQ((std::vector<std::pair<std::string, int>>(map.begin(), map.end())), expected);
    EXPECT_EQ(map.at("b"), 3);
    EXPECT_THROW(map.at("zz"), std::out_of_range);
    EXPECT_EQ(map.find("zz"), map.end());
}

TEST(OrderedMap, EraseWhileIteratingAndCopiesAreIndependent) {
    OrderedMap<int, int> map{{5, 0}, {1, 1}, {4, 2}, {2, 3}, {3, 4}};
    // erase returns the entry after the removed one, so the loop advances by itself only when it
    // keeps an entry. The even keys 4 and 2 are neighbours: stepping on after an erase would skip
    // the 2.
    for (auto it = map.begin(); it != map.end();) {
        it = it->first % 2 == 0 ? map.erase(it) : std::next(it);
    }
    EXPECT_EQ(Pairs(map), (std::vector<std::pair<int, int>>{{5, 0}, {1, 1}, {3, 4}}));

    OrderedMap<int, int> copy = map;
    copy[1] = 100;
    copy.erase(5);
    EXPECT_EQ(map.at(1), 1);
    EXPECT_TRUE(map.contains(5));
    EXPECT_EQ(copy.find(3)->second, 4); // the copy's index points into the copy
    OrderedMap<int, int> moved = std::move(copy);
    EXPECT_EQ(moved.find(1)->second, 100);
    OrderedMap<int, int> assigned{{9, 9}};
    assigned = moved; // copy assignment over entries with const keys
    assigned[3] = 30;
    EXPECT_EQ(Pairs(assigned), (std::vector<std::pair<int, int>>{{1, 100}, {3, 30}}));
    EXPECT_EQ(moved.at(3), 4);
    // The keys and their order are the same, but 3 holds 30 in one and 4 in the other. The
    // comparisons below show that order counts as well: equal entries in another order are not
    // equal.
    EXPECT_FALSE(map == moved);
    EXPECT_TRUE((OrderedMap<int, int>{{1, 1}, {2, 2}} == OrderedMap<int, int>{{1, 1}, {2, 2}}));
    EXPECT_FALSE((OrderedMap<int, int>{{1, 1}, {2, 2}} == OrderedMap<int, int>{{2, 2}, {1, 1}}));
}

// Random operations against a plain list of pairs that is searched by hand.
TEST(OrderedMap, MatchesASimpleModel) {
    // A fixed seed makes each run repeat the same steps, so a failure can be reproduced.
    std::mt19937 random(7);
    OrderedMap<int, int> map;
    std::vector<std::pair<int, int>> model;
    for (int step = 0; step < 5000; ++step) {
        // Only 40 keys for 5000 steps, so most keys come up many times and the paths for present
        // and absent keys are both used.
        int key = static_cast<int>(random() % 40);
        // Looked up before the map changes, so it tells whether the key was present before this
        // step. The model is changed last, since that can invalidate the iterator.
        auto where = std::find_if(model.begin(), model.end(), [&](auto& p) { return p.first == key; });
        switch (random() % 3) {
        case 0:
            map[key] = step;
            if (where == model.end()) {
                model.emplace_back(key, step);
            } else {
                where->second = step;
            }
            break;
        case 1:
            map.try_emplace(key, step);
            if (where == model.end()) {
                model.emplace_back(key, step);
            }
            break;
        default:
            EXPECT_EQ(map.erase(key), where == model.end() ? 0u : 1u);
            if (where != model.end()) {
                model.erase(where);
            }
        }
        // Stops at the first step where the sizes differ, close to its cause. Order and values are
        // compared once, after the loop.
        ASSERT_EQ(map.size(), model.size());
    }
    EXPECT_EQ(Pairs(map), model);
}

struct Cell {
    int x;
    int z;
    bool operator==(const Cell&) const = default;
};
struct CellHash {
    // Different cells may share a hash: {0, 31} and {1, 0} both give 31. The equality operator
    // above then tells them apart.
    std::size_t operator()(const Cell& c) const { return std::hash<int>()(c.x * 31 + c.z); }
};

TEST(OrderedSet, KeepsInsertionOrderWithOwnKeys) {
    OrderedSet<Cell, CellHash> set;
    EXPECT_TRUE(set.insert({2, 1}).second);
    EXPECT_TRUE(set.insert({0, 0}).second);
    EXPECT_FALSE(set.insert({2, 1}).second);
    EXPECT_TRUE(set.insert({1, 2}).second);
    // Erasing gives up the place, so the same cell comes back behind {1, 2} and not between the
    // two others.
    set.erase({0, 0});
    set.insert({0, 0});
    std::vector<Cell> expected = {{2, 1}, {1, 2}, {0, 0}};
    EXPECT_EQ(std::vector<Cell>(set.begin(), set.end()), expected);
    EXPECT_TRUE(set.contains({1, 2}));
    EXPECT_FALSE(set.contains({9, 9}));

    OrderedSet<Cell, CellHash> copy = set;
    // The iterator comes from the copy and is used on the copy. The original must keep its three
    // entries.
    copy.erase(copy.find({2, 1}));
    EXPECT_EQ(set.size(), 3u);
    EXPECT_EQ(copy.front(), (Cell{1, 2}));
}

TEST(OrderedSet, MatchesASimpleModel) {
    std::mt19937 random(11);
    OrderedSet<int> set;
    std::vector<int> model;
    for (int step = 0; step < 5000; ++step) {
        int key = static_cast<int>(random() % 50);
        auto where = std::find(model.begin(), model.end(), key);
        if (random() % 2) {
            // insert reports true just when the model lacks the key. A repeated key is not moved
            // to the end, so the model is left alone as well.
            EXPECT_EQ(set.insert(key).second, where == model.end());
            if (where == model.end()) {
                model.push_back(key);
            }
        } else {
            EXPECT_EQ(set.erase(key), where == model.end() ? 0u : 1u);
            if (where != model.end()) {
                model.erase(where);
            }
        }
    }
    EXPECT_EQ(std::vector<int>(set.begin(), set.end()), model);
}

} // namespace
} // namespace zorvan
