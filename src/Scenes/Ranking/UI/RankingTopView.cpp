/*
 * Builds the normal and event ranking lists from one server response and switches between them as
 * tabs. Init clears the old rows, wires the buttons, creates the new rows and starts their picture
 * loads on one shared checker; when that checker finishes, onRowsLoaded hides the loading display
 * and selects the normal tab. The response is kept because changeTab works out its notice, period
 * and title visibility from it. A flag records whether this view has the loading display up, so
 * that it is taken down once, on completion or on destruction.
 */
#include "Scenes/Ranking/UI/RankingTopView.h"

#include "Common/Loading/LoadingManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/ColorConstants.h"
#include "Scenes/Ranking/Popup/OptionMenuPopup.h"
#include "Scenes/Ranking/RankingPeriodText.h"
#include "Scenes/Ranking/RankingSceneController.h"
#include "Scenes/Ranking/UI/UIEventRankingListItem.h"
#include "Scenes/Ranking/UI/UINormalRankingListItem.h"
#include "Scenes/Ranking/UI/UIRankingBestScoreItem.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Ranking::UI {
namespace {

// Destroys the whole object of each row, not just its component. A reference may already be empty
// if its row went some other way, and clearing the vector leaves it ready for the next build.
template <class Item>
void DestroyRows(std::vector<engine::Ref<Item>>& rows) {
    for (const auto& row : rows) {
        if (row) {
            engine::SceneObject::Destroy(&row->Owner());
        }
    }
    rows.clear();
}

// One row per entry, in the server's order, copied from the hidden template.
template <class Item, class Data>
void BuildRows(Item& original, engine::SceneObject& content, const std::vector<Data>& entries,
               std::vector<engine::Ref<Item>>& rows, Zavel::Common::Utility::LoadChecker& checker) {
    for (const Data& data : entries) {
        engine::SceneObject* copy =
            engine::SceneObject::Instantiate(original.Owner(), &content, false);
        // Init switches the template off before it is copied, so the copy has to be switched on.
        copy->SetActive(true);
        auto* item = copy->GetComponent<Item>();
        item->Init(data, checker);
        rows.emplace_back(item);
    }
}

// Last in the list, so that the last row can scroll clear of the list's bottom edge.
void AddBlankRow(engine::SceneObject& original, engine::SceneObject& content,
                 std::vector<engine::Ref<engine::SceneObject>>& blanks) {
    engine::SceneObject* copy = engine::SceneObject::Instantiate(original, &content, false);
    copy->SetActive(true);
    blanks.emplace_back(copy);
}

}  // namespace

// Can run again on a living view: rows and blanks of the previous run are removed first, while the
// checker and a loading display that is still up carry over.
void RankingTopView::Init(const RankingListAllResponse& response, bool isJoin) {
    DestroyRows(listItems);
    DestroyRows(eventListItems);
    for (const auto& blank : blankItems) {
        if (blank) {
            engine::SceneObject::Destroy(blank.Get());
        }
    }
    blankItems.clear();
    // Tab presses come long after this call, so changeTab reads this copy and not the parameter.
    responseListAllData = response;
    isJoinRanking = isJoin;
    originalListItem->Owner().SetActive(false);
    originalEventListItem->Owner().SetActive(false);
    originalBlankItem->SetActive(false);
    const auto& event = response.rankingEventData;
    textTitle->SetText("");
    if (event) {
        textTitle->SetTextFromMessageMasterId(event->rankingNameMsgId);
    }
    // The title's parent stays hidden until changeTab runs and decides by tab.
    textTitle->Owner().Parent()->SetActive(false);
    normalRankingList->SetActive(true);
    eventRankingList->SetActive(true);

    buttonUpdate->SetOnClickAction([] {
        // Looked up at the press rather than captured, and tested because there may be no
        // controller then.
        if (auto* controller = RankingSceneController::Instance()) {
            controller->RefreshRankingData();
        }
    });
    buttonUpdate->SetInteractable(isJoin);
    buttonOption->SetOnClickAction([] { Popup::OptionMenuPopup::Open(); });
    engine::Ref<RankingTopView> self(this);
    buttonTabNormal->SetOnClickAction([self] {
        if (self) {
            self->changeTab(RankingType::Normal);
        }
    });
    buttonTabEvent->SetOnClickAction([self] {
        if (self) {
            self->changeTab(RankingType::Event);
        }
    });

    // The checker is created once and reused by later runs, so its finish callback is attached a
    // single time.
    if (!rowLoads) {
        rowLoads = std::make_unique<Zavel::Common::Utility::LoadChecker>();
        rowLoads->SetOnAllFinish([self] {
            if (self) {
                self->onRowsLoaded();
            }
        });
    }
    const auto& normal = response.rankingNormalData;
    bestScoreItem->Init(response.bestRecord, normal ? normal->bestScoreRewardList : std::nullopt,
                        *rowLoads);
    // The dereferences below rely on IsOpenRanking being true only when the normal data and its
    // character list are both present.
    if (isJoin && RankingSceneController::IsOpenRanking(response, RankingType::Normal)) {
        BuildRows(*originalListItem, *listContent, *normal->normalCharaDataList, listItems,
                  *rowLoads);
    }
    // Added even when no rows were built, so each list ends with a blank in every case.
    AddBlankRow(*originalBlankItem, *listContent, blankItems);
    if (isJoin && RankingSceneController::IsOpenRanking(response, RankingType::Event)) {
        BuildRows(*originalEventListItem, *eventListContent, *event->eventCharaDataList,
                  eventListItems, *rowLoads);
    }
    AddBlankRow(*originalBlankItem, *eventListContent, blankItems);
    // Loads never answer within the call that starts them, so none has ended yet.
    if (rowLoads->IsFinish()) {
        // Nothing is pending, so the view is completed at once. This also takes down a loading
        // display left up by an earlier run.
        onRowsLoaded();
    } else if (!isLoadingShown) {
        // A second run during pending loads finds the flag set and does not call ShowLoading
        // again, which keeps it paired with the single HideLoading.
        isLoadingShown = true;
        Zavel::Common::Loading::LoadingManager::Instance()->ShowLoading();
    }
}

