/*
 * Drives a history page that grows as the user scrolls. Create requests the first records and
 * loads the page only once they have arrived; Initialize then fills the list, sets the fixed texts
 * and waits for the list to be ready before handing the page over. From then on a scroll to the
 * end starts a request for the following records, with the number of rows already held as its
 * offset. Two flags gate these requests: one is up while a request is out, the other once the
 * records have run out.
 */
#include "Scenes/Setting/GachaHistory/GachaHistoryController.h"

#include <utility>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/GachaHistoryRequest.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Setting/SettingPage.h"

namespace Zavel::Scenes::Setting::GachaHistory {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Zavel::Common::Network::Http::HttpManager;

void GachaHistoryController::Create(Zavel::Common::Utility::LoadChecker* checker,
                                    engine::SceneObject* parent, OnViewCreated onCreate,
                                    std::function<void()> onBack) {
    Zavel::Common::Network::Http::RequestOption option;
    // Copied rather than moved, since the response callback below needs onBack as well.
    option.ErrorCallback = onBack;
    // The parent is held as a Ref across the request, while `checker` travels as a bare pointer
    // and so has to outlive both the request and the page load.
    engine::Ref<engine::SceneObject> place(parent);
    HttpManager::SendRequest<Protocol::GachaHistoryRequest, Protocol::GachaHistoryResponse>(
        Protocol::GachaHistoryRequest(0, firstListSize),
        [checker, place, onCreate, onBack](const Protocol::GachaHistoryResponse& response) {
            LoadPage<GachaHistoryController>(
                Common::Dialog::AssetBundleItem::Scenes__Setting__UITemplates__GachaHistory,
                checker, place.Get(),
                [response, onCreate, onBack](GachaHistoryController& page) {
                    page.Initialize(response, onCreate, onBack);
                },
                nullptr, onBack);
        },
        std::move(option));
}

void GachaHistoryController::Initialize(const Protocol::GachaHistoryResponse& response,
                                        OnViewCreated onReady, std::function<void()> onBack) {
    // An answer without a list is treated like an empty one.
    const auto records = response.historyList.value_or(GachaHistoryListController::Records{});
    gachaHistoryList->Owner().SetActive(true);
    engine::Ref<GachaHistoryController> self(this);
    gachaHistoryList->Init(records, [self] {
        if (self) {
            self->onScrollEndPositionPresentList();
        }
    });
    // Only an empty first page ends the paging here. With 3 records out of the 15 asked for, the
    // flag stays false and the next drag still asks from offset 3.
    hasGotAll = records.empty();
    noHistoryObject->SetActive(records.empty());
    attentionLabelText->SetTextFromMessageMasterId("G_setting_gacha_history_001");
    attentionText->SetTextFromMessageMasterId("G_setting_gacha_history_002");
    noHistoryText->SetTextFromMessageMasterId("G_setting_gacha_history_003");
    onBackAction = std::move(onBack);
    StartTask(waitUntilReady(std::move(onReady)));
}

engine::Task GachaHistoryController::waitUntilReady(OnViewCreated onReady) {
    engine::Ref<GachaHistoryListController> list = gachaHistoryList;
    // The wait also ends when the list is destroyed, as it could no longer turn ready.
    auto notReady = [list] { return list && !list->IsReady(); };
    co_await engine::WaitWhile{notReady};
    if (onReady) {
        onReady(this);
    }
}

void GachaHistoryController::onScrollEndPositionPresentList() {
    if (hasGotAll || routineGetNextData) {
        return;
    }
    // Set before the task starts, so a second drag during the request is turned away above.
    routineGetNextData = true;
    StartTask(getNextData());
}

engine::Task GachaHistoryController::getNextData() {
    // Shared with both callbacks, so the flag stays valid even if they fire after this coroutine
    // has gone.
    auto received = std::make_shared<bool>(false);
    engine::Ref<GachaHistoryController> self(this);
    // A failed page frees the slot too, so the next drag asks again.
    Zavel::Common::Network::Http::RequestOption option;
    option.ErrorCallback = [received] { *received = true; };
    // After a full first page this asks from offset 15 for 50 more; if all 50 arrive, the next
    // request starts at 65.
    HttpManager::SendRequest<Protocol::GachaHistoryRequest, Protocol::GachaHistoryResponse>(
        Protocol::GachaHistoryRequest(gachaHistoryList->CalcDrawGridCount(), nextListSize),
        [self, received](const Protocol::GachaHistoryResponse& response) {
            *received = true;
            if (!self) {
                return;
            }
            const auto& records = response.historyList;
            if (!records || records->empty()) {
                self->hasGotAll = true;
                return;
            }
            // The rows must be in the list before the refresh, or the view would be updated
            // without them.
            self->gachaHistoryList->AddGachaHistoryList(*records);
            self->gachaHistoryList->UpdateContents(false);
        },
        std::move(option));
    auto waiting = [received] { return !*received; };
    co_await engine::WaitWhile{waiting};
    routineGetNextData = false;
}

void GachaHistoryController::OnBackToPrevious() {
    if (onBackAction) {
        onBackAction();
    }
}

void GachaHistoryController::OnCloned(const engine::CloneMap& map) {
    gachaHistoryList = map.Remap(gachaHistoryList);
    noHistoryObject = map.Remap(noHistoryObject);
    attentionLabelText = map.Remap(attentionLabelText);
    attentionText = map.Remap(attentionText);
    noHistoryText = map.Remap(noHistoryText);
}

}  // namespace Zavel::Scenes::Setting::GachaHistory
