/*
 * Maps ids to the sprite paths of bosses, scene cards, characters, chests and collection names,
 * and starts their loading. Most pictures come as a pair: a Get method that makes the path and a
 * Load method that passes this path to LoadAsync, so the name used elsewhere and the one loaded
 * cannot drift apart. All methods are static and keep no state. An id is inserted as given,
 * without a check, so an empty or unknown one still yields a path.
 */
#pragma once

#include <string>

#include "Common/Resource/AssetBundle/Loader/IdLoads.h"

namespace Zavel::Common::Resource::AssetBundle::Loader::IdLoader {

// The block pictures of a boss.
struct BossIdLoader {
    static constexpr const char* rootPath = "Ids/Boss/";
    // The id names both the folder and the file: "x1" gives "Ids/Boss/x1/bos_block_x1_v00".
    static std::string GetBossBaseName(const std::string& id) {
        return engine::Format("Ids/Boss/{0}/bos_block_{0}_v00", id);
    }
    // The glow belongs to the base picture and shares its v00 number; the explosion is a picture
    // of its own, v01.
    static std::string GetBossGlowName(const std::string& id) {
        return engine::Format("Ids/Boss/{0}/bos_block_{0}_v00_glow", id);
    }
    static std::string GetBossExplosionName(const std::string& id) {
        return engine::Format("Ids/Boss/{0}/bos_block_{0}_v01", id);
    }
    static void LoadBossBase(const std::string& id, LoadChecker* c, Callback<Sprite> cb) {
        LoadAsync<Sprite>(GetBossBaseName(id), c, std::move(cb));
    }
    static void LoadBossGlow(const std::string& id, LoadChecker* c, Callback<Sprite> cb) {
        LoadAsync<Sprite>(GetBossGlowName(id), c, std::move(cb));
    }
    static void LoadBossExplosion(const std::string& id, LoadChecker* c, Callback<Sprite> cb) {
        LoadAsync<Sprite>(GetBossExplosionName(id), c, std::move(cb));
    }
};

// The pictures of a scene card.
struct SceneCardIdLoader {
    // The three sizes differ in one letter, S, M or L: "s1" gives "Ids/SceneCard/s1/scn_cardS_s1"
    // here.
    static std::string GetCardSmallName(const std::string& id) {
        return engine::Format("Ids/SceneCard/{0}/scn_cardS_{0}", id);
    }
    static std::string GetCardMeidumName(const std::string& id) {
        return engine::Format("Ids/SceneCard/{0}/scn_cardM_{0}", id);
    }
    static std::string GetCardLargeName(const std::string& id) {
        return engine::Format("Ids/SceneCard/{0}/scn_cardL_{0}", id);
    }
    static void LoadCardSmall(const std::string& id, LoadChecker* c, Callback<Sprite> cb) {
        LoadAsync<Sprite>(GetCardSmallName(id), c, std::move(cb));
    }
    static void LoadCardMedium(const std::string& id, LoadChecker* c, Callback<Sprite> cb) {
        LoadAsync<Sprite>(GetCardMeidumName(id), c, std::move(cb));
    }
    static void LoadCardLarge(const std::string& id, LoadChecker* c, Callback<Sprite> cb) {
        LoadAsync<Sprite>(GetCardLargeName(id), c, std::move(cb));
    }
};

// The pictures of a character of the rankings, stage maps and character stages.
struct CharaIdLoader {
    static std::string GetRankingCharaIconName(const std::string& id) {
        return engine::Format("Ids/Character/{0}/ranking_icon_{0}", id);
    }
    static void LoadRankingCharaIcon(const std::string& id, LoadChecker* c, Callback<Sprite> cb) {
        LoadAsync<Sprite>(GetRankingCharaIconName(id), c, std::move(cb));
    }
    static std::string GetRankingCharaImageName(const std::string& id) {
        return engine::Format("Ids/Character/{0}/ranking_pannel_{0}", id);
    }
    static void LoadRankingCharaImage(const std::string& id, LoadChecker* c, Callback<Sprite> cb) {
        LoadAsync<Sprite>(GetRankingCharaImageName(id), c, std::move(cb));
    }
    // This picture and the next have no Get method; their patterns go straight to the private
    // Load.
    static void LoadStageMapInfoCharaImage(const std::string& id, LoadChecker* c,
                                           Callback<Sprite> cb) {
        Load("Ids/Character/{0}/stagemap_popup_button_{0}", id, c, std::move(cb));
    }
    static void LoadCharaStageCharaIcon(const std::string& id, LoadChecker* c,
                                        Callback<Sprite> cb) {
        Load("Ids/Character/{0}/charastage_button_{0}", id, c, std::move(cb));
    }
    static std::string GetRankingHighScoreBgName(const std::string& id) {
        return engine::Format("Ids/Character/{0}/ranking_highscore_{0}", id);
    }
    static void LoadRankingHighScoreBg(const std::string& id, LoadChecker* c, Callback<Sprite> cb) {
        LoadAsync<Sprite>(GetRankingHighScoreBgName(id), c, std::move(cb));
    }
    // The id is that of the character the prop is designated for, not of the prop, so the icon
    // lies in the character's folder.
    static std::string GetDesignatedPropIconName(const std::string& id) {
        return engine::Format("Ids/Character/{0}/prop_icon_designated_for_{0}", id);
    }
    static void LoadDesignatedPropIcon(const std::string& id, LoadChecker* c, Callback<Sprite> cb) {
        LoadAsync<Sprite>(GetDesignatedPropIconName(id), c, std::move(cb));
    }

private:
    // The pattern may use {0} only, as the id is the single argument; it can repeat, once for the
    // folder and once for the file.
    static void Load(const char* format, const std::string& id, LoadChecker* c,
                     Callback<Sprite> cb) {
        LoadAsync<Sprite>(engine::Format(format, id), c, std::move(cb));
    }
};

// Chest pictures, found by image id ("chest01"), not by grade.
struct ChestIdLoader {
    // Pads the grade to two digits, so 3 gives "chest03" and 12 gives "chest12".
    static std::string GetChestImageId(int grade) { return engine::Format("chest{0:00}", grade); }
    // Expects the finished image id, so a caller with a grade goes through GetChestImageId first:
    // 3 becomes "chest03", then "Ids/Chest/chest03_v00".
    static std::string GetChestBaseName(const std::string& imageId) {
        return engine::Format("Ids/Chest/{0}_v00", imageId);
    }
    static void LoadChestBase(const std::string& imageId, LoadChecker* c, Callback<Sprite> cb) {
        LoadAsync<Sprite>(GetChestBaseName(imageId), c, std::move(cb));
    }
};

// The name pictures of the collection's characters.
struct CollectionIdLoader {
    // The file name puts the image id before the collection id, while the arguments run the other
    // way: collection "c1" and image "i2" give "Ids/Collection/c1/txt_ColCharaName_i2_c1".
    // Swapping the arguments would still compile, as both are strings.
    static void LoadCharaName(const std::string& collectionId, const std::string& imageId,
                              LoadChecker* c, Callback<Sprite> cb) {
        LoadAsync<Sprite>(
            engine::Format("Ids/Collection/{0}/txt_ColCharaName_{1}_{0}", collectionId, imageId), c,
            std::move(cb));
    }
    // Same folder and argument order as LoadCharaName; just the added "Rome_" tells the two files
    // apart.
    static void LoadCharaNameRoman(const std::string& collectionId, const std::string& imageId,
                                   LoadChecker* c, Callback<Sprite> cb) {
        LoadAsync<Sprite>(engine::Format("Ids/Collection/{0}/txt_ColCharaName_Rome_{1}_{0}",
                                         collectionId, imageId),
                          c, std::move(cb));
    }
};

}  // namespace Zavel::Common::Resource::AssetBundle::Loader::IdLoader
