/*
 * Pins the asset paths, sheet names and bundle names that the loaders build from ids, enum values
 * and numbers. Two tests are mostly tables of pairs, the built string beside the expected literal,
 * compared exactly so that letter case and digit padding count. The voice test depends on stored
 * state as well, because the folder of a voice sheet changes with the saved default card; it
 * therefore points the shared settings at a temporary file first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/Resource/AssetBundle/Loader/IdLoader/AreaMapIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CardPictureIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/StageMapIdLoader.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "Common/Resource/AssetBundle/Loader/Loader/ItemIconLoader.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "engine/storage/stored_settings.h"
#include "tests/support/stored_settings_files.h"

namespace Zavel::ContentTest {
namespace {

using namespace Zavel::Common::Resource::AssetBundle::Loader::IdLoader;
using namespace Zavel::Common::Resource::AssetBundle::Loader::Loader;
using Zavel::Common::Network::Http::Protocol::Data::CharaCardVoiceType;
using Zavel::Common::Network::Http::Protocol::Data::ItemType;
using Zavel::Common::SavePrefs::SaveKey;
using Zavel::Common::SavePrefs::SavePrefs;

TEST(IdLoaderPathTest, PathsOfIdsFollowTheirFormats) {
    // All the paths are built while this vector is filled, so an exception from one builder ends
    // the test before anything is compared. Numbers are padded to at least two digits and never
    // cut: chest 1 gives chest01, 12 gives chest12 and 123 gives chest123, and skill movie 3 ends
    // in 03. A prop id may lose its ending: prop_speed001 becomes prop_speed, while
    // prop_enhance_01 is kept whole.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {ProfileIconIdLoader::GetPath(""), "Ids/ProfileIcon/p_icon_other_0000"},
        {ProfileIconIdLoader::GetPath("p_icon_x"), "Ids/ProfileIcon/p_icon_x"},
        {PropItemIdLoader::GetIconPath("prop_enhance_01"), "Ids/Loader/Prop/prop_enhance_01_M"},
        {PropItemIdLoader::GetIconPath("prop_speed001"), "Ids/Loader/Prop/prop_speed_M"},
        // Too short to carry a level: used whole instead of breaking.
        {PropItemIdLoader::GetIconPath("p1"), "Ids/Loader/Prop/p1_M"},
        {PropItemIdLoader::GetIconSpritePath("speed", PropItemIdLoader::IconType::S),
         "Ids/Loader/Prop/speed_S"},
        {ChestIdLoader::GetChestImageId(1), "chest01"},
        {ChestIdLoader::GetChestImageId(12), "chest12"},
        {ChestIdLoader::GetChestImageId(123), "chest123"},
        {ChestIdLoader::GetChestBaseName("chest01"), "Ids/Chest/chest01_v00"},
        {CharaCardIdLoader::GetBlockBaseName("c1"), "Ids/Block/c1/cha_block_c1_v00"},
        {CharaCardIdLoader::GetCardSmallName("c1"), "Ids/CharaCard/c1/cha_cardS_c1"},
        {CharaCardIdLoader::GetSkillMoviesAssetName("i9", 3), "Ids/CharaCard/i9/skill_movie_i9_03"},
        {CharaCardIdLoader::GetSkillSECueSheetName("c1", "zvl_se_skill_"),
         "Ids/CharaCard/c1/Sounds/zvl_se_skill_c1"},
        {BossIdLoader::GetBossGlowName("b2"), "Ids/Boss/b2/bos_block_b2_v00_glow"},
        {SceneCardIdLoader::GetCardMeidumName("s3"), "Ids/SceneCard/s3/scn_cardM_s3"},
        {StageMapIdLoader::GetStageMapStageMoviePath("m1", "st2"),
         "Ids/StageMap/StageMap/m1/Movie/m1_st2"},
        {AreaMapBuildingIdLoader::MakeBuildingNewOpenSeSheetName("b7"),
         "Ids/AreaMap/AreaMapBuilding/b7/Sounds/zvl_se_menu_buildopen_b7"},
    };
    // EXPECT lets the loop go on, so one wrong format does not hide the others.
    for (const auto& [got, want] : cases) {
        EXPECT_EQ(got, want);
    }
    // No ids give no bundles, and m1 given twice gives its bundle twice. The list keeps
    // duplicates, so a caller that needs each bundle once has to see to that itself.
    EXPECT_EQ(StageMapIdLoader::GetAssetBundleDownloadType({}), std::vector<std::string>{});
    EXPECT_EQ(StageMapIdLoader::GetAssetBundleDownloadType({"m1", "m1"}),
              (std::vector<std::string>{"Ids/StageMap/StageMap/m1", "Ids/StageMap/StageMap/m1"}));
}

// Voices of the default card lie directly in the Voice folder, those of other cards in AddDownload
// below it. Card X is asked for before and after it becomes the default, so the path has to follow
// the setting as it stands at the time of the call, not a value remembered from earlier.
TEST(IdLoaderPathTest, OnlyTheDefaultCardsVoicesComeWithTheFirstDownload) {
    const auto path = std::filesystem::path(testing::TempDir()) / "content_voice_prefs";
    // The first check needs settings without a default card, so the files of an earlier run go
    // before the path is shared.
    TestSupport::RemoveStoredSettings(path);
    engine::StoredSettings::SetSharedPath(path);
    // No default is saved yet, so even X gets the AddDownload folder. This call passes the voice
    // type as an enum value, whose name login_longinterval ends up in the path; the calls below
    // pass the name as text.
    EXPECT_EQ(CharaCardIdLoader::GetVoiceCueSheetName("X", CharaCardVoiceType::login_longinterval,
                                                      "zvl_vo_"),
              "Ids/CharaCard/X/Sounds/Voice/AddDownload/zvl_vo_login_longinterval_X");
    SavePrefs::Set(SaveKey::DefaultCharaCardId, std::string("X"));
    EXPECT_EQ(CharaCardIdLoader::GetVoiceCueSheetName("X", "login_normal", "zvl_vo_"),
              "Ids/CharaCard/X/Sounds/Voice/zvl_vo_login_normal_X");
    // X is the default by now, and Y must still get the AddDownload folder.
    EXPECT_EQ(CharaCardIdLoader::GetVoiceCueSheetName("Y", "login_normal", "zvl_vo_"),
              "Ids/CharaCard/Y/Sounds/Voice/AddDownload/zvl_vo_login_normal_Y");
    std::filesystem::remove(path);
}

TEST(IdLoaderPathTest, FrameNamesByTypeAndGrade) {
    using CharaType = CharaCardFrameLoader::FrameType;
    using SceneType = SceneCardFrameLoader::FrameType;
    using Grade = Zavel::Common::Network::Http::Protocol::Data::CharaCardFrameGrade;
    using PropGrade = Zavel::Common::Network::Http::Protocol::Data::PropFrameGrade;
    // The prefix is chosen for each frame type and need not match the enum name: Collection gives
    // CharaCardCollection, Puzzle gives Game, and MaxSize gives no prefix at all. For scene cards
    // S gives CommonIconS, joined to scn without an underscore. The rarity takes two digits, so 3
    // becomes 03 and 12 stays. Coin and profile_icon share the normal icon, while chara_card has
    // its own.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {CharaCardFrameLoader::GetCharaCardFrameName(CharaType::PuzzleSetup, Grade::rank_high),
         "Ids/Loader/CharaCardFrames/PuzzleSetUp_cha_cardframe_rank_high"},
        {CharaCardFrameLoader::GetCharaCardFrameName(CharaType::Collection, Grade::rank_low),
         "Ids/Loader/CharaCardFrames/CharaCardCollection_cha_cardframe_rank_low"},
        {CharaCardFrameLoader::GetCharaCardFrameName(CharaType::Puzzle, Grade::rank_low),
         "Ids/Loader/CharaCardFrames/Game_cha_cardframe_rank_low"},
        {CharaCardFrameLoader::GetCharaCardFrameName(CharaType::MaxSize, Grade::rank_low),
         "Ids/Loader/CharaCardFrames/cha_cardframe_rank_low"},
        {CharaCardFramePartsLoader::GetCharaCardFramePartsName(
             CharaType::S, CharaCardFramePartsLoader::PartsType::rankbase, Grade::rank_low),
         "Ids/Loader/CharaCardFrameParts/S_cha_cardframe_parts_rankbase_rank_low"},
        {SceneCardFrameLoader::GetFrameSpriteName(SceneType::S, 3),
         "Ids/Loader/SceneCardFrames/CommonIconSscn_cardframe_rare_03"},
        {SceneCardFrameLoader::GetFrameSpriteName(SceneType::PuzzleCutin, 12),
         "Ids/Loader/SceneCardFrames/tex_scn_cardframe_rare_12"},
        {SceneCardFrameLoader::GetFrameSpriteName(SceneType::GachaResultListElement, 5),
         "Ids/Loader/SceneCardFrames/gacha_scn_cardframe_rare_05"},
        {PropFramePartsLoader::GetPropFramePartsName(PropFrameLoader::FrameType::puzzleSetUp,
                                                     PropFramePartsLoader::PartsType::rankbase,
                                                     PropGrade::rank_middle),
         "Ids/Loader/PropFrameParts/puzzleSetUp_propFrame_parts_rankbase_rank_middle"},
        {ItemIconLoader::SmallIconPath(ItemType::chara_card),
         "Ids/Loader/ItemIcon/chara_card/UITemplates/chara_card"},
        {ItemIconLoader::SmallIconPath(ItemType::coin),
         "Ids/Loader/ItemIcon/normal/UITemplates/normal_s"},
        {ItemIconLoader::SmallIconPath(ItemType::profile_icon),
         "Ids/Loader/ItemIcon/normal/UITemplates/normal_s"},
    };
    for (const auto& [got, want] : cases) {
        EXPECT_EQ(got, want);
    }
    // 14 stands for no frame type and has to throw. A path without a prefix would be no sign of
    // the mistake, since that is what MaxSize rightly gives.
    EXPECT_THROW(
        CharaCardFrameLoader::GetCharaCardFrameName(static_cast<CharaType>(14), Grade::rank_low),
        std::invalid_argument);
    // The message is checked as well as the type, which EXPECT_THROW alone cannot do, hence the
    // try block. ADD_FAILURE is reached only if the call returns; an exception of another type is
    // not caught here and fails the test through the framework.
    try {
        SceneCardFrameLoader::LoadSceneCardFrame(static_cast<SceneType>(10), 1, nullptr, {});
        ADD_FAILURE() << "an undefined frame type loads nothing";
    } catch (const std::invalid_argument& error) {
        // The undefined type appears in the message as its number, 10, as it has no name to print.
        EXPECT_EQ(std::string(error.what()),
                  "scene card frame sprite name format is undefined for 10");
    }
}

}  // namespace
}  // namespace Zavel::ContentTest
