// The content download's display sizes and storage check, before any dialog shows them.
#include <gtest/gtest.h>

#include <cstdint>

#include "Scenes/Title/TitleAssetBundleDownloder.h"

namespace {

using Zavel::Scenes::Title::TitleAssetBundleDownloder;

// The size is bytes divided by 1024 twice, with a floor of 0.01 for anything above zero: 5 * 1024
// bytes would be about 0.005 and shows as 0.01, while 0 stays 0.
TEST(TitleDownloadSizeTest, BytesShowAsMegabytesAndAnyContentAsAtLeastAHundredth) {
    struct Case {
        std::int64_t bytes;
        float megabytes;
    };
    const Case cases[] = {
        {0, 0.0f},
        {1, 0.01f},
        {5 * 1024, 0.01f},
        {10 * 1024 * 1024, 10.0f},
        {std::int64_t{5} << 30, 5120.0f},  // beyond 32 bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_FLOAT_EQ(TitleAssetBundleDownloder::GetDisplayDownloadSize(c.bytes), c.megabytes);
    }
}

TEST(TitleDownloadSizeTest, FreeStorageEqualToTheUnpackedSizeIsEnough) {
    // The size exceeds 32 bits signed, and the extra 7 bytes make rounding visible: a float could
    // not tell this value from one byte less.
    const std::int64_t unpacked = (std::int64_t{3} << 30) + 7;
    EXPECT_TRUE(TitleAssetBundleDownloder::HasRoomFor(unpacked, unpacked));
    EXPECT_FALSE(TitleAssetBundleDownloder::HasRoomFor(unpacked - 1, unpacked));
    EXPECT_TRUE(TitleAssetBundleDownloder::HasRoomFor(0, 0));
}

}  // namespace
