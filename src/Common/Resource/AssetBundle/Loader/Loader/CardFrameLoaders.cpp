/*
 * Builds the asset paths for the frames of chara cards, scene cards and props, and for the parts
 * of chara card and prop frames. A frame type becomes an index into a constant table through Pick,
 * and the text found there is combined with a grade name or a rarity and put below a folder
 * constant from the header. The order of each table is therefore tied to the numbers of its
 * enumeration. Nothing is loaded or stored here; the Load methods in the header call these
 * builders first and pass the result on.
 */
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"

#include <array>
#include <stdexcept>

namespace Zavel::Common::Resource::AssetBundle::Loader::Loader {

namespace {

// The bound N is deduced from the table, so the check follows the table's own length. With the
// four prop frame names, 3 gives "playData", while 4 throws with `what` followed by "4".
template <std::size_t N>
const char* Pick(const std::array<const char*, N>& table, int value, const char* what) {
    // Negative values are ruled out before the cast, so the unsigned comparison only sees numbers
    // that the cast leaves unchanged.
    if (value < 0 || static_cast<std::size_t>(value) >= N) {
        throw std::invalid_argument(std::string(what) + std::to_string(value));
    }
    return table[static_cast<std::size_t>(value)];
}

// Indexed by CharaCardFrameLoader::FrameType. These texts go into the names of frame parts and are
// not the prefixes of the whole frames below: type S is "S" here but "CommonIconS" there.
constexpr std::array<const char*, 14> CharaCardFrameTypeNames = {"MaxSize",
                                                                 "S",
                                                                 "Puzzle",
                                                                 "PuzzleSetup",
                                                                 "PuzzleSetupSupport",
                                                                 "PuzzleSupportSelect",
                                                                 "PuzzleResult",
                                                                 "ProfileMyself",
                                                                 "ProfileOther",
                                                                 "PlayData",
                                                                 "Collection",
                                                                 "CommonThumbnail",
                                                                 "DeckEditCharaCardSlot",
                                                                 "AreamapStagemapFrame"};
// Formats of whole frames, in the same order as the names above; {0} takes the grade name. A new
// frame type needs an entry at the same position in both tables, since an entry put in the middle
// of only one shifts every later type to a wrong name without an error.
constexpr std::array<const char*, 14> CharaCardFrameSprites = {
    "cha_cardframe_{0}",
    "CommonIconS_cha_cardframe_{0}",
    "Game_cha_cardframe_{0}",
    "PuzzleSetUp_cha_cardframe_{0}",
    "PuzzleSetUp_support_cha_cardframe_{0}",
    "PuzzleSupportSelect_cha_cardframe_{0}",
    "PuzzleResult_cha_cardframe_{0}",
    "ProfileMyself_cha_cardframe_{0}",
    "ProfileOther_cha_cardframe_{0}",
    "PlayData_cha_cardframe_{0}",
    "CharaCardCollection_cha_cardframe_{0}",
    "CommonThumbnail_cha_cardframe_{0}",
    "DeckEditCharaCardSlot_cha_cardframe_{0}",
    "AreamapStagemapFrame_cha_cardframe_{0}"};
// Indexed by SceneCardFrameLoader::FrameType, whose member names differ from several prefixes:
// Puzzle (7) uses "Game_" and PuzzleCutin (9) uses "tex_". The {0:00} pads the rarity, so 3 is
// written "03".
constexpr std::array<const char*, 10> SceneCardFrameSprites = {
    "scn_cardframe_rare_{0:00}",
    "CommonIconSscn_cardframe_rare_{0:00}",
    "gacha_scn_cardframe_rare_{0:00}",
    "DeckEdit_scn_cardframe_rare_{0:00}",
    "PlayData_scn_cardframe_rare_{0:00}",
    "PuzzleSetUp_scn_cardframe_rare_{0:00}",
    "StageMapInfoPopup_scn_cardframe_rare_{0:00}",
    "Game_scn_cardframe_rare_{0:00}",
    "collection_scn_cardframe_rare_{0:00}",
    "tex_scn_cardframe_rare_{0:00}"};
constexpr std::array<const char*, 4> PropFrameTypeNames = {"deckeditPropSlot", "cardDetailProp",
                                                           "puzzleSetUp", "playData"};
constexpr const char* CharaCardUndefined = "chara card frame sprite name format is undefined for ";

// A value without a name becomes an empty text instead of throwing, so a grade, unlike a frame
// type, is not checked here.
template <class E>
std::string NameOf(E value) {
    return std::string(Json::EnumToName(value).value_or(""));
}

}  // namespace

std::string CharaCardFrameLoader::TypeName(FrameType type) {
    return Pick(CharaCardFrameTypeNames, static_cast<int>(type), CharaCardUndefined);
}

// For type Puzzle (2) the result is "Ids/Loader/CharaCardFrames/Game_cha_cardframe_" followed by
// the grade name.
std::string CharaCardFrameLoader::GetCharaCardFrameName(FrameType type, CharaCardFrameGrade grade) {
    return charaCardFramePath +
           engine::Format(Pick(CharaCardFrameSprites, static_cast<int>(type), CharaCardUndefined),
                          NameOf(grade));
}

// Both the frame type and the part are range-checked. Type S with rankbase gives
// "S_cha_cardframe_parts_rankbase_" and the grade name, below the parts folder.
std::string CharaCardFramePartsLoader::GetCharaCardFramePartsName(
    CharaCardFrameLoader::FrameType frameType, PartsType partsType, CharaCardFrameGrade grade) {
    static constexpr std::array<const char*, 3> parts = {"blockbase", "rankbase", "textbase"};
    return charaCardFramePartsPath +
           engine::Format(
               "{0}_cha_cardframe_parts_{1}_{2}", CharaCardFrameLoader::TypeName(frameType),
               Pick(parts, static_cast<int>(partsType), "undefined parts type "), NameOf(grade));
}

// Only the type is checked; the rarity is formatted as given. GachaResultListElement with rarity 4
// ends in "gacha_scn_cardframe_rare_04".
std::string SceneCardFrameLoader::GetFrameSpriteName(FrameType type, int rarity) {
    return sceneCardFramePath +
           engine::Format(Pick(SceneCardFrameSprites, static_cast<int>(type),
                               "scene card frame sprite name format is undefined for "),
                          rarity);
}

std::string PropFrameLoader::TypeName(FrameType type) {
    return Pick(PropFrameTypeNames, static_cast<int>(type),
                "prop frame sprite name format is undefined for ");
}

// Gives the path of a prop frame: playData yields "Ids/Loader/PropFrames/playData_propFrame_" and
// the grade name.
std::string PropFrameLoader::GetCharaCardFrameName(FrameType type, PropFrameGrade grade) {
    return engine::Format("{0}{1}_propFrame_{2}", propFramePath, TypeName(type), NameOf(grade));
}

// The folder constant used here is this struct's own, "Ids/Loader/PropFrameParts/", not the one of
// the same name in CharaCardFramePartsLoader.
std::string PropFramePartsLoader::GetPropFramePartsName(PropFrameLoader::FrameType frameType,
                                                        PartsType partsType, PropFrameGrade grade) {
    static constexpr std::array<const char*, 1> parts = {"rankbase"};
    return engine::Format("{0}{1}_propFrame_parts_{2}_{3}", charaCardFramePartsPath,
                          PropFrameLoader::TypeName(frameType),
                          Pick(parts, static_cast<int>(partsType), "undefined parts type "),
                          NameOf(grade));
}

}  // namespace Zavel::Common::Resource::AssetBundle::Loader::Loader
