#include "Common/Json/KeyIndex.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Zavel::Common::Json {
namespace {

// Keys whose hashes agree, wholly or in the half a slot keeps, are told apart by the keys
// themselves, before and after the table grows from the hashes it holds.
TEST(KeyIndex, KeysOfOneHashAreToldApartAcrossGrowth) {
    constexpr std::size_t kSameLowHalf = 0x1234'0000'0000'0042;
    std::vector<std::string> keys;
    std::vector<std::size_t> hashes;
    KeyIndex index;
    const auto hashAt = [&](std::uint32_t i) { return hashes[i]; };
    const auto findKey = [&](const std::string& key, std::size_t hash) {
        return index.Find(hash, [&](std::uint32_t i) { return keys[i] == key; });
    };
    for (std::uint32_t i = 0; i < 200; ++i) {
        keys.push_back("key" + std::to_string(i));
        // A third share one whole hash, a third only its low half, the rest their own.
        hashes.push_back(i % 3 == 0   ? std::size_t{42}
                         : i % 3 == 1 ? kSameLowHalf + (std::size_t{i} << 40)
                                      : std::size_t{i} * 0x9E37'79B9);
        if (i == 16) {
            index.Rebuild(keys.size(), keys.size() * 2, hashAt);
        } else if (i > 16) {
            index.Add(hashes[i], i);
        }
        if (i < 16) {
            continue;
        }
        for (std::uint32_t k = 0; k <= i; ++k) {
            ASSERT_EQ(findKey(keys[k], hashes[k]), k) << "after " << i << " keys";
        }
        EXPECT_EQ(findKey("absent", 42), KeyIndex::kNone);
        EXPECT_EQ(findKey("absent", kSameLowHalf), KeyIndex::kNone);
    }
}

}  // namespace
}  // namespace Zavel::Common::Json
