/*
 * Requests the rewards of one ranking and, once the answer arrives, builds a popup with one list
 * and one tab for each class. init makes all the lists up front under a hidden root, and
 * changeClass then moves the chosen one under the visible root and the rest back. Lists and tabs
 * are both held in arrays indexed by ClassType's value, so the two must keep the same order.
 * Switching tabs sends no further request.
 */
#include "Scenes/Ranking/Popup/CharaRankingRewardPopup.h"

#include <utility>

#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/RankingRewardListRequest.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Ranking/Popup/UICharaRankingRewardList.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Ranking::Popup {

namespace {
namespace Protocol = Zavel::Common::Network::Http::Protocol;
namespace Dialog = Zavel::Scenes::Common::Dialog;
}  // namespace

// The match is exact and case-sensitive, so "class_s" falls through to class_B just as an unknown
// id does.
CharaRankingRewardPopup::ClassType CharaRankingRewardPopup::ClassOf(std::string_view classId) {
    if (classId == "class_S") {
        return ClassType::class_S;
    }
    if (classId == "class_A") {
        return ClassType::class_A;
    }
    return ClassType::class_B;
}

// Returns before there is any popup. The message id and the class id are moved into the callback
// because it runs after this call's own parameters are gone, and Create is reached only from
// there.
void CharaRankingRewardPopup::Open(std::string rankingPeriodId, std::string rankingCharaGroupId,
                                   std::string rankingCharaGroupMsgId, std::string myClassId) {
    Zavel::Common::Network::Http::HttpManager::SendRequest<Protocol::RankingRewardListRequest,
                                                           Protocol::RankingRewardListResponse>(
        Protocol::RankingRewardListRequest(std::move(rankingPeriodId),
                                           std::move(rankingCharaGroupId)),
        [msgId = std::move(rankingCharaGroupMsgId),
         myClassId = std::move(myClassId)](const Protocol::RankingRewardListResponse& response) {
            Create(response, msgId, myClassId);
        });
}

CharaRankingRewardPopup* CharaRankingRewardPopup::Create(const RankingRewardListResponse& response,
                                                         const std::string& rankingCharaGroupMsgId,
                                                         const std::string& myClassId) {
    engine::SceneObject* made = Dialog::InstantiateDownloadedTemplate(
        Dialog::AssetBundleItem::Scenes__Ranking__UITemplates__RankingCharaBonus);
    auto* popup = made->GetComponent<CharaRankingRewardPopup>();
    popup->init(response, rankingCharaGroupMsgId, myClassId);
    return popup;
}

void CharaRankingRewardPopup::init(const RankingRewardListResponse& response,
                                   const std::string& rankingCharaGroupMsgId,
                                   const std::string& myClassId) {
    textTitle->SetTextFromMessageMasterId("G_ranking_dialog_0021");
    textInfo->SetTextFromMessageMasterIdFormat(
        "G_ranking_dialog_0013",
        Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(
            rankingCharaGroupMsgId));
    // The order follows ClassType's values, B at 0, A at 1 and S at 2, since the loop below casts
    // the index straight to a ClassType. Swapping two entries would make a tab open another
    // class's list.
    dictClassTab = {buttonClassTabB, buttonClassTabA, buttonClassTabS};
    engine::Ref<CharaRankingRewardPopup> self = this;
    for (std::size_t index = 0; index < ClassCount; ++index) {
        dictClassTab[index]->SetOnClickAction([self, index] {
            if (self) {
                self->changeClass(static_cast<ClassType>(index));
            }
        });
    }
    buttonOk->SetOnClickAction([self] {
        if (self) {
            engine::SceneObject::Destroy(&self->Owner());
        }
    });
    rewardListOriginal->Owner().SetActive(false);
    // Copies the hidden pattern under the hidden root and fills it. No list is visible yet at this
    // point; the changeClass call at the end of init brings one out.
    const auto makeList = [this](const std::vector<Protocol::Data::RankingRewardData>& rewards) {
        engine::SceneObject* copy = engine::SceneObject::Instantiate(rewardListOriginal->Owner(),
                                                                     objListRootHide.Get(), false);
        copy->SetActive(true);
        auto* list = copy->GetComponent<UICharaRankingRewardList>();
        list->Init(rewards);
        return engine::Ref<UICharaRankingRewardList>(list);
    };
    if (response.rewardDatas) {
        for (const auto& [classId, rewards] : *response.rewardDatas) {
            // The slot is a reference into the array, so the assignment below stores the list.
            // Unknown ids share class_B's slot: if "class_X" comes before "class_B", its rewards
            // take the slot and those of "class_B" are dropped.
            auto& slot = dictRewardList[static_cast<std::size_t>(ClassOf(classId))];
            // A second id naming a class already listed would leave a list no tab reaches.
            if (!slot) {
                slot = makeList(rewards);
            }
        }
    }
    // A class the answer left out still gets its tab's list, an empty one.
    for (auto& slot : dictRewardList) {
        if (!slot) {
            slot = makeList({});
        }
    }
    // Has to come last: changeClass dereferences every list and every tab, so both arrays must be
    // full by now.
    changeClass(ClassOf(myClassId));
}

// Dereferences the slot unchecked, so it may be called only after init has filled the lists.
UICharaRankingRewardList& CharaRankingRewardPopup::List(ClassType type) const {
    return *dictRewardList[static_cast<std::size_t>(type)];
}

// Goes over all the classes instead of only the old and the new one, so the result doesn't depend
// on what was shown before. For class_A, index 1 goes under objListRoot with its tab disabled and
// lit, while 0 and 2 go under objListRootHide with their tabs enabled.
void CharaRankingRewardPopup::changeClass(ClassType targetType) {
    currentClass = targetType;
    for (std::size_t index = 0; index < ClassCount; ++index) {
        const bool isTarget = static_cast<ClassType>(index) == targetType;
        dictRewardList[index]->Owner().SetParent(
            isTarget ? objListRoot.Get() : objListRootHide.Get(), false);
        UIButton& tab = *dictClassTab[index];
        // The tab of the class on show can't be pressed, so a press always asks for a different
        // class.
        tab.SetInteractable(!isTarget);
        if (auto* image = tab.Owner().GetComponent<engine::Image>()) {
            image->SetSprite(isTarget ? spriteTabBaseEnable : spriteTabBaseDisable);
        }
    }
}

// dictClassTab and dictRewardList need no remapping here, because init fills them on the finished
// copy from references already remapped.
void CharaRankingRewardPopup::OnCloned(const engine::CloneMap& map) {
    PopupBase::OnCloned(map);
    textTitle = map.Remap(textTitle);
    textInfo = map.Remap(textInfo);
    buttonOk = map.Remap(buttonOk);
    buttonClassTabB = map.Remap(buttonClassTabB);
    buttonClassTabA = map.Remap(buttonClassTabA);
    buttonClassTabS = map.Remap(buttonClassTabS);
    rewardListOriginal = map.Remap(rewardListOriginal);
    objListRoot = map.Remap(objListRoot);
    objListRootHide = map.Remap(objListRootHide);
}

}  // namespace Zavel::Scenes::Ranking::Popup
