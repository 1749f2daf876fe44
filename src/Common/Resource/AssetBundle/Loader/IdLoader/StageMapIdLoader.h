/*
 * Builds the paths of a stage map's assets and loads them in one of two ways. Most methods pass
 * the path to LoadAsync with a checker and a callback; the cut-in and hard clear methods return
 * the asset directly, so it is there before the next line runs. Paths inside the map's own folder
 * go through Map, while the two area map icons lie in another tree and are written out. The class
 * keeps no state, and ids are inserted as given, so a wrong one shows up only when the asset is
 * looked up.
 */
#pragma once

#include <string>
#include <vector>

#include "Common/Resource/AssetBundle/Loader/IdLoads.h"

namespace Zavel::Common::Resource::AssetBundle::Loader::IdLoader {

// A stage map's own content: its download group, icons, backgrounds, stage texts, movies and
// the cut-in slides of its stages.
class StageMapIdLoader {
public:
    static constexpr const char* rootPath = "Ids/StageMap/";

    // The download groups of the maps, one per id in the order given.
    static std::vector<std::string> GetAssetBundleDownloadType(
        const std::vector<std::string>& stageMapIdList);

    // The icon shown on the area map belongs to the AreaMap tree, so Map, which would put the
    // stage map root in front, is not used here or in the next method.
    static void LoadStageMapIconTemplate(const std::string& stageMapId, LoadChecker* c,
                                         Callback<Template> cb) {
        LoadAsync<Template>("Ids/AreaMap/AreaMapStageMapIcon/Templates/" + stageMapId, c,
                            std::move(cb));
    }
    static void LoadAreaMapListIcon(const std::string& stageMapId, LoadChecker* c,
                                    Callback<Sprite> cb) {
        LoadAsync<Sprite>(
            "Ids/AreaMap/AreaMapListIcon/StageMapIcon/Textures/arealist_ico_" + stageMapId, c,
            std::move(cb));
    }

    // The map id is both the folder and the start of the file name: map "m1" and stage "s2" give
    // "Ids/StageMap/StageMap/m1/Movie/m1_s2".
    static std::string GetStageMapStageMoviePath(const std::string& stageMapId,
                                                 const std::string& stageId) {
        return Map("{0}/Movie/{0}_{1}", stageMapId, stageId);
    }
    // Answers at once and starts no load. It asks for the same path that LoadStageMapStageMovie
    // uses, so the two always speak of the same file.
    static bool IsStageMapStageMovieFileExist(const std::string& stageMapId,
                                              const std::string& stageId) {
        return Zavel::Common::AssetBundle::AssetBundleLoader::IsFileExist(
            GetStageMapStageMoviePath(stageMapId, stageId));
    }
    // The callback receives the bytes of the whole movie file.
    static void LoadStageMapStageMovie(const std::string& stageMapId, const std::string& stageId,
                                       LoadChecker* c, Callback<engine::TextAsset> cb) {
        LoadAsync<engine::TextAsset>(GetStageMapStageMoviePath(stageMapId, stageId), c,
                                     std::move(cb));
    }

    // The file name is fixed and the id only picks the folder, so each map's list must carry this
    // very name. The text positions and both backgrounds work the same way.
    static void LoadStageMapStagePositionList(const std::string& id, LoadChecker* c,
                                              Callback<Template> cb) {
        LoadAsync<Template>(Map("{0}/StagePositionList/UITemplates/StagePositionList", id), c,
                            std::move(cb));
    }
    static void LoadStageMapStageTextPositionList(const std::string& id, LoadChecker* c,
                                                  Callback<Template> cb) {
        LoadAsync<Template>(Map("{0}/StageTextPositionList/UITemplates/StageTextPositionList", id),
                            c, std::move(cb));
    }
    static void LoadStageMapBackground(const std::string& id, LoadChecker* c,
                                       Callback<Template> cb) {
        LoadAsync<Template>(Map("{0}/StageMapBackground/UITemplates/StageMapBackground", id), c,
                            std::move(cb));
    }
    // Lies in the same folder as the full background and differs in the file name alone. The
    // spelling of that name is part of the path looked up, so it can change only together with the
    // asset.
    static void LoadStageMapScrollBackground(const std::string& id, LoadChecker* c,
                                             Callback<Template> cb) {
        LoadAsync<Template>(Map("{0}/StageMapBackground/UITemplates/StageMapBaclgroundIcon", id), c,
                            std::move(cb));
    }
    // The stage id alone is the file name: "m1" and "s2" give
    // "Ids/StageMap/StageMap/m1/StagePanelImage/s2".
    static void LoadStageMapSceneStageSceneImage(const std::string& id, const std::string& stageId,
                                                 LoadChecker* c, Callback<Sprite> cb) {
        LoadAsync<Sprite>(Map("{0}/StagePanelImage/{1}", id, stageId), c, std::move(cb));
    }
    static void LoadStageMapStageText(const std::string& id, const std::string& stageId,
                                      LoadChecker* c, Callback<Template> cb) {
        LoadAsync<Template>(Map("{0}/StageText/Templates/StageText_{1}", id, stageId), c,
                            std::move(cb));
    }
    static void LoadStageMapNameTextClearImage(const std::string& id, LoadChecker* c,
                                               Callback<Sprite> cb) {
        LoadAsync<Sprite>(Map("{0}/StageMapNameImage/StageMapNameClearText", id), c, std::move(cb));
    }

