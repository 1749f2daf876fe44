/*
 * Builds the asset path for each kind of area map content by putting an id into a fixed pattern,
 * then hands the path, the caller's checker and the callback to LoadAsync. The structs keep no
 * state, so calls need no order. The patterns mirror the asset tree, so a pattern and its assets
 * have to change together. For building sounds just the names are made here; loading them is left
 * to the caller.
 */
#pragma once

#include <string>

#include "Common/Resource/AssetBundle/Loader/IdLoads.h"

namespace Zavel::Common::Resource::AssetBundle::Loader::IdLoader {

// Pictures, templates and sounds of the area map, by area, building, play icon and mascot id.
struct AreaMapAreaIdLoader {
    static void LoadAreaMapAreaSprite(const std::string& id, LoadChecker* checker,
                                      Callback<Sprite> callback) {
        LoadAsync<Sprite>(engine::Format("Ids/AreaMap/AreaMapArea/{0}", id), checker,
                          std::move(callback));
    }
};

// The template patterns use {0} twice, as the folder and as the start of the file name, so one id
// fills both: "b01" when open gives "Ids/AreaMap/AreaMapBuilding/b01/Templates/b01Open".
struct AreaMapBuildingIdLoader {
    static constexpr const char* buildingOpenedPath =
        "Ids/AreaMap/AreaMapBuilding/{0}/Templates/{0}Open";
    static constexpr const char* buildingNotOpenedPath =
        "Ids/AreaMap/AreaMapBuilding/{0}/Templates/{0}Lock";
    static constexpr const char* buildingNewOpenAnimePath =
        "Ids/AreaMap/AreaMapBuilding/{0}/Templates/{0}OpenAnimation";
    static constexpr const char* buildingNewOpenSeFilePath = "zvl_se_menu_buildopen_{0}";
    // Here {0} is the building id and {1} the finished cue name, so the arguments must be passed
    // in that order.
    static constexpr const char* buildingNewOpenSePath =
        "Ids/AreaMap/AreaMapBuilding/{0}/Sounds/{1}";

    static void LoadBuildingTemplate(const std::string& buildingId, bool isOpened,
                                     LoadChecker* checker, Callback<Template> callback) {
        LoadAsync<Template>(
            engine::Format(isOpened ? buildingOpenedPath : buildingNotOpenedPath, buildingId),
            checker, std::move(callback));
    }
    static void LoadBuildingNewOpenedAnimeTemplate(const std::string& buildingId,
                                                   LoadChecker* checker,
                                                   Callback<Template> callback) {
        LoadAsync<Template>(engine::Format(buildingNewOpenAnimePath, buildingId), checker,
                            std::move(callback));
    }
    static std::string MakeBuildingNewOpenSeCueName(const std::string& buildingId) {
        return engine::Format(buildingNewOpenSeFilePath, buildingId);
    }
    // The sheet's file is named after its cue, so the cue name is made first and then placed in
    // the path: "b01" gives "Ids/AreaMap/AreaMapBuilding/b01/Sounds/zvl_se_menu_buildopen_b01".
    static std::string MakeBuildingNewOpenSeSheetName(const std::string& buildingId) {
        return engine::Format(buildingNewOpenSePath, buildingId,
                              MakeBuildingNewOpenSeCueName(buildingId));
    }
};

struct AreaMapPlayIconIdLoader {
    static void LoadAreaMapPlayIconTemplate(const std::string& playIconId, LoadChecker* checker,
                                            Callback<Template> callback) {
        LoadAsync<Template>(engine::Format("Ids/AreaMap/AreaMapPlayIcon/Templates/{0}", playIconId),
                            checker, std::move(callback));
    }
    // Reads the Building folder although it takes a stage map id; the method of the same name in
    // StageMapIdLoader reads the StageMapIcon folder instead.
    static void LoadAreaMapListIcon(const std::string& stagemapId, LoadChecker* checker,
                                    Callback<Sprite> callback) {
        LoadAsync<Sprite>(
            engine::Format("Ids/AreaMap/AreaMapListIcon/Building/Textures/arealist_ico_{0}",
                           stagemapId),
            checker, std::move(callback));
    }
};

struct AreaMapFuboAnimationIdLoader {
    static constexpr const char* areaFuboAnimationPath = "Ids/AreaMap/AreaMapFubo/Animation/{0}";
    static void LoadAreaMapFuboAnimation(const std::string& id, LoadChecker* checker,
                                         Callback<engine::AnimatorControllerData> callback) {
        LoadAsync<engine::AnimatorControllerData>(engine::Format(areaFuboAnimationPath, id),
                                                  checker, std::move(callback));
    }
};

// Position templates lie beside the Animation folder and are asked for as templates, not as
// animator controllers.
struct AreaMapFuboAnimationPosIdLoader {
    static constexpr const char* areaFuboPositionPath = "Ids/AreaMap/AreaMapFubo/Position/{0}";
    static void LoadAreaMapFuboPositionTemplate(const std::string& id, LoadChecker* checker,
                                                Callback<Template> callback) {
        LoadAsync<Template>(engine::Format(areaFuboPositionPath, id), checker, std::move(callback));
    }
};

}  // namespace Zavel::Common::Resource::AssetBundle::Loader::IdLoader
