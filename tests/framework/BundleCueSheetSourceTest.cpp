/*
 * Writes a small bundle to the temporary directory and reads cue sheets back through
 * BundleCueSheetSource, both directly and through the callback for downloaded sheets. A test that
 * needs the bundle calls Pack before it makes the source; the missing-bundle test leaves that out.
 */
#include "Common/Sounds/BundleCueSheetSource.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/assets/bundle_writer.h"
#include "engine/testing/harness.h"
#include "tests/framework/SoundFixture.h"
#include "tests/support/log_capture.h"

using Zavel::Common::Sounds::BundleCueSheetSource;

namespace {

struct BundleCueSheetSourceTest : ::testing::Test {
    engine::testing::Harness h;
    std::filesystem::path path =
        std::filesystem::path(::testing::TempDir()) / "bundle_cue_sheet_source.bundle";

    BundleCueSheetSourceTest() {
        // An empty scene, so that Boot has something to start with.
        h.GetRuntime().Scenes().Register(0, "Empty", [] {});
        h.Boot();
    }
    // The path is the same for each test, so a bundle left behind would spoil the missing-bundle
    // test. Removing a file that does not exist is no error.
    ~BundleCueSheetSourceTest() override { std::filesystem::remove(path); }

    // Stores the same bytes under an in-build and a download name. The entries end in ".sheet",
    // which the lookups leave out.
    void Pack(const std::vector<std::uint8_t>& sheet) {
        const std::array entries{
            engine::BundleEntry{"InBuild/Sounds/zvl_se_common_tap_001.sheet",
                                engine::AssetType::Audio, sheet},
            engine::BundleEntry{"Sounds/zvl_bgm_menu.sheet", engine::AssetType::Audio, sheet}};
        const std::vector<std::uint8_t> bytes = engine::WriteBundle(entries);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a source opens it.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
};

TEST_F(BundleCueSheetSourceTest, SheetsAreFoundByTheirNamesAndDownloadsArriveNextFrame) {
    const std::vector<std::uint8_t> sheet = framework_test::OneCueSheet("cue");
    Pack(sheet);
    BundleCueSheetSource source(path);
    EXPECT_EQ(source.LoadInBuild("InBuild/Sounds/zvl_se_common_tap_001"), sheet);
    EXPECT_EQ(source.LoadInBuild("InBuild/Sounds/missing"), std::nullopt);

    int arrivals = 0;
    std::optional<std::vector<std::uint8_t>> arrived;
    source.LoadDownloaded("Sounds/zvl_bgm_menu", [&](auto bytes) {
        ++arrivals;
        arrived = std::move(bytes);
    });
    EXPECT_EQ(arrivals, 0) << "never inside the call";
    h.StepFrames(1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(arrived, sheet);
}

TEST_F(BundleCueSheetSourceTest, AMissingBundleIsReportedOnceAndFindsNothing) {
    Zavel::TestSupport::LogCapture log;
    BundleCueSheetSource source(path);
    EXPECT_EQ(source.LoadInBuild("InBuild/Sounds/zvl_se_common_tap_001"), std::nullopt);
    // A different name on purpose: the error is logged once for the bundle, not once per sheet
    // asked for.
    EXPECT_EQ(source.LoadInBuild("InBuild/Sounds/zvl_se_common_tap_003"), std::nullopt);
    EXPECT_EQ(log.Errors(), 1);
}

}  // namespace
