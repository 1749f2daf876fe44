/*
 * Runs the present box popup: it loads the first page of presents, shows present and history tabs,
 * and receives presents singly or together. Open requests the data and the template, init wires
 * the buttons, and openTask fills the list and moves state to Select. From then on state is the
 * gate: taps, receive-all and scroll paging start only in Select, and requests hold it at Request
 * until their answer has been dealt with. After a receive the server's answer sets the present
 * count, and needHistoryRefresh makes the history tab reload when it is next shown. Callbacks hold
 * a Ref to the popup and test it, since an answer can come after the popup is closed.
 */
#include "Scenes/PresentBox/PresentBoxPopup.h"

#include <memory>
#include <utility>

#include "Common/Dialog/ButtonReplaceDialog.h"
#include "Common/Dialog/SystemDialog.h"
#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/DeckEditSceneLoadRequestData.h"
#include "Common/Network/Http/Protocol/DeckEditSceneLoadResponseData.h"
#include "Common/Network/Http/Protocol/GachaListRequest.h"
#include "Common/Network/Http/Protocol/GachaListResponse.h"
#include "Common/Network/Http/Protocol/GachaLotteryResponse.h"
#include "Common/Network/Http/Protocol/PresentBoxHistoryListRequest.h"
#include "Common/Network/Http/Protocol/PresentBoxHistoryListResponse.h"
#include "Common/Network/Http/Protocol/PresentBoxListRequest.h"
#include "Common/Network/Http/Protocol/PresentBoxListResponse.h"
#include "Common/Network/Http/Protocol/PresentBoxReceivePresentAllRequest.h"
#include "Common/Network/Http/Protocol/PresentBoxReceivePresentRequest.h"
#include "Common/Network/Http/Protocol/PresentBoxReceivePresentResponse.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UICellRecycleScrollView/UICellRecycleScrollView.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/User/UserManager.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Popup/ContentsWrapPopup.h"
#include "Scenes/DeckEdit/DeckEditSceneDataPack.h"
#include "Scenes/Gacha/GachaSceneDataPack.h"
#include "Scenes/Gacha/Performance/GachaResultPerformance.h"
#include "Scenes/PresentBox/PresentBoxListController.h"
#include "Scenes/SceneManager.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::PresentBox {

namespace {

namespace Http = Zavel::Common::Network::Http;
namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Protocol::Data::ItemType;
using Protocol::Data::ResultCode;
using Zavel::Common::Dialog::ButtonReplaceDialog;
using Zavel::Common::Dialog::SystemDialog;
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundManager;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

void playSe(InBuildSoundCueName cue) {
    SoundManager::Instance()->PlaySe(cue);
}

// A model without an item matches no type, so callers need not test Item first.
bool isItem(const PresentItemModel& model, ItemType type) {
    return model.Item && model.Item->itemType == type;
}

// What a task waits on, set by a callback that may outlive it.
struct Flag {
    bool value = false;
};

// An OK dialog, waited on until it is closed.
engine::Task okDialog(const char* msgId) {
    // Shared with the dialog's callback, so the flag stays valid whichever of the dialog and the
    // task ends first.
    auto closed = std::make_shared<Flag>();
    SystemDialog::CreateOkDialogFromMessageMasterId(msgId, [closed] { closed->value = true; });
    const auto dialogClosed = [closed] { return closed->value; };
    co_await engine::WaitUntil{dialogClosed};
}

}  // namespace

// Sends either kind of receive request and waits for its outcome. An answer still empty afterwards
// means the request failed, and the caller just returns. With an answer, state is left at Request,
// and the caller must set it back to Select once its dialogs and list changes are done.
template <class TReq>
engine::Task PresentBoxPopup::askReceive(TReq request,
                                         std::shared_ptr<std::optional<ReceiveResponse>> answer) {
    state = State::Request;
    engine::Ref<PresentBoxPopup> self(this);
    auto done = std::make_shared<Flag>();
    Http::RequestOption option;
    // Ends the wait and reopens the gate here, because the callers return on an empty answer
    // without touching state.
    option.ErrorCallback = [self, done] {
        done->value = true;
        if (self) {
            self->state = State::Select;
        }
    };
    Http::HttpManager::SendRequest<TReq, ReceiveResponse>(
        request,
        [answer, done](const ReceiveResponse& response) {
            *answer = response;
            // Set after the answer is stored, since the waiting task reads the answer once it sees
            // this flag.
            done->value = true;
        },
        std::move(option));
    const auto answered = [done] { return done->value; };
    co_await engine::WaitUntil{answered};
}

