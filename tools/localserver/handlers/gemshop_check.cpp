// "gemshop/check": may the player buy this product now? Refused out of its sale window, over
// its purchase limit, or past the monthly budget of the age band the player declared (the
// budget and the month's spending are the server's). Allowed, it issues the one-time payload
// that the store's purchase must carry for "gemshop/complate" to credit it.
#include <array>
#include <string>

#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/gem_shop_items.h"
#include "tools/localserver/handlers/gem_shop_record.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

std::string Band(const Json::JsonObject& body) {
    constexpr std::array<std::string_view, 4> kBands = {"none", "high", "middle", "low"};
    if (const auto number = IntegerAt(body, "ageVerificationType")) {
        return *number >= 0 && *number < 4 ? std::string(kBands[*number]) : "";
    }
    return TextAt(body, "ageVerificationType").value_or("");
}

std::string_view Check(Call& call, GemShopRecord& record, const std::string& productId) {
    const Json::JsonObject* item = GemShopItem(call.fixtures, productId);
    if (item == nullptr || !GemShopOnSale(*item, call.now)) {
        return "out_of_term";
    }
    const std::int64_t limit = IntegerAt(*item, "purchaseLimit").value_or(0);
    if (limit >= 1 && record.Bought(productId) >= limit) {
        return "over_limit_count";
    }
    const auto budget = GemShopBudget(call.fixtures, Band(call.body));
    if (budget &&
        record.SpentInMonthOf(call.now) + IntegerAt(*item, "price").value_or(0) > *budget) {
        return "over_budget";
    }
    return "normal";
}

void GemShopCheck(Call& call) {
    GemShopRecord record(*call.player);
    const std::string productId = TextAt(call.body, "productId").value_or("");
    const std::string_view result = Check(call, record, productId);
    Put(call.response, "resultCode", Text(std::string(result)));
    Put(call.response, "developerPayload",
        Text(result == "normal" ? record.IssuePayload(productId) : ""));
}

const RegisterHandler gemshopCheckHandler("gemshop/check", Session::Needed, &GemShopCheck);

}  // namespace
}  // namespace localserver
