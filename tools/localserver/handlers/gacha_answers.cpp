/*
 * Combines the lineup's gacha records with one player's stored state into the JSON that answers
 * carry. PlayerGachaRecord works on a copy and takes the ticket countdown from DrawsToTicket, so
 * neither the lineup nor the state is changed.
 */
#include "tools/localserver/handlers/gacha_answers.h"

namespace localserver {

std::int64_t DrawsToTicket(const LineupGacha& gacha, const GachaState& state) {
    const std::int64_t every = IntegerAt(*gacha.record, "countToGetTicket").value_or(-1);
    if (every <= 0 || TextAt(*gacha.record, "rewardTicketId").value_or("").empty()) {
        return -1;
    }
    const auto progress = state.ticketProgress.find(gacha.gachaId);
    // The result runs from the full interval down to 1 and is not 0: with an interval of 10, a
    // progress of 23 gives 10 - 3 = 7, and 20 gives 10 again.
    return every - (progress == state.ticketProgress.end() ? 0 : progress->second % every);
}

Json::JsonObject PlayerGachaRecord(const LineupGacha& gacha, const GachaState& state,
                                   std::int64_t serverDay) {
    Json::JsonObject record = *gacha.record;
    const auto taken = state.dailyDay.find(gacha.gachaId);
    // The stored day must equal today, so a draw taken on an earlier day leaves the lineup's entry
    // as it is.
    if (taken != state.dailyDay.end() && taken->second == serverDay) {
        if (const Json::JsonObject* daily = gacha.Method("daily")) {
            Json::JsonObject disabled = *daily;
            Put(disabled, "isEnable", Flag(false));
            Put(record, "paymentDaily", Object(std::move(disabled)));
        }
    }
    // In the lineup this key is the interval, in the answer it is the draws left, so an answer's
    // record must not be used as input for DrawsToTicket.
    Put(record, "countToGetTicket", Integer(DrawsToTicket(gacha, state)));
    return record;
}

Json::JsonObject ItemMapJson(const GachaState& state, std::int32_t userNo) {
    Json::JsonObject map;
    for (const auto& [itemId, qty] : state.items) {
        Json::JsonObject item;
        Put(item, "userNo", Integer(userNo));
        Put(item, "itemId", Text(itemId));
        Put(item, "qty", Integer(qty));
        Put(map, itemId, Object(std::move(item)));
    }
    return map;
}

}  // namespace localserver