// Nothing is shown until both the first page of presents and the popup template have arrived. The
// response is copied into the template callback because the reference is only good during the
// response callback.
void PresentBoxPopup::Open(std::function<void()> actionReturnScene,
                           std::function<void(const PresentBoxResultData&)> actionClosePopup) {
    Http::HttpManager::SendRequest<Protocol::PresentBoxListRequest,
                                   Protocol::PresentBoxListResponse>(
        {0, RefleshListSize}, [actionReturnScene = std::move(actionReturnScene),
                               actionClosePopup = std::move(actionClosePopup)](
                                  const Protocol::PresentBoxListResponse& response) {
            Scenes::Common::ChromeLoads::Current().Template(
                AssetPath(AssetBundleItem::Scenes__PresentBox__UITemplates__PresentBoxPopup),
                nullptr,
                [response, actionReturnScene,
                 actionClosePopup](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
                    engine::SceneObject* made = Scenes::Common::InstantiateTemplate(asset);
                    auto* popup = made ? made->GetComponent<PresentBoxPopup>() : nullptr;
                    // A template without the popup component is of no use, so the object just made
                    // from it is destroyed rather than left in the scene.
                    if (!popup) {
                        if (made) {
                            engine::SceneObject::Destroy(made);
                        }
                        return;
                    }
                    popup->init(response, actionReturnScene, actionClosePopup);
                });
        });
}

// Gives null until changeTab has built the page for that type. Most other methods use the result
// unchecked, so they depend on openTask having called changeTab first.
PresentBoxListController* PresentBoxPopup::ListOf(ListType type) const {
    const auto at = dictListController.find(type);
    return at == dictListController.end() ? nullptr : at->second.Get();
}

void PresentBoxPopup::init(const ListResponse& response, std::function<void()> actionReturnScene,
                           std::function<void(const PresentBoxResultData&)> onClose) {
    actionReturnToPreviousScene = std::move(actionReturnScene);
    actionClosePopup = std::move(onClose);
    // Init is not Select, so taps, receive-all and paging are ignored until openTask has filled
    // the first page.
    state = State::Init;
    // The base object serves only as the pattern for the two pages. It is kept inactive, which is
    // why changeTab activates each copy it makes.
    objListBase->SetActive(false);
    const InBuildSoundCueName cues[] = {InBuildSoundCueName::zvl_se_common_popup_001,
                                        InBuildSoundCueName::zvl_se_common_popup_002,
                                        InBuildSoundCueName::zvl_se_common_tap_001};
    // The in-build sheet loads within the call.
    SoundManager::Instance()->LoadCueSheets(cues, {}, nullptr);
    engine::Ref<PresentBoxPopup> self(this);
    // Stays off until a present count is known; setPresentCount turns it on when the count is
    // above 0.
    buttonAllAcceptance->SetInteractable(false);
    buttonAllAcceptance->SetOnClickAction([self] {
        if (self) {
            self->receiveAll();
        }
    });
    buttonTabPresent->SetOnClickAction([self] {
        if (self) {
            self->changeTab(ListType::Present);
        }
    });
    buttonTabHistory->SetOnClickAction([self] {
        if (self) {
            self->changeTab(ListType::History);
        }
    });
    textTitle->SetTextFromMessageMasterId("G_presentBox_title_001");
    buttonClose->SetOnClickAction([self] {
        if (self) {
            self->close();
        }
    });
    // Makes the first visit to the history tab load its list, which is not requested while the
    // popup opens.
    needHistoryRefresh = true;
    StartTask(openTask(response));
}

