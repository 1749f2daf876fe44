/*
 * Opens the history of normal or event rankings. Open sends the request; its answer handler builds
 * the view, dresses it for the ranking type, fills the list that belongs to that type and starts a
 * task that waits for the list. Only when the list is ready does the caller receive the view. In
 * the normal history a tap travels from the list back through the row's model to the caller's
 * onCharaHistory.
 */
#include "Scenes/Ranking/History/RankingHistoryView.h"

#include <memory>
#include <utility>
#include <vector>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/RankingHistoryRequest.h"
#include "Common/Network/Http/Protocol/RankingHistoryResponse.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ColorConstants.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Ranking/History/HistoryItemModel.h"
#include "Scenes/Ranking/UIRankingRecycleList.h"
#include "engine/core/scene_object.h"
#include "engine/core/task.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Ranking::History {

namespace {
namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;
namespace ColorConstants = Zavel::Scenes::Common::ColorConstants;

// Checks the list once a frame and then runs the callback. The parameters are taken by value
// because the coroutine goes on after the handler that started it has returned.
engine::Task WhenReady(engine::Ref<RankingHistoryView> view,
                       std::function<void(RankingHistoryView&)> callback) {
    // The view is tested before each use of its list, since it can be destroyed between two
    // frames.
    while (view && !view->List().IsReady()) {
        co_await engine::NextFrame{};
    }
    // The loop also ends when the view is gone, and then the callback must not run.
    if (view && callback) {
        callback(*view);
    }
}

}  // namespace

void RankingHistoryView::Open(RankingType type, engine::SceneObject& parent,
                              std::function<void(const RankingCharaGroupData&)> onCharaHistory,
                              std::function<void(RankingHistoryView&)> callback,
                              std::function<void()> onLost) {
    // Held as a Ref so that the answer handler can tell whether the parent still exists.
    engine::Ref<engine::SceneObject> under(&parent);
    Zavel::Common::Network::Http::RequestOption option;
    option.ErrorCallback = std::move(onLost);
    Zavel::Common::Network::Http::HttpManager::SendRequest<Protocol::RankingHistoryRequest,
                                                           Protocol::RankingHistoryResponse>(
        Protocol::RankingHistoryRequest(type),
        [under, type, onCharaHistory = std::move(onCharaHistory),
         callback = std::move(callback)](const Protocol::RankingHistoryResponse& response) {
            if (!under) {
                return;
            }
            engine::SceneObject* made =
                Zavel::Scenes::Common::Dialog::InstantiateDownloadedTemplate(
                    AssetBundleItem::Scenes__Ranking__UITemplates__RankingHistory);
            made->SetParent(under.Get(), false);
            auto* view = made->GetComponent<RankingHistoryView>();
            // Must be set before List() is called: the field starts as Normal, so an event view
            // would otherwise fill the normal list.
            view->type = type;
            const bool isNormal = type == RankingType::Normal;
            const auto& entries = response.historyDataList;
            // Cleared first so that the notice is seen only when the answer has no entries.
            view->textInfo->SetText("");
            if (!entries || entries->empty()) {
                view->textInfo->SetTextFromMessageMasterId("G_ranking_main_0022");
            }
            view->textTitle->SetTextFromMessageMasterId(isNormal ? "G_ranking_btn_0010"
                                                                 : "G_ranking_btn_0015");
            view->imageBg->SetColor(isNormal ? ColorConstants::BackgroundBlue
                                             : ColorConstants::BackgroundOrange);
            UIRankingRecycleList::Models models;
            // Unlike the character group's history, the blank row is added only after real
            // entries: two entries give three models, none gives an empty list beside the notice.
            if (entries && !entries->empty()) {
                for (const auto& entry : *entries) {
                    models.push_back(std::make_shared<HistoryItemModel>(entry));
                }
                models.push_back(std::make_shared<HistoryItemModel>());
            }
            UIRankingRecycleList& list = view->List();
            list.Owner().SetActive(true);
            // The handler is stored in the list itself and looks up the row through this Ref when
            // the tap comes.
            engine::Ref<UIRankingRecycleList> listRef = &list;
            std::function<void(std::int32_t)> onSelected;
            // For event rankings onSelected stays empty, and the list then ignores selections.
            if (isNormal) {
                onSelected = [listRef, onCharaHistory](std::int32_t index) {
                    const auto* model =
                        listRef
                            ? dynamic_cast<const HistoryItemModel*>(listRef->FindCellDataAt(index))
                            : nullptr;
                    // The blank row has a model but no HistoryData, so it stops here, as does a
                    // ranking without a character group.
                    if (model && model->HistoryData && model->HistoryData->rankingCharaGroupData &&
                        onCharaHistory) {
                        onCharaHistory(*model->HistoryData->rankingCharaGroupData);
                    }
                };
            }
            list.Init(std::move(models), std::move(onSelected));
            // The list finishes its start in a task of its own, so the callback has to wait for
            // it.
            view->StartTask(WhenReady(view, callback));
        },
        std::move(option));
}

// Every type but Normal gets the event list. The Ref is dereferenced untested, so the template
// must have the chosen list set.
UIRankingRecycleList& RankingHistoryView::List() const {
    return type == RankingType::Normal ? *normalHistoryList : *eventHistoryList;
}

}  // namespace Zavel::Scenes::Ranking::History
