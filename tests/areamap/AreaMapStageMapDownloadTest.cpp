// What the stage-map download's confirmation shows and lets through, and its progress.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Scenes/AreaMap/Implement/Dialog/AreaMapStageMapAssetBundleDownloadDialog.h"
#include "Scenes/AreaMap/Implement/Dialog/AreaMapStageMapAssetBundleDownloader.h"

namespace Zavel::Scenes::AreaMap {
namespace {

using Downloader = AreaMapStageMapAssetBundleDownloader;
// Kept in 64 bits so that products such as 3 * kGiB, which is 3221225472, stay exact; a 32-bit int
// ends at 2147483647.
constexpr std::int64_t kGiB = std::int64_t{1} << 30;

TEST(AreaMapStageMapDownloadTest, TheSizeIsSummedInSixtyFourBitsAndMustStayBelowTheFreeSpace) {
    const std::map<std::string, std::int64_t> sizes = {
        {"ids/stagemap/stagemap/a", kGiB + kGiB / 2}, {"ids/stagemap/stagemap/b", kGiB + kGiB / 2}};
    // The lookup throws for a type outside the table, so a request for an unexpected name fails
    // the test instead of counting as 0.
    const auto sizeOf = [&](const std::string& type) { return sizes.at(type); };
    const struct {
        const char* name;
        std::vector<std::string> types;
        std::int64_t freeBytes;
        bool fits;
    } cases[] = {
        // A 32-bit sum wraps to -1 GiB here and would pass on a disk of 1 GiB.
        {"two maps of 1.5 GiB, 1 GiB free",
         {"ids/stagemap/stagemap/a", "ids/stagemap/stagemap/b"},
         kGiB,
         false},
        {"needed equal to free", {"ids/stagemap/stagemap/a"}, kGiB + kGiB / 2, false},
        {"one byte to spare", {"ids/stagemap/stagemap/a"}, kGiB + kGiB / 2 + 1, true},
        {"nothing left to fetch, any free byte", {}, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int64_t needed = Downloader::DownloadSize(c.types, sizeOf);
        // An empty list has to sum to 0, which the last case then fits into a single free byte. A
        // wrapped sum would be negative and fail the next check before Fits is asked.
        EXPECT_GE(needed, 0);
        EXPECT_EQ(Downloader::Fits(needed, c.freeBytes), c.fits);
    }
    EXPECT_FLOAT_EQ(Downloader::Megabytes(3 * kGiB), 3072.0f) << "shown positive";
}

TEST(AreaMapStageMapDownloadTest, ASmallSizeShowsAHundredthAndTheProgressIsCutDown) {
    // 5000 / 1048576 is about 0.005, yet the answer is 0.01, so a small download does not look
    // like an empty one. Zero itself is not raised.
    EXPECT_FLOAT_EQ(Downloader::Megabytes(5000), 0.01f);
    EXPECT_FLOAT_EQ(Downloader::Megabytes(0), 0.0f);
    EXPECT_FLOAT_EQ(Downloader::Megabytes(1 << 20), 1.0f);
    using Dialog = AreaMapStageMapAssetBundleDownloadDialog;
    // 200 / 3 is 66.67 and is cut to 66, where rounding would give 67.
    EXPECT_EQ(Dialog::ProgressPercent(2, 3), 66);
    // A total of 0 cannot be divided by, so this answer needs a case of its own.
    EXPECT_EQ(Dialog::ProgressPercent(0, 0), 100) << "a download of no files is done";
    EXPECT_EQ(Dialog::ProgressPercent(3, 3), 100);
}

}  // namespace
}  // namespace Zavel::Scenes::AreaMap
