/*
 * Creates the road lines of one stage map and shows them in two steps. The constructor goes
 * through the stages, works out from each opening condition where the line begins, and places a
 * hidden copy of the line template on the layer. Lines of stages opened earlier are then shown at
 * once, while those of newly opened stages grow in together. A stage whose line cannot be made is
 * skipped, so the list can be shorter than the stages.
 */
#include "Scenes/StageMap/StageMapLineList.h"

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/StageMap/StageMapDataPack.h"
#include "Scenes/StageMap/StageMapLine.h"
#include "Scenes/StageMap/StageMapReport.h"
#include "Scenes/StageMap/StageMapStage.h"
#include "Scenes/StageMap/StageMapStageList.h"
#include "Scenes/StageMap/StageMapUtility.h"
#include "engine/core/object_template.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::StageMap {

bool StageMapLineList::HasLine(OpenType openType) {
    // Without a default case, a value outside the enum falls through to the report below and draws
    // no line.
    switch (openType) {
        case OpenType::stage_clear_stagemap:
        case OpenType::star_get_stagemap:
            return false;
        case OpenType::open:
        case OpenType::opened:
        case OpenType::stage_clear:
        case OpenType::stagemap_clear:
        case OpenType::three_star_get:
        case OpenType::stage_hiscore:
        case OpenType::stage_score_get_total:
            return true;
    }
    ReportOnce("unknowon openType=" + std::to_string(static_cast<int>(openType)));
    return false;
}

std::string StageMapLineList::BeginStageId(OpenType openType, const std::string& openParameter,
                                           const std::string& stageId, bool isHardMap,
                                           const std::string& lastStageId) {
    switch (openType) {
        case OpenType::open:
        case OpenType::opened:
            // On a hard map the stage is its own beginning, so both ends meet and the line has no
            // length. On other maps the line starts at the opening stage.
            return isHardMap ? stageId : StageMapUtility::OpeningStageId;
        case OpenType::stage_clear:
        case OpenType::three_star_get:
            return openParameter;
        case OpenType::stagemap_clear:
            // The condition is the clear of a whole map, so there is no single stage in it to
            // start from and the caller's last stage stands in.
            return lastStageId;
        case OpenType::stage_hiscore:
        case OpenType::stage_score_get_total:
            // The stage id is the part before the first comma: "12,5000" gives "12". Without a
            // comma the search gives npos and the whole parameter is taken.
            return openParameter.substr(0, openParameter.find(','));
        case OpenType::stage_clear_stagemap:
        case OpenType::star_get_stagemap:
            break;
    }
    return {};
}

StageMapLineList::StageMapLineList(engine::SceneObject& layer,
                                   std::shared_ptr<StageMapDataPack> dataPack,
                                   const StageMapStageList& stageList) {
    using Zavel::Common::Resource::AssetBundle::AssetBundleItem;
    const auto& response = dataPack->StageMapResponse;
    const bool isHardMap =
        response.stageMapType == Zavel::Common::Network::Http::Protocol::Data::StageMapType::hard;
    const std::string lastStageId = stageList.GetLastStageId();
    // Loaded once for all lines. A missing asset does not stop the loop; it shows up there as a
    // copy that could not be made.
    const auto asset = Zavel::Common::AssetBundle::AssetBundleLoader::LoadAllowNotFound<
        engine::ObjectTemplateAsset>(Common::Dialog::AssetPath(
        AssetBundleItem::Scenes__StageMap__StageMapLine__UITemplates__StageMapLine));
    for (const auto& stage : stageList.Stages()) {
        if (!stage) {
            continue;
        }
        const auto& data = stage->Data();
        const auto& master = *data.stageMaster;
        // The open check comes first, so an unknown condition type is only reported for a stage
        // that is open or newly open.
        if (!(data.isOpen || data.isNewOpen) || !HasLine(master.openType)) {
            continue;
        }
        const std::string beginId = BeginStageId(master.openType, master.openParameter,
                                                 master.stageId, isHardMap, lastStageId);
        const auto begin = stageList.GetOnLayerPosition(beginId);
        const auto end = stageList.GetOnLayerPosition(master.stageId);
        if (!begin || !end) {
            // A condition naming a stage that is not on the map draws no line.
            ReportOnce("no line begin stage stagemapId=[" + response.stageMapId + "] stageId =[" +
                       beginId + "]");
            continue;
        }
        engine::SceneObject* made = Common::InstantiateTemplate(asset);
        StageMapLine* line = made ? made->GetComponent<StageMapLine>() : nullptr;
        if (!line) {
            // Without a copy the stage has no line; the others keep theirs.
            ReportOnce("no line template");
            if (made) {
                // The copy exists but has no line component, so it is removed here before anything
                // refers to it.
                engine::SceneObject::Destroy(made);
            }
            continue;
        }
        // Both ends are positions on this layer, so the line has to be its child for them to fit.
        made->SetParent(&layer, false);
        // A newly open stage does not count as opened even when both flags are set. Each line is
        // thus either shown at once or grown, never both.
        line->Initialize(*begin, *end, isHardMap, data.isOpen && !data.isNewOpen, data.isNewOpen);
        lines.push_back(line);
    }
}

void StageMapLineList::ShowOpenedLine() {
    for (const auto& line : lines) {
        // New lines stay hidden here, waiting for their growth to be played.
        if (line && line->IsOpendLine()) {
            line->ShowLine();
        }
    }
}

engine::Task StageMapLineList::PlayNewOpenLine() {
    // All grow at once: each runs as a task of its own line; the list waits for the slowest.
    std::vector<engine::TaskHandle> growing;
    for (const auto& line : lines) {
        if (line && line->IsNewOpenLine()) {
            // A hidden object runs no task.
            line->ShowLine();
            // Starting the tasks first and waiting afterwards lets them overlap: three lines take
            // about one second together, where waiting inside this loop would take three.
            growing.push_back(line->StartTask(line->PlayNewLineShow()));
        }
    }
    for (const engine::TaskHandle handle : growing) {
        co_await handle;
    }
}

}  // namespace Zavel::Scenes::StageMap
