/*
 * Opens the past periods of one character group. Open sends the request, and its answer handler
 * instantiates the downloaded template, sets the title, turns the entries into row models and
 * hands them to the recycle list. Nothing is created before the answer arrives.
 */
#include "Scenes/Ranking/History/RankingCharaHistoryView.h"

#include <memory>
#include <utility>

#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/RankingCharaHistoryRequest.h"
#include "Common/Network/Http/Protocol/RankingCharaHistoryResponse.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Ranking/History/HistoryItemModel.h"
#include "Scenes/Ranking/UIRankingRecycleList.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Ranking::History {

namespace {
namespace Protocol = Zavel::Common::Network::Http::Protocol;
namespace Dialog = Zavel::Scenes::Common::Dialog;
}  // namespace

void RankingCharaHistoryView::Open(const RankingCharaGroupData& charaGroupData,
                                   engine::SceneObject& parent,
                                   std::function<void(RankingCharaHistoryView&)> callback,
                                   std::function<void()> onLost) {
    // The parent can be destroyed while the request is under way. A Ref can be tested for that
    // later, which the plain reference cannot.
    engine::Ref<engine::SceneObject> under(&parent);
    Zavel::Common::Network::Http::RequestOption option;
    option.ErrorCallback = std::move(onLost);
    // The handler takes its own copy of the group's message id, because charaGroupData is a
    // reference that need not outlive Open.
    Zavel::Common::Network::Http::HttpManager::SendRequest<Protocol::RankingCharaHistoryRequest,
                                                           Protocol::RankingCharaHistoryResponse>(
        Protocol::RankingCharaHistoryRequest(charaGroupData.rankingCharaGroupId),
        [under, msgId = charaGroupData.rankingCharaGroupMsgId,
         callback = std::move(callback)](const Protocol::RankingCharaHistoryResponse& response) {
            // With the parent gone there is nowhere to put the view, so none is built and the
            // callback does not run.
            if (!under) {
                return;
            }
            engine::SceneObject* made = Dialog::InstantiateDownloadedTemplate(
                Dialog::AssetBundleItem::Scenes__Ranking__UITemplates__RankingCharaHistory);
            made->SetParent(under.Get(), false);
            auto* view = made->GetComponent<RankingCharaHistoryView>();
            view->textTitle->SetTextFromMessageMasterIdFormat(
                "G_ranking_dialog_0024",
                Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(msgId));
            UIRankingRecycleList::Models models;
            // A missing list counts as an empty one: three periods give four models, none gives
            // just the blank one.
            if (response.historyDataList) {
                for (const auto& entry : *response.historyDataList) {
                    models.push_back(std::make_shared<CharaHistoryItemModel>(entry));
                }
            }
            // The blank row ends the list even when there is no period.
            models.push_back(std::make_shared<CharaHistoryItemModel>());
            // These rows open nothing, so the list gets no selection handler and ignores taps.
            view->historyList->Init(std::move(models), nullptr);
            if (callback) {
                callback(*view);
            }
        },
        std::move(option));
}

}  // namespace Zavel::Scenes::Ranking::History
