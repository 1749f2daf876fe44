/*
 * Runs the ranking scene's view changes and its requests. dictView holds the living views by type
 * and currentView names the one on show; an opening raises isOpeningView, and the arriving view
 * goes through showOpened into changeView, which hides or destroys the one before. LoadResources
 * must come before Init, since Init shows the top view stored there and starts the opening popups.
 * The listing kept in responseData feeds both the top view and the popup checks. Callbacks that
 * touch the controller hold a Ref to it and test that first.
 */
#include "Scenes/Ranking/RankingSceneController.h"

#include "Common/Dialog/SystemDialog.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/GachaListRequest.h"
#include "Common/Network/Http/Protocol/GachaListResponse.h"
#include "Common/Network/Http/Protocol/RankingListAllRequest.h"
#include "Scenes/Common/Tutorial/TutorialManager.h"
#include "Scenes/Common/Utility/DateUtility.h"
#include "Scenes/Gacha/GachaSceneDataPack.h"
#include "Scenes/Ranking/History/RankingCharaHistoryView.h"
#include "Scenes/Ranking/History/RankingHistoryView.h"
#include "Scenes/Ranking/Popup/RankingNoticePopup.h"
#include "Scenes/Ranking/RankingSceneDataPack.h"
#include "Scenes/Ranking/UI/RankingDetailView.h"
#include "Scenes/Ranking/UI/RankingTopView.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneManager.h"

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
    // Moved first: from here on the parameter is empty and only the member may be read.
    sceneDataPack = std::move(dataPack);
    // The controller keeps its own copy, so a later refresh replaces responseData while the pack
    // keeps the answer the scene opened on.
    responseData = sceneDataPack->GetResponse();
    isJoinRanking = responseData.isJoinRanking;
    topViewObject.SetParent(objContentsMenu.Get(), false);
    // Hidden until Init shows it.
    topViewObject.SetActive(false);
    // Stored before TopView is called, because TopView finds the view through this map.
    dictView[ViewType::Top] = &topViewObject;
    if (auto* top = TopView()) {
        top->Init(responseData, isJoinRanking);
    }
}

void RankingSceneController::Init() {
    // The listing was fetched on the way in, so the 30 s count from here and the first refresh is
    // held back as well.
    lastRefreshTime = DateUtility::Now();
    // currentView is still None, which has no entry in dictView, so no earlier view is hidden or
    // destroyed.
    changeView(ViewType::Top, false);
    StartTask(routineOpeningPopups());
}

// Shows up to three popups one after another: tutorial advice, pick-up notice, event notice. Each
// wait gives up one frame at a time until a callback changes its flag. Both advice callbacks set
// the same flag, so whichever runs lets the notices follow.
engine::Task RankingSceneController::routineOpeningPopups() {
    // Shared with the callbacks, which may outlive the routine when the scene goes first.
    auto isAdviceDone = std::make_shared<bool>(false);
    Zavel::Scenes::Common::Tutorial::TutorialManager::TryCreateTutorialAdvicePopup(
        Protocol::Data::TutorialAdviceId::tutorial_039,
        [isAdviceDone](const auto*) { *isAdviceDone = true; },
        [isAdviceDone] { *isAdviceDone = true; });
    while (!*isAdviceDone) {
        co_await engine::NextFrame{};
    }
    if (responseData.isNoticeNormalRanking && responseData.rankingNormalData) {
        co_await openNoticePickupPopup();
    }
    const auto& event = responseData.rankingEventData;
    // Tested after the pick-up notice has closed, against the answer held at that time.
    // IsOpenRanking is true only with event data and a list in it, which is what makes the two
    // dereferences below valid.
    if (responseData.isNoticeEventRanking && IsOpenRanking(responseData, RankingType::Event)) {
        auto isClosed = std::make_shared<bool>(false);
        Popup::RankingNoticePopup::OpenEvent(*event->eventCharaDataList,
                                             [isClosed] { *isClosed = true; });
        while (!*isClosed) {
            co_await engine::NextFrame{};
        }
    }
}

void RankingSceneController::OpenNoticePickupPopup() {
    StartTask(openNoticePickupPopup());
}

