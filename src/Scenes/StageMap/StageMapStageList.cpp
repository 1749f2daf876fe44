/*
 * Makes the stages of a map from the server's answer and runs what is done to them as a group. The
 * constructor makes the map's position list, then placeStages puts a stage at each place and fills
 * `stages`, which the later calls read. Lookups by id go through Find, and entries are tested
 * before use. Without a position list `stages` stays empty, so lookups find nothing, the first and
 * last ids are empty and the animations have nothing to play.
 */
#include "Scenes/StageMap/StageMapStageList.h"

#include <algorithm>
#include <set>

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/StageMapIdLoader.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/StageMap/StageMapDataPack.h"
#include "Scenes/StageMap/StageMapReport.h"
#include "Scenes/StageMap/StageMapStage.h"
#include "Scenes/StageMap/StageMapUtility.h"
#include "engine/core/object_template.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::StageMap {

namespace {

using Zavel::Common::AssetBundle::AssetBundleLoader;
using StageType = StageMapUtility::StageType;
using Item = StageMapStageList::AssetBundleItem;
namespace Parts = Common::Dialog::TemplateParts;

// A missing asset is not dealt with here; the callers test the object they get from instantiating.
std::shared_ptr<engine::ObjectTemplateAsset> Template(const std::string& path) {
    return AssetBundleLoader::LoadAllowNotFound<engine::ObjectTemplateAsset>(path);
}

std::string Where(const std::string& stageMapId, const std::string& stageId) {
    return "stagemapId=[" + stageMapId + "] stageId=[" + stageId + "]";
}

// Of the stages `counts` keeps, in sortOrder and list order among equals.
template <class Counts>
std::vector<const StageMapStage*> Ordered(const std::vector<engine::Ref<StageMapStage>>& stages,
                                          Counts counts) {
    // Plain pointers into the live stages: the result is for use at once and not for keeping
    // across frames.
    std::vector<const StageMapStage*> ordered;
    for (const auto& stage : stages) {
        if (stage && stage->Data().stageMaster && counts(stage->Data().stageMaster->stageType)) {
            ordered.push_back(stage.Get());
        }
    }
    // Stages with sortOrder 2, 1, 1 come out as second, third, first. An unstable sort could swap
    // the two equals and so change which id counts as first or last.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) {
        return a->Data().sortOrder < b->Data().sortOrder;
    });
    return ordered;
}

}  // namespace

// The map type matters for the normal, scene and mid-boss stages only. From movie on, the stage
// type alone picks the template, or for a viewer the stage id.
std::optional<Item> StageMapStageList::TemplateOf(int stageType, const std::string& stageId,
                                                  bool isHardMap) {
    switch (static_cast<StageType>(stageType)) {
        case StageType::normal:
            return isHardMap ? Item::Scenes__StageMap__Stage__ModeHard__UITemplates__NormalStage
                             : Item::Scenes__StageMap__Stage__ModeNormal__UITemplates__NormalStage;
        case StageType::scene_l:
        case StageType::mid_boss:
            return isHardMap ? Item::Scenes__StageMap__Stage__ModeHard__UITemplates__SceneStageL
                             : Item::Scenes__StageMap__Stage__ModeNormal__UITemplates__SceneStageL;
        case StageType::scene_m:
            return isHardMap ? Item::Scenes__StageMap__Stage__ModeHard__UITemplates__SceneStageM
                             : Item::Scenes__StageMap__Stage__ModeNormal__UITemplates__SceneStageM;
        case StageType::scene_s:
            return isHardMap ? Item::Scenes__StageMap__Stage__ModeHard__UITemplates__SceneStageS
                             : Item::Scenes__StageMap__Stage__ModeNormal__UITemplates__SceneStageS;
        case StageType::movie:
            return Item::Scenes__StageMap__Stage__ModeNormal__UITemplates__MoviePuzzleStage;
        case StageType::boss_normal:
            return Item::Scenes__StageMap__Stage__ModeHard__UITemplates__NormalStageBoss;
        case StageType::boss_scene:
            return Item::Scenes__StageMap__Stage__ModeNormal__UITemplates__SceneStageBoss;
        case StageType::secret_normal:
        case StageType::secret_scene:
            return Item::Scenes__StageMap__Stage__ModeNormal__UITemplates__SecretStageS;
        // A viewer gets a stage only as the opening or the ending; with another id it has no
        // template and placeStages passes over it without a report.
        case StageType::viewer:
            if (stageId == StageMapUtility::OpeningStageId) {
                return Item::Scenes__StageMap__Stage__ModeNormal__UITemplates__OpeningStage;
            }
            if (stageId == StageMapUtility::EndingStageId) {
                return Item::Scenes__StageMap__Stage__ModeNormal__UITemplates__EndingStage;
            }
            return std::nullopt;
    }
    // A number outside the enum matches no case and ends here, so a stage type this code does not
    // know is left off the map.
    return std::nullopt;
}

