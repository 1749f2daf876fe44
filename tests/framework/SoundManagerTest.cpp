/*
 * Exercises the sound manager against sheets held in memory and a backend that records events
 * instead of making sound. Loads raise a reference count per sheet and releases lower it; plays
 * are judged by their return value and by the start events the backend saw. In-build sheets are
 * ready when the load call returns, while downloaded ones arrive a frame later or, when held, on
 * Deliver. That is why some tests step a frame between a load and a check and others don't.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>

#include "Common/SavePrefs/SavePrefs.h"
#include "Common/Sounds/SoundVolume.h"
#include "engine/core/scene_object.h"
#include "engine/sound/sound_source.h"
#include "tests/common/ServerLogCapture.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/framework/SoundFixture.h"
#include "tests/support/log_capture.h"

using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundCueName;
using Zavel::Common::Sounds::SoundType;
using Zavel::Common::Utility::LoadChecker;

namespace {

// These full paths are the names the manager and the fake source use for sheets. In a one-cue
// sheet the cue has the name of the last path part, so a start reads as "path/cue" with that name
// twice.
const std::string kTap001 = "InBuild/Sounds/zvl_se_common_tap_001";
const std::string kTap004 = "InBuild/Sounds/zvl_se_common_tap_004";
const std::string kMenu = "Sounds/zvl_bgm_menu";
const std::string kNotice = "Sounds/zvl_se_menu_notice";

// Bases are destroyed in reverse order, so the settings file and the fake source are still in
// place while the app's fixture is torn down.
struct SoundManagerTest : framework_test::SoundSetUp, framework_test::FrameworkFixture {
    // This body runs after both bases are built. Filling the maps this late works because the
    // manager was given a shared pointer to this same source, which looks a sheet up when it is
    // requested. Sounds/zvl_se_menu_lv_up is left out on purpose: several tests below use it as
    // the sheet that cannot be found.
    SoundManagerTest() {
        sheets->inBuild[kTap001] = framework_test::OneCueSheet("zvl_se_common_tap_001");
        sheets->inBuild[kTap004] = framework_test::OneCueSheet("zvl_se_common_tap_004");
        sheets->inBuild["InBuild/Sounds/zvl_se_common_gaugeup"] =
            framework_test::OneCueSheet("zvl_se_common_gaugeup", 1, true);
        // One second long and not looping, so a voice played from it comes to an end by itself.
        sheets->inBuild["InBuild/Sounds/zvl_vo_title_davren"] =
            framework_test::OneCueSheet("zvl_vo_title_davren", 1.0);
        sheets->downloaded[kMenu] = framework_test::OneCueSheet("zvl_bgm_menu", 2, true);
        sheets->downloaded[kNotice] = framework_test::OneCueSheet("zvl_se_menu_notice");
    }
    // An in-build sheet needs no frame to arrive, so callers can check the count straight away and
    // no load checker is passed.
    void LoadTap004() {
        Sound().LoadCueSheets(std::array{InBuildSoundCueName::zvl_se_common_tap_004}, {}, nullptr);
    }
    void ReleaseTap004() {
        Sound().UnloadCueSheets(std::array{InBuildSoundCueName::zvl_se_common_tap_004}, {});
    }
};

// Two loads count 2, and the sheet stays registered through the first release, at 1, until the
// second brings it to 0.
TEST_F(SoundManagerTest, EachLoadIsMatchedByOneReleaseAndTheLastReleaseUnloads) {
    LoadTap004();
    LoadTap004();
    EXPECT_EQ(Sound().CueSheetCounter(kTap004), 2);
    ReleaseTap004();
    EXPECT_EQ(Sound().CueSheetCounter(kTap004), 1);
    EXPECT_TRUE(IsRegistered(kTap004));
    ReleaseTap004();
    EXPECT_EQ(Sound().CueSheetCounter(kTap004), 0);
    EXPECT_FALSE(IsRegistered(kTap004));
    // A release more than was loaded does nothing.
    ReleaseTap004();
    EXPECT_FALSE(IsRegistered(kTap004));
}

// The cue form raises the count once per call for a given sheet, however often the array names it.
TEST_F(SoundManagerTest, ACueRepeatedInOneLoadIsLoadedOnce) {
    Sound().LoadCueSheets(std::array{InBuildSoundCueName::zvl_se_common_tap_004,
                                     InBuildSoundCueName::zvl_se_common_tap_004},
                          {}, nullptr);
    EXPECT_EQ(Sound().CueSheetCounter(kTap004), 1);
}

// The manager treats tap_001 and menu_notice as permanent. Their counter reads 1 however often
// they are loaded, and neither a release by name, nor unload-all, nor the scene unload removes
// them.
TEST_F(SoundManagerTest, PermanentSheetsHoldNoCountAndSurviveEveryRelease) {
    const auto checker = std::make_shared<LoadChecker>();
    Sound().LoadCueSheets(std::array{InBuildSoundCueName::zvl_se_common_tap_001,
                                     InBuildSoundCueName::zvl_se_common_tap_001},
                          std::array{SoundCueName::zvl_se_menu_notice}, checker);
    // The notice sheet is a download, so it needs this frame to arrive; the load after it then
    // meets a sheet that is already there.
    h.StepFrames(1);
    Sound().LoadCueSheets({}, std::array{SoundCueName::zvl_se_menu_notice}, checker);
    EXPECT_EQ(Sound().CueSheetCounter(kTap001), 1);
    EXPECT_EQ(Sound().CueSheetCounter(kNotice), 1);
    // An ordinary sheet for comparison: it shows that unload-all really did remove something.
    LoadTap004();
    Sound().UnloadCueSheets(std::array{kTap001, kNotice});
    Sound().UnloadAllCueSheets();
    Sound().SaveUnloadSceneCueSheets();
    Sound().UnloadSceneCueSheets();
    EXPECT_TRUE(IsRegistered(kTap001));
    EXPECT_TRUE(IsRegistered(kNotice));
    EXPECT_FALSE(IsRegistered(kTap004)) << "unload-all takes every other sheet, count or not";
}

TEST_F(SoundManagerTest, TwoLoadsOfOneSheetInFlightJoinOneDownload) {
    // Keeps the download pending until Deliver, so that the second load comes in while the first
    // is still under way.
    sheets->hold = true;
    const auto first = std::make_shared<LoadChecker>();
    const auto second = std::make_shared<LoadChecker>();
    Sound().LoadCueSheets(std::array{kMenu}, first, true);
    Sound().LoadCueSheets(std::array{kMenu}, second, true);
    EXPECT_EQ(sheets->downloadRequests, std::vector<std::string>{kMenu});
    EXPECT_FALSE(first->IsFinish());
    EXPECT_FALSE(second->IsFinish());
    // A play before the sheet has arrived fails at once, and it is not made up for when the sheet
    // comes in.
    EXPECT_FALSE(Sound().PlayBgm(SoundCueName::zvl_bgm_menu)) << "nothing is queued";

    // Deliver runs the arrivals directly, so both checkers finish without a frame being stepped.
    sheets->Deliver();
    EXPECT_TRUE(first->IsFinish());
    EXPECT_TRUE(second->IsFinish());
    EXPECT_EQ(Sound().CueSheetCounter(kMenu), 2) << "one entry holds both references";
    // Both loads hold the sheet, so one release leaves it registered and the second removes it.
    Sound().UnloadCueSheets(std::array{kMenu});
    EXPECT_TRUE(IsRegistered(kMenu));
    Sound().UnloadCueSheets(std::array{kMenu});
    EXPECT_FALSE(IsRegistered(kMenu));
}

TEST_F(SoundManagerTest, AMissingRequiredSheetIsReportedOnceAndAnOptionalOneNever) {
    Zavel::TestSupport::ServerLogCapture reports;
    Zavel::TestSupport::LogCapture log;
    const auto checker = std::make_shared<LoadChecker>();
    // This form treats its sheets as required, so a failure is reported to the server log. The
    // false in the next call marks that sheet as optional.
    Sound().LoadCueSheets({}, std::array{SoundCueName::zvl_se_menu_lv_up}, checker);
    Sound().LoadCueSheets(std::array{std::string("Sounds/optional")}, checker, false);
    h.StepFrames(1);
    // A sheet that cannot be found still completes its load; otherwise whoever waits on the
    // checker would wait for good.
    EXPECT_TRUE(checker->IsFinish());
    // The second failure of the same sheet must add no report, which is why exactly one is
    // expected below.
    Sound().LoadCueSheets({}, std::array{SoundCueName::zvl_se_menu_lv_up}, checker);
    h.StepFrames(1);
    ASSERT_EQ(reports.reports.size(), 1u);
    EXPECT_EQ(reports.reports[0].message,
              "sound cue sheet not found. cue sheet=[Sounds/zvl_se_menu_lv_up]");
    // A failed load leaves no count behind, so there is nothing to release.
    EXPECT_EQ(Sound().CueSheetCounter("Sounds/zvl_se_menu_lv_up"), 0);
    EXPECT_FALSE(log.Mentions("Sounds/optional"));
}

TEST_F(SoundManagerTest, PlaysBeforeRegistrationFailWithoutUsingAHandle) {
    Zavel::TestSupport::LogCapture log;
    EXPECT_FALSE(Sound().PlaySe(SoundCueName::zvl_se_menu_lv_up));
    EXPECT_TRUE(
        log.Mentions("[SoundManager] isExistsCueName: Sounds/zvl_se_menu_lv_up/zvl_se_menu_lv_up"));
    // -1 stands for no handle. Passing it on to StopLoopSE is harmless and leaves just a log line.
    EXPECT_EQ(Sound().PlayLoopSE(InBuildSoundCueName::zvl_se_common_gaugeup), -1);
    Sound().StopLoopSE(-1);
    EXPECT_TRUE(log.Mentions("StopLoopSE : loopSEIndex = -1 not exist."));
    Sound().LoadCueSheets(std::array{InBuildSoundCueName::zvl_se_common_gaugeup}, {}, nullptr);
    // The first handle is 1, so the failed attempt above used none up.
    EXPECT_EQ(Sound().PlayLoopSE(InBuildSoundCueName::zvl_se_common_gaugeup), 1);
    // The source has this sheet, but nobody loaded it, and a play does not load by itself.
    EXPECT_FALSE(Sound().PlayVoice("InBuild/Sounds/zvl_vo_title_davren", "zvl_vo_title_davren"));
    EXPECT_TRUE(Starts() == std::vector<std::string>{
                                "InBuild/Sounds/zvl_se_common_gaugeup/zvl_se_common_gaugeup"});
}

// Playing by cue alone takes the sheet's name from the cue's. These cues live in sheets that hold
// several, such as zvl_se_game, so no sheet can be derived and the call throws instead of
// returning false.
TEST_F(SoundManagerTest, ACueOfASharedSheetAloneIsACallersMistake) {
    EXPECT_THROW(Sound().PlaySe(InBuildSoundCueName::zvl_se_game_chain_001), std::invalid_argument);
    EXPECT_THROW(Sound().PlayBgm(SoundCueName::zvl_bgm_game_normal_seqstart),
                 std::invalid_argument);
}

TEST_F(SoundManagerTest, MemberFormsPlayTheEnumCueInTheMembersSheet) {
    using Zavel::Common::Resource::ResourceItem;
    using Zavel::Common::Resource::AssetBundle::AssetBundleItem;
    const std::string gameSe = "InBuild/Sounds/zvl_se_game";
    const std::string normal = "Sounds/zvl_bgm_game_normal";
    // Builds a short looping cue, so that one sheet can hold several under different names.
    const auto cue = [](const char* name) {
        return engine::CueSource{name, sound_fixtures::WavOfSeconds(0.2), true};
    };
    // The fixture does not provide these two sheets, so they have to be added before the load asks
    // for them.
    sheets->inBuild[gameSe] =
        sound_fixtures::Sheet({cue("zvl_se_game_chain_001"), cue("zvl_se_game_fever")});
    sheets->downloaded[normal] =
        sound_fixtures::Sheet({cue("zvl_bgm_game_normal"), cue("zvl_bgm_game_normal_seqstart")});

    const auto checker = std::make_shared<LoadChecker>();
    // Unlike the cue forms, the member forms load a member named twice twice.
    Sound().LoadCueSheets(
        std::array{ResourceItem::Sounds__zvl_se_game, ResourceItem::Sounds__zvl_se_game},
        std::array{AssetBundleItem::Sounds__zvl_bgm_game_normal}, checker);
    EXPECT_EQ(Sound().CueSheetCounter(gameSe), 2);
    // The in-build sheet was counted without a frame; the downloaded one needs this step.
    h.StepFrames(1);
    ASSERT_TRUE(checker->IsFinish());
    EXPECT_EQ(Sound().CueSheetCounter(normal), 1);

    EXPECT_TRUE(Sound().PlaySe(ResourceItem::Sounds__zvl_se_game,
                               InBuildSoundCueName::zvl_se_game_chain_001));
    EXPECT_TRUE(Sound().PlayBgm(AssetBundleItem::Sounds__zvl_bgm_game_normal,
                                SoundCueName::zvl_bgm_game_normal_seqstart));
    EXPECT_EQ(Sound().PlayLoopSE(ResourceItem::Sounds__zvl_se_game,
                                 InBuildSoundCueName::zvl_se_game_fever),
              1);
    // The sheet is loaded but has no such cue: the play returns false and, as the list of starts
    // below shows, never reaches the backend.
    EXPECT_FALSE(
        Sound().PlaySe(ResourceItem::Sounds__zvl_se_game, InBuildSoundCueName::zvl_se_game_damage))
        << "a cue the sheet lacks";
    EXPECT_TRUE(Starts() ==
                (std::vector<std::string>{"InBuild/Sounds/zvl_se_game/zvl_se_game_chain_001",
                                          "Sounds/zvl_bgm_game_normal/zvl_bgm_game_normal_seqstart",
                                          "InBuild/Sounds/zvl_se_game/zvl_se_game_fever"}));

    // One release of each: the in-build sheet goes from 2 to 1 and stays, the downloaded one from
    // 1 to 0 and is unregistered.
    Sound().UnloadCueSheets(std::array{ResourceItem::Sounds__zvl_se_game},
                            std::array{AssetBundleItem::Sounds__zvl_bgm_game_normal});
    EXPECT_EQ(Sound().CueSheetCounter(gameSe), 1);
    EXPECT_FALSE(IsRegistered(normal));
}

TEST_F(SoundManagerTest, LoadAndPlayVoicePlaysToTheEndThenReleasesAndCallsBack) {
    int finished = 0;
    Sound().LoadAndPlayVoice(InBuildSoundCueName::zvl_vo_title_davren, [&] { ++finished; });
    // Enough frames to load the sheet and start the voice, and far too few to reach its end.
    h.StepFrames(2);
    EXPECT_TRUE(Starts() ==
                std::vector<std::string>{"InBuild/Sounds/zvl_vo_title_davren/zvl_vo_title_davren"});
    EXPECT_TRUE(IsRegistered("InBuild/Sounds/zvl_vo_title_davren"));
    EXPECT_EQ(finished, 0) << "waits for the voice's end";
    // These frames must outlast the one-second voice. After that the sheet's reference is given
    // back and the callback has run exactly once.
    h.StepFrames(70);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(IsRegistered("InBuild/Sounds/zvl_vo_title_davren"));
}

// A caller may wait for the callback before going on, so it has to come even when nothing could be
// played.
TEST_F(SoundManagerTest, LoadAndPlaySeOfAMissingSheetReportsItAndStillCallsBack) {
    Zavel::TestSupport::ServerLogCapture reports;
    int finished = 0;
    Sound().LoadAndPlaySe(SoundCueName::zvl_se_menu_lv_up, [&] { ++finished; });
    h.StepFrames(3);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(reports.reports.size(), 1u);
    EXPECT_TRUE(Starts().empty());
}

// The volume each start was given, by the source object's name.
float VolumeOfStart(const std::string& cue) {
    // Stays -1 if the cue never started, which no real volume matches. The loop overwrites the
    // value, so with several starts of one cue the latest counts.
    float volume = -1;
    for (const engine::SoundEvent& e : framework_test::SoundSetUp::Backend().Events()) {
        if (e.kind == engine::SoundEventKind::Start && e.cue == cue) {
            volume = e.volume;
        }
    }
    return volume;
}

TEST_F(SoundManagerTest, EachCategoryPlaysAtItsOwnVolumeAndLoopsKeepTheirs) {
    Sound().LoadCueSheets(std::array{InBuildSoundCueName::zvl_se_common_gaugeup,
                                     InBuildSoundCueName::zvl_se_common_tap_004},
                          {}, nullptr);
    Sound().LoadInBuildCueSheets(std::array{std::string("InBuild/Sounds/zvl_vo_title_davren")});
    const auto voiceSheet = std::string("InBuild/Sounds/zvl_vo_title_davren");
    // Started at the default volumes, these two serve to show later that a change leaves running
    // sounds alone.
    const int before = Sound().PlayLoopSE(InBuildSoundCueName::zvl_se_common_gaugeup);
    const int voiceBefore = Sound().PlayStoppableVoice(voiceSheet, "zvl_vo_title_davren");
    Sound().SetSoundVolume(SoundType::BGM, 0.2f);
    Sound().SetSoundVolume(SoundType::SE, 0.4f);
    Sound().SetSoundVolume(SoundType::Voice, 0.9f);
    // Forgets the starts made at the old volumes, so the lookups below can match just the new
    // ones.
    Backend().ClearEvents();
    const int after = Sound().PlayLoopSE(InBuildSoundCueName::zvl_se_common_gaugeup);
    EXPECT_FLOAT_EQ(VolumeOfStart("zvl_se_common_gaugeup"), 0.4f);
    Sound().PlaySe(InBuildSoundCueName::zvl_se_common_tap_004);
    EXPECT_FLOAT_EQ(VolumeOfStart("zvl_se_common_tap_004"), 0.4f);
    Sound().PlayStoppableVoice(voiceSheet, "zvl_vo_title_davren");
    EXPECT_FLOAT_EQ(VolumeOfStart("zvl_vo_title_davren"), 0.9f);
    // Cleared again so that the next value comes from PlayVoice and not from the stoppable voice
    // just checked.
    Backend().ClearEvents();
    Sound().PlayVoice(voiceSheet, "zvl_vo_title_davren");
    EXPECT_FLOAT_EQ(VolumeOfStart("zvl_vo_title_davren"), 0.9f);
    // The voice sheet played as background music gets 0.2, not 0.9: the volume follows the method
    // called, not the kind of sheet.
    Sound().PlayBgm(voiceSheet, "zvl_vo_title_davren");
    EXPECT_FLOAT_EQ(VolumeOfStart("zvl_vo_title_davren"), 0.2f);

    // Started before the change: still at the volume read at start-up.
    const auto sources = Sound().Owner().GetComponentsInChildren<engine::SoundSource>();
    std::map<std::string, std::vector<float>> volumes;
    for (const engine::SoundSource* s : sources) {
        // Sources on the manager's own object are left out. The others sit on child objects named
        // after their cue, so a name collects the volumes of its sources in the order they are
        // found.
        if (&s->Owner() != &Sound().Owner()) {
            volumes[s->Owner().Name()].push_back(s->Volume());
        }
    }
    // The first loop keeps the default 0.7 and the second has the new 0.4, so SetSoundVolume
    // applies to later starts.
    EXPECT_EQ(volumes["zvl_se_common_gaugeup"], (std::vector<float>{0.7f, 0.4f}));
    EXPECT_EQ(volumes["zvl_vo_title_davren"], (std::vector<float>{0.7f, 0.9f}));
    EXPECT_EQ(after, before + 1);
    // The voice was started after a loop and still got handle 1, so voices and loops are numbered
    // separately.
    EXPECT_EQ(voiceBefore, 1);
}

TEST_F(SoundManagerTest, AManagerReadsTheStoredVolumesWhenMade) {
    Zavel::Common::SavePrefs::SavePrefs::Set(Zavel::Common::SavePrefs::SaveKey::SoundVolume,
                                             Zavel::Common::Sounds::SoundVolume{0.1f, 0.3f, 1.0f});
    // The manager made at boot had read its volumes before the new ones were stored. It is
    // destroyed, and a frame is run, so that the calls below reach a newly made one.
    engine::SceneObject::Destroy(&Sound().Owner());
    h.StepFrames(1);
    Sound().LoadCueSheets(std::array{InBuildSoundCueName::zvl_se_common_tap_004}, {}, nullptr);
    Sound().PlaySe(InBuildSoundCueName::zvl_se_common_tap_004);
    // The same tap sheet serves for both plays, since the method chooses the category: 0.3 for the
    // effect, 0.1 for the music.
    Sound().PlayBgm(InBuildSoundCueName::zvl_se_common_tap_004);
    const auto& events = Backend().Events();
    // An ASSERT, because the lines below index both entries.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_FLOAT_EQ(events[0].volume, 0.3f);
    EXPECT_FLOAT_EQ(events[1].volume, 0.1f);
}

}  // namespace
