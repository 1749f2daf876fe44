/*
 * Turns card, image and block ids into asset paths and starts the loading of what they name. Path
 * methods go through Card or Block, which put the matching root in front, while the skill
 * animation and movie methods write the whole path out. Load methods take their path from the Get
 * method where there is one and pass it to LoadAsync. The class keeps no state, but the voice
 * sheet's path also depends on a saved preference, so it should not be cached across a change of
 * the default card.
 */
#pragma once

#include <string>
#include <string_view>

#include "Common/Network/Http/Protocol/Data/CharaCardVoiceType.h"
#include "Common/Resource/AssetBundle/Loader/IdLoads.h"

namespace Zavel::Common::Resource::AssetBundle::Loader::IdLoader {

// The pictures, blocks, voices, skill sounds, skill animations and movies of a chara card.
class CharaCardIdLoader {
public:
    // Both roots end in a slash, which the suffixes rely on: they start directly with the id.
    static constexpr std::string_view cardRootPath = "Ids/CharaCard/";
    static constexpr std::string_view blockRootPath = "Ids/Block/";

    // The letter after "cha_card" is the size, S, M or L: "c1" gives
    // "Ids/CharaCard/c1/cha_cardS_c1".
    static std::string GetCardSmallName(const std::string& id) {
        return Card("{0}/cha_cardS_{0}", id);
    }
    static std::string GetCardMediumName(const std::string& id) {
        return Card("{0}/cha_cardM_{0}", id);
    }
    static std::string GetCardLargeName(const std::string& id) {
        return Card("{0}/cha_cardL_{0}", id);
    }
    static std::string GetCardGameName(const std::string& id) {
        return Card("{0}/cha_game_{0}", id);
    }
    static std::string GetNameImagePath(const std::string& id) {
        return Card("{0}/txt_charaCardName_{0}", id);
    }
    static void LoadCardSmall(const std::string& id, LoadChecker* c, Callback<Sprite> cb) {
        LoadAsync<Sprite>(GetCardSmallName(id), c, std::move(cb));
    }
    static void LoadCardMedium(const std::string& id, LoadChecker* c, Callback<Sprite> cb) {
        LoadAsync<Sprite>(GetCardMediumName(id), c, std::move(cb));
    }
    static void LoadCardLarge(const std::string& id, LoadChecker* c, Callback<Sprite> cb) {
        LoadAsync<Sprite>(GetCardLargeName(id), c, std::move(cb));
    }
    // The horizontal and chara stage pictures have no Get method; their patterns stand only here
    // and in the next method.
    static void LoadCardHorizontal(const std::string& id, LoadChecker* c, Callback<Sprite> cb) {
        LoadAsync<Sprite>(Card("{0}/cha_cardH_{0}", id), c, std::move(cb));
    }
    static void LoadCardCharastage(const std::string& id, LoadChecker* c, Callback<Sprite> cb) {
        LoadAsync<Sprite>(Card("{0}/cha_charastage_button_{0}", id), c, std::move(cb));
    }
    static void LoadNameImg(const std::string& id, LoadChecker* c, Callback<Sprite> cb) {
        LoadAsync<Sprite>(GetNameImagePath(id), c, std::move(cb));
    }

    // The card's voice sheet: the default chara card's voices ship with the first download,
    // every other card's in the additional download.
    static std::string GetVoiceCueSheetName(const std::string& charaCardId,
                                            Network::Http::Protocol::Data::CharaCardVoiceType type,
                                            const std::string& filePrefix);
    // Takes the voice type as text; the enum form ends here too, so the choice of folder is made
    // in one place.
    static std::string GetVoiceCueSheetName(const std::string& charaCardId,
                                            const std::string& voiceType,
                                            const std::string& filePrefix);
    // The prefix comes before the id in the file name: "c1" with "se_" gives
    // "Ids/CharaCard/c1/Sounds/se_c1". Unlike the voices, the path is the same whether or not the
    // card is the default.
    static std::string GetSkillSECueSheetName(const std::string& charaCardId,
                                              const std::string& filePrefix) {
        return Card("{0}/Sounds/{1}{0}", charaCardId, filePrefix);
    }

