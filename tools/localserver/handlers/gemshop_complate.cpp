// "gemshop/complate": the store's purchases reported by the client. Each purchase is checked
// against the store's signature, the product list and the payload "gemshop/check" issued, and
// credited once per store order (the pack's paid gems and its free bonus); the answer says per
// purchase what became of it, so the client knows which to consume.
#include <algorithm>
#include <cstdint>
#include <string>

#include "src/Common/Json/JsonException.h"
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/gem_shop_items.h"
#include "tools/localserver/handlers/gem_shop_record.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"

namespace localserver {
namespace {

Json::JsonObject Result(std::string_view code, const Json::JsonObject& purchase) {
    Json::JsonObject result;
    Put(result, "resultCode", Text(std::string(code)));
    // The store's purchase token, which the client consumes the purchase with.
    Put(result, "transactionId", Text(TextAt(purchase, "purchaseToken").value_or("")));
    Put(result, "productId", Text(TextAt(purchase, "productId").value_or("")));
    return result;
}

void AddNote(Call& call, std::string_view note) {
    call.note += (call.note.empty() ? "" : "; ") + std::string(note);
}

// The store's purchase states.
constexpr std::int64_t kStatePurchased = 0;
constexpr std::int64_t kStatePending = 2;

Json::JsonObject Complete(Call& call, const Json::JsonObject& entry) {
    const std::string receipt = TextAt(entry, "receipt").value_or("");
    const std::string signature = TextAt(entry, "signature").value_or("");
    Json::JsonObject purchase;
    try {
        purchase = ReadJsonObject(receipt);
    } catch (const Json::JsonException&) {
        return Result("illegal_receipt", purchase);
    }
    // Without the store's key nothing can be checked yet: the purchase stays with the store
    // and is credited at a report after the key is set.
    if (call.storeKey == nullptr) {
        AddNote(call, "no store key to check the purchase with");
        return Result("unchecked_receipt", purchase);
    }
    const auto orderId = TextAt(purchase, "orderId");
    const auto state = IntegerAt(purchase, "purchaseState");
    if (!call.storeKey->Verify(receipt, signature) || !orderId || orderId->empty() ||
        (state != kStatePurchased && state != kStatePending)) {
        return Result("illegal_receipt", purchase);
    }
    // Billed but not yet paid: nothing is credited until the store says it is paid.
    if (state == kStatePending) {
        return Result("unchecked_receipt", purchase);
    }
    const std::string productId = TextAt(purchase, "productId").value_or("");
    const Json::JsonObject* item = GemShopItem(call.fixtures, productId);
    const Json::JsonObject* gems = item ? ObjectAt(*item, "itemData") : nullptr;
    if (gems == nullptr) {
        return Result("not_exist_master", purchase);
    }
    if (const auto owner = call.players.StoreOrderOwner(*orderId)) {
        if (*owner == call.player->userNo) {
            // Its consumption failed, or the answer was lost: credited already (not again),
            // and answered as credited so that the client consumes it now.
            return Result("success", purchase);
        }
        // Another player reported it first: a receipt taken from its buyer, or the buyer's
        // after a taker's. Refused, and kept in the log for a look.
        AddNote(call, "store order reported first by another player");
        return Result("illegal_receipt", purchase);
    }
    // Only the purchase the server allowed this player, of this product, is credited: a
    // receipt of someone else's purchase carries a payload issued to them.
    GemShopRecord record(*call.player);
    if (!record.RedeemPayload(TextAt(purchase, "developerPayload").value_or(""), productId)) {
        AddNote(call, "payload not issued to this player for this product");
        return Result("illegal_receipt", purchase);
    }
    call.players.RecordStoreOrder(*orderId, call.player->userNo);
    call.player->paidFuboGem += std::max<std::int64_t>(IntegerAt(*gems, "qty").value_or(0), 0);
    call.player->freeFuboGem +=
        std::max<std::int64_t>(IntegerAt(*item, "freeGemCnt").value_or(0), 0);
    record.CountPurchase(productId, IntegerAt(*item, "price").value_or(0), call.now);
    return Result("success", purchase);
}

void GemShopComplate(Call& call) {
    const Json::JsonArray* receipts = ArrayAt(call.body, "androidReceiptList");
    if (TextAt(call.body, "osType") != "android" || receipts == nullptr) {
        call.Fail("badRequest");
        return;
    }
    Json::JsonArray results;
    for (const Json::JsonValue& value : *receipts) {
        const Json::JsonObject* entry = value.As<Json::JsonObject>();
        results.push_back(Object(Complete(call, entry ? *entry : Json::JsonObject{})));
    }
    Put(call.response, "resultDataList", Json::JsonValue(std::move(results)));
}

const RegisterHandler gemshopComplateHandler("gemshop/complate", Session::Needed, &GemShopComplate);

}  // namespace
}  // namespace localserver