engine::Task RankingSceneController::openNoticePickupPopup() {
    // Raised before the popup opens: set afterwards, it would overwrite a clear that ran at once,
    // and the loop below would never end.
    isOpenNoticePopup = true;
    engine::Ref<RankingSceneController> self(this);
    // Given to whichever popup opens, so both branches end the same wait.
    const auto clear = [self] {
        if (self) {
            self->isOpenNoticePopup = false;
        }
    };
    if (IsOpenRanking(responseData, RankingType::Normal)) {
        Popup::RankingNoticePopup::OpenPickup(*responseData.rankingNormalData, clear);
    } else {
        Zavel::Common::Dialog::SystemDialog::CreateOkDialogFromMessageMasterId(
            "G_ranking_main_0027", clear);
    }
    while (isOpenNoticePopup) {
        co_await engine::NextFrame{};
    }
}

void RankingSceneController::RefreshRankingData() {
    const DateUtility::DateTime now = DateUtility::Now();
    // With the last refresh at 100,000 ms, a tap at 129,999 gives 29,999 and is refused with the
    // dialog; at 130,000 the difference equals the limit and the request goes out.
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
            // Both fields are replaced before the redraw, so the join state follows the server
            // again. The redraw also reaches a top view hidden under another one, since that stays
            // in dictView.
            self->responseData = response;
            self->isJoinRanking = response.isJoinRanking;
            if (auto* top = self->TopView()) {
                top->Init(self->responseData, self->isJoinRanking);
            }
        });
}

void RankingSceneController::ToGachaScene() {
    namespace Http = Zavel::Common::Network::Http;
    // Copied out of the pack here, so that returnToRanking can put it into the next pack without
    // reading anything of this scene. Repeated trips to the gacha and back therefore keep the
    // first way out.
    std::function<void()> back = sceneDataPack ? sceneDataPack->SceneReturnAction() : nullptr;
    // Runs from the Gacha scene, after this controller is gone: it carries all it needs.
    auto returnToRanking = [back] {
        Http::HttpManager::SendRequest<Protocol::RankingListAllRequest,
                                       Protocol::RankingListAllResponse>(
            {}, [back](const Protocol::RankingListAllResponse& response) {
                SceneManager::Instance()->LoadScene(
                    SceneBuildIndex::Ranking,
                    std::make_shared<RankingSceneDataPack>(response, back),
                    Zavel::Common::Transition::Pattern::Fade);
            });
    };
    engine::Ref<RankingSceneController> self(this);
    Http::HttpManager::SendRequest<Protocol::GachaListRequest, Protocol::GachaListResponse>(
        {}, [self, returnToRanking](const Protocol::GachaListResponse& response) {
            // The answer to a second tap finds the first one's change running, or this scene
            // already left: a second change would throw.
            SceneManager* scenes = SceneManager::Instance();
            if (!self || scenes->IsSceneLoading()) {
                return;
            }
            scenes->LoadScene(SceneBuildIndex::Gacha,
                              std::make_shared<Gacha::GachaSceneDataPack>(
                                  response, returnToRanking, Protocol::Data::GachaType::character),
                              Zavel::Common::Transition::Pattern::Fade);
        });
}

void RankingSceneController::OpenDetailView(std::string titleText, std::string rankingPeriodId,
                                            std::string rankingCharaGroupId) {
    // A second tap while the first answer is out would stack a second view.
    if (isOpeningView || currentView != ViewType::Top) {
        return;
    }
    // Set before Open, so that a callback running inside it is not overwritten. It falls again in
    // showOpened when the view arrives, or else in the callback from endLostOpening.
    isOpeningView = true;
    engine::Ref<RankingSceneController> self(this);
    UI::RankingDetailView::Open(
        std::move(titleText), std::move(rankingPeriodId), std::move(rankingCharaGroupId),
        *objContentsMenu,
        [self](UI::RankingDetailView& view) {
            if (!self) {
                return;
            }
            self->showOpened(ViewType::Detail, view.Owner());
        },
        endLostOpening());
}

void RankingSceneController::OpenHistoryView(RankingType type) {
    if (isOpeningView || currentView != ViewType::Top) {
        return;
    }
    isOpeningView = true;
    engine::Ref<RankingSceneController> self(this);
    History::RankingHistoryView::Open(
        type, *objContentsMenu,
        [self](const RankingCharaGroupData& group) {
            // OpenCharaHistoryView checks the state itself, so a group passed on while the history
            // is not the current view is dropped.
            if (self) {
                self->OpenCharaHistoryView(group);
            }
        },
        [self](History::RankingHistoryView& view) {
            if (self) {
                self->showOpened(ViewType::History, view.Owner());
            }
        },
        endLostOpening());
}