// Takes the response by value because the task continues after a wait, when the caller's reference
// may be gone. The order matters: changeTab creates the page, the grid must be ready before rows
// go in, and only then does Select let the player act.
engine::Task PresentBoxPopup::openTask(ListResponse response) {
    changeTab(ListType::Present);
    PresentBoxListController* page = ListOf(ListType::Present);
    co_await page->GridViewController()->WaitForReady();
    addPresentList(response);
    page->InitList();
    state = State::Select;
    popupImpl = Common::Popup::ContentsWrapPopup::Create(Owner(), true);
}

// Shows one page and hides the other, building both on the first call. Later calls find the pages
// in dictListController and only switch them, so each tab keeps its own rows.
void PresentBoxPopup::changeTab(ListType target) {
    currentDisplayListType = target;
    engine::Ref<PresentBoxPopup> self(this);
    for (const ListType type : kListTypes) {
        const bool shown = type == target;
        (type == ListType::Present ? imageTabHidePresent : imageTabHideHistory)->SetEnabled(shown);
        (type == ListType::Present ? buttonTabPresent : buttonTabHistory)->SetInteractable(!shown);
        if (!ListOf(type)) {
            engine::SceneObject* page =
                engine::SceneObject::Instantiate(*objListBase, objListBase->Parent(), false);
            page->SetActive(true);
            auto* controller = page->GetComponent<PresentBoxListController>();
            // Left empty for the history page, whose rows cannot be received. Only the present
            // page gets a handler that leads to onSelectedPresentItem.
            PresentBoxListController::ItemClick onClick;
            if (type == ListType::Present) {
                onClick = [self](const PresentItemModel& model) {
                    if (self) {
                        self->onSelectedPresentItem(model);
                    }
                };
            }
            controller->Init(type, std::move(onClick), [self] {
                if (self) {
                    self->onScrollEndPositionPresentList();
                }
            });
            dictListController[type] = controller;
        }
        ListOf(type)->Owner().SetActive(shown);
    }
    // Starts a load only when the history is out of date and none is running. If a receive marks
    // it out of date during a load, the mark stays and the next visit after that load fetches
    // again.
    if (target == ListType::History && needHistoryRefresh && !historyLoading) {
        if (!ListOf(ListType::History)->Rows().empty()) {
            ListOf(ListType::History)->RemoveItemAll();
        }
        // Cleared before the task starts, so that the error callback can set it again without
        // being overwritten.
        needHistoryRefresh = false;
        StartTask(historyTask());
    }
    // Uses the last known count. When openTask calls this the first page is not added yet, and
    // setPresentCount updates the button afterwards.
    buttonAllAcceptance->SetInteractable(presentCount > 0);
    buttonAllAcceptance->Owner().SetActive(target == ListType::Present);
}

// Loads the first page of history. It leaves state alone and uses historyLoading instead, so
// presents can still be received from the other tab while it runs.
engine::Task PresentBoxPopup::historyTask() {
    historyLoading = true;
    PresentBoxListController* page = ListOf(ListType::History);
    co_await page->GridViewController()->WaitForReady();
    engine::Ref<PresentBoxPopup> self(this);
    auto done = std::make_shared<Flag>();
    Http::RequestOption option;
    option.ErrorCallback = [self, done] {
        done->value = true;
        if (self) {
            // Asked for again the next time the tab is shown.
            self->needHistoryRefresh = true;
        }
    };
    Http::HttpManager::SendRequest<Protocol::PresentBoxHistoryListRequest,
                                   Protocol::PresentBoxHistoryListResponse>(
        {0, RefleshListSize},
        [self, done](const Protocol::PresentBoxHistoryListResponse& response) {
            // Set before the popup is tested, so the wait ends even when the popup is gone.
            done->value = true;
            if (self) {
                self->addHistoryList(response);
                self->ListOf(ListType::History)->InitList();
            }
        },
        std::move(option));
    const auto answered = [done] { return done->value; };
    co_await engine::WaitUntil{answered};
    // Reached after success and failure alike, since both callbacks set the flag; otherwise
    // changeTab could never start another history load.
    historyLoading = false;
}

// Used when the list no longer matches the server, such as after an expired or already received
// present. The rows go first, because the answer starts again from offset 0 and would otherwise be
// added to the old ones.
void PresentBoxPopup::reloadPresents() {
    ListOf(ListType::Present)->RemoveItemAll();
    initPresentList();
}

