#include "Scenes/Ranking/RankingSceneController.h"

#include "Common/Dialog/SystemDialog.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/RankingListAllRequest.h"
#include "Scenes/Common/Utility/DateUtility.h"
#include "Scenes/Ranking/RankingSceneDataPack.h"
#include "Scenes/Ranking/UI/RankingDetailView.h"
#include "Scenes/Ranking/UI/RankingTopView.h"

namespace Zavel::Scenes::Ranking {

namespace {
namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Zavel::Scenes::Common::Utility::DateUtility;
}  // namespace

void RankingSceneController::OnCreate() {
    // One per scene: it dies with the scene.
    ClaimSingleton(SecondInstance::DestroyComponent, false);
}

void RankingSceneController::LoadResources(std::shared_ptr<RankingSceneDataPack> dataPack,
                                           engine::SceneObject& topViewObject) {
    sceneDataPack = std::move(dataPack);
    responseData = sceneDataPack->GetResponse();
    isJoinRanking = responseData.isJoinRanking;
    topViewObject.SetParent(objContentsMenu.Get(), false);
    // Hidden until Init shows it.
    topViewObject.SetActive(false);
    dictView[ViewType::Top] = &topViewObject;
    if (auto* top = TopView()) {
        top->Init(responseData, isJoinRanking);
    }
}

void RankingSceneController::Init() {
    lastRefreshTime = DateUtility::Now();
    changeView(ViewType::Top, false);
}

void RankingSceneController::RefreshRankingData() {
    const DateUtility::DateTime now = DateUtility::Now();
    if (now.UnixMilliseconds() - lastRefreshTime.UnixMilliseconds() <
        RankingRefreshWaitMilliseconds) {
        Zavel::Common::Dialog::SystemDialog::CreateOkDialogFromMessageMasterId(
            "G_ranking_dialog_0007", nullptr);
        return;
    }
    // Counted before sending: a request that fails still waits its 30 s.
    lastRefreshTime = now;
    engine::Ref<RankingSceneController> self(this);
    Zavel::Common::Network::Http::HttpManager::SendRequest<Protocol::RankingListAllRequest,
                                                           Protocol::RankingListAllResponse>(
        {}, [self](const Protocol::RankingListAllResponse& response) {
            if (!self) {
                return;
            }
            self->responseData = response;
            self->isJoinRanking = response.isJoinRanking;
            if (auto* top = self->TopView()) {
                top->Init(self->responseData, self->isJoinRanking);
            }
        });
}

void RankingSceneController::OpenDetailView(std::string titleText, std::string rankingPeriodId,
                                            std::string rankingCharaGroupId) {
    // A second tap while the first answer is out would stack a second view.
    if (isOpeningView || currentView != ViewType::Top) {
        return;
    }
    isOpeningView = true;
    engine::Ref<RankingSceneController> self(this);
    UI::RankingDetailView::Open(std::move(titleText), std::move(rankingPeriodId),
                                std::move(rankingCharaGroupId), *objContentsMenu,
                                [self](UI::RankingDetailView& view) {
                                    if (!self) {
                                        return;
                                    }
                                    self->isOpeningView = false;
                                    self->dictView[ViewType::Detail] = &view.Owner();
                                    self->changeView(ViewType::Detail, true);
                                });
}

void RankingSceneController::OnClickFooterBackButton() {
    switch (currentView) {
        case ViewType::Detail:
            changeView(ViewType::Top, false);
            break;
        case ViewType::Top:
            if (sceneDataPack && sceneDataPack->SceneReturnAction()) {
                sceneDataPack->SceneReturnAction()();
            }
            break;
        default:
            break;
    }
}

bool RankingSceneController::IsOpenRanking(const RankingListAllResponse& response) {
    const auto& normal = response.rankingNormalData;
    return normal && normal->normalCharaDataList && !normal->normalCharaDataList->empty();
}

UI::RankingTopView* RankingSceneController::TopView() const {
    const auto found = dictView.find(ViewType::Top);
    return found != dictView.end() && found->second
               ? found->second->GetComponent<UI::RankingTopView>()
               : nullptr;
}

void RankingSceneController::changeView(ViewType type, bool keepPreviousView) {
    const ViewType previous = currentView;
    if (const auto shown = dictView.find(type); shown != dictView.end() && shown->second) {
        shown->second->SetActive(true);
    }
    if (const auto old = dictView.find(previous); old != dictView.end() && previous != type) {
        if (keepPreviousView && old->second) {
            old->second->SetActive(false);
        } else if (!keepPreviousView) {
            if (old->second) {
                engine::SceneObject::Destroy(old->second.Get());
            }
            dictView.erase(old);
        }
    }
    currentView = type;
}

}  // namespace Zavel::Scenes::Ranking