    // Cut-in slides, at once; pictures and backgrounds may be absent without a report.
    static std::shared_ptr<Template> LoadStageMapCutinTextEffectTemplate(const std::string& id,
                                                                         const std::string& stageId,
                                                                         int slideNo) {
        // The slide number is not padded: stage "s2" and slide 3 give "s2/Templates/s2_3". Plain
        // Load is used, so unlike the pictures below this template is not asked for as one that
        // may be absent.
        return Zavel::Common::AssetBundle::AssetBundleLoader::Load<Template>(
            Map("{0}/CutinEffect/{1}/Templates/{1}_{2}", id, stageId, slideNo));
    }
    // Numbered like the text effect templates, so one slide number finds both the text and its
    // picture; the caller has to cope with a slide that has no picture.
    static engine::SpritePtr LoadStageMapCutinImageAllowNotFound(const std::string& id,
                                                                 const std::string& stageId,
                                                                 int slideNo) {
        return Zavel::Common::AssetBundle::AssetBundleLoader::LoadAllowNotFound<Sprite>(
            Map("{0}/CutinEffect/{1}/Textures/{1}_{2}", id, stageId, slideNo));
    }
    // Found by its own number, without a stage id, so the stages of a map can share it. The number
    // is padded to three digits: 7 gives "CutinEffect/bg/bg007".
    static engine::SpritePtr LoadStageMapCutinEffectBackGroundImage(const std::string& id,
                                                                    int number) {
        return Zavel::Common::AssetBundle::AssetBundleLoader::LoadAllowNotFound<Sprite>(
            Map("{0}/CutinEffect/bg/bg{1:000}", id, number));
    }
    static engine::SpritePtr LoadHardClearPopupCharacterSync(const std::string& id) {
        return Zavel::Common::AssetBundle::AssetBundleLoader::Load<Sprite>(
            Map("{0}/HardClearPopupImage/Character", id));
    }

    // The character and boss silhouettes share a folder and have fixed names, so a map has one of
    // each.
    static std::string GetSilhouetteCharacterName(const std::string& id) {
        return Map("{0}/CharacterImage/Character", id);
    }
    static std::string GetSilhouetteBossName(const std::string& id) {
        return Map("{0}/CharacterImage/Boss", id);
    }
    static void LoadSilhouetteCharacter(const std::string& id, LoadChecker* c,
                                        Callback<Sprite> cb) {
        LoadAsync<Sprite>(GetSilhouetteCharacterName(id), c, std::move(cb));
    }
    static void LoadSilhouetteBoss(const std::string& id, LoadChecker* c, Callback<Sprite> cb) {
        LoadAsync<Sprite>(GetSilhouetteBossName(id), c, std::move(cb));
    }

private:
    // Puts "Ids/StageMap/StageMap/" in front of the suffix, the second "StageMap/" being added
    // here and not part of rootPath. The suffix therefore starts with the map id as {0}:
    // "{0}/CharacterImage/Boss" with "m1" gives "Ids/StageMap/StageMap/m1/CharacterImage/Boss".
    template <class... Args>
    static std::string Map(const char* suffix, const Args&... args) {
        // The root has to become a string first, since + cannot join two character pointers.
        return engine::Format(std::string(rootPath) + "StageMap/" + suffix, args...);
    }
};

}  // namespace Zavel::Common::Resource::AssetBundle::Loader::IdLoader
