// Cue sheets reach the sound manager through the asset-bundle loader: in-build sheets from the
// in-build bundle, the others from downloaded bundles.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Sounds/LoaderCueSheetSource.h"
#include "Common/Sounds/SoundManager.h"
#include "engine/sound/sound_engine.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/harness.h"
#include "tests/common/ServerLogCapture.h"
#include "tests/content/InBuildShelf.h"
#include "tests/engine/sound/sound_fixtures.h"
#include "tests/support/bundle_shelf.h"
#include "tests/support/stored_settings_files.h"
#include "tests/support/test_temp_path.h"

namespace Zavel::ContentTest {
namespace {

using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::LoaderCueSheetSource;
using Zavel::Common::Sounds::SoundCueName;
using Zavel::Common::Sounds::SoundManager;

// Builds a sheet with a single cue of 0.2 seconds. The tests compare loaded bytes with a fresh
// call of this function, so the same cue name has to give the same bytes each time.
std::vector<std::uint8_t> OneCueSheet(const std::string& cue) {
    return sound_fixtures::Sheet({{cue, sound_fixtures::WavOfSeconds(0.2), false}});
}

engine::BundleEntry SheetEntry(const std::string& name, const std::string& cue) {
    return {name, engine::AssetType::Audio, OneCueSheet(cue)};
}

// Each of the two sheets lies in one place only: zvl_se_common_tap_004 on the in-build shelf,
// zvl_bgm_menu in a downloaded bundle. A load that looks in the wrong place therefore finds
// nothing instead of passing by luck.
class CueSheetsFromBundlesTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the harness and both shelves exist by now.
    // Old settings files are removed before the shared path points at them, which keeps values of
    // an earlier run out.
    CueSheetsFromBundlesTest() {
        TestSupport::RemoveStoredSettings(prefs);
        engine::StoredSettings::SetSharedPath(prefs);
        downloaded.Add(
            "Sounds/zvl_bgm_menu",
            {SheetEntry("Assets/_Zavel/AssetBundle/Sounds/zvl_bgm_menu.sheet", "zvl_bgm_menu")});
    }
    // The shared path outlives the fixture, so it is moved off these files before they are
    // removed.
    ~CueSheetsFromBundlesTest() override {
        engine::StoredSettings::SetSharedPath({});
        TestSupport::RemoveStoredSettings(prefs);
    }

    const std::filesystem::path prefs = TestSupport::TestTempPath("content_cue_sheet_prefs");
    engine::testing::Harness h;
    InBuildShelf inBuild{
        {SheetEntry("Assets/_Zavel/Resources/InBuild/Sounds/zvl_se_common_tap_004.sheet",
                    "zvl_se_common_tap_004")}};
    TestSupport::BundleShelf downloaded;
    TestSupport::ServerLogCapture log;
};

TEST_F(CueSheetsFromBundlesTest, TheSourceTakesEachSheetFromItsOwnBundle) {
    LoaderCueSheetSource source;
    EXPECT_EQ(source.LoadInBuild("InBuild/Sounds/zvl_se_common_tap_004"),
              OneCueSheet("zvl_se_common_tap_004"));
    // The folder may be left off an in-build name; a downloaded name is no in-build sheet.
    EXPECT_EQ(source.LoadInBuild("Sounds/zvl_se_common_tap_004"),
              OneCueSheet("zvl_se_common_tap_004"));
    EXPECT_EQ(source.LoadInBuild("InBuild/Sounds/zvl_bgm_menu"), std::nullopt);

    // A miss needs no bundle opened, so it may arrive first.
    std::map<std::string, std::optional<std::vector<std::uint8_t>>> arrived;
    // The callback runs after the loop has moved on, so it holds its own copy of name. The results
    // go into a map by name because the order of arrival is not fixed.
    for (const std::string name : {"Sounds/zvl_bgm_menu", "Sounds/zvl_bgm_nowhere"}) {
        source.LoadDownloaded(name, [&, name](auto bytes) { arrived[name] = std::move(bytes); });
    }
    EXPECT_TRUE(arrived.empty()) << "never inside the call";
    // Both answers must be in before the lookups below. operator[] would create an empty optional
    // for a name that never arrived, and the check for zvl_bgm_nowhere would then pass without any
    // answer.
    ASSERT_TRUE(TestSupport::StepUntilLoaded(h, [&] { return arrived.size() == 2; }));
    EXPECT_EQ(arrived["Sounds/zvl_bgm_menu"], OneCueSheet("zvl_bgm_menu"));
    EXPECT_EQ(arrived["Sounds/zvl_bgm_nowhere"], std::nullopt);
    EXPECT_TRUE(log.reports.empty()) << "a sheet the list lacks is simply missing";
}

TEST_F(CueSheetsFromBundlesTest, TheSoundManagerPlaysSheetsOfBothBundles) {
    SoundManager::SetCueSheetSource(nullptr);
    SoundManager& sound = *SoundManager::Instance();
    const auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    sound.LoadCueSheets(std::array{InBuildSoundCueName::zvl_se_common_tap_004},
                        std::array{SoundCueName::zvl_bgm_menu}, checker);
    EXPECT_EQ(sound.CueSheetCounter("InBuild/Sounds/zvl_se_common_tap_004"), 1)
        << "in-build sheets are there when the call returns";
    // The downloaded sheet arrives only while the harness is stepped, so PlayBgm has to wait until
    // the checker reports the end.
    ASSERT_TRUE(TestSupport::StepUntilLoaded(h, [&] { return checker->IsFinish(); }));
    EXPECT_EQ(sound.CueSheetCounter("Sounds/zvl_bgm_menu"), 1);
    EXPECT_TRUE(sound.PlaySe(InBuildSoundCueName::zvl_se_common_tap_004));
    EXPECT_TRUE(sound.PlayBgm(SoundCueName::zvl_bgm_menu));
    // Names the same two sheets as the load above, so the one load counted for each is matched by
    // one unload.
    sound.UnloadCueSheets(std::array{InBuildSoundCueName::zvl_se_common_tap_004},
                          std::array{SoundCueName::zvl_bgm_menu});
    // Asks the engine and not the manager's counter: the unload has to take the sheet out of the
    // engine itself.
    EXPECT_EQ(engine::SoundEngine::Current()->FindCueSheet("Sounds/zvl_bgm_menu"), nullptr);
}

}  // namespace
}  // namespace Zavel::ContentTest
