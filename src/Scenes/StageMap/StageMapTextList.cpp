/*
 * Places a text beside each cleared stage of the map: the constructor reads the map's position
 * list and starts one load per stage, and the end of each load adds its text to a state block
 * shared with the list. StartTextAnimation and OnScroll then go over the texts that have arrived
 * so far. The loads hold that block only weakly, so one that ends after the list is gone makes
 * nothing.
 */
#include "Scenes/StageMap/StageMapTextList.h"

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/StageMapIdLoader.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/StageMap/StageMapDataPack.h"
#include "Scenes/StageMap/StageMapReport.h"
#include "Scenes/StageMap/StageMapStageText.h"
#include "engine/core/object_template.h"
#include "engine/core/scene_object.h"
#include "engine/text/format.h"

namespace Zavel::Scenes::StageMap {

StageMapTextList::StageMapTextList(engine::SceneObject& layer,
                                   const std::shared_ptr<StageMapDataPack>& dataPack,
                                   StagePosition stagePosition) {
    using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::StageMapIdLoader;
    const auto& response = dataPack->StageMapResponse;
    // A map without texts has no position list: nothing to report.
    engine::SceneObject* positions = Common::InstantiateTemplate(
        Zavel::Common::AssetBundle::AssetBundleLoader::LoadAllowNotFound<
            engine::ObjectTemplateAsset>(engine::Format(
            "{0}StageMap/{1}/StageTextPositionList/UITemplates/StageTextPositionList",
            StageMapIdLoader::rootPath, response.stageMapId)));
    if (!positions) {
        return;
    }
    positions->SetParent(&layer, false);
    const std::weak_ptr<Shown> list = shown;
    for (const auto& stage : response.stageDataList.value_or(
             std::vector<Zavel::Common::Network::Http::Protocol::Data::StageData>{})) {
        // A stage marked only as newly cleared counts too, so its text is already there on the
        // visit that shows the clear.
        if (!stage.stageMaster || !(stage.isCleared || stage.isNewClear)) {
            continue;
        }
        const std::string& stageId = stage.stageMaster->stageId;
        engine::SceneObject* place = positions->Find(stageId);
        // Both lookups must succeed: place is the node the text hangs on, while at supplies the y
        // that Initialize receives.
        const std::optional<engine::Vec2> at = stagePosition(stageId);
        if (!place || !at) {
            continue;
        }
        engine::Ref<engine::SceneObject> parent(place);
        StageMapIdLoader::LoadStageMapStageText(
            response.stageMapId, stageId, nullptr,
            [list, parent, stageY = at->y](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
                const auto held = list.lock();
                engine::SceneObject* made =
                    held && parent ? Common::InstantiateTemplate(asset) : nullptr;
                auto* text = made ? made->GetComponent<StageMapStageText>() : nullptr;
                if (!text) {
                    // An instance without the text component is destroyed here, before it is
                    // parented or listed.
                    if (made) {
                        engine::SceneObject::Destroy(made);
                    }
                    return;
                }
                made->SetParent(parent.Get(), false);
                text->Initialize(stageY);
                held->texts.emplace_back(text);
                if (held->started) {
                    text->StartAnimation();
                }
            });
    }
}

void StageMapTextList::StartTextAnimation() {
    // With three stages and two texts loaded at this call, the loop starts two, and the third
    // starts at the end of its load because it finds this flag set.
    shown->started = true;
    for (const auto& text : shown->texts) {
        if (text) {
            text->StartAnimation();
        }
    }
}

void StageMapTextList::OnScroll(float scrollValue) {
    // Texts get the value whether or not they are started; one that loads later hears nothing
    // until the next call.
    for (const auto& text : shown->texts) {
        if (text) {
            text->OnScroll(scrollValue);
        }
    }
}

}  // namespace Zavel::Scenes::StageMap
