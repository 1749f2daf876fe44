/*
 * Exercises the volume steps from defaults through changes to saved preferences. A service reads
 * the stored volumes when it is built, changes them in memory one step at a time, and writes them
 * back only on a save call. Steps display as 0 to 10 and stand for volumes from 0.0 to 1.0.
 */
#include <gtest/gtest.h>

#include "Common/SavePrefs/SavePrefs.h"
#include "Common/Sounds/SoundVolumeService.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/framework/SoundFixture.h"

using Zavel::Common::SavePrefs::SaveKey;
using Zavel::Common::SavePrefs::SavePrefs;
using Zavel::Common::Sounds::SoundType;
using Zavel::Common::Sounds::SoundVolume;
using Zavel::Common::Sounds::SoundVolumeData;
using Zavel::Common::Sounds::SoundVolumeService;

namespace {

struct SoundVolumeTest : framework_test::SoundSetUp, framework_test::FrameworkFixture {
    // Call this after a save, because `value()` needs an entry to be stored.
    static SoundVolume Stored() {
        return SavePrefs::Get<SoundVolume>(SaveKey::SoundVolume).value();
    }
};

TEST_F(SoundVolumeTest, WithNothingStoredEveryStepIsSeven) {
    const SoundVolumeService service;
    for (const auto& [type, data] : service.VolumeDatas()) {
        EXPECT_EQ(data.DisplayValue(), "7");
        EXPECT_FLOAT_EQ(data.GetVolumeValue(), 0.7f);
    }
    EXPECT_EQ(service.VolumeDatas().size(), 3u);
}

TEST_F(SoundVolumeTest, StepsStopAtTheLimitsAndApplyAtOnce) {
    sheets->inBuild["InBuild/Sounds/zvl_se_common_tap_004"] =
        framework_test::OneCueSheet("zvl_se_common_tap_004");
    Sound().LoadInBuildCueSheets(std::array{std::string("InBuild/Sounds/zvl_se_common_tap_004")});
    SoundVolumeService service;
    // From the default 7 the three calls reach 8, 9 and 10; the fourth changes nothing and returns
    // false.
    EXPECT_TRUE(service.IncreaseVolume(SoundType::SE));
    EXPECT_TRUE(service.IncreaseVolume(SoundType::SE));
    EXPECT_TRUE(service.IncreaseVolume(SoundType::SE));
    EXPECT_FALSE(service.IncreaseVolume(SoundType::SE));
    EXPECT_EQ(service.VolumeDatas().at(SoundType::SE).DisplayValue(), "10");
    Sound().PlaySe(Zavel::Common::Sounds::InBuildSoundCueName::zvl_se_common_tap_004);
    // The service was never saved, so a full volume on the new sound shows that a step takes
    // effect without saving.
    EXPECT_FLOAT_EQ(Backend().Events().back().volume, 1.0f);

    // The lower limit is checked on the data itself: a decrease at 0 is refused and does not go
    // negative.
    SoundVolumeData data(SoundType::BGM, 0.0f);
    EXPECT_FALSE(data.Decrease());
    EXPECT_EQ(data.DisplayValue(), "0");
}

TEST_F(SoundVolumeTest, SavingStoresTheStepsAndANewServiceReadsThem) {
    {
        SoundVolumeService service;
        // Four steps down from 7 give 3, stored as 0.3.
        for (int i = 0; i < 4; ++i) {
            service.DecreaseVolume(SoundType::BGM);
        }
        service.SaveVolumeData();
    }
    const SoundVolume stored = Stored();
    EXPECT_FLOAT_EQ(stored.BGM, 0.3f);
    EXPECT_FLOAT_EQ(stored.SE, 0.7f);
    EXPECT_FLOAT_EQ(stored.Voice, 0.7f);
    const SoundVolumeService next;
    // Tenths are inexact in binary, so a conversion that cut off a value slightly under 3 would
    // display 2.
    EXPECT_EQ(next.VolumeDatas().at(SoundType::BGM).DisplayValue(), "3") << "0.3 reads as 3, not 2";
}

TEST_F(SoundVolumeTest, SavingOneTypeKeepsTheOthersAsRead) {
    SoundVolumeService service;
    service.IncreaseVolume(SoundType::SE);
    service.IncreaseVolume(SoundType::BGM);
    // Both types now stand at 8 in memory, but only SE is written; BGM keeps the 0.7 the service
    // started with.
    service.SaveVolumeData(SoundType::SE);
    EXPECT_FLOAT_EQ(Stored().SE, 0.8f);
    EXPECT_FLOAT_EQ(Stored().BGM, 0.7f);
}

}  // namespace