void PresentBoxPopup::initPresentList() {
    state = State::Request;
    engine::Ref<PresentBoxPopup> self(this);
    Http::RequestOption option;
    option.ErrorCallback = recoverOnError();
    Http::HttpManager::SendRequest<Protocol::PresentBoxListRequest,
                                   Protocol::PresentBoxListResponse>(
        {0, RefleshListSize},
        [self](const Protocol::PresentBoxListResponse& response) {
            if (!self) {
                return;
            }
            self->addPresentList(response);
            self->ListOf(ListType::Present)->InitList();
            self->state = State::Select;
        },
        std::move(option));
}

// Gives an error callback that reopens the gate. Without it a failed request would leave state at
// Request, and taps and paging would stay blocked.
std::function<void()> PresentBoxPopup::recoverOnError() {
    engine::Ref<PresentBoxPopup> self(this);
    return [self] {
        if (self) {
            self->state = State::Select;
        }
    };
}

// Fetches the next page for the tab on show. Both pages call this, so the tab decides which
// request is sent and which total is compared.
void PresentBoxPopup::onScrollEndPositionPresentList() {
    if (state != State::Select) {
        return;
    }
    const ListType shown = currentDisplayListType;
    PresentBoxListController* page = ListOf(shown);
    const std::int32_t count = shown == ListType::History ? historyCount : presentCount;
    const std::int32_t start = page->PresentItemCount();
    // Stops once as many rows are loaded as the server counted: with a total of 45, a start of 45
    // ends here while 20 asks for more from offset 20. A total of 0 does not stop the request.
    if (count >= 1 && start >= count) {
        return;
    }
    // Reaching the end again before the answer comes would ask for the same offset and add those
    // rows twice; leaving Select prevents that.
    state = State::Request;
    engine::Ref<PresentBoxPopup> self(this);
    Http::RequestOption option;
    option.ErrorCallback = recoverOnError();
    if (shown == ListType::History) {
        Http::HttpManager::SendRequest<Protocol::PresentBoxHistoryListRequest,
                                       Protocol::PresentBoxHistoryListResponse>(
            {start, RefleshListSize},
            [self](const Protocol::PresentBoxHistoryListResponse& response) {
                if (self) {
                    self->addHistoryList(response);
                    self->state = State::Select;
                }
            },
            std::move(option));
        return;
    }
    Http::HttpManager::SendRequest<Protocol::PresentBoxListRequest,
                                   Protocol::PresentBoxListResponse>(
        {start, RefleshListSize},
        [self](const Protocol::PresentBoxListResponse& response) {
            if (!self) {
                return;
            }
            // An empty or absent page changes neither the rows nor the present count.
            if (response.dataList && !response.dataList->empty()) {
                self->addPresentList(response);
            }
            self->state = State::Select;
        },
        std::move(option));
}

void PresentBoxPopup::addPresentList(const ListResponse& response) {
    std::vector<PresentItemModel> models;
    // An absent list counts as an empty one, so the total is still passed on and stored.
    for (const auto& data :
         response.dataList.value_or(std::vector<Protocol::Data::PresentData>{})) {
        models.push_back(PresentItemModel::CreatePresentItem(data));
    }
    ListOf(ListType::Present)->AddListItems(ListType::Present, models, response.presentCount);
    setPresentCount(response.presentCount);
}

void PresentBoxPopup::addHistoryList(const HistoryResponse& response) {
    std::vector<PresentItemModel> models;
    for (const auto& data :
         response.dataList.value_or(std::vector<Protocol::Data::PresentHistoryData>{})) {
        models.push_back(PresentItemModel::CreateHistoryItem(data));
    }
    ListOf(ListType::History)->AddListItems(ListType::History, models, response.historyCount);
    historyCount = response.historyCount;
}

// Keeps the count and the receive-all button together: 0 turns the button off, 1 or more turns it
// on. close also reports this count to whoever opened the popup.
void PresentBoxPopup::setPresentCount(std::int32_t count) {
    presentCount = count;
    buttonAllAcceptance->SetInteractable(count > 0);
}

