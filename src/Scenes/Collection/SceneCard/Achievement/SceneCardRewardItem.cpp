/*
 * Fills one achievement row from its record and runs the receipt of its reward. Initialize works
 * out which of three states the row is in and showState turns on the matching part: gauge, receive
 * button or received mark. A tap on the button sends the request through
 * CollectionRewardNetMsgManager, and the answer moves the row to the received state in place,
 * without a second Initialize.
 */
#include "Scenes/Collection/SceneCard/Achievement/SceneCardRewardItem.h"

#include <algorithm>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Network/Http/Protocol/CollectionReceiveSceneCardRewardResponse.h"
#include "Common/Network/Http/Protocol/Data/SceneCardCollectionRewardData.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Collection/CollectionRewardNetMsgManager.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Collection::SceneCard::Achievement {

void SceneCardRewardItem::Initialize(const std::string& partId, const std::string& chapterId,
                                     const RewardData& achievementData,
                                     std::int32_t ownSceneCardNum,
                                     Zavel::Common::Utility::LoadChecker* loadChecker) {
    if (achievementData.rewardData && itemImage) {
        Zavel::Common::Resource::AssetBundle::Loader::IdLoader::ItemIdLoader::LoadIcon(
            achievementData.rewardData->itemType, achievementData.rewardData->itemId, loadChecker,
            Scenes::Common::SetSpriteOnArrival(itemImage));
    }
    if (itemQtyText) {
        // The quantity shows 0 when the record carries no reward, while the icon above is then
        // left as it was.
        itemQtyText->SetTextFromMessageMasterIdFormat(
            "G_collection_scene_achievement_item_qty",
            achievementData.rewardData ? achievementData.rewardData->qty : 0);
    }
    const std::int32_t targetNum = achievementData.targetNum;
    if (conditionText) {
        conditionText->SetTextFromMessageMasterIdFormat("G_collection_scene_achievement_cond_fmt",
                                                        targetNum);
    }
    const bool isReceived = achievementData.isGotReward;
    // With 12 cards owned, an unreceived target of 10 is receivable and one of 20 is still in
    // progress. A target equal to the owned count counts as reached.
    const bool isReceivable = !isReceived && targetNum <= ownSceneCardNum;
    showState(isReceived, isReceivable);
    if (!isReceived && !isReceivable) {
        if (gaugeText) {
            gaugeText->SetTextFromMessageMasterIdFormat(
                "G_collection_scene_achievement_progress_fmt", ownSceneCardNum, targetNum);
        }
        // The bar's width is the owned share of gaugeMaxWidth: 3 cards of 10 at a width of 300
        // give 90. Both counts are cast first because an integer division would give 0 for the
        // whole time the gauge is shown.
        if (gaugeImage) {
            // A target of 0 or less is always reached, so it never comes here.
            const float ratio = std::clamp(
                static_cast<float>(ownSceneCardNum) / static_cast<float>(targetNum), 0.0f, 1.0f);
            engine::RectTransform& bar = engine::RectTransform::Of(gaugeImage->Owner());
            bar.SetSizeDelta({gaugeMaxWidth * ratio, bar.SizeDelta().y});
        }
    }
    if (isReceivable && receiveButton) {
        engine::Ref<SceneCardRewardItem> self(this);
        // The ids arrive as references to strings of the caller, so the action keeps its own
        // copies for a tap that comes much later.
        receiveButton->SetOnClickAction([self, partId, chapterId, targetNum] {
            if (self) {
                self->processReceiveSceneCardCollectionReward(partId, chapterId, targetNum);
            }
        });
    }
}

// At most one of the two flags may be true; with both false the gauge block shows.
void SceneCardRewardItem::showState(bool isReceived, bool isReceivable) {
    if (receiveButton) {
        receiveButton->Owner().SetActive(isReceivable);
    }
    if (gaugeBlock) {
        gaugeBlock->SetActive(!isReceived && !isReceivable);
    }
    if (gotRewardImage) {
        gotRewardImage->Owner().SetActive(isReceived);
    }
}

void SceneCardRewardItem::processReceiveSceneCardCollectionReward(const std::string& partId,
                                                                  const std::string& chapterId,
                                                                  std::int32_t collectNum) {
    if (isReceiving) {
        return;
    }
    isReceiving = true;
    engine::Ref<SceneCardRewardItem> self(this);
    CollectionRewardNetMsgManager::Instance().SendReceiveSceneCardCollectionRewardRequest(
        partId, chapterId, collectNum, [self](const CollectionRewardNetMsgManager::Response&) {
            // A row destroyed while the request was out gets neither the state change nor the
            // dialog.
            if (!self) {
                return;
            }
            self->showState(true, false);
            Zavel::Common::Dialog::SystemDialog::CreateOkDialogFromMessageMasterId(
                "G_collection_dialog_mission", nullptr);
        });
}

// Each template reference goes through the map, so a new one added to the class needs a line here
// too.
void SceneCardRewardItem::OnCloned(const engine::CloneMap& map) {
    itemImage = map.Remap(itemImage);
    itemQtyText = map.Remap(itemQtyText);
    conditionText = map.Remap(conditionText);
    receiveButton = map.Remap(receiveButton);
    gaugeBlock = map.Remap(gaugeBlock);
    gaugeText = map.Remap(gaugeText);
    gaugeImage = map.Remap(gaugeImage);
    gotRewardImage = map.Remap(gotRewardImage);
}

}  // namespace Zavel::Scenes::Collection::SceneCard::Achievement
