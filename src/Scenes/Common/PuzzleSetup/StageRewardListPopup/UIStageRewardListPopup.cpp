/*
 * Builds the reward popup from a downloaded template and reveals it when its loads are done. Open
 * creates the instance invisible, sets the texts, has fill make one panel for the three-star
 * reward and one for chest drops, and then starts the task that waits. The panels hand the popup's
 * own load checker on to their items, which ties the reveal to the icons they request. The panel
 * in the template serves as a pattern to copy and stays hidden.
 */
#include "Scenes/Common/PuzzleSetup/StageRewardListPopup/UIStageRewardListPopup.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace Zavel::Scenes::Common::PuzzleSetup::StageRewardListPopup {

using Zavel::Common::Master::MasterManager;

namespace {

// Clear and star challenges alike.
std::size_t ClearedChallengeCount(const UIStageRewardListPopup::StageMapPuzzleSetupData& data) {
    // Missing stage data or a missing challenge list counts as nothing cleared, so the three-star
    // reward is then shown as not obtained.
    if (!data.stageData || !data.stageData->challengeList) {
        return 0;
    }
    const auto& list = *data.stageData->challengeList;
    return static_cast<std::size_t>(
        std::count_if(list.begin(), list.end(), [](const auto& c) { return c.isCleard; }));
}

}  // namespace

UIStageRewardListPopup* UIStageRewardListPopup::Open(PuzzleType puzzleType,
                                                     const StageMapPuzzleSetupData& responseData) {
    // Checked before anything is instantiated, so a rejected type leaves no object behind.
    if (puzzleType != PuzzleType::stagemap && puzzleType != PuzzleType::stagechara) {
        throw std::invalid_argument("該当するパズルタイプが見つかりません:" +
                                    std::to_string(static_cast<int>(puzzleType)));
    }
    engine::SceneObject* instance = Dialog::InstantiateDownloadedTemplate(
        Dialog::AssetBundleItem::
            Scenes__Common__PuzzleSetup__StageRewardListPopup__UITemplates__StageRewardListPopup);
    auto* popup = instance->GetComponent<UIStageRewardListPopup>();
    // The instance already exists here and has to be destroyed before the throw, or it would stay
    // in the scene with no owner.
    if (!popup) {
        engine::SceneObject::Destroy(instance);
        throw std::runtime_error("the stage reward list template holds no popup");
    }
    auto* group = instance->GetComponent<engine::CanvasGroup>();
    // The popup is live but transparent and takes no input while icons load; showWhenLoaded
    // reverses both settings.
    group->SetAlpha(0);
    group->SetInteractable(false);
    popup->popupTitleText->SetTextFromMessageMasterId("G_Stage_RewardList_Title");
    popup->setStageName(puzzleType, responseData);
    // Has to come before showWhenLoaded starts, because this call registers the icon loads that
    // the task waits for.
    popup->fill(responseData);
    engine::Ref<UIStageRewardListPopup> self = popup;
    popup->closeButton->SetOnClickAction([self] {
        if (self) {
            engine::SceneObject::Destroy(&self->Owner());
        }
    });
    popup->StartTask(popup->showWhenLoaded());
    return popup;
}

void UIStageRewardListPopup::setStageName(PuzzleType puzzleType,
                                          const StageMapPuzzleSetupData& responseData) {
    // This type uses one fixed name, so the names in the response are not read.
    if (puzzleType == PuzzleType::stagechara) {
        stageNameText->SetTextFromMessageMasterId("G_Cstage_Stagename_0001");
        return;
    }
    const auto& master = MasterManager::Instance();
    // Without a stage master the stage part is an empty string, and the format below still
    // receives both of its arguments.
    const std::string stageName =
        responseData.stageData && responseData.stageData->stageMaster
            ? master.GetMessageMasterText(responseData.stageData->stageMaster->stageNameMsgId)
            : std::string();
    stageNameText->SetTextFromMessageMasterIdFormat(
        "G_Stage_RewardList_StageName", master.GetMessageMasterText(responseData.stagemapName),
        stageName);
}

// Makes both panels whatever the response holds; a missing reward or chest list is passed on as an
// empty list, which the panel answers with a message.
void UIStageRewardListPopup::fill(const StageMapPuzzleSetupData& responseData) {
    stageRewardPanel->Owner().SetActive(false);
    const auto& reward = responseData.stageReward;
    std::vector<UIStageRewardItem::ItemData> threeStar;
    if (reward && reward->threeStarReward) {
        threeStar.push_back(*reward->threeStarReward);
    }
    // Three cleared challenges of any kind mark the reward as obtained: two cleared give false,
    // three or more give true.
    newPanel()->InitThreeStarRewardList(threeStar, ClearedChallengeCount(responseData) >= 3,
                                        &loadChecker);
    newPanel()->InitDropItemList(reward && reward->chestItemList
                                     ? *reward->chestItemList
                                     : std::vector<UIStageRewardItem::ChestItemDetailData>{},
                                 responseData.isUnlockedDropChest, &loadChecker);
}

// Copies the pattern panel next to itself under the same parent. fill has switched the pattern off
// by then, so the copy is switched on explicitly.
UIStageRewardPanel* UIStageRewardListPopup::newPanel() {
    engine::SceneObject* copy = engine::SceneObject::Instantiate(
        stageRewardPanel->Owner(), stageRewardPanel->Owner().Parent(), false);
    copy->SetActive(true);
    return copy->GetComponent<UIStageRewardPanel>();
}

engine::Task UIStageRewardListPopup::showWhenLoaded() {
    co_await loadChecker.AllLoadWait();
    auto* group = Owner().GetComponent<engine::CanvasGroup>();
    group->SetAlpha(1);
    group->SetInteractable(true);
}

// Runs on the copy so that its references lead to its own widgets and not to those of the template
// it was cloned from.
void UIStageRewardListPopup::OnCloned(const engine::CloneMap& map) {
    PopupBase::OnCloned(map);
    popupTitleText = map.Remap(popupTitleText);
    stageNameText = map.Remap(stageNameText);
    stageRewardPanel = map.Remap(stageRewardPanel);
    closeButton = map.Remap(closeButton);
}

}  // namespace Zavel::Scenes::Common::PuzzleSetup::StageRewardListPopup
