#include "Scenes/Shop/FuboGemPurchaseManager.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Error/ServerLog.h"
#include "Common/InAppPurchase/StoreAnswers.h"
#include "Common/Json/EnumNames.h"
#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/IHttpPipelineHost.h"
#include "Common/Network/Http/Protocol/GemShopCancelRequest.h"
#include "Common/Network/Http/Protocol/GemShopCancelResponse.h"
#include "Common/Network/Http/Protocol/GemShopCheckResponse.h"
#include "Common/Network/Http/Protocol/GemShopComplateRequest.h"
#include "Common/Network/Http/Protocol/GemShopComplateResponse.h"
#include "Common/Network/Http/Protocol/GemShopFailedRequest.h"
#include "Common/Network/Http/Protocol/GemShopFailedResponse.h"
#include "Common/Network/Http/Protocol/GemShopListRequest.h"
#include "Common/Network/Http/Protocol/GemShopListResponse.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/Utility/DateUtility.h"
#include "Scenes/Common/Utility/MessageText.h"
#include "Scenes/Shop/ShopRequest.h"
#include "engine/core/time.h"

namespace Zavel::Scenes::Shop {

namespace {
using namespace Zavel::Common::Network::Http;
using Protocol::Data::ComplateResultCode;
using Zavel::Common::Dialog::SystemDialog;
using Zavel::Common::InAppPurchase::InAppPurchaseAccessor;

// Once per purchase and run: the recovery reports the same purchase at every start.
void ReportUncredited(const Protocol::Data::GemShopPurchaseComplateResultData& entry) {
    Zavel::Common::Error::ServerLog::SendError(
        Protocol::ErrorLogRequest::Tag::IAPInvalidProductId,
        "gemshop/complate " +
            std::string(Zavel::Common::Json::EnumToName(entry.resultCode).value_or("?")) +
            " productId=" + entry.productId + " transactionId=" + entry.transactionId,
        Zavel::Common::Error::ServerLog::ExcludeType::TagAndMessageEqual);
}

// Fills in when a request's answer arrives; a task waits on it.
template <class T>
struct Pending {
    std::optional<T> value;
    bool Done() const { return value.has_value(); }
};

using Receipts = std::optional<InAppPurchaseAccessor::ReceiptData>;

// The store's answer to one purchase, as the procedure takes it.
enum class BuyResultType { None, Success, Wait, Cancel, Fail };
struct BuyResult {
    BuyResultType resultType = BuyResultType::None;
    InAppPurchaseAccessor::ReceiptData receiptData;
    int errorCode = 0;
    std::string errorDescription;
    bool taken = false;  // an answer after this is dropped
};

bool IsOfProduct(const InAppPurchaseAccessor::ReceiptData::AndroidReceiptData& entry,
                 const std::string& productId) {
    // Data not of the store's form is of no product: the server refuses it anyway.
    return Zavel::Common::InAppPurchase::ReadPurchasedProductId(entry.receipt) == productId;
}

void OkDialog(const char* messageId, std::function<void()> callback) {
    SystemDialog::CreateOkDialogFromMessageMasterId(messageId, std::move(callback));
}

// Asks the store for its purchases not yet consumed; a store that answers at once (none
// bound) fills `receipts` before this returns.
void ReadWaitConsumeData(InAppPurchaseAccessor* accessor,
                         const std::shared_ptr<Pending<Receipts>>& receipts) {
    if (accessor == nullptr) {
        receipts->value.emplace();
        return;
    }
    accessor->GetWaitConsumeData([receipts](Receipts answer) {
        if (!receipts->Done()) {
            receipts->value = std::move(answer);
        }
    });
}

// Waits until `done` or `limit` of frame time has passed (so a long frame counts as long as
// it was).
engine::Task WaitAtMost(double limit, std::function<bool()> done) {
    double waited = 0;
    while (!done() && waited <= limit) {
        co_await engine::NextFrame{};
        waited += engine::Time::DeltaTime();
    }
}

// Waits for the store's purchases at most `limit`; a later answer is dropped, and the
// purchases stay with the store for next time.
engine::Task WaitForWaitConsumeData(double limit, std::shared_ptr<Pending<Receipts>> receipts) {
    // Named: a closure made inside the co_await expression would be destroyed twice.
    std::function<bool()> answered = [receipts] { return receipts->Done(); };
    co_await WaitAtMost(limit, answered);
    if (!receipts->Done()) {
        receipts->value.emplace();
    }
}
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
    // The accessor bounds the bind's wait: a service that never binds must not hold the shop
    // (under a touch block) or the title; past it there is no store billing.
    engine::Ref<FuboGemPurchaseManager> self(this);
    InAppPurchaseAccessor::Create(
        [self, callback = std::move(callback)](InAppPurchaseAccessor* made) {
            if (self) {
                self->accessor = made;
            }
            if (callback) {
                callback();
            }
        });
}

bool FuboGemPurchaseManager::IsSupport() const {
    return accessor && accessor->IsSupport();
}

bool FuboGemPurchaseManager::IsParentalControlWait() const {
    return accessor && accessor->GetWaitStatusCount() > 0;
}

void FuboGemPurchaseManager::OnApplicationPause(bool paused) {
    if (!paused) {
        isThereWasResumeEvent = true;
    }
}

IFuboGemShopPurchaseDelegate::ItemList FuboGemPurchaseManager::GetShopItemList(
    const Protocol::GemShopListResponse& response) const {
    ItemList items;
    if (!response.gemShopItemDataList) {
        return items;
    }
    const auto now = Zavel::Scenes::Common::Utility::DateUtility::Now();
    for (const auto& item : *response.gemShopItemDataList) {
        const bool underLimit = item.purchaseLimit < 1 || item.purchaseCnt < item.purchaseLimit;
        if (underLimit && (!item.endDt || now < *item.endDt)) {
            items.push_back(item);
        }
    }
    return items;
}

void FuboGemPurchaseManager::BuyShopItem(const Protocol::Data::GemShopItemData& data,
                                         std::function<void()> callback) {
    StartTask(purchase(data, std::move(callback)));
}

engine::Task FuboGemPurchaseManager::purchase(Protocol::Data::GemShopItemData data,
                                              std::function<void()> callback) {
    using Protocol::Data::FuboGemPurchaseResultCode;
    constexpr const char* kFailed = "G_shop_store_payments_error_0001";
    if (data.endDt && *data.endDt < Zavel::Scenes::Common::Utility::DateUtility::Now()) {
        OkDialog("G_shop_store_payments_error_0003", std::move(callback));
        co_return;
    }
    if (data.purchaseLimit >= 1 && data.purchaseCnt >= data.purchaseLimit) {
        OkDialog("G_shop_age_verification_0008", std::move(callback));
        co_return;
    }
    auto check = SendShopRequest<Protocol::GemShopCheckRequest, Protocol::GemShopCheckResponse>(
        Protocol::GemShopCheckRequest(data.productId, ageVerificationType));
    auto checked = [check] { return check->Done(); };
    co_await engine::WaitUntil(checked);
    if (check->failed) {
        OkDialog(kFailed, std::move(callback));
        co_return;
    }
    switch (check->value->resultCode) {
        case FuboGemPurchaseResultCode::normal:
            break;
        case FuboGemPurchaseResultCode::out_of_term:
            OkDialog("G_shop_store_payments_error_0003", std::move(callback));
            co_return;
        case FuboGemPurchaseResultCode::over_budget:
            OkDialog("G_shop_age_verification_0008", std::move(callback));
            co_return;
        default:
            OkDialog(kFailed, std::move(callback));
            co_return;
    }

    auto& host = IHttpPipelineHost::Current();
    host.ShowLoading();
    // From the store's purchase to the end of its consumption the purchase is the closing
    // under way: a recovery meanwhile (the shop opened again) would find it still owned and
    // report and consume it a second time.
    if (!isClosingFree()) {
        co_await engine::WaitUntil([this] { return isClosingFree(); });
    }
    std::shared_ptr<void> closing = takeClosingTurn();
    isThereWasResumeEvent = false;
    auto result = std::make_shared<BuyResult>();
    auto answer = [result](BuyResultType type) {
        return [result, type](int code, const std::string& description) {
            if (!result->taken && result->resultType == BuyResultType::None) {
                result->resultType = type;
                result->errorCode = code;
                result->errorDescription = description;
            }
        };
    };
    if (accessor) {
        accessor->Buy(
            data.productId, check->value->developerPayload,
            [result](const InAppPurchaseAccessor::ReceiptData& receipt) {
                if (!result->taken && result->resultType == BuyResultType::None) {
                    result->resultType = BuyResultType::Success;
                    result->receiptData = receipt;
                }
            },
            [result] {
                if (!result->taken && result->resultType == BuyResultType::None) {
                    result->resultType = BuyResultType::Wait;
                }
            },
            answer(BuyResultType::Cancel), answer(BuyResultType::Fail));
    } else {
        answer(BuyResultType::Fail)(Zavel::Common::InAppPurchase::kLogicError, "");
    }
    // The store's screen pauses the game, so frame time runs only once the player is back; a
    // store that never answers must not hold the loading cover for good.
    double unanswered = 0;
    while (result->resultType == BuyResultType::None && !isThereWasResumeEvent &&
           unanswered <= PurchaseAnswerWaitTime) {
        co_await engine::NextFrame{};
        unanswered += engine::Time::DeltaTime();
    }
    if (result->resultType == BuyResultType::None) {
        // Back from the store's screen with its answer still out: it may yet come. Then what
        // the store owns of the product tells whether it billed; only with none is it a cancel.
        // A later answer is dropped, and what it billed is found by the next recovery.
        double waited = 0;
        while (result->resultType == BuyResultType::None && waited <= ResumeGraceTime) {
            co_await engine::NextFrame{};
            waited += engine::Time::DeltaTime();
        }
        if (result->resultType == BuyResultType::None) {
            auto owned = std::make_shared<Pending<Receipts>>();
            ReadWaitConsumeData(accessor.Get(), owned);
            if (!owned->Done()) {
                co_await WaitForWaitConsumeData(PurchaseAccessorWaitTime, owned);
            }
            if (result->resultType == BuyResultType::None) {
                InAppPurchaseAccessor::ReceiptData billed;
                if (*owned->value) {
                    billed.osType = (*owned->value)->osType;
                    for (const auto& entry : (*owned->value)->androidReceiptList) {
                        if (IsOfProduct(entry, data.productId)) {
                            billed.androidReceiptList.push_back(entry);
                        }
                    }
                }
                if (billed.androidReceiptList.empty()) {
                    result->resultType = BuyResultType::Cancel;
                    result->errorCode = 1;
                } else {
                    result->resultType = BuyResultType::Success;
                    result->receiptData = std::move(billed);
                }
            }
        }
    }
    result->taken = true;
    host.HideLoading();

    if (result->resultType != BuyResultType::Success) {
        // Cancel, failure (and a waiting state this store never reports) are told to the
        // server, which voids nothing: a billed purchase is still found by the recovery.
        std::function<bool()> told;
        if (result->resultType == BuyResultType::Cancel) {
            told = [sent = SendShopRequest<Protocol::GemShopCancelRequest,
                                           Protocol::GemShopCancelResponse>(
                        Protocol::GemShopCancelRequest(data.productId, result->errorCode,
                                                       result->errorDescription))] {
                return sent->Done();
            };
        } else {
            told = [sent = SendShopRequest<Protocol::GemShopFailedRequest,
                                           Protocol::GemShopFailedResponse>(
                        Protocol::GemShopFailedRequest(data.productId, result->errorCode,
                                                       result->errorDescription))] {
                return sent->Done();
            };
        }
        co_await engine::WaitUntil(told);
        OkDialog(kFailed, std::move(callback));
        co_return;
    }

    const auto& receipt = result->receiptData;
    auto credit =
        SendShopRequest<Protocol::GemShopComplateRequest, Protocol::GemShopComplateResponse>(
            Protocol::GemShopComplateRequest(receipt.osType, receipt.iosReceiptData,
                                             receipt.androidReceiptList));
    auto credited = [credit] { return credit->Done(); };
    co_await engine::WaitUntil(credited);
    // Not reported: the purchase stays with the store for the next recovery.
    if (credit->failed || !credit->value->resultDataList ||
        credit->value->resultDataList->empty()) {
        OkDialog(kFailed, std::move(callback));
        co_return;
    }
    ResultList results = *credit->value->resultDataList;
    const bool success = std::any_of(results.begin(), results.end(), [](const auto& entry) {
        return entry.resultCode == ComplateResultCode::success;
    });
    StartTask(closeTransactions(std::move(results), std::move(closing)));
    if (success) {
        const std::string name =
            data.itemData ? Zavel::Scenes::Common::Utility::MessageText(data.itemData->name) : "";
        const engine::FormatArg args[] = {engine::FormatArg(name)};
        SystemDialog::CreateOkDialog(
            Zavel::Scenes::Common::Utility::MessageText("G_shop_fubojem_dialog_0005", args).c_str(),
            std::move(callback));
    } else {
        OkDialog(kFailed, std::move(callback));
    }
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
    // Overlapping closings (the title's and a shop's, say) would find the same purchases and
    // report and consume each twice: one waits until the other has consumed what was credited.
    if (!isClosingFree()) {
        co_await engine::WaitUntil([this] { return isClosingFree(); });
    }
    std::shared_ptr<void> closing = takeClosingTurn();
    auto receipts = std::make_shared<Pending<Receipts>>();
    ReadWaitConsumeData(accessor.Get(), receipts);
    if (!receipts->Done()) {
        co_await WaitForWaitConsumeData(PurchaseAccessorWaitTime, receipts);
    }
    host.HideLoading();

    const auto& record = *receipts->value;
    if (!record || (!record->iosReceiptData && record->androidReceiptList.empty())) {
        done();
        co_return;
    }
    auto answer =
        SendShopRequest<Protocol::GemShopComplateRequest, Protocol::GemShopComplateResponse>(
            Protocol::GemShopComplateRequest(record->osType, record->iosReceiptData,
                                             record->androidReceiptList));
    auto answered = [answer] { return answer->Done(); };
    co_await engine::WaitUntil(answered);

    // Given up: the purchases stay with the store for the next recovery.
    if (answer->failed || !answer->value->resultDataList ||
        answer->value->resultDataList->empty()) {
        done();
        co_return;
    }
    ResultList results = *answer->value->resultDataList;
    const bool credited = std::any_of(results.begin(), results.end(), [](const auto& result) {
        return result.resultCode == ComplateResultCode::success;
    });
    StartTask(closeTransactions(std::move(results), std::move(closing)));
    if (credited) {
        SystemDialog::CreateOkDialogFromMessageMasterId("S_shop_store_parental_controls_0001",
                                                        std::move(callback));
    } else {
        done();
    }
}

std::shared_ptr<void> FuboGemPurchaseManager::takeClosingTurn() {
    std::shared_ptr<void> closing = std::make_shared<bool>(true);
    closingUnderWay = closing;
    return closing;
}

engine::Task FuboGemPurchaseManager::closeTransactions(ResultList results,
                                                       std::shared_ptr<void> closing) {
    // The product list gives the prices of the purchase events only. The consumptions do not
    // wait for it: the request is dropped when the scene changes, and a purchase the server
    // has seen must not stay with the store for that.
    auto products = SendShopRequest<Protocol::GemShopListRequest, Protocol::GemShopListResponse>(
        Protocol::GemShopListRequest{});

    std::vector<std::string> consumed;
    bool storeSilent = false;
    for (const auto& entry : results) {
        if (entry.resultCode != ComplateResultCode::success) {
            // Not credited, so the purchase stays with the store: the next recovery reports
            // it again. A forged one is no one's to chase; the others are looked into.
            if (entry.resultCode != ComplateResultCode::illegal_receipt) {
                ReportUncredited(entry);
            }
            continue;
        }
        // Past a consumption that never answered the store is not asked again: the rest stay
        // with it for the next recovery too.
        if (!accessor || storeSilent) {
            continue;
        }
        auto finished = std::make_shared<std::optional<bool>>();
        accessor->Consume(entry.productId, entry.transactionId,
                          [finished](bool success) { *finished = success; });
        // A store that never answers must not hold the closing turn, and with it every later
        // purchase and recovery: past the wait the consumption counts as failed.
        std::function<bool()> isFinished = [finished] { return finished->has_value(); };
        co_await WaitAtMost(ConsumeWaitTime, isFinished);
        storeSilent = !finished->has_value();
        // A failed consumption stays with the store, and the server answers its re-report
        // as credited again: the event goes out once, with the consumption that succeeds.
        if (finished->value_or(false)) {
            consumed.push_back(entry.productId);
        }
    }
    closing.reset();

    auto listed = [products] { return products->Done(); };
    co_await engine::WaitUntil(listed);
    if (products->failed || !products->value->gemShopItemDataList) {
        co_return;
    }
    auto& attribution = Zavel::Common::User::UserManager::Instance().UserEventForAttribution();
    for (const std::string& productId : consumed) {
        for (const auto& item : *products->value->gemShopItemDataList) {
            if (item.productId == productId) {
                attribution.Purchase(item.productId, item.price);
            }
        }
    }
}

}  // namespace Zavel::Scenes::Shop
