/*
 * Shows a notice listing characters, from either event data or the picked-up entries of the normal
 * rankings. Each opener has its own template but uses the same component: it turns its data into
 * NoticeItemModel entries, hands them to noticeList and finishes with bindClose. The caller's
 * callback runs when OK is pressed.
 */
#include "Scenes/Ranking/Popup/RankingNoticePopup.h"

#include <utility>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Ranking/Popup/UINoticeList.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Ranking::Popup {

namespace Dialog = Zavel::Scenes::Common::Dialog;

// Every character given becomes an entry, in the same order. textManual and objPickupHeader are
// not touched here; only OpenPickup uses them.
RankingNoticePopup* RankingNoticePopup::OpenEvent(
    const std::vector<RankingEventCharaData>& eventCharaDataList, std::function<void()> callback) {
    engine::SceneObject* made = Dialog::InstantiateDownloadedTemplate(
        Dialog::AssetBundleItem::Scenes__Ranking__UITemplates__RankingNoticeEvent);
    auto* popup = made->GetComponent<RankingNoticePopup>();
    popup->textTitle->SetTextFromMessageMasterId("G_ranking_dialog_0023");
    popup->textInfo->SetTextFromMessageMasterId("G_ranking_dialog_0003");
    std::vector<NoticeItemModel> models;
    for (const RankingEventCharaData& chara : eventCharaDataList) {
        models.emplace_back(chara.rankingNameMsgId, chara.charaId);
    }
    popup->noticeList->Init(models);
    popup->bindClose(std::move(callback));
    return popup;
}

RankingNoticePopup* RankingNoticePopup::OpenPickup(const RankingNormalData& rankingNormalData,
                                                   std::function<void()> callback) {
    engine::SceneObject* made = Dialog::InstantiateDownloadedTemplate(
        Dialog::AssetBundleItem::Scenes__Ranking__UITemplates__RankingNoticePickup);
    auto* popup = made->GetComponent<RankingNoticePopup>();
    popup->textTitle->SetTextFromMessageMasterId("G_ranking_btn_0008");
    popup->textInfo->SetTextFromMessageMasterId("G_ranking_dialog_0004");
    popup->textManual->SetText("");
    std::vector<NoticeItemModel> models;
    // The list can be absent, which leaves models empty. The popup still opens then, with its
    // header hidden and its list empty.
    if (rankingNormalData.normalCharaDataList) {
        for (const auto& chara : *rankingNormalData.normalCharaDataList) {
            if (chara.isPickup) {
                // A picked-up character without group data is still listed, with an empty message
                // id in place of its group's.
                models.emplace_back(chara.rankingCharaGroupData
                                        ? chara.rankingCharaGroupData->rankingCharaGroupMsgId
                                        : std::string(),
                                    chara.charaId);
            }
        }
    }
    // The header shows only when at least one character is picked up: of five characters with two
    // flagged, two entries appear under it; with none flagged it is hidden.
    popup->objPickupHeader->SetActive(!models.empty());
    popup->noticeList->Init(models);
    popup->bindClose(std::move(callback));
    return popup;
}

// Takes the callback by value and moves it into the button's handler, which outlives this call. An
// empty callback is allowed, and OK then only closes the popup.
void RankingNoticePopup::bindClose(std::function<void()> callback) {
    engine::Ref<RankingNoticePopup> self = this;
    buttonOk->SetOnClickAction([self, callback = std::move(callback)] {
        // If the popup is already gone, the callback is skipped too.
        if (!self) {
            return;
        }
        engine::SceneObject::Destroy(&self->Owner());
        if (callback) {
            callback();
        }
    });
}

// Points the references at the copy's own objects, so that filling or closing one popup doesn't
// act on the template.
void RankingNoticePopup::OnCloned(const engine::CloneMap& map) {
    PopupBase::OnCloned(map);
    textTitle = map.Remap(textTitle);
    textInfo = map.Remap(textInfo);
    textManual = map.Remap(textManual);
    noticeList = map.Remap(noticeList);
    buttonOk = map.Remap(buttonOk);
    objPickupHeader = map.Remap(objPickupHeader);
}

}  // namespace Zavel::Scenes::Ranking::Popup
