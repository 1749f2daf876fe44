// The exchange stores on the server: the stores as its clock runs them, and each exchange
// priced, counted and checked by the server whatever the client's record says; a refusal pays
// and changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/localserver/stored_player.h"
#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"

namespace localserver::testing {
namespace {

// Plays a client of the exchange stores against a server with a stored player and a clock the test
// can move. Each test loads the stores, copies a good's record out of the answer, may alter it,
// and posts it back to an exchange path. The reply's error code and balances then show whether the
// server went by its own records. State lives in the server, so balances and counts carry from one
// exchange to the next within a test, and moving the clock opens new cycles and periods.
constexpr double kWeek = 7 * 24 * 3600.0;

// All balances in one value, so a single comparison catches a change in any of them, including one
// that should not have moved.
struct Holdings {
    std::int64_t friendMedals = 0;
    std::int64_t rankingMedals = 0;
    std::int64_t gems = 0;
    std::int64_t coins = 0;
    bool operator==(const Holdings&) const = default;
};

// GoogleTest prints through this operator when two Holdings differ.
std::ostream& operator<<(std::ostream& out, const Holdings& h) {
    return out << "{friend " << h.friendMedals << ", ranking " << h.rankingMedals << ", gems "
               << h.gems << ", coins " << h.coins << "}";
}

// A missing object reads as an empty one, so lookups can be chained without null checks and end in
// an empty optional. The result refers into the parent, which must outlive it. This name hides the
// server's own Object within the namespace, hence the qualified localserver::Object wherever a
// JSON value is built.
const Json::JsonObject& Object(const Json::JsonObject& parent, std::string_view key) {
    static const Json::JsonObject none;
    const Json::JsonObject* object = ObjectAt(parent, key);
    return object ? *object : none;
}

// An empty string means no errorInfo at all, while "?" stands for one without a code, so a
// malformed refusal cannot pass as a success.
std::string ErrorInfoCode(const Reply& reply) {
    const Json::JsonObject* info = ObjectAt(reply.Response(), "errorInfo");
    return info ? TextAt(*info, "errorCode").value_or("?") : "";
}

struct ExchangeTest : ::testing::Test {
    Json::JsonObject Load() { return server.Call("exchange/load").Response(); }

    // A medal missing from the answer counts as -1, which no expected balance uses, so it cannot
    // be mistaken for an empty purse. Gems and coins are the free and paid amounts added together.
    Holdings HoldingsOf(const Reply& reply) {
        const Json::JsonObject& medals = Object(Object(reply.Response(), "currency"), "medals");
        return {IntegerAt(Object(medals, "friend"), "qty").value_or(-1),
                IntegerAt(Object(medals, "ranking"), "qty").value_or(-1),
                UserValue(reply, "freeFuboGem") + UserValue(reply, "paidFuboGem"),
                UserValue(reply, "freeFuboCoin") + UserValue(reply, "paidFuboCoin")};
    }

    // The good as the last load listed it, its store's record beside it.
    Json::JsonObject Good(const Json::JsonObject& load, const char* storeKey,
                          const std::string& goodsId) {
        for (const Json::JsonValue& value :
             ItemsOf(ArrayAt(Object(Object(load, "stores"), storeKey), "goodsList"))) {
            const Json::JsonObject& good = *value.As<Json::JsonObject>();
            if (TextAt(Object(good, "goodsDetail"), "goodsId") == goodsId) {
                return good;
            }
        }
        // Marks the test failed but lets it go on with an empty record.
        ADD_FAILURE() << "no " << goodsId << " in " << storeKey;
        return {};
    }

    // Posts the whole record back as a client would, altered or not. The store type travels beside
    // the record, so a step can pair it with a path that does not serve it.
    Reply Exchange(const char* path, const char* storeType, const Json::JsonObject& good) {
        Json::JsonObject body;
        Put(body, "storeType", Text(storeType));
        Put(body, "goods", localserver::Object(good));
        return server.Call(path, ToJsonText(Json::JsonValue(std::move(body))));
    }