void RankingTopView::onRowsLoaded() {
    if (isLoadingShown) {
        isLoadingShown = false;
        Zavel::Common::Loading::LoadingManager::Instance()->HideLoading();
    }
    // Every completed load ends on the normal tab, even if the event tab was shown before a
    // refresh.
    changeTab(RankingType::Normal);
}

// If the view goes while loads are pending, the checker's callback finds `self` empty and does
// nothing, so the loading display must be hidden here.
void RankingTopView::OnDestroy() {
    if (isLoadingShown) {
        isLoadingShown = false;
        Zavel::Common::Loading::LoadingManager::Instance()->HideLoading();
    }
}

void RankingTopView::changeTab(RankingType key) {
    const bool isEvent = key == RankingType::Event;
    // Only the button of the tab not shown can be pressed.
    buttonTabNormal->SetInteractable(isEvent);
    buttonTabEvent->SetInteractable(!isEvent);
    imageBgUnder->SetColor(isEvent ? Zavel::Scenes::Common::ColorConstants::BackgroundOrange
                                   : Zavel::Scenes::Common::ColorConstants::BackgroundBlue);
    imageTabFrontPanel->SetSprite(isEvent ? spriteEventTab : spriteNormalTab);
    // Both lists stay active, keeping their places; the hidden one waits off the screen.
    normalRankingList->SetParent(isEvent ? offsetHidePos.Get() : offsetShowPos.Get(), false);
    eventRankingList->SetParent(isEvent ? offsetShowPos.Get() : offsetHidePos.Get(), false);

    if (isJoinRanking) {
        textInfo->SetTextFromMessageMasterId(isEvent ? "G_ranking_main_0012"
                                                     : "G_ranking_main_0001");
        // A player who has joined sees the notice only when this tab's ranking is not open; one
        // who has not joined sees a different notice on both tabs.
        textInfo->SetEnabled(!RankingSceneController::IsOpenRanking(responseListAllData, key));
    } else {
        textInfo->SetTextFromMessageMasterId("G_ranking_main_0013");
        textInfo->SetEnabled(true);
    }
    textLimitTime->SetEnabled(isJoinRanking);
    // Cleared first because showPeriod writes only when both times exist; otherwise the other
    // tab's period would stay on screen.
    textLimitTime->SetText("");
    const auto showPeriod = [this](const auto& data) {
        if (data && data->startTime && data->limitTime) {
            textLimitTime->SetText(RankingPeriodText(*data->startTime, *data->limitTime));
        }
    };
    if (isEvent) {
        showPeriod(responseListAllData.rankingEventData);
    } else {
        showPeriod(responseListAllData.rankingNormalData);
    }
    // Shown on the event tab even without an event: its title is then empty.
    textTitle->Owner().Parent()->SetActive(isEvent);
}

}  // namespace Zavel::Scenes::Ranking::UI
