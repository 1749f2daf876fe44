/*
 * Tracks a player's gem purchases in a private copy of the stored "gemShop" object, and reads sale
 * windows and budgets from fixture data. Each changing method edits the copy and then saves it
 * whole, so two records alive for one player would overwrite each other's changes. A purchase runs
 * from IssuePayload through RedeemPayload to CountPurchase.
 */
#include "tools/localserver/handlers/gem_shop_record.h"

#include <algorithm>
#include <utility>

#include "engine/crypto/hex.h"
#include "engine/crypto/secure_random.h"
#include "src/Common/Utility/DateTime.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

using Zavel::Common::Utility::DateTime;

constexpr std::string_view kKey = "gemShop";
// Payloads of purchases given up at the store are never redeemed: the oldest go first.
constexpr std::size_t kPayloadLimit = 16;
constexpr std::int64_t kJapanOffsetMs = 9LL * 60 * 60 * 1000;

// Shifts the time to Japan's before cutting the ISO text to year and month: 15:00 UTC on 31
// January already counts as February.
std::string MonthOf(std::int64_t now) {
    return DateTime::FromUnixMilliseconds(now + kJapanOffsetMs).ToIsoString().substr(0, 7);
}

std::optional<std::int64_t> DateAt(const Json::JsonObject& item, std::string_view key) {
    const auto text = TextAt(item, key);
    const auto date = text ? DateTime::Parse(*text) : std::nullopt;
    return date ? std::optional(date->UnixMilliseconds()) : std::nullopt;
}

}  // namespace

GemShopRecord::GemShopRecord(Player& player) : player(player) {
    if (const Json::JsonObject* kept = ObjectAt(player.belongings, kKey)) {
        record = *kept;
    }
}

std::int64_t GemShopRecord::Bought(std::string_view productId) const {
    const Json::JsonObject* bought = ObjectAt(record, "bought");
    return bought ? IntegerAt(*bought, productId).value_or(0) : 0;
}

std::int64_t GemShopRecord::SpentInMonthOf(std::int64_t now) const {
    // The stored sum counts only while its month matches, so a new month starts at 0 without any
    // reset.
    return TextAt(record, "month") == MonthOf(now) ? IntegerAt(record, "spent").value_or(0) : 0;
}

std::string GemShopRecord::IssuePayload(std::string_view productId) {
    std::string payload = engine::ToHex(engine::SecureRandomBytes(16));
    const Json::JsonArray* kept = ArrayAt(record, "payloads");
    Json::JsonArray payloads = kept ? *kept : Json::JsonArray{};
    if (payloads.size() >= kPayloadLimit) {
        // Leaves the newest 15 entries, so that the one added below makes 16; a longer stored list
        // is cut down in the same step.
        payloads.erase(payloads.begin(), payloads.end() - (kPayloadLimit - 1));
    }
    Json::JsonObject issued;
    Put(issued, "payload", Text(payload));
    Put(issued, "productId", Text(std::string(productId)));
    payloads.push_back(Object(std::move(issued)));
    Put(record, "payloads", Json::JsonValue(std::move(payloads)));
    Save();
    return payload;
}

bool GemShopRecord::RedeemPayload(std::string_view payload, std::string_view productId) {
    const Json::JsonArray* kept = ArrayAt(record, "payloads");
    // An empty payload is refused at once, since a purchase that carries none arrives here as
    // empty text.
    if (kept == nullptr || payload.empty()) {
        return false;
    }
    Json::JsonArray payloads = *kept;
    const auto issued = std::find_if(payloads.begin(), payloads.end(), [&](const auto& value) {
        const Json::JsonObject* entry = value.template As<Json::JsonObject>();
        // Both values must match within one entry, so a payload issued for one product cannot
        // redeem another. A failed match returns before anything is stored.
        return entry && TextAt(*entry, "payload") == payload &&
               TextAt(*entry, "productId") == productId;
    });
    if (issued == payloads.end()) {
        return false;
    }
    payloads.erase(issued);
    Put(record, "payloads", Json::JsonValue(std::move(payloads)));
    Save();
    return true;
}

void GemShopRecord::CountPurchase(std::string_view productId, std::int64_t price,
                                  std::int64_t now) {
    const Json::JsonObject* kept = ObjectAt(record, "bought");
    Json::JsonObject bought = kept ? *kept : Json::JsonObject{};
    // Bought still reads the old count from the record here, so a stored 2 becomes 3, and a first
    // purchase becomes 1.
    Put(bought, productId, Integer(Bought(productId) + 1));
    Put(record, "bought", Object(std::move(bought)));
    // The sum must be taken before "month" is overwritten. With 3000 stored for January, a 500
    // purchase in February gives 500; written the other way round, January's sum would carry over
    // to 3500.
    const std::int64_t spent = SpentInMonthOf(now) + price;
    Put(record, "month", Text(MonthOf(now)));
    Put(record, "spent", Integer(spent));
    Save();
}

void GemShopRecord::Save() {
    Put(player.belongings, kKey, Object(record));
}

bool GemShopOnSale(const Json::JsonObject& item, std::int64_t now) {
    const auto start = DateAt(item, "startDt");
    const auto end = DateAt(item, "endDt");
    return start && end && *start <= now && now < *end;
}

std::optional<std::int64_t> GemShopBudget(const Fixtures& fixtures, std::string_view band) {
    const Json::JsonObject* shop = ObjectAt(fixtures.menu, "gemShop");
    const Json::JsonObject* budgets = shop ? ObjectAt(*shop, "monthlyBudget") : nullptr;
    // A band the fixture does not name (or a client's unknown one) may spend nothing.
    if (budgets == nullptr) {
        return 0;
    }
    // Find tells a missing band from one set to null: missing means a budget of 0, null means no
    // limit. A value that is not an integer also gives 0.
    const Json::JsonValue* budget = budgets->Find(band);
    if (budget == nullptr) {
        return 0;
    }
    if (budget->IsNull()) {
        return std::nullopt;
    }
    return IntegerAt(*budgets, band).value_or(0);
}

}  // namespace localserver
