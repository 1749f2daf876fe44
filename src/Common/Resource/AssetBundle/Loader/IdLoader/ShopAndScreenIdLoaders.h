/*
 * Builds the asset paths for shop banners, ranking icons, story chapters, stage names, tips,
 * tutorial pages and the mascot, and starts their loading. Where an id occurs once, at the end, it
 * is appended to a fixed prefix; where it also names a folder, a pattern is formatted. The methods
 * are static, share no state and do not check the id. Results reach the caller through the
 * callback, and tips alone use a load that accepts a missing asset.
 */
#pragma once

#include <string>

#include "Common/Resource/AssetBundle/Loader/IdLoads.h"

namespace Zavel::Common::Resource::AssetBundle::Loader::IdLoader {

// Banners of the limited exchanges.
struct ExchangeLimitedIdLoader {
    enum class BannerType { header = 0, pickup = 1 };
    // The type picks the start of the file name, and any value other than header counts as pickup:
    // "x1" with header gives "Ids/Exchange/x1/header_banner_x1".
    static void LoadLimitedBanner(BannerType type, const std::string& limitedId, LoadChecker* c,
                                  Callback<Sprite> cb) {
        LoadAsync<Sprite>(engine::Format("Ids/Exchange/{0}/{1}_banner_{0}", limitedId,
                                         type == BannerType::header ? "header" : "pickup"),
                          c, std::move(cb));
    }
};

// Banners of a gacha.
struct GachaIdLoader {
    // The id is the file name itself, without a prefix: "g1" gives "Ids/Gacha/MainBanner/g1".
    static std::string GetMainBannerName(const std::string& gachaId) {
        return "Ids/Gacha/MainBanner/" + gachaId;
    }
    static void LoadMainBanner(const std::string& gachaId, LoadChecker* c, Callback<Sprite> cb) {
        LoadAsync<Sprite>(GetMainBannerName(gachaId), c, std::move(cb));
    }
    // Same id as the main banner but another folder, so a gacha can have both pictures.
    static void LoadIntroductionBanner(const std::string& gachaId, LoadChecker* c,
                                       Callback<Sprite> cb) {
        LoadAsync<Sprite>("Ids/Gacha/IntroductionDialogBanner/" + gachaId, c, std::move(cb));
    }
};

// Class icons of the rankings.
struct RankingClassIdLoader {
    static std::string GetClassIconName(const std::string& classId) {
        return "Ids/Ranking/ClassIcon/" + classId;
    }
    static void LoadClassIcon(const std::string& classId, LoadChecker* c, Callback<Sprite> cb) {
        LoadAsync<Sprite>(GetClassIconName(classId), c, std::move(cb));
    }
};

// Chapter titles and bookmarks of a story series.
struct SeriesPartChapterIdLoader {
    // The chapter's three pictures share one folder and differ in the file's prefix: "p1" gives
    // "Ids/SeriesPartChapter/p1/txt_title_p1" here, "scn_title_p1" for the large title and
    // "pan_slot_p1" for the bookmark.
    static std::string GetChapterTitleName(const std::string& id) {
        return engine::Format("Ids/SeriesPartChapter/{0}/txt_title_{0}", id);
    }
    static std::string GetChapterTitleNameLarge(const std::string& id) {
        return engine::Format("Ids/SeriesPartChapter/{0}/scn_title_{0}", id);
    }
    static std::string GetChapterBookmarkNameLarge(const std::string& id) {
        return engine::Format("Ids/SeriesPartChapter/{0}/pan_slot_{0}", id);
    }
    static void LoadChapterTitle(const std::string& id, LoadChecker* c, Callback<Sprite> cb) {
        LoadAsync<Sprite>(GetChapterTitleName(id), c, std::move(cb));
    }
    static void LoadChapterTitleLarge(const std::string& id, LoadChecker* c, Callback<Sprite> cb) {
        LoadAsync<Sprite>(GetChapterTitleNameLarge(id), c, std::move(cb));
    }
    // Loads the path of the Large bookmark, the one bookmark path this struct has.
    static void LoadChapterBookmark(const std::string& id, LoadChecker* c, Callback<Sprite> cb) {
        LoadAsync<Sprite>(GetChapterBookmarkNameLarge(id), c, std::move(cb));
    }
};

// Stage names of the stage movies, and the explaining persons of the stage maps.
struct StageIdLoader {
    // Needs the stage id alone, without the map's id, as the stage names of all maps lie in one
    // folder.
    static void LoadStageMapMovieStageName(const std::string& stageId, LoadChecker* c,
                                           Callback<Sprite> cb) {
        LoadAsync<Sprite>("Ids/StageMap/MovieStageName/TxtMovieStageName_" + stageId, c,
                          std::move(cb));
    }
};
struct StageMapExplanationIdLoader {
    static void LoadExplanationIcon(const std::string& explanationId, LoadChecker* c,
                                    Callback<Sprite> cb) {
        LoadAsync<Sprite>("Ids/StageMap/Explanation/person_" + explanationId, c, std::move(cb));
    }
};

// The picture of a loading tip; a tip without one is allowed and not reported.
struct TipsIdLoader {
    static void LoadTipsImage(const std::string& tipsId, LoadChecker* c, Callback<Sprite> cb) {
        // Calls the loader directly for its AllowNotFound form; LoadAsync in its place would lose
        // the leave for a tip to have no picture.
        Zavel::Common::AssetBundle::AssetBundleLoader::LoadAsyncAllowNotFound<Sprite>(
            "Ids/Tips/" + tipsId, c, std::move(cb));
    }
};

// Pictures of the tutorial pages.
struct TutorialContentsIdLoader {
    // The id follows a fixed prefix: "t1" gives "Ids/Tutorial/tutorial_t1".
    static std::string GetTutorialImagePath(const std::string& contentsId) {
        return "Ids/Tutorial/tutorial_" + contentsId;
    }
    static void LoadTutorialImage(const std::string& contentsId, LoadChecker* c,
                                  Callback<Sprite> cb) {
        LoadAsync<Sprite>(GetTutorialImagePath(contentsId), c, std::move(cb));
    }
};

// The mascot's templates and clips.
struct FuboAnimationIdLoader {
    // Each template has a folder of its own name, so the id is used twice: "f1" gives
    // "Ids/FuboAnimation/Templates/f1/f1".
    static void LoadFuboTemplate(const std::string& templateId, LoadChecker* c,
                                 Callback<Template> cb) {
        LoadAsync<Template>(engine::Format("Ids/FuboAnimation/Templates/{0}/{0}", templateId), c,
                            std::move(cb));
    }
    // Clips lie side by side in one folder, unlike the templates, so the id is used once.
    static void LoadFuboAnimation(const std::string& id, LoadChecker* c,
                                  Callback<engine::AnimationClipData> cb) {
        LoadAsync<engine::AnimationClipData>("Ids/FuboAnimation/Animations/" + id, c,
                                             std::move(cb));
    }
};

}  // namespace Zavel::Common::Resource::AssetBundle::Loader::IdLoader