// Unlike the other two openings, this one starts from the history view, which stays hidden in
// dictView for the way back.
void RankingSceneController::OpenCharaHistoryView(const RankingCharaGroupData& charaGroupData) {
    if (isOpeningView || currentView != ViewType::History) {
        return;
    }
    isOpeningView = true;
    engine::Ref<RankingSceneController> self(this);
    History::RankingCharaHistoryView::Open(
        charaGroupData, *objContentsMenu,
        [self](History::RankingCharaHistoryView& view) {
            if (self) {
                self->showOpened(ViewType::CharaHistory, view.Owner());
            }
        },
        endLostOpening());
}

// The callback resets only the flag; currentView and the stored views stay as they were. With the
// flag left up, each of the three openings would return at once from then on.
std::function<void()> RankingSceneController::endLostOpening() {
    engine::Ref<RankingSceneController> self(this);
    return [self] {
        if (self) {
            self->isOpeningView = false;
        }
    };
}

void RankingSceneController::showOpened(ViewType type, engine::SceneObject& view) {
    isOpeningView = false;
    // Stored first, as changeView looks the new view up by type; without the entry it would hide
    // the old view and show nothing.
    dictView[type] = &view;
    changeView(type, true);
}

void RankingSceneController::ChangeRankingChangeState(bool isJoin) {
    // An unchanged state needs no redraw. A new one goes into isJoinRanking alone, while
    // responseData keeps the server's earlier value, which is why the top view's Init gets the two
    // separately.
    if (isJoin == isJoinRanking) {
        return;
    }
    isJoinRanking = isJoin;
    if (auto* top = TopView()) {
        top->Init(responseData, isJoinRanking);
    }
}

void RankingSceneController::OnClickFooterBackButton() {
    // Going back passes false, so the view being left is destroyed and opening it again makes a
    // new one.
    switch (currentView) {
        case ViewType::Detail:
        case ViewType::History:
            changeView(ViewType::Top, false);
            break;
        case ViewType::CharaHistory:
            changeView(ViewType::History, false);
            break;
        case ViewType::Top:
            if (sceneDataPack && sceneDataPack->SceneReturnAction()) {
                sceneDataPack->SceneReturnAction()();
            }
            break;
        // Covers None, the state before Init has shown the top view.
        default:
            break;
    }
}

bool RankingSceneController::IsOpenRanking(const RankingListAllResponse& response,
                                           RankingType type) {
    // The data may be absent, come without a list, or carry an empty list; all three count as not
    // open. The tests run in that order, so nothing null is dereferenced.
    switch (type) {
        case RankingType::Normal: {
            const auto& normal = response.rankingNormalData;
            return normal && normal->normalCharaDataList && !normal->normalCharaDataList->empty();
        }
        case RankingType::Event: {
            const auto& event = response.rankingEventData;
            return event && event->eventCharaDataList && !event->eventCharaDataList->empty();
        }
    }
    return false;
}

UI::RankingTopView* RankingSceneController::TopView() const {
    // The result is null before LoadResources, when the stored object is gone, or when it carries
    // no RankingTopView, so callers test it.
    const auto found = dictView.find(ViewType::Top);
    return found != dictView.end() && found->second
               ? found->second->GetComponent<UI::RankingTopView>()
               : nullptr;
}

// Traced for the history: opening it passes true, so the top view is hidden and dictView holds
// both. Going back passes false, so the history is destroyed and erased, and the top view, still
// in the map, is switched on again.
void RankingSceneController::changeView(ViewType type, bool keepPreviousView) {
    const ViewType previous = currentView;
    if (const auto shown = dictView.find(type); shown != dictView.end() && shown->second) {
        shown->second->SetActive(true);
    }
    // The test against `type` keeps a view that is already on show from being hidden or destroyed
    // right after it was switched on.
    if (const auto old = dictView.find(previous); old != dictView.end() && previous != type) {
        if (keepPreviousView && old->second) {
            old->second->SetActive(false);
        } else if (!keepPreviousView) {
            if (old->second) {
                engine::SceneObject::Destroy(old->second.Get());
            }
            // Erased even when the object is already gone, so that no dead Ref stays under that
            // type.
            dictView.erase(old);
        }
    }
    currentView = type;
}

}  // namespace Zavel::Scenes::Ranking