void PresentBoxPopup::onSelectedPresentItem(const PresentItemModel& model) {
    if (state != State::Select) {
        return;
    }
    // Checked locally to spare a request that would be refused. The present can still expire on
    // the way, and checkErrorReceivePresent then shows the same message from the server's code.
    if (model.IsExpired()) {
        engine::Ref<PresentBoxPopup> self(this);
        SystemDialog::CreateOkDialogFromMessageMasterId("G_presentBox_check_001", [self] {
            if (self) {
                self->reloadPresents();
            }
        });
        return;
    }
    if (isItem(model, ItemType::coin)) {
        const auto user = Zavel::Common::User::UserManager::Instance().UserData();
        const std::int64_t total = user->GetTotalFuboCoin();
        const std::int64_t limit = user->MaxFuboCoin();
        const std::int64_t qty = model.Item->qty;
        // With a limit of 100, a total of 100 gives the first message, and a total of 90 with 20
        // more makes 110 and gives the second. A total of 50 with 20 more goes on to the request.
        if (total >= limit) {
            showLimitDialog("G_presentBox_check_002", true);
            return;
        }
        if (total + qty >= limit) {
            showLimitDialog("G_presentBox_check_003", true);
            return;
        }
    }
    StartTask(receiveTask(model));
}

// Tells the player that a limit is in the way and offers a place to make room. One flag picks both
// the button's sprite and its jump, so the two cannot disagree.
void PresentBoxPopup::showLimitDialog(const char* msgId, bool toGacha) {
    engine::Ref<PresentBoxPopup> self(this);
    ButtonReplaceDialog::CreateOption option;
    option.BottomRightButtonSprite = toGacha ? spriteBtnGacha : spriteBtnDeckEdit;
    option.OnBottomRightButton = [self, toGacha] {
        if (self) {
            toGacha ? self->jumpToGacha() : self->jumpToDeckEdit();
        }
    };
    option.BottomLeftButtonSprite = spriteBtnCancel;
    const std::string body =
        Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(msgId);
    ButtonReplaceDialog::CreateDialog(nullptr, body.c_str(), option);
}

// Takes the model by value: the task outlasts the tap, and the row the model came from is removed
// before the task ends.
engine::Task PresentBoxPopup::receiveTask(PresentItemModel model) {
    auto answer = std::make_shared<std::optional<ReceiveResponse>>();
    co_await askReceive(Protocol::PresentBoxReceivePresentRequest{model.PresentId}, answer);
    if (!*answer) {
        co_return;
    }
    // The dialogs opened in there are not waited on, so state returns to Select while one may
    // still be open.
    if (!checkErrorReceivePresent(&**answer, model)) {
        playSe(InBuildSoundCueName::zvl_se_common_popup_001);
        state = State::Select;
        co_return;
    }
    const auto& received = (*answer)->receiveData;
    const ItemType type = received && received->presentData && received->presentData->itemData
                              ? received->presentData->itemData->itemType
                              : ItemType{};
    // Cards are shown with the gacha performance before the received message; other items go
    // straight to the message.
    if (type == ItemType::chara_card || type == ItemType::scene_card) {
        playSe(InBuildSoundCueName::zvl_se_common_tap_001);
        co_await playCardPerformance(**answer);
    }
    playSe(InBuildSoundCueName::zvl_se_common_popup_002);
    // The row is removed only after the player closes this dialog, and state stays at Request
    // until then, so no second receive can start meanwhile.
    co_await okDialog("G_presentBox_receive_001");
    // Prefers the id the server names and falls back to the tapped row's id when the answer
    // carries no present data.
    const std::int64_t presentId =
        received && received->presentData ? received->presentData->presentId : model.PresentId;
    ListOf(ListType::Present)->RemoveItem(presentId);
    // The server's count after the receive, not a local decrement of an older one.
    setPresentCount((*answer)->presentCount);
    state = State::Select;
    // The present just received belongs in the history, so the list loaded earlier is out of date.
    needHistoryRefresh = true;
}

