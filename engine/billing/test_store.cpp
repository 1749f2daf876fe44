/*
 * Stands in for a store's billing service by turning each asynchronous call into a message
 * scheduled on a queue. Such a call first takes its scripted answer, weighs it against the bound
 * flag, the catalogue and the ledger, and then schedules a success, cancel or fail message for the
 * receiver. Purchases enter the ledger during the call, but leave it only through an action
 * scheduled with the consume answer. BindService has to come first, since normal answers otherwise
 * turn into kLogicError failures.
 */
#include "engine/billing/test_store.h"

#include <set>
#include <stdexcept>

#include "engine/billing/billing_response.h"
#include "engine/billing/json_text.h"
#include "engine/core/clock.h"
#include "engine/storage/app_paths.h"

namespace engine {

std::filesystem::path TestStore::DefaultLedgerPath() {
    return AppPaths::DataDirectory() / "test_store_ledger";
}

TestStore::TestStore(std::filesystem::path ledgerFile) : ledger(std::move(ledgerFile)) {}

TestStore::~TestStore() = default;

// Replaces the whole catalogue but leaves the ledger alone: a purchase whose product is gone can
// still be listed and consumed.
void TestStore::SetProducts(std::vector<StoreProduct> list) {
    products = std::move(list);
}

void TestStore::SetBillingSupportedResponse(int code) {
    supportedResponse = code;
}

void TestStore::Script(StoreCall call, StoreAnswer answer) {
    if (answer.kind == StoreAnswer::Kind::Cancel && call != StoreCall::GetBuyIntent) {
        throw std::invalid_argument("only a purchase answers with a cancel");
    }
    if (answer.kind == StoreAnswer::Kind::Fail && call == StoreCall::BindService) {
        throw std::invalid_argument("a bind has no failure answer; script it silent");
    }
    // Frames 0 is refused without waitForResume and accepted with it, as the resume already puts
    // the answer off; -1 is refused either way.
    if (answer.frames < (answer.waitForResume ? 0 : 1)) {
        throw std::invalid_argument("an answer comes in a later frame than its call");
    }
    // Each kind has its own queue, so scripting a purchase never shifts the answers of other
    // calls. The enum value is the index, so a new StoreCall needs kCallKinds raised too.
    scripts[static_cast<std::size_t>(call)].push_back(answer);
}

bool TestStore::Verify(std::string_view purchaseData, std::string_view signature) const {
    return ledger.Verify(purchaseData, signature);
}

// Counts the call even when its answer is silent, then uses up the oldest scripted answer. Callers
// take exactly one per call, before any early return, to keep script and calls in step.
StoreAnswer TestStore::Take(StoreCall call) {
    auto index = static_cast<std::size_t>(call);
    ++counts[index];
    if (scripts[index].empty()) {
        return StoreAnswer::Normal();
    }
    StoreAnswer answer = scripts[index].front();
    scripts[index].pop_front();
    return answer;
}

void TestStore::Answer(std::string_view receiver, std::string_view method, std::string text,
                       const StoreAnswer& when) {
    queue->Schedule(std::string(receiver), std::string(method), std::move(text), when);
}

void TestStore::AnswerCode(std::string_view receiver, std::string_view method, int code,
                           const StoreAnswer& when) {
    Answer(receiver, method, std::to_string(code), when);
}

const StoreProduct* TestStore::Product(std::string_view productId) const {
    for (const StoreProduct& product : products) {
        if (product.productId == productId) {
            return &product;
        }
    }
    return nullptr;
}

void TestStore::BindService(std::string_view receiver, std::string_view onCreated) {
    StoreAnswer answer = Take(StoreCall::BindService);
    if (answer.kind == StoreAnswer::Kind::Silent) {
        return;
    }
    // Bound from this moment and not from the message, so calls made before onCreated arrives
    // already work. A silent bind returns above and leaves the flag as it was.
    bound = true;
    Answer(receiver, onCreated, "", answer);
}

int TestStore::GetIsBillingSupportedResponse() {
    // Answers directly, so it is neither scripted nor counted.
    return bound ? supportedResponse : billing_response::kLogicError;
}

void TestStore::GetSkuDetails(std::span<const std::string> productIds, std::string_view receiver,
                              std::string_view onSuccess, std::string_view onFail) {
    StoreAnswer answer = Take(StoreCall::GetSkuDetails);
    if (answer.kind == StoreAnswer::Kind::Silent) {
        return;
    }
    if (answer.kind == StoreAnswer::Kind::Fail || !bound) {
        // Being unbound outranks the script: a failure scripted with code 6 is then reported as
        // kLogicError, though still with the scripted timing.
        AnswerCode(receiver, onFail, bound ? answer.code : billing_response::kLogicError, answer);
        return;
    }
    std::vector<std::string> details;
    std::set<std::string_view> listed;
    for (const std::string& id : productIds) {
        const StoreProduct* product = Product(id);
        // Unknown ids are left out and repeated ones listed once: asking for a, b, a with only a
        // in the catalogue gives one entry, and still a success.
        if (product && listed.insert(id).second) {
            details.push_back(StoreProductJson(*product));
        }
    }
    Answer(receiver, onSuccess, "{\"DETAILS_LIST\":" + JsonStringArray(details) + "}", answer);
}

void TestStore::GetBuyIntent(std::string_view productId, std::string_view developerPayload,
                             std::string_view receiver, std::string_view onSuccess,
                             std::string_view onCancel, std::string_view onFail) {
    StoreAnswer answer = Take(StoreCall::GetBuyIntent);
    // A scripted cancel or failure is settled before binding, catalogue or ledger are looked at,
    // so it keeps its own code and bills nothing.
    switch (answer.kind) {
        case StoreAnswer::Kind::Silent:
            return;
        case StoreAnswer::Kind::Cancel:
            AnswerCode(receiver, onCancel, answer.code, answer);
            return;
        case StoreAnswer::Kind::Fail:
            AnswerCode(receiver, onFail, answer.code, answer);
            return;
        case StoreAnswer::Kind::Normal:
            break;
    }
    // The first matching reason wins, so a product that is owned but no longer in the catalogue
    // gives kItemUnavailable and not kItemAlreadyOwned.
    if (!bound) {
        AnswerCode(receiver, onFail, billing_response::kLogicError, answer);
    } else if (!Product(productId)) {
        AnswerCode(receiver, onFail, billing_response::kItemUnavailable, answer);
    } else if (ledger.OwnedProduct(productId)) {
        AnswerCode(receiver, onFail, billing_response::kItemAlreadyOwned, answer);
    } else {
        // Billed now, before the success message goes out, so the ledger already lists the
        // purchase when onSuccess arrives.
        StorePurchase purchase =
            ledger.Buy(productId, developerPayload, Clock::Current().WallUnixMilliseconds());
        Answer(receiver, onSuccess,
               "{\"INAPP_PURCHASE_DATA\":" + JsonString(purchase.data) +
                   ",\"INAPP_DATA_SIGNATURE\":" + JsonString(purchase.signature) + "}",
               answer);
    }
}

void TestStore::ConsumePurchase(std::string_view purchaseToken, std::string_view receiver,
                                std::string_view onSuccess, std::string_view onFail) {
    StoreAnswer answer = Take(StoreCall::ConsumePurchase);
    if (answer.kind == StoreAnswer::Kind::Silent) {
        return;
    }
    if (answer.kind == StoreAnswer::Kind::Fail || !bound) {
        AnswerCode(receiver, onFail, bound ? answer.code : billing_response::kLogicError, answer);
    } else if (!Owns(purchaseToken)) {
        AnswerCode(receiver, onFail, billing_response::kItemNotOwned, answer);
    } else {
        // Owned until the answer, as at a store whose consumption is under way.
        queue->Schedule(std::string(receiver), std::string(onSuccess), "", answer,
                        [this, token = std::string(purchaseToken)] { ledger.Consume(token); });
    }
}

bool TestStore::Owns(std::string_view purchaseToken) const {
    for (const StorePurchase& purchase : ledger.Purchases()) {
        if (purchase.purchaseToken == purchaseToken) {
            return true;
        }
    }
    return false;
}

void TestStore::GetPurchases(std::string_view receiver, std::string_view onSuccess,
                             std::string_view onFail) {
    StoreAnswer answer = Take(StoreCall::GetPurchases);
    if (answer.kind == StoreAnswer::Kind::Silent) {
        return;
    }
    if (answer.kind == StoreAnswer::Kind::Fail || !bound) {
        AnswerCode(receiver, onFail, bound ? answer.code : billing_response::kLogicError, answer);
        return;
    }
    // Three parallel lists in purchase order: entry 0 of each belongs to the same purchase, so all
    // three must grow together.
    std::vector<std::string> items, data, signatures;
    for (const StorePurchase& purchase : ledger.Purchases()) {
        items.push_back(purchase.productId);
        data.push_back(purchase.data);
        signatures.push_back(purchase.signature);
    }
    Answer(receiver, onSuccess,
           "{\"INAPP_PURCHASE_ITEM_LIST\":" + JsonStringArray(items) +
               ",\"INAPP_PURCHASE_DATA_LIST\":" + JsonStringArray(data) +
               ",\"INAPP_DATA_SIGNATURE_LIST\":" + JsonStringArray(signatures) + "}",
           answer);
}

// Clears only the flag: scripts, counts, owned purchases and messages already scheduled stay.
void TestStore::UnBindService() {
    bound = false;
}

}  // namespace engine