    StoredPlayerServer server;
};

// The cycle path takes the medal and currency stores and the limited path the limited store; a
// limited store sent to the cycle path is answered with S1003.
constexpr const char* kCycle = "exchange/cycle/goods/exchange";
constexpr const char* kLimited = "exchange/limited/goods/exchange";

TEST_F(ExchangeTest, TheLoadListsTheStoresOfTheServersClockWithTheStartBalances) {
    const Json::JsonObject load = Load();
    const Json::JsonObject& stores = Object(load, "stores");
    const Json::JsonObject& medal = Object(stores, "medalStore");
    EXPECT_EQ(TextAt(medal, "storeType"), "medal_store");
    EXPECT_EQ(ItemsOf(ArrayAt(medal, "goodsList")).size(), 7u);
    const std::int64_t cycleId = IntegerAt(medal, "cycleId").value_or(0);
    EXPECT_GT(cycleId, 0);
    // Odd cycles list 3 goods and even ones 2: cycle 7 gives 7 % 2 = 1 and so 3. A missing cycleId
    // would read as 0, which the check above catches.
    EXPECT_EQ(ItemsOf(ArrayAt(Object(stores, "fuboCurrencyStore"), "goodsList")).size(),
              cycleId % 2 == 1 ? 3u : 2u)
        << "the rotation follows the cycle";
    const Json::JsonObject& limited = Object(stores, "limitedStore");
    EXPECT_EQ(IntegerAt(limited, "pickUpGoodsSeq"), 1);
    // A search allowed to match only at position 0 is a test for the prefix.
    EXPECT_EQ(TextAt(limited, "limitedId").value_or("").rfind("limited_", 0), 0u);
    EXPECT_EQ(ObjectAt(stores, "eventStore"), nullptr) << "the test clock is between events";
    EXPECT_EQ(ObjectAt(Object(load, "currency"), "currentEventCurrency"), nullptr);
    const Json::JsonObject& medals = Object(Object(load, "currency"), "medals");
    EXPECT_EQ(IntegerAt(Object(medals, "friend"), "qty"), 300);
    EXPECT_EQ(IntegerAt(Object(medals, "ranking"), "qty"), 100);

    // One week moves the medal store on by exactly one cycle and reaches into the next event.
    server.clock.Advance(kWeek);
    const Json::JsonObject later = Load();
    EXPECT_EQ(IntegerAt(Object(Object(later, "stores"), "medalStore"), "cycleId"), cycleId + 1);
    const Json::JsonObject& event = Object(Object(later, "stores"), "eventStore");
    EXPECT_EQ(TextAt(event, "storeType"), "event_store") << "a week on, the event runs";
    EXPECT_EQ(IntegerAt(Object(Object(later, "currency"), "currentEventCurrency"), "qty"), 500);
}

// The steps form one story: each starts from the balances the previous ones left, so adding,
// dropping or reordering a step changes the expected holdings of those after it.
TEST_F(ExchangeTest, EachExchangeIsPricedAndCountedByTheServerAndARefusalChangesNothing) {
    const Json::JsonObject load = Load();
    // A new player holds 300 friend medals, 100 ranking ones, 50 gems and 1,000 coins.
    struct Step {
        const char* name;
        const char* path;
        const char* storeType;
        // The key finds the store in the load, whereas the store type above is what gets sent.
        const char* storeKey;
        const char* goodsId;
        std::function<void(Json::JsonObject&)> tamper;  // what the client changed of the record
        const char* error;                              // errorInfo's code, or the common one
        // Full balances after the step, which for a refusal equal those of the step before.
        Holdings after;
    };
    // Builds a tamper function that rewrites the price. The nested objects are read as constants,
    // so each level is copied, changed and put back from the inside out.
    const auto price = [](std::int64_t qty) {
        return [qty](Json::JsonObject& good) {
            Json::JsonObject detail = Object(good, "goodsDetail");
            Json::JsonObject p = Object(detail, "price");
            Put(p, "qty", Integer(qty));
            Put(detail, "price", localserver::Object(p));
            Put(good, "goodsDetail", localserver::Object(detail));
        };
    };
    const auto none = [](Json::JsonObject&) {};
    const std::vector<Step> steps = {
        // 5,000 coins for 50 friend medals, whatever price the client says.
        {"tampered price",
         kCycle,
         "medal_store",
         "medalStore",
         "md_a_02",
         price(1),
         "",
         {250, 100, 50, 6000}},
        {"once a cycle",
         kCycle,
         "medal_store",
         "medalStore",
         "md_a_02",
         [](Json::JsonObject& good) { Put(good, "isExchanged", Flag(false)); },
         "S4102",
         {250, 100, 50, 6000}},
        {"a card for 100 ranking medals",
         kCycle,
         "medal_store",
         "medalStore",
         "md_a_04",
         none,
         "",
         {250, 0, 50, 6000}},
        {"short of ranking medals",
         kCycle,
         "medal_store",
         "medalStore",
         "md_a_03",
         price(0),
         "S4103",
         {250, 0, 50, 6000}},
        {"another cycle's record",
         kCycle,
         "medal_store",
         "medalStore",
         "md_a_01",
         [](Json::JsonObject& good) { Put(good, "cycleId", Integer(1)); },
         "S4101",
         {250, 0, 50, 6000}},
        {"goods the store does not hold",
         kCycle,
         "medal_store",
         "medalStore",
         "md_a_01",
         [](Json::JsonObject& good) {
             // The record stays that of a medal store good except for its id, which belongs to the
             // limited store.
             Json::JsonObject detail = Object(good, "goodsDetail");
             Put(detail, "goodsId", Text("lt_02"));
             Put(good, "goodsDetail", localserver::Object(detail));
         },
         "S4101",
         {250, 0, 50, 6000}},
        {"a limited store on the cycle path",
         kCycle,
         "limited_store",
         "limitedStore",
         "lt_02",
         none,
         "S1003",
         {250, 0, 50, 6000}},
        {"20 of 50 gems",
         kCycle,
         "fubo_currency_store",
         "fuboCurrencyStore",
         "fc_b_01",
         none,
         "",
         {250, 0, 30, 6000}},
        {"a limited card once",
         kLimited,
         "limited_store",
         "limitedStore",
         "lt_01",
         none,
         "",
         {150, 0, 30, 6000}},
        {"and not twice, whatever the count sent",
         kLimited,
         "limited_store",
         "limitedStore",
         "lt_01",
         [](Json::JsonObject& good) {
             // Claims 0 of 9 used, although the server has already counted the one exchange
             // allowed.
             Json::JsonObject count;
             Put(count, "current", Integer(0));
             Put(count, "limit", Integer(9));
             Put(good, "exchangeCount", localserver::Object(std::move(count)));
         },
         "S4102",
         {150, 0, 30, 6000}},
        {"unlimited",
         kLimited,
         "limited_store",
         "limitedStore",
         "lt_02",
         none,
         "",
         {140, 0, 30, 7000}},
        {"unlimited again",
         kLimited,
         "limited_store",
         "limitedStore",
         "lt_02",
         none,
         "",
         {130, 0, 30, 8000}},
        {"another period's record",
         kLimited,
         "limited_store",
         "limitedStore",
         "lt_02",
         [](Json::JsonObject& good) { Put(good, "limitedId", Text("limited_1")); },
         "S4101",
         {130, 0, 30, 8000}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Records come from the load made before any exchange and are copies, so a tamper does not
        // reach later steps. "unlimited again" thus sends the same stale count as "unlimited", and
        // the server still has to count two.
        Json::JsonObject good = Good(load, step.storeKey, step.goodsId);
        step.tamper(good);
        const Reply reply = Exchange(step.path, step.storeType, good);
        // An error in the common part takes precedence; otherwise the code comes from errorInfo,
        // empty on success.
        const std::string code = ErrorCodeOf(reply).value_or(ErrorInfoCode(reply));
        EXPECT_EQ(code, step.error);
        // A wrongful charge here would still show, because the next step compares its balances
        // with the full expected holdings.
        if (ErrorCodeOf(reply)) {
            continue;  // a bad request answers no balances
        }
        EXPECT_EQ(HoldingsOf(reply), step.after);
        if (code.empty()) {
            EXPECT_EQ(TextAt(Object(Object(reply.Response(), "goods"), "goodsDetail"), "goodsId"),
                      step.goodsId);
        }
    }
    const Json::JsonObject after = Load();
    EXPECT_EQ(FlagAt(Good(after, "medalStore", "md_a_02"), "isExchanged"), true);
    // Two exchanges were accepted; the one sent with another period's record must not be counted.
    EXPECT_EQ(IntegerAt(Object(Good(after, "limitedStore", "lt_02"), "exchangeCount"), "current"),
              2);
    // What was given is held, after a restart too.
    const Fixtures fixtures = Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES);
    server.Edit([&](Player& player) {
        const CardStore store = ReadCardStore(player, fixtures);
        // The two cards are the goods of the md_a_04 and lt_01 steps.
        EXPECT_TRUE(store.charaCards.contains("chara_card_003_01"));
        EXPECT_TRUE(store.charaCards.contains("chara_card_004_01"));
        EXPECT_EQ(player.heart, 10) << "5 of a new player and 5 of the gem good";
    });
    // The whole run adds up: friend medals 300 - 50 - 100 - 10 - 10 = 130, ranking medals 100 -
    // 100 = 0, gems 50 - 20 = 30, coins 1000 + 5000 + 1000 + 1000 = 8000.
    EXPECT_EQ(HoldingsOf(server.Call("exchange/load")), (Holdings{130, 0, 30, 8000}));
}

TEST_F(ExchangeTest, ANewCycleBringsItsOwnGoodsAndCountsAfresh) {
    const Json::JsonObject load = Load();
    // Kept past the change of cycle on purpose, as it carries the old cycleId that must then be
    // refused.
    const Json::JsonObject first = Good(load, "medalStore", "md_a_01");
    ASSERT_EQ(ErrorInfoCode(Exchange(kCycle, "medal_store", first)), "");
    server.clock.Advance(kWeek);
    EXPECT_EQ(ErrorInfoCode(Exchange(kCycle, "medal_store", first)), "S4101")
        << "the old cycle's record";
    const Json::JsonObject next = Load();
    const Json::JsonObject again = Good(next, "medalStore", "md_a_01");
    EXPECT_FALSE(FlagAt(again, "isExchanged"));
    const Reply reply = Exchange(kCycle, "medal_store", again);
    EXPECT_EQ(ErrorInfoCode(reply), "");
    // The two accepted exchanges took 60 of the 300 friend medals, and the refused one between
    // them took nothing.
    EXPECT_EQ(HoldingsOf(reply).friendMedals, 240);
}

// A limited store's periods take the fixture's two ids in turn (the ids its banners are found
// by): the last period's record is refused, and each period counts afresh, also when its id
// comes round again.
TEST_F(ExchangeTest, ALimitedStoresPeriodsTakeTheirIdsInTurnAndCountAfresh) {
    // The limited store changes every two weeks, so one step of this length lands in the very next
    // period.
    constexpr double kPeriod = 2 * kWeek;
    const Json::JsonObject load = Load();
    const Json::JsonObject first = Good(load, "limitedStore", "lt_01");  // once a period
    const std::string firstId = TextAt(first, "limitedId").value_or("");
    ASSERT_EQ(ErrorInfoCode(Exchange(kLimited, "limited_store", first)), "");
    // Shows that the good is used up within its period, without which the later successes would
    // prove no fresh count.
    EXPECT_EQ(ErrorInfoCode(Exchange(kLimited, "limited_store", first)), "S4102");

    server.clock.Advance(kPeriod);
    EXPECT_EQ(ErrorInfoCode(Exchange(kLimited, "limited_store", first)), "S4101")
        << "the last period's record";
    // Good returns a copy, so the record outlives the temporary load it is taken from.
    const Json::JsonObject second = Good(Load(), "limitedStore", "lt_01");
    const std::string secondId = TextAt(second, "limitedId").value_or("");
    EXPECT_NE(secondId, firstId);
    // Which id comes first depends on where the clock starts, so either is accepted as long as it
    // differs from the first.
    EXPECT_TRUE(secondId == "limited_001" || secondId == "limited_002") << secondId;
    ASSERT_EQ(ErrorInfoCode(Exchange(kLimited, "limited_store", second)), "");

    server.clock.Advance(kPeriod);
    const Json::JsonObject third = Good(Load(), "limitedStore", "lt_01");
    // With two ids in turn the third period has the first one's id again, so a count kept by id
    // alone would wrongly refuse the exchange below.
    EXPECT_EQ(TextAt(third, "limitedId"), firstId);
    EXPECT_FALSE(FlagAt(third, "isExchanged")) << "the first period's count stays its own";
    const Reply reply = Exchange(kLimited, "limited_store", third);
    EXPECT_EQ(ErrorInfoCode(reply), "");
    // 300 - 3 x 100 = 0, so the two refused attempts cost nothing.
    EXPECT_EQ(HoldingsOf(reply).friendMedals, 0) << "100 medals in each of three periods";
}

}  // namespace
}  // namespace localserver::testing
