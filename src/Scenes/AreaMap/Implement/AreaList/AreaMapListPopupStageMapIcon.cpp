/*
 * Sets up one stage map row from its server entry, including the progress of the normal map and,
 * where there is one, of its hard map. One helper writes both pairs of counts, so the two blocks
 * follow the same rules for missing progress and missing texts. The tap keeps a copy of the entry
 * and hands it to the map utility to enter the map. The picture is set later from the loader's
 * callback.
 */
#include "Scenes/AreaMap/Implement/AreaList/AreaMapListPopupStageMapIcon.h"

#include <memory>
#include <optional>
#include <string>

#include "Common/Error/ServerLog.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/StageMapIdLoader.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/AreaMap/Implement/Utility/AreaMapUtility.h"
#include "Scenes/Game/ParseHtmlColor.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::AreaMap {

namespace {

using ProgressData =
    Zavel::Common::Network::Http::Protocol::AreaMapInfoResponse::AreamapStagemapProgressData;
using Zavel::Common::UIComponents::UIText::UIText;

// An answer without a map's progress shows blank counts rather than zeros it never sent.
void SetCounts(const std::optional<ProgressData>& progress, const engine::Ref<UIText>& clear,
               const engine::Ref<UIText>& challenge) {
    // Both texts are overwritten even without progress, since a cloned row would otherwise go on
    // showing whatever the template's text holds.
    if (!progress) {
        for (const auto* text : {&clear, &challenge}) {
            if (*text) {
                (*text)->SetText("");
            }
        }
        return;
    }
    // The cleared number goes in first and the total second: 12 stages cleared of 30 passes 12,
    // then 30. The challenge text below uses the same message with its own pair.
    if (clear) {
        clear->SetTextFromMessageMasterIdFormat("M_area_list_0001", progress->stageClearCount,
                                                progress->stageCount);
    }
    if (challenge) {
        challenge->SetTextFromMessageMasterIdFormat("M_area_list_0001",
                                                    progress->stageChanllengeClearCount,
                                                    progress->stageChanllengeCount);
    }
}

}  // namespace

void AreaMapListPopupStageMapIcon::Initialize(const IconData& data) {
    if (button) {
        // The list's way in says nothing: the voice belongs to the tap on the map.
        button->SetOnClickAction([data] {
            Zavel::Common::Sounds::SoundManager::Instance()->PlaySe(
                Zavel::Common::Sounds::InBuildSoundCueName::zvl_se_common_tap_003);
            AreaMapUtility::EnterStageMap(data, nullptr);
        });
    }
    // The texts named for stars receive the challenge counts, here and for the hard map.
    SetCounts(data.areaMapStageMapInfo, normalStageClearCountText, normalStageStarGetCountText);
    // The hard block is switched both ways, so its state comes from the entry and not from how the
    // template was saved.
    if (hardObject) {
        hardObject->SetActive(data.hardStageMapInfo.has_value());
    }
    // Without a hard map its texts are left as they are, because the block that was just switched
    // off is the one meant to show them.
    if (data.hardStageMapInfo) {
        SetCounts(data.hardStageMapInfo, hardStageClearCountText, hardStageStarGetCountText);
    }
    if (stageNameText) {
        stageNameText->SetTextFromMessageMasterId(data.stageMapNameMsgId);
        // A colour string that does not parse leaves the name in the template's colour and is
        // reported with the map's id and the raw string; the rest of the row is still filled.
        if (const auto color = Game::GameSceneUIParam::ParseHtmlColor(data.stageMapNameColor)) {
            stageNameText->SetColor(*color);
        } else {
            using Zavel::Common::Error::ServerLog;
            ServerLog::SendError(
                ServerLog::Request::Tag::StageMapMastAreaListColorInvalidValue,
                "stageMapId=" + data.stageMapId + " color=" + data.stageMapNameColor,
                ServerLog::ExcludeType::TagAndMessageEqual);
        }
    }
    if (stageBuildingNameText) {
        stageBuildingNameText->SetTextFromMessageMasterId(data.buildingNameMsgId);
    }
    // The loader's callback may run after this method returns, so it captures a reference to the
    // image and tests it, along with the sprite, before setting anything.
    engine::Ref<engine::Image> icon = iconImage;
    Zavel::Common::Resource::AssetBundle::Loader::IdLoader::StageMapIdLoader::LoadAreaMapListIcon(
        data.stageMapId, nullptr, [icon](std::shared_ptr<const engine::Sprite> sprite) {
            if (icon && sprite) {
                icon->SetSprite(std::move(sprite));
            }
        });
    if (newIconObject) {
        newIconObject->SetActive(data.isNewOpen);
    }
}

void AreaMapListPopupStageMapIcon::OnCloned(const engine::CloneMap& map) {
    iconImage = map.Remap(iconImage);
    button = map.Remap(button);
    newIconObject = map.Remap(newIconObject);
    hardObject = map.Remap(hardObject);
    stageNameText = map.Remap(stageNameText);
    stageBuildingNameText = map.Remap(stageBuildingNameText);
    normalStageClearCountText = map.Remap(normalStageClearCountText);
    normalStageStarGetCountText = map.Remap(normalStageStarGetCountText);
    hardStageClearCountText = map.Remap(hardStageClearCountText);
    hardStageStarGetCountText = map.Remap(hardStageStarGetCountText);
}

}  // namespace Zavel::Scenes::AreaMap
