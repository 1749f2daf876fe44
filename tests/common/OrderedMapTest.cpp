/*
 * Checks a map that iterates in insertion order, looks keys up by comparison while small and
 * through an index once larger, and replaces the value of an existing key in place. The first test
 * repeats the same steps at sizes around the switch, with and without Reserve, and reads the
 * results from a copy.
 */
#include "Common/Json/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Zavel::Common::Json {
namespace {

enum class Slot { a, b, c };

// Sizes on both sides of the switch from comparison to the index, and past its first growth.
TEST(OrderedMap, FindsReplacesAndKeepsOrderAtEverySize) {
    for (int size : {0, 1, 8, 9, 16, 17, 33, 100}) {
        SCOPED_TRACE(size);
        for (bool reserved : {false, true}) {
            OrderedMap<std::string, int> map;
            if (reserved) {
                map.Reserve(static_cast<std::size_t>(size));
            }
            std::vector<std::string> keys;
            for (int i = 0; i < size; ++i) {
                // 101 is prime, so the remainders for i below 100 are all different and not in
                // sorted order (0, 37, 74, 10, ...). They never exceed 100, so "key101" is sure to
                // be absent.
                keys.push_back("key" + std::to_string((i * 37) % 101));
                map.Set(keys.back(), i);
            }
            for (int i = 0; i < size; i += 2) {
                map.Set(keys[i], -i);  // replaced in place
            }
            // Lookups run on the copy, so an index that did not survive copying would show up
            // here.
            const OrderedMap<std::string, int> copy = map;
            ASSERT_EQ(copy.size(), keys.size());
            std::size_t at = 0;
            for (const auto& [key, value] : copy) {
                EXPECT_EQ(key, keys[at]);
                EXPECT_EQ(value, at % 2 == 0 ? -static_cast<int>(at) : static_cast<int>(at));
                ASSERT_NE(copy.Find(key), nullptr);
                EXPECT_EQ(*copy.Find(key), value);
                ++at;
            }
            EXPECT_FALSE(copy.Contains("key101"));
            EXPECT_FALSE(copy.Contains(""));
            EXPECT_EQ(copy, map);
        }
    }
}

TEST(OrderedMap, EnumKeys) {
    OrderedMap<Slot, std::string> map{{Slot::c, "c"}, {Slot::a, "a"}};
    // Setting an existing key keeps its position: Slot::c stays first although Slot::a has the
    // lower enum value.
    map.Set(Slot::c, "cc");
    EXPECT_EQ(*map.Find(Slot::c), "cc");
    EXPECT_EQ(map.Find(Slot::b), nullptr);
    EXPECT_EQ(map.begin()->first, Slot::c);
}

}  // namespace
}  // namespace Zavel::Common::Json