StageMapStageList::StageMapStageList(engine::SceneObject& parent,
                                     std::shared_ptr<StageMapDataPack> pack,
                                     Zavel::Common::Utility::LoadChecker* loadChecker, StageTap tap,
                                     StageTap replay)
    : dataPack(std::move(pack)),
      onTap(std::move(tap)),
      onReplay(std::move(replay)),
      layer(&parent) {
    using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::StageMapIdLoader;
    engine::SceneObject* list = Common::InstantiateTemplate(Template(
        engine::Format("{0}StageMap/{1}/StagePositionList/UITemplates/StagePositionList",
                       StageMapIdLoader::rootPath, dataPack->StageMapResponse.stageMapId)));
    if (!list) {
        ReportOnce("no stage position list for " + dataPack->StageMapResponse.stageMapId);
        return;
    }
    list->SetParent(&parent, false);
    positionList = list;
    placeStages(*list, loadChecker);
}

void StageMapStageList::placeStages(engine::SceneObject& list,
                                    Zavel::Common::Utility::LoadChecker* loadChecker) {
    const auto& response = dataPack->StageMapResponse;
    const bool isHardMap =
        response.stageMapType == Zavel::Common::Network::Http::Protocol::Data::StageMapType::hard;
    std::set<std::string> placed;
    // An answer without a list counts as an empty one. value_or returns a copy that lives until
    // the loop ends, so a reference to stageData must not be kept beyond it.
    for (const auto& stageData : response.stageDataList.value_or(
             std::vector<Zavel::Common::Network::Http::Protocol::Data::StageData>{})) {
        if (!stageData.stageMaster) {
            continue;
        }
        const std::string& stageId = stageData.stageMaster->stageId;
        const auto item =
            TemplateOf(static_cast<int>(stageData.stageMaster->stageType), stageId, isHardMap);
        if (!item) {
            continue;
        }
        // The first stage of an id wins, which keeps ids unique for Find. The id is taken before
        // the place and template are looked up, so when the first one fails there, a later one of
        // that id is still skipped.
        if (!placed.insert(stageId).second) {
            ReportOnce("a second stage of one id, skipped: " + Where(response.stageMapId, stageId));
            continue;
        }
        // The position list names its places by stage id.
        engine::SceneObject* place = list.Find(stageId);
        if (!place) {
            ReportOnce("no place for the stage, at the ending's: " +
                       Where(response.stageMapId, stageId));
            place = list.Find(StageMapUtility::EndingStageId);
        }
        // When the ending's place is missing too, nothing is made, and the report below covers
        // that case as well as a missing template.
        engine::SceneObject* made =
            place ? Common::InstantiateTemplate(Template(Common::Dialog::AssetPath(*item)))
                  : nullptr;
        StageMapStage* stage = made ? made->GetComponent<StageMapStage>() : nullptr;
        if (!stage) {
            ReportOnce("no stage template for " + Where(response.stageMapId, stageId));
            // An object without the stage component is of no use and has no parent yet, so it is
            // removed rather than left behind.
            if (made) {
                engine::SceneObject::Destroy(made);
            }
            continue;
        }
        // Turned upright while the mascot stands on the stage, the place keeping its tilt.
        made->SetParent(Parts::Child(*place, "RotationLayer", {0, 0}, {0, 0}), false);
        stage->Initialize(stageData, response, loadChecker, onTap, onReplay);
        stages.push_back(stage);
    }
}

// Zero when the position list could not be made.
engine::Vec2 StageMapStageList::Size() const {
    return positionList ? engine::RectTransform::Of(*positionList).Size() : engine::Vec2{0, 0};
}

std::optional<engine::Vec2> StageMapStageList::GetOnLayerPosition(
    const std::string& stageId) const {
    const StageMapStage* stage = Find(stageId);
    return stage ? std::optional(stage->GetOnLayerPosition()) : std::nullopt;
}