// Returns true only for Success; otherwise it opens a matching dialog and returns false. A null
// response counts as UnknownError and ends at the last message.
bool PresentBoxPopup::checkErrorReceivePresent(const ReceiveResponse* response,
                                               const PresentItemModel& model) {
    const ResultCode code = response ? response->resultCode : ResultCode::UnknownError;
    if (code == ResultCode::Success) {
        return true;
    }
    // A full limit leaves the present in the box, so the list is not reloaded. Coins lead to the
    // gacha, anything else to deck editing.
    if (code == ResultCode::UpperLimit) {
        const bool coin = isItem(model, ItemType::coin);
        showLimitDialog(coin ? "G_presentBox_check_002" : "G_presentBox_check_004", coin);
        return false;
    }
    const char* msgId = code == ResultCode::Expired            ? "G_presentBox_check_001"
                        : code == ResultCode::AlreadyReceived  ? "G_presentBox_error_001"
                        : code == ResultCode::InjusticeRequest ? "G_presentBox_error_002"
                                                               : "G_presentBox_error_003";
    engine::Ref<PresentBoxPopup> self(this);
    // These codes mean the row may no longer be valid, so closing the dialog fetches the list
    // afresh.
    SystemDialog::CreateOkDialogFromMessageMasterId(msgId, [self] {
        if (self) {
            self->reloadPresents();
        }
    });
    return false;
}

void PresentBoxPopup::receiveAll() {
    // Gated like a single receive: a second one, or one during a receive, would race it.
    if (state != State::Select) {
        return;
    }
    StartTask(receiveAllTask());
}

engine::Task PresentBoxPopup::receiveAllTask() {
    auto answer = std::make_shared<std::optional<ReceiveResponse>>();
    co_await askReceive(Protocol::PresentBoxReceivePresentAllRequest{RefleshListSize}, answer);
    if (!*answer) {
        co_return;
    }
    // Refers into answer, which this task holds until it ends, so the reference stays good across
    // the dialog wait.
    const ReceiveResponse& response = **answer;
    const ResultCode code = response.resultCode;
    playSe(code == ResultCode::Success ? InBuildSoundCueName::zvl_se_common_popup_002
                                       : InBuildSoundCueName::zvl_se_common_popup_001);
    // Success with isExcludedFile set shares its message with Expired and UpperLimit. Plain
    // success gets the received message, and codes not named here fall to the last one.
    const char* msgId = code == ResultCode::Success && !response.isExcludedFile
                            ? "G_presentBox_receive_001"
                        : code == ResultCode::Success || code == ResultCode::Expired ||
                                code == ResultCode::UpperLimit
                            ? "G_presentBox_check_005"
                        : code == ResultCode::AlreadyReceived  ? "G_presentBox_error_001"
                        : code == ResultCode::InjusticeRequest ? "G_presentBox_error_002"
                                                               : "G_presentBox_error_003";
    co_await okDialog(msgId);
    PresentBoxListController* page = ListOf(ListType::Present);
    // The answer carries its own list and count, so the page is rebuilt from it without a further
    // list request. Clearing first keeps the old rows from being doubled.
    page->RemoveItemAll();
    addPresentList({response.presentCount, response.dataList});
    page->InitList();
    state = State::Select;
    needHistoryRefresh = true;
}