    // Skill animations and movies are found by image id, which takes the place the card id has in
    // the other paths under this root.
    static std::string GetCharaSkillAnimationName(const std::string& imageId) {
        return engine::Format("Ids/CharaCard/{0}/SkillAnimation/skill_animation_{0}", imageId);
    }
    // The skill animation's concrete kind is the caller's to choose.
    template <class T>
    static void LoadCharaSkillAnimation(const std::string& imageId, LoadChecker* c,
                                        Callback<T> cb) {
        LoadAsync<T>(GetCharaSkillAnimationName(imageId), c, std::move(cb));
    }
    static std::string GetSkillMovieAssetName(const std::string& imageId) {
        return engine::Format("Ids/CharaCard/{0}/skill_movie_{0}", imageId);
    }
    // One of several movies of the same image id. The index is used as given and padded to two
    // digits: "i1" with 2 gives "Ids/CharaCard/i1/skill_movie_i1_02".
    static std::string GetSkillMoviesAssetName(const std::string& imageId, int index) {
        return engine::Format("Ids/CharaCard/{0}/skill_movie_{0}_{1:00}", imageId, index);
    }

    // The four block pictures combine two marks: v00 for the base and v01 for the alert, with "on"
    // added for the selected look. "c1" gives "Ids/Block/c1/cha_block_c1_v00" here and ends in
    // "v01on" for the selected alert.
    static std::string GetBlockBaseName(const std::string& id) {
        return Block("{0}/cha_block_{0}_v00", id);
    }
    static std::string GetBlockBaseSelectName(const std::string& id) {
        return Block("{0}/cha_block_{0}_v00on", id);
    }
    static std::string GetBlockAlertName(const std::string& id) {
        return Block("{0}/cha_block_{0}_v01", id);
    }
    static std::string GetBlockAlertSelectName(const std::string& id) {
        return Block("{0}/cha_block_{0}_v01on", id);
    }
    // Names the block's folder, not a picture in it: "c1" gives "Ids/Block/c1".
    static std::string GetBlockAssetName(const std::string& id) { return Block("{0}", id); }
    static void LoadBlockBase(const std::string& id, LoadChecker* c, Callback<Sprite> cb) {
        LoadAsync<Sprite>(GetBlockBaseName(id), c, std::move(cb));
    }
    // At once, from the downloaded bundles.
    static engine::SpritePtr LoadBlockBase(const std::string& id) {
        // Uses the same path as the callback form, but the sprite is the return value, so neither
        // a checker nor a callback is involved.
        return Zavel::Common::AssetBundle::AssetBundleLoader::Load<Sprite>(GetBlockBaseName(id));
    }
    static void LoadBlockSelectBase(const std::string& id, LoadChecker* c, Callback<Sprite> cb) {
        LoadAsync<Sprite>(GetBlockBaseSelectName(id), c, std::move(cb));
    }
    static void LoadBlockAlertBase(const std::string& id, LoadChecker* c, Callback<Sprite> cb) {
        LoadAsync<Sprite>(GetBlockAlertName(id), c, std::move(cb));
    }
    static void LoadBlockAlertSelectBase(const std::string& id, LoadChecker* c,
                                         Callback<Sprite> cb) {
        LoadAsync<Sprite>(GetBlockAlertSelectName(id), c, std::move(cb));
    }

private:
    // Joins root and suffix before formatting. The root holds no placeholder, so {0} in the suffix
    // is the first of args: "{0}/cha_game_{0}" with "c1" gives "Ids/CharaCard/c1/cha_game_c1".
    template <class... Args>
    static std::string Card(std::string_view suffix, const Args&... args) {
        // Both views are copied into strings first, because + does not join two string views.
        return engine::Format(std::string(cardRootPath) + std::string(suffix), args...);
    }
    template <class... Args>
    static std::string Block(std::string_view suffix, const Args&... args) {
        return engine::Format(std::string(blockRootPath) + std::string(suffix), args...);
    }
};

}  // namespace Zavel::Common::Resource::AssetBundle::Loader::IdLoader
