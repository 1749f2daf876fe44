/*
 * Works out from the exchange fixture and the clock what each store offers now, and trades a
 * player's currencies for its goods. CurrentExchangeStore builds a fresh value on each call; the
 * record builders, ExchangeRefusal and Exchange then work on that value. It points into the
 * fixtures, so they must outlive it. Counts are not reset when a cycle, period or day ends: the
 * key they are stored under changes, and the new key starts without a count.
 */
#include "tools/localserver/exchange_stores.h"

#include <algorithm>
#include <array>

#include "src/Common/Utility/DateTime.h"
#include "tools/localserver/handlers/belonging_numbers.h"
#include "tools/localserver/handlers/card_grant.h"
#include "tools/localserver/handlers/friend_rows.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/mission_periods.h"
#include "tools/localserver/present_grant.h"

namespace localserver {
namespace {

using Zavel::Common::Utility::DateTime;

constexpr std::int64_t kDayMilliseconds = 24LL * 60 * 60 * 1000;
// A store closes a second before the next cycle or period opens, as its close time is shown.
constexpr std::int64_t kCloseBeforeNext = 1000;
constexpr const char* kReason = "G_present_reason_exchange";

constexpr std::array<const char*, 2> kCycleStores = {"fubo_currency_store", "medal_store"};
constexpr std::array<const char*, 2> kLimitedStores = {"limited_store", "event_store"};

// Division rounding down, where C++ rounds toward zero, so that a time before the first start
// falls into the cycle before it. FloorDiv(-1, 7) has quotient 0 and remainder -1 with differing
// signs, hence -1; FloorDiv(8, 7) stays 1. `b` must not be 0, and both callers pass at least one
// day.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// A missing or unreadable time counts as 0, the Unix epoch, so cycles and periods are then counted
// from 1970.
std::int64_t TimeAt(const Json::JsonObject& object, std::string_view key) {
    const std::optional<DateTime> time = DateTime::Parse(TextAt(object, key).value_or(""));
    return time ? time->UnixMilliseconds() : 0;
}

std::string TimeText(std::int64_t milliseconds) {
    return DateTime::FromUnixMilliseconds(milliseconds).ToIsoString();
}

// A missing item, a missing quantity and a negative one all give 0, so a price can never add to a
// balance.
std::int64_t Qty(const Json::JsonObject* item) {
    return item ? std::max<std::int64_t>(IntegerAt(*item, "qty").value_or(0), 0) : 0;
}

// The key of a good's count: per cycle or period, and per server day for a daily limit.
std::string CountKey(const ExchangeStore& store, const Json::JsonObject& good, std::int64_t now) {
    std::string key = store.storeType + "/" + std::to_string(store.period) + "/" +
                      TextAt(good, "goodsId").value_or("");
    // Good "g1" of medal_store in cycle 3 counts under "medal_store/3/g1"; with a daily limit the
    // server day follows as a fourth part, so the count starts anew each day within the same cycle
    // or period.
    if (TextAt(good, "limitType") == "by_day") {
        key += "/" + std::to_string(ServerDay(now));
    }
    return key;
}

std::int64_t Exchanged(const Player& player, const ExchangeStore& store,
                       const Json::JsonObject& good, std::int64_t now) {
    return StoredNumber(player, "exchanges", CountKey(store, good, now));
}

// The exchange currencies of a player who has none yet are the fixture's start balances.
void EnsureBalances(Player& player, const Fixtures& fixtures) {
    // The object's presence decides, not its contents: a player who has spent everything keeps
    // balances of 0 and is not given the start balances again.
    if (ObjectAt(player.belongings, "exchangeCurrency") != nullptr) {
        return;
    }
    Json::JsonObject balances;
    if (const Json::JsonObject* start = ObjectAt(fixtures.exchange, "startBalances")) {
        for (const auto& [itemId, value] : start->members) {
            // A start value that is not an integer becomes 0, and so does a negative one.
            const std::int64_t* qty = value.As<std::int64_t>();
            Put(balances, itemId, Integer(qty ? std::max<std::int64_t>(*qty, 0) : 0));
        }
    }
    Put(player.belongings, "exchangeCurrency", Object(std::move(balances)));
}

std::int64_t Balance(const Player& player, const std::string& itemId) {
    const Json::JsonObject* balances = ObjectAt(player.belongings, "exchangeCurrency");
    return balances ? std::max<std::int64_t>(IntegerAt(*balances, itemId).value_or(0), 0) : 0;
}

// Replaces one balance by copying the held object, changing the copy and putting it back whole, so
// the other currencies keep theirs. The caller has to make sure that `qty` is not negative; it is
// stored as given.
void SetBalance(Player& player, const std::string& itemId, std::int64_t qty) {
    Json::JsonObject balances;
    if (const Json::JsonObject* held = ObjectAt(player.belongings, "exchangeCurrency")) {
        balances = *held;
    }
    Put(balances, itemId, Integer(qty));
    Put(player.belongings, "exchangeCurrency", Object(std::move(balances)));
}

// Works on a copy, because the item belongs to the fixtures, which are shared by all players.
Json::JsonObject WithQty(const Json::JsonObject& item, std::int64_t qty) {
    Json::JsonObject copy = item;
    Put(copy, "qty", Integer(qty));
    return copy;
}

// Call only for a store that runs now: the limited branch reads through `store.fixture`, which
// ExchangeLoadAnswer has checked before.
Json::JsonObject StoreRecord(const Player& player, const ExchangeStore& store, std::int64_t now) {
    Json::JsonObject record;
    Put(record, "storeType", Text(store.storeType));
    Put(record, "openTime", Text(TimeText(store.openTime)));
    Put(record, "closeTime", Text(TimeText(store.closeTime)));
    if (store.cycle) {
        Put(record, "cycleId", Integer(store.cycleId));
    } else {
        Put(record, "limitedId", Text(store.storeId));
        Put(record, "pickUpGoodsSeq",
            Integer(IntegerAt(*store.fixture, "pickUpGoodsSeq").value_or(0)));
    }
    Json::JsonArray goods;
    for (const Json::JsonValue& value : ItemsOf(store.goods)) {
        if (const Json::JsonObject* good = value.As<Json::JsonObject>()) {
            goods.push_back(Object(ExchangeGoodsRecord(player, store, *good, now)));
        }
    }
    Put(record, "goodsList", Json::JsonValue(std::move(goods)));
    return record;
}

}  // namespace

// A store that does not run comes back with its type and `cycle` set but `fixture` null. That is
// the sign callers test, so each early return below has to leave `fixture` unset. An unknown type
// is looked up among the limited stores and ends the same way when it is not found there.
ExchangeStore CurrentExchangeStore(const Fixtures& fixtures, std::string_view storeType,
                                   std::int64_t now) {
    ExchangeStore store;
    store.storeType = std::string(storeType);
    store.cycle =
        std::find(kCycleStores.begin(), kCycleStores.end(), storeType) != kCycleStores.end();
    const Json::JsonObject* kinds =
        ObjectAt(fixtures.exchange, store.cycle ? "cycleStores" : "limitedStores");
    const Json::JsonObject* fixture = kinds ? ObjectAt(*kinds, storeType) : nullptr;
    if (fixture == nullptr) {
        return store;
    }
    if (store.cycle) {
        // At least one day, whatever the fixture says, as a length of 0 would divide by zero
        // below.
        const std::int64_t length =
            std::max<std::int64_t>(IntegerAt(*fixture, "cycleDays").value_or(7), 1) *
            kDayMilliseconds;
        // With 7-day cycles and a time 10 days after the first start, `n` is 1: cycle 2, open from
        // day 7 until one second before day 14.
        const std::int64_t n = FloorDiv(now - TimeAt(*fixture, "firstCycleStart"), length);
        const Json::JsonArray& rotations = ItemsOf(ArrayAt(*fixture, "rotations"));
        // Without rotations there is nothing to offer, and the modulo below would divide by zero.
        if (rotations.empty()) {
            return store;
        }
        const auto size = static_cast<std::int64_t>(rotations.size());
        store.cycleId = n + 1;
        store.period = store.cycleId;
        store.storeId = std::to_string(store.cycleId);
        store.openTime = TimeAt(*fixture, "firstCycleStart") + n * length;
        store.closeTime = store.openTime + length - kCloseBeforeNext;
        // The remainder of a negative `n` is negative in C++, so the size is added before a second
        // modulo. With 3 rotations, n = 4 takes index 1, and n = -1 gives -1, then 2, the last
        // rotation.
        store.goods =
            rotations[static_cast<std::size_t>(((n % size) + size) % size)].As<Json::JsonArray>();
        store.fixture = fixture;
        return store;
    }
    const std::int64_t period =
        std::max<std::int64_t>(IntegerAt(*fixture, "periodDays").value_or(14), 1) *
        kDayMilliseconds;
    // Held within the period: more open days than the period has keep the store open throughout,
    // while none, or a missing value, never opens it.
    const std::int64_t open = std::clamp<std::int64_t>(
        IntegerAt(*fixture, "openDays").value_or(0) * kDayMilliseconds, 0, period);
    const std::int64_t first = TimeAt(*fixture, "firstOpen");
    const std::int64_t n = FloorDiv(now - first, period);
    const std::int64_t start = first + n * period;
    // Since FloorDiv rounds down, `now - start` lies between 0 and the period's length. With
    // 14-day periods open for 10 days, day 12 is in the first period but past its 10 days, so
    // closed; day 15 is one day into the second, so open.
    if (now - start >= open) {
        return store;
    }
    // The periods take the fixture's ids in turn, so that each id has its banners.
    const Json::JsonArray& ids = ItemsOf(ArrayAt(*fixture, "limitedIds"));
    // At least 1, to keep the modulo defined when there are no ids. `turn` is then 0, which is not
    // below the size of 0, and the store type serves as the id.
    const std::int64_t turns = std::max<std::int64_t>(static_cast<std::int64_t>(ids.size()), 1);
    const std::size_t turn = static_cast<std::size_t>(((n % turns) + turns) % turns);
    const std::string* id = turn < ids.size() ? ids[turn].As<std::string>() : nullptr;
    store.storeId = id ? *id : store.storeType;
    store.period = n + 1;
    store.openTime = start;
    store.closeTime = start + open - kCloseBeforeNext;
    store.goods = ArrayAt(*fixture, "goodsList");
    store.fixture = fixture;
    return store;
}

// Not a pure read: a player without balances gets the start balances here, which is why `player`
// is not const.
Json::JsonObject ExchangeCurrencyRecord(Player& player, const Fixtures& fixtures,
                                        std::int64_t now) {
    EnsureBalances(player, fixtures);
    Json::JsonObject medals;
    if (const Json::JsonObject* currencies = ObjectAt(fixtures.exchange, "currencies")) {
        for (const char* kind : {"friend", "ranking", "multi"}) {
            if (const Json::JsonObject* item = ObjectAt(*currencies, kind)) {
                Put(medals, kind,
                    Object(WithQty(*item, Balance(player, TextAt(*item, "itemId").value_or("")))));
            }
        }
    }
    Json::JsonObject record;
    Put(record, "medals", Object(std::move(medals)));
    const ExchangeStore event = CurrentExchangeStore(fixtures, "event_store", now);
    // The event currency is described by the event store's fixture, so it is null between periods.
    // The player's balance in it is not touched by that.
    const Json::JsonObject* eventCurrency =
        event.fixture ? ObjectAt(*event.fixture, "currency") : nullptr;
    Put(record, "currentEventCurrency",
        eventCurrency
            ? Object(WithQty(*eventCurrency,
                             Balance(player, TextAt(*eventCurrency, "itemId").value_or(""))))
            : Null());
    return record;
}

Json::JsonObject ExchangeLoadAnswer(Player& player, const Fixtures& fixtures, std::int64_t now) {
    Json::JsonObject stores;
    for (const char* type : kCycleStores) {
        const ExchangeStore store = CurrentExchangeStore(fixtures, type, now);
        // A store that does not run is sent as an explicit null, so the answer names all four
        // stores at any time.
        Put(stores, type == std::string_view("medal_store") ? "medalStore" : "fuboCurrencyStore",
            store.fixture ? Object(StoreRecord(player, store, now)) : Null());
    }
    for (const char* type : kLimitedStores) {
        const ExchangeStore store = CurrentExchangeStore(fixtures, type, now);
        Put(stores, type == std::string_view("event_store") ? "eventStore" : "limitedStore",
            store.fixture ? Object(StoreRecord(player, store, now)) : Null());
    }
    Json::JsonObject answer;
    Put(answer, "currency", Object(ExchangeCurrencyRecord(player, fixtures, now)));
    Put(answer, "stores", Object(std::move(stores)));
    return answer;
}

// The two kinds of store report the count differently: a cycle good only says whether it was
// exchanged, while a limited good gives the count beside its limit, with -1 when the fixture sets
// none.
Json::JsonObject ExchangeGoodsRecord(const Player& player, const ExchangeStore& store,
                                     const Json::JsonObject& good, std::int64_t now) {
    Json::JsonObject detail;
    Put(detail, "goodsId", Text(TextAt(good, "goodsId").value_or("")));
    Put(detail, "goodsIndex", Integer(IntegerAt(good, "goodsIndex").value_or(0)));
    Put(detail, "goods",
        Object(ObjectAt(good, "goods") ? *ObjectAt(good, "goods") : Json::JsonObject{}));
    Put(detail, "price",
        Object(ObjectAt(good, "price") ? *ObjectAt(good, "price") : Json::JsonObject{}));
    const std::int64_t exchanged = Exchanged(player, store, good, now);
    Json::JsonObject record;
    if (store.cycle) {
        Put(record, "cycleId", Integer(store.cycleId));
        Put(record, "discountRate", Integer(IntegerAt(good, "discountRate").value_or(0)));
        Put(record, "isExchanged", Flag(exchanged > 0));
    } else {
        Json::JsonObject count;
        Put(count, "limitType", Text(TextAt(good, "limitType").value_or("unlimited")));
        Put(count, "current", Integer(exchanged));
        Put(count, "limit", Integer(IntegerAt(good, "limit").value_or(-1)));
        Put(record, "limitedId", Text(store.storeId));
        Put(record, "exchangeCount", Object(std::move(count)));
    }
    Put(record, "goodsDetail", Object(std::move(detail)));
    return record;
}

const Json::JsonObject* FindExchangeGood(const ExchangeStore& store, std::string_view goodsId) {
    for (const Json::JsonValue& value : ItemsOf(store.goods)) {
        const Json::JsonObject* good = value.As<Json::JsonObject>();
        // The comparison is with an optional, so a good without an id matches nothing, not even an
        // empty `goodsId`.
        if (good && TextAt(*good, "goodsId") == goodsId) {
            return good;
        }
    }
    return nullptr;
}

std::optional<std::string> ExchangeRefusal(Player& player, const Fixtures& fixtures,
                                           const ExchangeStore& store, const Json::JsonObject& good,
                                           std::int64_t now) {
    const std::int64_t exchanged = Exchanged(player, store, good, now);
    // A cycle good goes once a cycle; a limited one up to its limit, none below 0 meaning none.
    const std::int64_t limit = store.cycle ? 1 : IntegerAt(good, "limit").value_or(-1);
    // A limit of 3 lets counts 0, 1 and 2 through and refuses at 3. A limit of 0 is sold out from
    // the start.
    if (limit >= 0 && exchanged >= limit) {
        return "exchangeSoldOut";
    }
    // The balances must exist before they are read, as a player may exchange without having loaded
    // the stores first. Because of this a refused call can still change the player.
    EnsureBalances(player, fixtures);
    const Json::JsonObject* price = ObjectAt(good, "price");
    const std::string priceType = price ? TextAt(*price, "itemType").value_or("") : "";
    const std::int64_t qty = Qty(price);
    std::int64_t held = 0;
    if (priceType == "gem") {
        // Free and paid amounts are added up, as either kind can go toward the price.
        held = player.freeFuboGem + player.paidFuboGem;
    } else if (priceType == "coin") {
        held = player.freeFuboCoin + player.paidFuboCoin;
    } else if (priceType == "exchange_currency_regular" || priceType == "exchange_currency_event") {
        held = Balance(player, TextAt(*price, "itemId").value_or(""));
    } else {
        return "exchangeShort";  // a currency nobody holds
    }
    if (held < qty) {
        return "exchangeShort";
    }
    return std::nullopt;
}

// Takes the price first, then raises the count, then hands over the good. Nothing is checked again
// here, so the store, the good and `now` should be those that ExchangeRefusal was asked about:
// another `now` could select another daily count.
void Exchange(Player& player, const Fixtures& fixtures, const ExchangeStore& store,
              const Json::JsonObject& good, std::int64_t now) {
    const Json::JsonObject* price = ObjectAt(good, "price");
    const std::string priceType = price ? TextAt(*price, "itemType").value_or("") : "";
    const std::int64_t cost = Qty(price);
    if (priceType == "gem") {
        player.PayGems(cost);
    } else if (priceType == "coin") {
        player.PayCoins(cost);
    } else {
        // `price` is not null here once ExchangeRefusal has passed, because a missing price has an
        // empty type, which is refused there. The balance cannot fall below 0 for the same reason:
        // it was found to cover the cost.
        const std::string itemId = TextAt(*price, "itemId").value_or("");
        SetBalance(player, itemId, Balance(player, itemId) - cost);
    }
    const std::string key = CountKey(store, good, now);
    StoreNumber(player, "exchanges", key, StoredNumber(player, "exchanges", key) + 1);
    CountForPeriods(player, "exchanges", now);

    const Json::JsonObject* item = ObjectAt(good, "goods");
    if (item == nullptr) {
        return;
    }
    const std::string itemType = TextAt(*item, "itemType").value_or("");
    const std::int64_t qty = Qty(item);
    // Coins are never split. With a maximum of 1000 and 950 held, 50 coins reach exactly 1000 and
    // are credited, while 100 would make 1050, so all 100 go to the present box.
    if (itemType == "gem" || itemType == "heart" ||
        (itemType == "coin" &&
         player.freeFuboCoin + player.paidFuboCoin + qty <= player.maxFuboCoin)) {
        player.Credit(itemType, qty);
        return;
    }
    // The card is added as part of the condition itself, and only for the two card types. Any
    // result other than `added` falls through to the present box, so the player still receives
    // something for the price.
    if ((itemType == "chara_card" || itemType == "scene_card") &&
        AddCardToStore(player, fixtures, TextAt(*item, "itemId").value_or("")) ==
            CardGrant::added) {
        return;
    }
    GrantPresent(player, *item, kReason, now);
}

}  // namespace localserver
