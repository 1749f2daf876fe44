// "gacha/lottery": one lottery, decided and priced by the server alone. The method is the
// gacha's own, on sale and enabled; `amount` is at most its draws, and fewer only for a multi
// of a gacha that may be cut, priced per draw as the server computes it. A daily is once per
// server day; a paid-gem or paid-coin method takes paid currency only; tickets come from the
// player's items. A short balance answers its code and charges nothing. The draws come from a
// seed of the player's secret and draw counter, logged with the cards so that they replay;
// the charge, the cards and the tickets are kept in the call's one transaction, and a re-send
// of the same bytes gets the first answer.
#include "engine/crypto/hex.h"
#include "engine/crypto/secure_random.h"
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/gacha_answers.h"
#include "tools/localserver/handlers/gacha_card_grant.h"
#include "tools/localserver/handlers/gacha_draw_log.h"
#include "tools/localserver/mission_periods.h"

namespace localserver {
namespace {

struct Price {
    std::string itemType;
    std::string itemId;
    std::int64_t qty = 0;
};

// The code a short balance answers, or none when the player paid.
std::optional<std::string> Pay(Player& player, GachaState& state, const Fixtures& fixtures,
                               const Price& price) {
    const Json::JsonObject* items = ObjectAt(fixtures.titleInfo, "commonItemDefinition");
    const Json::JsonObject* currency = items ? ObjectAt(*items, "fuboCurrency") : nullptr;
    auto paidId = [&](const char* kind) {
        const Json::JsonObject* pair = currency ? ObjectAt(*currency, kind) : nullptr;
        const Json::JsonObject* paid = pair ? ObjectAt(*pair, "paid") : nullptr;
        return paid ? TextAt(*paid, "itemId").value_or("") : std::string();
    };
    // A method priced in the paid currency's own item takes paid currency only.
    auto payCurrency = [&](const char* kind, std::int64_t& paidBalance,
                           bool (Player::*payAny)(std::int64_t),
                           const char* shortCode) -> std::optional<std::string> {
        if (price.itemId == paidId(kind)) {
            if (paidBalance < price.qty) {
                return shortCode;
            }
            paidBalance -= price.qty;
            return std::nullopt;
        }
        return (player.*payAny)(price.qty) ? std::nullopt : std::optional<std::string>(shortCode);
    };
    if (price.itemType == "gem") {
        return payCurrency("gem", player.paidFuboGem, &Player::PayGems, "not_enough_gem");
    }
    if (price.itemType == "coin") {
        return payCurrency("coin", player.paidFuboCoin, &Player::PayCoins, "not_enough_coin");
    }
    std::int64_t& held = state.items[price.itemId];
    if (held < price.qty) {
        return "not_enough_gacha_ticket";
    }
    held -= price.qty;
    return std::nullopt;
}

void Refuse(Call& call, const LineupGacha& gacha, const char* code) {
    Put(call.response, "responseCode", Text(code));
    Put(call.response, "gachaId", Text(gacha.gachaId));
    Put(call.response, "gachaType", Text(gacha.type));
}

// The gacha that the reward ticket pays for, to move to after it was won.
std::string TicketGacha(const Fixtures& fixtures, const std::string& ticketId, std::int64_t now) {
    for (const LineupGacha& gacha : ReadLineup(fixtures)) {
        for (const char* method : {"ticket", "single"}) {
            const Json::JsonObject* m = gacha.Method(method);
            if (m && gacha.OnSale(now) && TextAt(*m, "itemId").value_or("") == ticketId) {
                return gacha.gachaId;
            }
        }
    }
    return "";
}

void GachaLottery(Call& call) {
    const auto gachaId = TextAt(call.body, "gachaId");
    const auto paymentType = TextAt(call.body, "paymentType");
    const auto amount = IntegerAt(call.body, "amount");
    const std::optional<LineupGacha> gacha =
        gachaId ? FindLineupGacha(call.fixtures, *gachaId) : std::nullopt;
    if (!gacha || !paymentType || !amount) {
        call.Fail("badRequest");
        return;
    }
    if (!gacha->OnSale(call.now)) {
        Refuse(call, *gacha, "out_of_sales_period");
        return;
    }
    const Json::JsonObject* method = gacha->Method(*paymentType);
    const Json::JsonValue* enabled = method ? method->Find("isEnable") : nullptr;
    const std::int64_t draws = method ? IntegerAt(*method, "lotteryCnt").value_or(0) : 0;
    const std::int64_t whole = method ? IntegerAt(*method, "itemQty").value_or(-1) : -1;
    const Json::JsonValue* retail = gacha->record->Find("canRetail");
    const bool mayCut =
        *paymentType == "multi" && retail && retail->As<bool>() && *retail->As<bool>();
    if (!enabled || !enabled->As<bool>() || !*enabled->As<bool>() || draws < 1 || whole < 0 ||
        *amount < 1 || *amount > draws || (*amount < draws && !mayCut) ||
        (*amount < draws && whole / draws < 1)) {
        call.Fail("badRequest");
        return;
    }
    Player& player = *call.player;
    GachaState state = ReadGachaState(player, call.fixtures);
    const std::int64_t today = ServerDay(call.fixtures, call.now);
    if (*paymentType == "daily" && state.dailyDay.contains(gacha->gachaId) &&
        state.dailyDay[gacha->gachaId] == today) {
        call.Fail("gachaDailyTaken");
        return;
    }
    bool drawable = false;
    for (const RarityRow& row : gacha->rarities) {
        drawable = drawable || (row.weight > 0 && !row.cards.empty());
    }
    if (!drawable) {
        call.Fail("badRequest");
        return;
    }
    const Price price{TextAt(*method, "itemType").value_or(""),
                      TextAt(*method, "itemId").value_or(""),
                      *amount == draws ? whole : whole / draws * *amount};
    if (const auto shortOf = Pay(player, state, call.fixtures, price)) {
        Refuse(call, *gacha, shortOf->c_str());
        return;
    }
    if (*paymentType == "daily") {
        state.dailyDay[gacha->gachaId] = today;
    }

    if (state.secret.empty()) {
        state.secret = engine::ToHex(engine::SecureRandomBytes(32));
    }
    GachaDrawRecord record;
    record.drawNo = ++state.drawCount;
    CountForPeriods(player, "gachaDraws", call.now);
    const std::uint64_t seed =
        DrawSeed(engine::BytesFromString(state.secret), player.userNo, record.drawNo);
    record.gachaId = gacha->gachaId;
    record.paymentType = *paymentType;
    record.amount = *amount;
    record.seed = engine::ToHex(
        engine::Bytes{static_cast<std::uint8_t>(seed >> 56), static_cast<std::uint8_t>(seed >> 48),
                      static_cast<std::uint8_t>(seed >> 40), static_cast<std::uint8_t>(seed >> 32),
                      static_cast<std::uint8_t>(seed >> 24), static_cast<std::uint8_t>(seed >> 16),
                      static_cast<std::uint8_t>(seed >> 8), static_cast<std::uint8_t>(seed)});
    record.tableVersion = RateTableVersion(call.fixtures);
    record.fixedRareMin = *paymentType == "multi" ? gacha->fixedRareMin : 0;
    record.at = call.now;

    // The card store is read and written once for the whole draw.
    CardStore store = ReadCardStore(player, call.fixtures);
    Json::JsonArray cards;
    for (const DrawnCard& drawn : DrawCards(gacha->rarities, seed, *amount, record.fixedRareMin)) {
        GrantedCard granted = GrantDrawnCard(store, call.fixtures, gacha->type, drawn.cardId);
        record.cards.push_back(drawn.cardId);
        record.convertedTo.push_back(granted.convertedTo);
        cards.push_back(Object(std::move(granted.answer)));
    }
    WriteCardStore(player, store);
    LogGachaDraw(call.players.Storage(), player.userNo, record);

    const std::string ticketId = TextAt(*gacha->record, "rewardTicketId").value_or("");
    const std::int64_t every = IntegerAt(*gacha->record, "countToGetTicket").value_or(-1);
    std::int64_t tickets = 0;
    if (DrawsToTicket(*gacha, state) > 0) {
        std::int64_t& progress = state.ticketProgress[gacha->gachaId];
        progress += *amount;
        tickets = progress / every;
        progress %= every;
        state.items[ticketId] += tickets;
    }
    Json::JsonValue gotTicket = Null();
    if (tickets > 0) {
        const Json::JsonObject* names = ObjectAt(call.fixtures.gacha, "items");
        const Json::JsonObject* named = names ? ObjectAt(*names, ticketId) : nullptr;
        Json::JsonObject item;
        Put(item, "itemType", Text("gacha_ticket"));
        Put(item, "itemId", Text(ticketId));
        Put(item, "qty", Integer(state.items[ticketId]));
        Put(item, "name", Text(named ? TextAt(*named, "name").value_or(ticketId) : ticketId));
        Put(item, "description", Text(""));
        Put(item, "orderNum", Integer(0));
        Put(item, "iconParam",
            Text(named ? TextAt(*named, "iconParam").value_or(ticketId) : ticketId));
        Put(item, "gotQty", Integer(tickets));
        gotTicket = Object(std::move(item));
    }
    WriteGachaState(player, state);

    Put(call.response, "responseCode", Text("success"));
    Put(call.response, "gachaId", Text(gacha->gachaId));
    Put(call.response, "gachaType", Text(gacha->type));
    const bool scene = gacha->type == "scene";
    Put(call.response, "sceneCardList", scene ? Json::JsonValue(cards) : Null());
    Put(call.response, "charaCardList", scene ? Null() : Json::JsonValue(cards));
    Put(call.response, "gachaPlayCountToGetTicket", Integer(DrawsToTicket(*gacha, state)));
    Put(call.response, "gotGachaTicket", std::move(gotTicket));
    Put(call.response, "isGotGachaTicket", Flag(tickets > 0));
    Put(call.response, "playableGachaIdByAcquiredTicket",
        Text(tickets > 0 ? TicketGacha(call.fixtures, ticketId, call.now) : ""));
    Put(call.response, "gachaData", Object(PlayerGachaRecord(*gacha, state, today)));
    Put(call.response, "itemMap", Object(ItemMapJson(state, player.userNo)));
}

const RegisterHandler gachaLotteryHandler("gacha/lottery", Session::Needed, &GachaLottery);

}  // namespace
}  // namespace localserver
