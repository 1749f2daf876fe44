#include "Scenes/Shop/FuboGemPurchaseManager.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/IHttpPipelineHost.h"
#include "Common/Network/Http/Protocol/GemShopComplateRequest.h"
#include "Common/Network/Http/Protocol/GemShopComplateResponse.h"
#include "Common/Network/Http/Protocol/GemShopListRequest.h"
#include "Common/Network/Http/Protocol/GemShopListResponse.h"
#include "Common/User/UserManager.h"
#include "engine/core/time.h"

namespace Zavel::Scenes::Shop {

namespace {
using namespace Zavel::Common::Network::Http;
using Protocol::Data::ComplateResultCode;
using Zavel::Common::Dialog::SystemDialog;
using Zavel::Common::InAppPurchase::InAppPurchaseAccessor;

// Fills in when a request's answer arrives; a task waits on it.
template <class T>
struct Pending {
    std::optional<T> value;
    bool Done() const { return value.has_value(); }
};
}  // namespace

void FuboGemPurchaseManager::OnCreate() {
    ClaimSingleton(SecondInstance::DestroyObject);
}

void FuboGemPurchaseManager::Init(std::function<void()> callback) {
    if (accessor) {
        if (callback) {
            callback();
        }
        return;
    }
    engine::Ref<FuboGemPurchaseManager> self(this);
    InAppPurchaseAccessor::Create([self, callback](InAppPurchaseAccessor* made) {
        if (self) {
            self->accessor = made;
        }
        if (callback) {
            callback();
        }
    });
}

bool FuboGemPurchaseManager::IsSupport() const {
    return accessor && accessor->IsBillingSupported();
}

void FuboGemPurchaseManager::CloseWaitConsumeTransaction(std::function<void()> callback) {
    StartTask(recoverWaitConsumeTransaction(std::move(callback)));
}

engine::Task FuboGemPurchaseManager::recoverWaitConsumeTransaction(std::function<void()> callback) {
    auto done = [&callback] {
        if (callback) {
            callback();
        }
    };
    auto& host = IHttpPipelineHost::Current();
    host.ShowLoading();
    auto receipts = std::make_shared<Pending<std::optional<InAppPurchaseAccessor::ReceiptData>>>();
    if (accessor) {
        accessor->GetWaitConsumeData([receipts](auto answer) {
            if (!receipts->Done()) {
                receipts->value = std::move(answer);
            }
        });
    } else {
        receipts->value.emplace();
    }
    // Frame time, so that a long frame counts as long as it was.
    double waited = 0;
    while (!receipts->Done()) {
        co_await engine::NextFrame{};
        if (receipts->Done()) {
            break;
        }
        waited += engine::Time::DeltaTime();
        if (waited > PurchaseAccessorWaitTime) {
            // A later answer is dropped: the purchases stay with the store for next time.
            receipts->value.emplace();
            break;
        }
    }
    host.HideLoading();

    const auto& record = *receipts->value;
    if (!record || (!record->iosReceiptData && record->androidReceiptList.empty())) {
        done();
        co_return;
    }
    auto answer = std::make_shared<Pending<Protocol::GemShopComplateResponse>>();
    HttpManager::SendRequest<Protocol::GemShopComplateRequest, Protocol::GemShopComplateResponse>(
        Protocol::GemShopComplateRequest(record->osType, record->iosReceiptData,
                                         record->androidReceiptList),
        [answer](const Protocol::GemShopComplateResponse& response) { answer->value = response; });
    auto answered = [answer] { return answer->Done(); };
    co_await engine::WaitUntil(answered);

    if (!answer->value->resultDataList || answer->value->resultDataList->empty()) {
        done();
        co_return;
    }
    ResultList results = *answer->value->resultDataList;
    const bool credited = std::any_of(results.begin(), results.end(), [](const auto& result) {
        return result.resultCode == ComplateResultCode::success;
    });
    StartTask(closeTransactions(std::move(results)));
    if (credited) {
        SystemDialog::CreateOkDialogFromMessageMasterId("S_shop_store_parental_controls_0001",
                                                        std::move(callback));
    } else {
        done();
    }
}

engine::Task FuboGemPurchaseManager::closeTransactions(ResultList results) {
    // The product list gives the prices of the purchase events only. The consumptions do not
    // wait for it: the request is dropped when the scene changes, and a purchase the server
    // has seen must not stay with the store for that.
    auto products = std::make_shared<Pending<Protocol::GemShopListResponse>>();
    HttpManager::SendRequest<Protocol::GemShopListRequest, Protocol::GemShopListResponse>(
        Protocol::GemShopListRequest{},
        [products](const Protocol::GemShopListResponse& response) { products->value = response; });

    std::vector<std::string> consumed;
    for (const auto& entry : results) {
        if (entry.resultCode == ComplateResultCode::illegal_receipt || !accessor) {
            continue;
        }
        auto finished = std::make_shared<bool>(false);
        accessor->Consume(entry.productId, entry.transactionId,
                          [finished](bool) { *finished = true; });
        auto isFinished = [finished] { return *finished; };
        co_await engine::WaitUntil(isFinished);
        // A failed consumption stays with the store; the next recovery reports it again. Its
        // purchase event is sent all the same.
        consumed.push_back(entry.productId);
    }

    auto listed = [products] { return products->Done(); };
    co_await engine::WaitUntil(listed);
    const auto& items = products->value->gemShopItemDataList;
    if (!items) {
        co_return;
    }
    auto& attribution = Common::User::UserManager::Instance().UserEventForAttribution();
    for (const std::string& productId : consumed) {
        for (const auto& item : *items) {
            if (item.productId == productId) {
                attribution.Purchase(item.productId, item.price);
            }
        }
    }
}

}  // namespace Zavel::Scenes::Shop
