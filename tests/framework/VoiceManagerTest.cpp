/*
 * Checks which voice cues a card may play, how they are drawn at random, and how cue and sheet
 * names are built. The fixture unlocks two voices of one type for one card and puts a matching
 * sheet in the build; the tests then drive the voice manager and read the outcome from the sound
 * backend's events and the sheet registry. User data, the voice manager and the random generator
 * are shared objects, so the fixture resets the user data around each test and draws are reseeded
 * before use.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "Common/SavePrefs/SavePrefs.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/Voice/GameVoiceUtility.h"
#include "Scenes/Common/Voice/VoiceManager.h"
#include "engine/core/random.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/framework/SoundFixture.h"

using Zavel::Common::User::UserManager;
using Zavel::Common::User::Data::UserCharaCardVoiceData;
using Zavel::Scenes::Common::Voice::GameVoiceUtility;
using Zavel::Scenes::Common::Voice::VoiceManager;
using VoiceType = VoiceManager::CharaCardVoiceType;

namespace {

const std::string kCard = "1001";
// The same string keys the in-build sheet, the registration check and the sheet named in sound
// events, so it has to match the name the manager builds.
const std::string kGachaSheet =
    "Ids/CharaCard/1001/Sounds/Voice/AddDownload/zvl_vo_move_gacha_1001";

// The unlock bits and the sheet's cues go together: 0b1001 unlocks indices 0 and 3, and the sheet
// holds just the cues ending in 00 and 03. The user data is reset on both sides so that unlocks do
// not carry over between tests.
struct VoiceManagerTest : framework_test::SoundSetUp, framework_test::FrameworkFixture {
    VoiceManagerTest() {
        UserManager::Reset();
        // Bits 0 and 3 of move_gacha.
        UserManager::Instance().UserVoiceData()->Update(
            {UserCharaCardVoiceData::Data(kCard, VoiceType::move_gacha, {0b1001})});
        sheets->inBuild[kGachaSheet] = sound_fixtures::Sheet(
            {{"zvl_vo_move_gacha_1001_00", sound_fixtures::WavOfSeconds(0.2), false},
             {"zvl_vo_move_gacha_1001_03", sound_fixtures::WavOfSeconds(0.2), false}});
    }
    ~VoiceManagerTest() override { UserManager::Reset(); }

    // The cues of `draws` random plays after seeding the shared generator.
    std::vector<std::string> Draws(std::uint64_t seed, int draws) {
        engine::Random::SeedShared(seed);
        // Clearing the events first means the result, and the event list left behind, cover this
        // run alone.
        Backend().ClearEvents();
        for (int i = 0; i < draws; ++i) {
            VoiceManager::Instance().PlayVoice(kCard, VoiceType::move_gacha);
        }
        std::vector<std::string> cues;
        for (const engine::SoundEvent& e : Backend().Events()) {
            if (e.kind == engine::SoundEventKind::Start) {
                cues.push_back(e.cue);
            }
        }
        return cues;
    }
};

TEST_F(VoiceManagerTest, ARandomVoiceIsDrawnAmongTheUnlockedOnesAndASeedReplaysIt) {
    VoiceManager::Instance().LoadCueSheets(std::array{kCard}, std::array{VoiceType::move_gacha},
                                           nullptr);
    const std::vector<std::string> cues = Draws(7, 200);
    ASSERT_EQ(cues.size(), 200u);
    std::map<std::string, int> counts;
    for (const std::string& cue : cues) {
        ++counts[cue];
    }
    // The size is checked before the lookups below, because operator[] would add a missing cue
    // with a count of zero. An even draw gives about 100 each, so 70 leaves room for chance.
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_GT(counts["zvl_vo_move_gacha_1001_00"], 70);
    EXPECT_GT(counts["zvl_vo_move_gacha_1001_03"], 70);
    EXPECT_EQ(Draws(7, 200), cues);
    // These are the events of the second run, since each call to Draws clears the list.
    for (const engine::SoundEvent& e : Backend().Events()) {
        EXPECT_EQ(e.sheet, kGachaSheet);
    }
}

TEST_F(VoiceManagerTest, BeforeTheFirstDownloadSheetsComeFromTheBuildAtOnce) {
    const auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    int finishes = 0;
    checker->SetOnAllFinish([&] { ++finishes; });
    VoiceManager::Instance().LoadCueSheets(std::array{kCard}, std::array{VoiceType::move_gacha},
                                           checker);
    // No frame is stepped between the load and this check, so the sheet has to be registered by
    // the time the call returns.
    EXPECT_TRUE(IsRegistered(kGachaSheet));
    EXPECT_EQ(finishes, 0) << "the checker takes no part";
    EXPECT_TRUE(sheets->downloadRequests.empty());
    VoiceManager::Instance().UnloadCueSheets(std::array{kCard}, std::array{VoiceType::move_gacha});
    EXPECT_FALSE(IsRegistered(kGachaSheet));
}

TEST_F(VoiceManagerTest, NoUnlockedVoicePlaysNothingAndNeverCallsBack) {
    int finished = 0;
    VoiceManager::Instance().LoadAndPlayVoice(kCard, VoiceType::lvup, [&] { ++finished; });
    // Stepping frames gives a deferred callback the chance to arrive, so a count of zero means
    // more than that it was not called at once. Code that waits for this callback would wait
    // forever when the card has no unlocked voice of the type.
    h.StepFrames(5);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(VoiceManager::Instance().PlayStoppableVoice(kCard, VoiceType::lvup), -1);
    EXPECT_TRUE(
        VoiceManager::Instance().GetUnlockCueNameDictionary(kCard, VoiceType::lvup).empty());
}

TEST_F(VoiceManagerTest, NamesFollowTheCardTheTypeAndTheIndex) {
    // The index is padded to two digits: 7 gives 07 and 12 stays 12.
    EXPECT_EQ(VoiceManager::VoiceCueName("lvup", "K", 7), "zvl_vo_lvup_K_07");
    EXPECT_EQ(VoiceManager::VoiceCueName("lvup", "K", 12), "zvl_vo_lvup_K_12");
    // Here key 0 goes with the suffix 01, unlike the unlock dictionary below, where key 3 goes
    // with 03. The parentheses keep the macro from splitting the map at its commas.
    EXPECT_EQ(GameVoiceUtility::GetGameSkillSeqCueName("K"),
              (std::map<int, std::string>{{0, "zvl_vo_game_skill_seq_K_01"}}));
    EXPECT_EQ(GameVoiceUtility::GetGameVoiceSheetName("K"),
              "Ids/CharaCard/K/Sounds/Voice/AddDownload/zvl_vo_game_K");
    // Once K is the saved default card, its sheet name loses the AddDownload folder.
    Zavel::Common::SavePrefs::SavePrefs::Set(Zavel::Common::SavePrefs::SaveKey::DefaultCharaCardId,
                                             std::string("K"));
    EXPECT_EQ(GameVoiceUtility::GetGameVoiceSheetName("K"),
              "Ids/CharaCard/K/Sounds/Voice/zvl_vo_game_K");
    // The keys are the positions of the set bits, so locked indices 1 and 2 are absent and the
    // keys have gaps.
    EXPECT_EQ(VoiceManager::Instance().GetUnlockCueNameDictionary(kCard, VoiceType::move_gacha),
              (std::map<int, std::string>{{0, "zvl_vo_move_gacha_1001_00"},
                                          {3, "zvl_vo_move_gacha_1001_03"}}));
}

}  // namespace