std::optional<engine::Vec2> StageMapStageList::GetOnLayerFuboPosition(
    const std::string& stageId) const {
    const StageMapStage* stage = Find(stageId);
    return stage ? std::optional(stage->GetOnLayerFuboPosition()) : std::nullopt;
}

void StageMapStageList::EnterFubo(const std::string& stageId) {
    if (StageMapStage* stage = Find(stageId)) {
        stage->EnterFubo();
    }
}

void StageMapStageList::OutOfFubo(const std::string& stageId) {
    if (StageMapStage* stage = Find(stageId)) {
        stage->OutOfFubo();
    }
}

// Ids are unique in `stages`, so the first match is the only one. Null for an id the list does not
// hold or whose stage is gone; callers have to test it.
StageMapStage* StageMapStageList::Find(const std::string& stageId) const {
    for (const auto& stage : stages) {
        if (stage && stage->StageId() == stageId) {
            return stage.Get();
        }
    }
    return nullptr;
}

// For an opening, stages 1 and 2 and an ending, sorted in that order, the first is stage 1, since
// the opening is a viewer, and the last is the ending, since GetLastStageId lets viewers count.
std::string StageMapStageList::GetFirstStageId() const {
    const auto ordered = Ordered(stages, [](StageType type) {
        return !StageMapUtility::IsSecretStage(type) && type != StageType::viewer;
    });
    return ordered.empty() ? std::string() : ordered.front()->StageId();
}

std::string StageMapStageList::GetLastStageId() const {
    const auto ordered =
        Ordered(stages, [](StageType type) { return !StageMapUtility::IsSecretStage(type); });
    return ordered.empty() ? std::string() : ordered.back()->StageId();
}

void StageMapStageList::PlayInAnimation() {
    // The list is switched on first, so that it does not hold the stages under it inactive when
    // their animations start.
    if (positionList) {
        positionList->SetActive(true);
    }
    for (const auto& stage : stages) {
        if (stage) {
            stage->PlayInAnimation();
        }
    }
}

void StageMapStageList::OnScroll(float scrollValue) {
    for (const auto& stage : stages) {
        if (stage) {
            // The position can be read without a test: the id comes from a live stage of this same
            // list, so Find succeeds.
            stage->OnScroll(scrollValue, GetOnLayerPosition(stage->StageId())->y);
        }
    }
}

void StageMapStageList::ChangeReplayEffectMode(bool isReplayMode) {
    for (const auto& stage : stages) {
        if (stage) {
            stage->ChangeReplayEffectMode(isReplayMode);
        }
    }
}

// False also for a stage the list does not hold.
bool StageMapStageList::IsStarGetWaiting(const std::string& stageId) const {
    const StageMapStage* stage = Find(stageId);
    return stage && stage->IsStatusChangeWait();
}

// The id is taken by value because a task can run on after the caller's string is gone.
engine::Task StageMapStageList::PlayStarGetAnimation(std::string stageId) {
    if (StageMapStage* stage = Find(stageId)) {
        engine::Ref<StageMapStage> held(stage);
        co_await held->PlayStarGetAnimation();
    }
}

// Works in two passes: the order is settled first, then played. With A newly open, B newly open
// and current, and C newly shown, it plays A, C, B.
engine::Task StageMapStageList::PlayOpenAnimation(
    std::function<engine::Task(std::string)> scrollTo) {
    const std::string& current = dataPack->StageMapResponse.currentStageId;
    // A separate list, so that the playing loop does not walk `stages` across its waits.
    std::vector<engine::Ref<StageMapStage>> order;
    engine::Ref<StageMapStage> heldBack;
    for (const auto& stage : stages) {
        if (!stage || !(stage->Data().isNewShow || stage->Data().isNewOpen)) {
            continue;
        }
        // Only a newly opened current stage is held back; one that is merely newly shown keeps its
        // turn in list order.
        if (stage->Data().isNewOpen && stage->StageId() == current) {
            heldBack = stage;
            continue;
        }
        order.push_back(stage);
    }
    if (heldBack) {
        order.push_back(heldBack);
    }
    for (const auto& stage : order) {
        if (!stage) {
            continue;
        }
        co_await scrollTo(stage->StageId());
        // Tested again because the stage can go away while the scroll is awaited.
        if (stage) {
            co_await stage->PlayOpenAnimation();
        }
    }
}

}  // namespace Zavel::Scenes::StageMap