// Wraps the received card as a one-card lottery result so that the gacha performance can play it.
// The response is taken by reference, which holds because receiveTask keeps the answer while it
// waits here.
engine::Task PresentBoxPopup::playCardPerformance(const ReceiveResponse& response) {
    const auto& received = *response.receiveData;
    Protocol::GachaLotteryResponse res;
    // Scene card data is looked at first, so it wins if both kinds are present. With neither there
    // is nothing to play and the task ends at once.
    const bool scene = received.sceneCardData.has_value();
    if (scene) {
        res.gachaType = "scene";
        res.sceneCardList = std::vector{*received.sceneCardData};
    } else if (received.charaCardData) {
        res.gachaType = "chara";
        res.charaCardList = std::vector{*received.charaCardData};
    } else {
        co_return;
    }
    // These are shared because the callbacks below use them after Create has returned and may run
    // after this task has ended. The checker is passed as a plain pointer, so it is this task's
    // own copy that keeps it alive during the load.
    auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    auto performance = std::make_shared<engine::Ref<Gacha::Performance::GachaResultPerformance>>();
    auto playing = std::make_shared<Flag>();
    auto made = std::make_shared<Flag>();
    Gacha::Performance::GachaResultPerformance::Create(
        AssetPath(scene ? AssetBundleItem::Scenes__Gacha__UITemplates__GachaSceneAnime
                        : AssetBundleItem::Scenes__Gacha__UITemplates__GachaCharaAnime),
        Owner(), res, true, checker.get(),
        [performance, playing] {
            // Runs when the performance is over: it destroys the performance's object and then
            // releases the wait at the end of this task.
            if (*performance) {
                engine::SceneObject::Destroy(&(*performance)->Owner());
            }
            playing->value = false;
        },
        [performance, made](Gacha::Performance::GachaResultPerformance* instance) {
            *performance = instance;
            made->value = true;
        });
    co_await checker->AllLoadWait();
    const auto instanced = [made] { return made->value; };
    // Finished loads do not by themselves show that the instance was handed over, so that is
    // waited on separately.
    co_await engine::WaitUntil{instanced};
    // Without an instance the performance is skipped, and receiveTask carries on with its received
    // message.
    if (!*performance) {
        co_return;
    }
    // Set before Play, because a performance that ended within that call would clear the flag
    // first, and setting it afterwards would make the wait endless.
    playing->value = true;
    (*performance)->Play();
    const auto played = [playing] { return !playing->value; };
    co_await engine::WaitUntil{played};
}

void PresentBoxPopup::jumpToGacha() {
    // Copied out so that the callback does not need the popup, which may be gone when the answer
    // arrives. The gacha scene gets it as its way back.
    auto back = actionReturnToPreviousScene;
    Http::HttpManager::SendRequest<Protocol::GachaListRequest, Protocol::GachaListResponse>(
        {}, [back](const Protocol::GachaListResponse& response) {
            SceneManager::Instance()->LoadScene(
                SceneBuildIndex::Gacha,
                std::make_shared<Gacha::GachaSceneDataPack>(response, back));
        });
}

void PresentBoxPopup::jumpToDeckEdit() {
    auto back = actionReturnToPreviousScene;
    Http::HttpManager::SendRequest<Protocol::DeckEditSceneLoadRequestData,
                                   Protocol::DeckEditSceneLoadResponseData>(
        {}, [back](const Protocol::DeckEditSceneLoadResponseData& response) {
            SceneManager::Instance()->LoadScene(
                SceneBuildIndex::DeckEdit,
                std::make_shared<DeckEdit::DeckEditSceneDataPack>(
                    std::make_shared<Protocol::DeckEditSceneLoadResponseData>(response),
                    [back](const DeckEdit::DeckEditFinishData&) {
                        if (back) {
                            back();
                        }
                    },
                    std::nullopt));
        });
}

void PresentBoxPopup::close() {
    // The count and the callback are copied to locals before anything is destroyed, so the last
    // step does not read members of a popup already given up.
    const PresentBoxResultData result{presentCount};
    auto onClose = actionClosePopup;
    // Once openTask has finished, the wrapper is what gets destroyed. If the popup is closed
    // earlier there is no wrapper yet, and its own object is destroyed instead.
    if (popupImpl) {
        engine::SceneObject::Destroy(&popupImpl->Owner());
    } else {
        engine::SceneObject::Destroy(&Owner());
    }
    if (onClose) {
        onClose(result);
    }
}

// Moves the references to the clone's own objects, so that init wires the buttons of the instance
// on screen and not those of the template.
void PresentBoxPopup::OnCloned(const engine::CloneMap& map) {
    objListBase = map.Remap(objListBase);
    textTitle = map.Remap(textTitle);
    buttonTabPresent = map.Remap(buttonTabPresent);
    buttonTabHistory = map.Remap(buttonTabHistory);
    buttonAllAcceptance = map.Remap(buttonAllAcceptance);
    buttonClose = map.Remap(buttonClose);
    imageTabHidePresent = map.Remap(imageTabHidePresent);
    imageTabHideHistory = map.Remap(imageTabHideHistory);
}

}  // namespace Zavel::Scenes::PresentBox
