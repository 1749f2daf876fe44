/*
 * Loads the sprites of card and prop frames, of their parts and of gacha banners. The frame
 * loaders pair a function that builds a path with a Load method that calls it, then hands path,
 * checker and callback to LoadAsync. All of it is static and stateless, so the sprite reaches the
 * caller only through the callback. The numbers of the frame and part enumerations are table
 * indices in the source file and have to change together with those tables.
 */
#pragma once

#include <string>

#include "Common/Network/Http/Protocol/Data/CharaCardFrameGrade.h"
#include "Common/Network/Http/Protocol/Data/PropFrameGrade.h"
#include "Common/Resource/AssetBundle/Loader/IdLoads.h"

namespace Zavel::Common::Resource::AssetBundle::Loader::Loader {

using Network::Http::Protocol::Data::CharaCardFrameGrade;
using Network::Http::Protocol::Data::PropFrameGrade;

// The frame a chara card is shown in, by where it is shown and by grade. A frame type outside
// the enumeration throws std::invalid_argument before anything loads.
struct CharaCardFrameLoader {
    // The values run from 0 to 13 without a gap and select an entry in two tables, one for whole
    // frames and one for the names used by parts.
    enum class FrameType {
        MaxSize = 0,
        S = 1,
        Puzzle = 2,
        PuzzleSetup = 3,
        PuzzleSetupSupport = 4,
        PuzzleSupportSelect = 5,
        PuzzleResult = 6,
        ProfileMyself = 7,
        ProfileOther = 8,
        PlayData = 9,
        Collection = 10,
        CommonThumbnail = 11,
        DeckEditCharaCardSlot = 12,
        AreamapStagemapFrame = 13
    };
    // Ends in a slash because the sprite name is appended directly.
    static constexpr const char* charaCardFramePath = "Ids/Loader/CharaCardFrames/";
    static std::string GetCharaCardFrameName(FrameType type, CharaCardFrameGrade grade);
    // The path is complete before the callback is moved, so when the type is rejected the
    // exception reaches the caller and `cb` is not run.
    static void LoadCharaCardFrame(FrameType type, CharaCardFrameGrade grade, LoadChecker* c,
                                   Callback<Sprite> cb) {
        const std::string path = GetCharaCardFrameName(type, grade);
        LoadAsync<Sprite>(path, c, std::move(cb));
    }
    // The member name, as frame parts write it; throws for a value outside the enumeration.
    static std::string TypeName(FrameType type);
};

// The pieces of a chara card frame. One call loads one piece, so a frame put together from all
// three takes three calls with the same frame type and grade.
struct CharaCardFramePartsLoader {
    // The member names also appear as texts in the asset paths, so renaming one here does not
    // rename the asset that is requested.
    enum class PartsType { blockbase = 0, rankbase = 1, textbase = 2 };
    static constexpr const char* charaCardFramePartsPath = "Ids/Loader/CharaCardFrameParts/";
    // Throws std::invalid_argument for a frame type or a part outside its enumeration; the grade
    // is not checked.
    static std::string GetCharaCardFramePartsName(CharaCardFrameLoader::FrameType frameType,
                                                  PartsType partsType, CharaCardFrameGrade grade);
    static void LoadCharaCardFrameParts(CharaCardFrameLoader::FrameType frameType,
                                        PartsType partsType, CharaCardFrameGrade grade,
                                        LoadChecker* c, Callback<Sprite> cb) {
        const std::string path = GetCharaCardFramePartsName(frameType, partsType, grade);
        LoadAsync<Sprite>(path, c, std::move(cb));
    }
};

// The frame of a scene card, by where it is shown and by rarity (two digits at least).
struct SceneCardFrameLoader {
    // Numbered independently of the chara card frame types: Puzzle is 7 here and 2 there. A value
    // must not be cast from one enumeration to the other.
    enum class FrameType {
        MaxSize = 0,
        S = 1,
        GachaResultListElement = 2,
        DeckEditSceneCardFrame = 3,
        PlayData = 4,
        PuzzleSetup = 5,
        StageMapInfoPopup = 6,
        Puzzle = 7,
        Collection = 8,
        PuzzleCutin = 9
    };
    static constexpr const char* sceneCardFramePath = "Ids/Loader/SceneCardFrames/";
    // The rarity is a plain number without a range check; one that has no frame still gives a
    // path, and only the load can show that it is absent.
    static std::string GetFrameSpriteName(FrameType type, int rarity);
    static void LoadSceneCardFrame(FrameType type, int rarity, LoadChecker* c,
                                   Callback<Sprite> cb) {
        const std::string path = GetFrameSpriteName(type, rarity);
        LoadAsync<Sprite>(path, c, std::move(cb));
    }
};

// The frame of a prop, and its parts.
struct PropFrameLoader {
    // These names start in lower case because the asset names do; TypeName returns the same
    // spelling.
    enum class FrameType {
        deckeditPropSlot = 0,
        cardDetailProp = 1,
        puzzleSetUp = 2,
        playData = 3
    };
    static constexpr const char* propFramePath = "Ids/Loader/PropFrames/";
    // The path of a whole prop frame; throws std::invalid_argument for a type outside the four.
    static std::string GetCharaCardFrameName(FrameType type, PropFrameGrade grade);
    static void LoadPropFrame(FrameType type, PropFrameGrade grade, LoadChecker* c,
                              Callback<Sprite> cb) {
        const std::string path = GetCharaCardFrameName(type, grade);
        LoadAsync<Sprite>(path, c, std::move(cb));
    }
    // Shared with PropFramePartsLoader, so whole frames and their parts write the type in the same
    // way.
    static std::string TypeName(FrameType type);
};

// Props have a single part, so any part value other than 0 throws.
struct PropFramePartsLoader {
    enum class PartsType { rankbase = 0 };
    // Has the same name as the constant of the chara card parts but points to another folder, so
    // qualify it when using it outside this struct.
    static constexpr const char* charaCardFramePartsPath = "Ids/Loader/PropFrameParts/";
    static std::string GetPropFramePartsName(PropFrameLoader::FrameType frameType,
                                             PartsType partsType, PropFrameGrade grade);
    static void LoadPropFrameParts(PropFrameLoader::FrameType frameType, PartsType partsType,
                                   PropFrameGrade grade, LoadChecker* c, Callback<Sprite> cb) {
        const std::string path = GetPropFramePartsName(frameType, partsType, grade);
        LoadAsync<Sprite>(path, c, std::move(cb));
    }
};

// The detail banners of a gacha.
struct GachaImageLoader {
    // The id is appended unchanged as the last piece of the path, so it must be the bare asset
    // name without a folder.
    static void LoadDetailBanner(const std::string& imageId, LoadChecker* c, Callback<Sprite> cb) {
        LoadAsync<Sprite>("Scenes/Gacha/UITexturesGachaDetailBanner/" + imageId, c, std::move(cb));
    }
};

}  // namespace Zavel::Common::Resource::AssetBundle::Loader::Loader
