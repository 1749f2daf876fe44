// The gacha's server side: the lottery is decided, priced and charged by the server alone; each
// draw replays from its logged seed, a re-send charges and grants once, a daily is once a
// server day, and the odds the detail page shows are the odds drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tests/localserver/reply_fields.h"
#include "tests/localserver/temp_folder.h"
#include "tests/localserver/test_server.h"
#include "tools/localserver/handlers/gacha_draw_log.h"
#include "tools/localserver/handlers/gacha_lineup.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"
#include "tools/localserver/player_schema.h"
#include "tools/localserver/sqlite_database.h"

namespace localserver::testing {
namespace {

// Builds the request body of a draw. It carries no price, just the gacha, the method and the
// number of cards, because the cost is the server's to decide.
std::string Lottery(const std::string& gachaId, const std::string& paymentType, int amount) {
    return R"({"gachaId":")" + gachaId + R"(","paymentType":")" + paymentType + R"(","amount":)" +
           std::to_string(amount) + "}";
}

// Character cards come first, then scene cards, in the order of each list. For a gacha that
// answers with one kind this is the order drawn, which is what the log is compared with.
std::vector<std::string> CardIds(const Json::JsonObject& response) {
    std::vector<std::string> ids;
    for (const char* list : {"charaCardList", "sceneCardList"}) {
        if (const Json::JsonArray* cards = ArrayAt(response, list)) {
            for (const Json::JsonValue& card : *cards) {
                ids.push_back(TextAt(*card.As<Json::JsonObject>(), "cardId").value_or(""));
            }
        }
    }
    return ids;
}

// The log keeps the seed as hexadecimal text and the draw takes a 64-bit number. Text that is not
// hexadecimal makes stoull throw, which fails the test.
std::uint64_t SeedOf(const std::string& hex) {
    return std::stoull(hex, nullptr, 16);
}

// The tests draw through the API but set balances and read results in the server's database file,
// while the server runs. They rely on a request seeing what was written just before it, and on an
// answered draw being stored already.
class GachaServerTest : public ::testing::Test {
protected:
    // Opens the database for this one read and returns a parsed copy, so the result is a snapshot:
    // a later draw does not change it.
    Json::JsonObject State() {
        Database database(data.Database());
        Statement select(database, "SELECT state FROM player WHERE device_id = ?");
        select.Bind(1, device.deviceId);
        EXPECT_TRUE(select.Step());
        return ReadJsonObject(select.Text(0));
    }
    // The path is SQLite's JSON path, such as $.freeFuboGem. json_set overwrites the value there
    // or adds it if it is missing, and leaves the rest of the state as it was.
    void SetState(const std::string& path, std::int64_t value) {
        Database database(data.Database());
        Statement(database, "UPDATE player SET state = json_set(state, ?, ?) WHERE device_id = ?")
            .Bind(1, path)
            .Bind(2, value)
            .Bind(3, device.deviceId)
            .Run();
    }
    // json(?) makes SQLite store the text as an object or list. Bound without it, the value would
    // be kept as one quoted string.
    void SetJson(const std::string& path, const std::string& json) {
        Database database(data.Database());
        Statement(database,
                  "UPDATE player SET state = json_set(state, ?, json(?)) WHERE device_id = ?")
            .Bind(1, path)
            .Bind(2, json)
            .Bind(3, device.deviceId)
            .Run();
    }
    // The player's card store as the server keeps it.
    Json::JsonObject Store() {
        // The state must stay in a variable while the pointer into it is used. A player without a
        // card store gives an empty object.
        const Json::JsonObject state = State();
        const Json::JsonObject* store = ObjectAt(*ObjectAt(state, "belongings"), "cardStore");
        return store ? *store : Json::JsonObject{};
    }
    // -1 stands for a missing balance, so that it can't be taken for a balance of 0.
    std::int64_t Held(const char* key) { return IntegerAt(State(), key).value_or(-1); }
    // Unlike a balance, a ticket that was never gained counts as 0, whichever level of the state
    // is missing.
    std::int64_t Ticket(const std::string& itemId) {
        const Json::JsonObject state = State();
        const Json::JsonObject* gacha = ObjectAt(*ObjectAt(state, "belongings"), "gacha");
        const Json::JsonObject* items = gacha ? ObjectAt(*gacha, "items") : nullptr;
        return items ? IntegerAt(*items, itemId).value_or(0) : 0;
    }
    // The player's logged lotteries, oldest first, as the server keeps them.
    std::vector<GachaDrawRecord> Logged() {
        // The log is kept by user number while the test knows its player by device, so the number
        // is looked up first.
        Database database(data.Database());
        Statement select(database, "SELECT user_no FROM player WHERE device_id = ?");
        select.Bind(1, device.deviceId);
        EXPECT_TRUE(select.Step());
        return LoggedGachaDraws(database, static_cast<std::int32_t>(select.Integer(0)));
    }
    Reply Draw(const std::string& gachaId, const std::string& paymentType, int amount) {
        return client.Call(device, "gacha/lottery", Lottery(gachaId, paymentType, amount));
    }

    // The order of these members matters. The server needs the folder and the clock, the client
    // needs the server, and signing up needs the client. Destruction runs the other way, so the
    // server closes before its folder goes.
    TempFolder data;
    TestClock clock;
    std::unique_ptr<Server> server = StartServer(data.Path(), clock.Reader());
    RawClient client{*server};
    Device device = client.SignUp();
    // The test's own copy of the fixtures, from which it works out the lineup and the table
    // version without asking the server.
    Fixtures fixtures = Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES);
};

TEST_F(GachaServerTest, ALoggedDrawReplaysToTheSameCards) {
    // Pays for exactly two draws of ten at 3000 gems, which is why nothing is left at the end.
    SetState("$.freeFuboGem", 6000);
    for (int round = 0; round < 2; ++round) {
        const Reply reply = Draw("gacha_0001", "multi", 10);
        ASSERT_EQ(TextAt(reply.Response(), "responseCode"), "success");
        const std::vector<std::string> answered = CardIds(reply.Response());
        ASSERT_EQ(answered.size(), 10u);

        const std::vector<GachaDrawRecord> log = Logged();
        ASSERT_EQ(log.size(), static_cast<std::size_t>(round + 1));
        const GachaDrawRecord& logged = log.back();
        EXPECT_EQ(logged.drawNo, round + 1);
        // A seed gives the same cards only with the same odds table, so the log records which
        // table was used.
        EXPECT_EQ(logged.tableVersion, RateTableVersion(fixtures));
        EXPECT_EQ(logged.cards, answered);
        const auto gacha = FindLineupGacha(fixtures, "gacha_0001");
        std::vector<std::string> replayed;
        // Draws again outside the server, from the logged seed and the logged minimum for the
        // guaranteed rare card. Both are needed: with another minimum the same seed could give
        // other cards.
        for (const DrawnCard& card :
             DrawCards(gacha->rarities, SeedOf(logged.seed), 10, logged.fixedRareMin)) {
            replayed.push_back(card.cardId);
        }
        EXPECT_EQ(replayed, answered) << "round " << round;
    }
    EXPECT_EQ(Held("freeFuboGem"), 0);
}

TEST_F(GachaServerTest, AReSentLotteryChargesAndGrantsOnce) {
    SetState("$.freeFuboGem", 6000);
    // Sealed once and sent twice, so both requests are the same to the last byte. Two calls of
    // Draw would be two separate lotteries.
    const Envelope envelope =
        client.Seal(device.NextCommonJson(), Lottery("gacha_0001", "multi", 10));
    const Reply first = client.Send("gacha/lottery", envelope);
    const Reply again = client.Send("gacha/lottery", envelope);
    ASSERT_EQ(TextAt(first.Response(), "responseCode"), "success");
    // The second answer has to repeat the first in full. A newly drawn one would show other cards
    // or mark them as copies.
    EXPECT_EQ(ToJsonText(Object(again.Response())), ToJsonText(Object(first.Response())));
    // One charge of 3000 from 6000; a second would have left 0.
    EXPECT_EQ(Held("freeFuboGem"), 3000);
    const Json::JsonObject state = State();
    // drawCount counts lotteries and not cards, so ten cards add 1.
    EXPECT_EQ(IntegerAt(*ObjectAt(*ObjectAt(state, "belongings"), "gacha"), "drawCount"), 1);
}

// What a replay and the history read of a logged lottery.
auto Kept(const GachaDrawRecord& r) {
    // In one tuple, a single comparison covers every field, and a field that the move drops or
    // changes can't go unnoticed.
    return std::tuple{r.drawNo,       r.gachaId,      r.paymentType, r.amount,      r.seed,
                      r.tableVersion, r.fixedRareMin, r.cards,       r.convertedTo, r.at};
}

TEST_F(GachaServerTest, AnEarlierServersLogInsideThePlayersStateMovesToItsTableOnce) {
    // Three singles at 300 gems: two before the restart and one after it.
    SetState("$.freeFuboGem", 900);
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(TextAt(Draw("gacha_0001", "single", 1).Response(), "responseCode"), "success");
    }
    // Read while the table still exists. These records are both the source of the old list and
    // what the moved rows are compared with.
    const std::vector<GachaDrawRecord> drawn = Logged();
    ASSERT_EQ(drawn.size(), 2u);
    ASSERT_EQ(drawn.back().cards.size(), 1u);
    // As the earlier server kept them: a list in the player's state, and no table.
    server.reset();
    {
        Json::JsonArray log;
        for (const GachaDrawRecord& r : drawn) {
            Json::JsonObject record;
            Put(record, "drawNo", Integer(r.drawNo));
            Put(record, "gachaId", Text(r.gachaId));
            Put(record, "paymentType", Text(r.paymentType));
            Put(record, "amount", Integer(r.amount));
            Put(record, "seed", Text(r.seed));
            Put(record, "tableVersion", Integer(r.tableVersion));
            Put(record, "fixedRareMin", Integer(r.fixedRareMin));
            Json::JsonArray cards, converted;
            // cards and convertedTo run side by side: the entry at an index tells what the card at
            // that index was turned into.
            for (std::size_t i = 0; i < r.cards.size(); ++i) {
                cards.push_back(Text(r.cards[i]));
                converted.push_back(Text(r.convertedTo[i]));
            }
            Put(record, "cards", Json::JsonValue(std::move(cards)));
            Put(record, "convertedTo", Json::JsonValue(std::move(converted)));
            Put(record, "at", Integer(r.at));
            log.push_back(Object(std::move(record)));
        }
        SetJson("$.belongings.gacha.log", ToJsonText(Json::JsonValue(std::move(log))));
        Database database(data.Database());
        // The player's table keeps its rows. What later steps create has to go first, because
        // SQLite refuses to add a column or create a plain table that is already there.
        database.Execute("DROP TABLE gacha_draw");
        // Nor what the steps after it add.
        database.Execute("DROP TABLE answer_part");
        database.Execute("ALTER TABLE recent_answer DROP COLUMN part");
        database.Execute("ALTER TABLE recent_answer DROP COLUMN tail");
        // Makes the next start take the database for an older one and run the steps after 7 again,
        // the move of the log among them.
        database.Execute("UPDATE schema_version SET version = 7");
    }
    server = StartServer(data.Path(), clock.Reader());
    // The fixture's client was built on the server that has ended, so the new one needs its own.
    // The device is kept and must still be known.
    RawClient restarted(*server);
    const std::vector<GachaDrawRecord> moved = Logged();
    ASSERT_EQ(moved.size(), drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(Kept(moved[i]), Kept(drawn[i])) << i;
    }
    EXPECT_EQ(ObjectAt(*ObjectAt(*ObjectAt(State(), "belongings"), "gacha"), "log"), nullptr);
    const Reply history = restarted.Call(device, "gacha/history", R"({"offset":0,"limit":2})");
    const Json::JsonArray* page = ArrayAt(history.Response(), "historyList");
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->size(), 2u);
    // A copy is listed with the card under convSrcItem and what it became under acquiredItem,
    // while a new card is the acquiredItem itself. The draws are random, so either form can come
    // here.
    const Json::JsonObject* newest = ObjectAt(*(*page)[0].As<Json::JsonObject>(), "convSrcItem");
    const Json::JsonObject* acquired = ObjectAt(*(*page)[0].As<Json::JsonObject>(), "acquiredItem");
    EXPECT_EQ(TextAt(newest ? *newest : *acquired, "itemId"), drawn.back().cards.front())
        << "the newest draw first";
    // The draws go on numbering from the moved ones.
    ASSERT_EQ(
        TextAt(
            restarted.Call(device, "gacha/lottery", Lottery("gacha_0001", "single", 1)).Response(),
            "responseCode"),
        "success");
    // Numbering that started over would give 1 and clash with a moved draw.
    EXPECT_EQ(Logged().back().drawNo, 3);
}

TEST(GachaDrawLogTest, EachPlayerKeepsItsLatestLotteriesOnly) {
    TempFolder folder;
    Database database(folder.Database());
    // No server runs here, so the tables are created by hand before the log is used.
    MigratePlayerSchema(database);
    const auto kept = static_cast<std::int64_t>(kGachaLogKept);
    // Five more than the log keeps, so numbers 1 to 5 are dropped and the oldest one left is 6.
    for (std::int64_t drawNo = 1; drawNo <= kept + 5; ++drawNo) {
        GachaDrawRecord record;
        record.drawNo = drawNo;
        // An id with quotes and a comma must come back as one entry, whatever form the list is
        // stored in.
        record.cards = {"card_" + std::to_string(drawNo), "a \"quoted\", id"};
        // Empty for a card that was kept as it is, filled for one that was converted. The empty
        // entry has to survive too, or the two lists would no longer line up.
        record.convertedTo = {"", "medal"};
        LogGachaDraw(database, 7, record);
        // Three lotteries stay under the limit. Were the oldest dropped without regard to the
        // player, the many draws of player 7 would push these out.
        if (drawNo <= 3) {
            LogGachaDraw(database, 8, record);
        }
    }
    const std::vector<GachaDrawRecord> seven = LoggedGachaDraws(database, 7);
    ASSERT_EQ(seven.size(), kGachaLogKept);
    EXPECT_EQ(seven.front().drawNo, 6) << "the oldest dropped";
    EXPECT_EQ(seven.back().drawNo, kept + 5);
    EXPECT_EQ(seven.back().cards,
              (std::vector<std::string>{"card_" + std::to_string(kept + 5), "a \"quoted\", id"}));
    EXPECT_EQ(seven.back().convertedTo, (std::vector<std::string>{"", "medal"}));
    EXPECT_EQ(LoggedGachaDraws(database, 8).size(), 3u) << "another player's log is its own";
    EXPECT_TRUE(LoggedGachaDraws(database, 9).empty());
}

TEST_F(GachaServerTest, ADailyIsOncePerServerDay) {
    // The daily costs nothing, so the balance is compared with what a new player happens to hold
    // and not with a fixed number.
    const std::int64_t coins = Held("freeFuboCoin");
    ASSERT_EQ(TextAt(Draw("gacha_0002", "daily", 1).Response(), "responseCode"), "success");
    EXPECT_EQ(Held("freeFuboCoin"), coins) << "a free daily";
    // A second daily is a refused request with a server error, not an answer with a responseCode.
    const Reply second = Draw("gacha_0002", "daily", 1);
    EXPECT_EQ(ErrorCodeOf(second), "S3701");
    const Reply list = client.Call(device, "gacha/list");
    for (const Json::JsonValue& gacha : *ArrayAt(list.Response(), "gachaList")) {
        const Json::JsonObject& record = *gacha.As<Json::JsonObject>();
        if (TextAt(record, "gachaId") == "gacha_0002") {
            const Json::JsonValue* enabled = ObjectAt(record, "paymentDaily")->Find("isEnable");
            EXPECT_FALSE(*enabled->As<bool>()) << "the list shows it taken";
        }
    }
    // A full 24 hours crosses one start of a day, whatever time of day the clock began at.
    clock.Advance(24 * 60 * 60);
    EXPECT_EQ(TextAt(Draw("gacha_0002", "daily", 1).Response(), "responseCode"), "success");
}

TEST_F(GachaServerTest, TheServerPricesEachMethodAndAShortBalanceChargesNothing) {
    // One request with the balances before and after it. A business refusal, such as too few gems,
    // has a code and no error. A request that the server will not take at all has an error and no
    // code.
    struct Case {
        const char* name;
        const char* gachaId;
        const char* paymentType;
        int amount;
        std::int64_t freeGem, paidGem, freeCoin;
        std::optional<std::string> code;   // responseCode, or none for a refused request
        std::optional<std::string> error;  // the server error
        std::int64_t freeGemAfter, paidGemAfter, freeCoinAfter;
    };
    // A gem single costs 300: 500 leaves 200, and with 100 free and 300 paid the free ones go
    // first and 100 paid remain. A coin draw costs 900 a card, so four cards take 3600 and 4000
    // leaves 400. The short cases, 2999, 3599 and 49, lie one below the price. The order of the
    // two dailies matters: the one that can't be paid must not use up the day, or the next would
    // be refused.
    const Case cases[] = {
        {"a gem single", "gacha_0001", "single", 1, 500, 0, 0, "success", {}, 200, 0, 0},
        {"free gems first", "gacha_0001", "single", 1, 100, 300, 0, "success", {}, 0, 100, 0},
        {"a short gem multi",
         "gacha_0001",
         "multi",
         10,
         2999,
         0,
         0,
         "not_enough_gem",
         {},
         2999,
         0,
         0},
        {"a paid-gem daily takes paid gems only",
         "gacha_0001",
         "daily",
         1,
         500,
         49,
         0,
         "not_enough_gem",
         {},
         500,
         49,
         0},
        {"a paid-gem daily", "gacha_0001", "daily", 1, 500, 50, 0, "success", {}, 500, 0, 0},
        {"a cut multi at the server's unit price",
         "gacha_0002",
         "multi",
         4,
         0,
         0,
         4000,
         "success",
         {},
         0,
         0,
         400},
        {"a cut multi beyond the coins held",
         "gacha_0002",
         "multi",
         4,
         0,
         0,
         3599,
         "not_enough_coin",
         {},
         0,
         0,
         3599},
        {"a cut of a gacha that may not be cut",
         "gacha_0001",
         "multi",
         4,
         3000,
         0,
         0,
         {},
         "S1003",
         3000,
         0,
         0},
        {"more draws than the method",
         "gacha_0002",
         "multi",
         11,
         0,
         0,
         99999,
         {},
         "S1003",
         0,
         0,
         99999},
        {"no draw", "gacha_0002", "single", 0, 0, 0, 5000, {}, "S1003", 0, 0, 5000},
        {"a method the gacha lacks",
         "gacha_0002",
         "ticket",
         1,
         0,
         0,
         5000,
         {},
         "S1003",
         0,
         0,
         5000},
        {"an ended gacha",
         "gacha_0004",
         "single",
         1,
         0,
         0,
         5000,
         "out_of_sales_period",
         {},
         0,
         0,
         5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three balances are set anew for each case, so nothing left by the case before can
        // pay for this one.
        SetState("$.freeFuboGem", c.freeGem);
        SetState("$.paidFuboGem", c.paidGem);
        SetState("$.freeFuboCoin", c.freeCoin);
        const Json::JsonObject before = State();
        // Earlier cases that succeeded have logged their draws, so the count is compared with the
        // one just before the request and not with 0.
        const std::size_t loggedBefore = Logged().size();
        const Reply reply = Draw(c.gachaId, c.paymentType, c.amount);
        // A case without an error expects none, so an unexpected refusal fails here even if the
        // balances match.
        EXPECT_EQ(ErrorCodeOf(reply), c.error);
        if (c.code) {
            EXPECT_EQ(TextAt(reply.Response(), "responseCode"), c.code);
        }
        EXPECT_EQ(Held("freeFuboGem"), c.freeGemAfter);
        EXPECT_EQ(Held("paidFuboGem"), c.paidGemAfter);
        EXPECT_EQ(Held("freeFuboCoin"), c.freeCoinAfter);
        // An empty code differs from "success" as well, so refused requests are checked along with
        // business refusals. Comparing the whole belongings as text catches cards, tickets and
        // counters alike.
        if (c.code != "success") {
            EXPECT_EQ(ToJsonText(*State().Find("belongings")),
                      ToJsonText(*before.Find("belongings")))
                << "nothing granted";
            EXPECT_EQ(Logged().size(), loggedBefore) << "nothing logged";
        }
    }
}

TEST_F(GachaServerTest, TicketsPayTheirDrawAndTenDrawsEarnTheRewardTicket) {
    const Reply list = client.Call(device, "gacha/list");
    const Json::JsonObject* held =
        ObjectAt(*ObjectAt(list.Response(), "itemMap"), "gacha_ticket_01");
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(IntegerAt(*held, "qty"), 3) << "a new player's tickets";
    // Uses up the three tickets a new player holds, so the fourth draw has none to pay with. It
    // must not fall back on gems.
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(TextAt(Draw("gacha_0001", "ticket", 1).Response(), "responseCode"), "success");
    }
    EXPECT_EQ(TextAt(Draw("gacha_0001", "ticket", 1).Response(), "responseCode"),
              "not_enough_gacha_ticket");

    // Ten cards at 900 coins each, the exact price.
    SetState("$.freeFuboCoin", 9000);
    const Reply reply = Draw("gacha_0002", "multi", 10);
    const Json::JsonObject& answer = reply.Response();
    ASSERT_EQ(TextAt(answer, "responseCode"), "success");
    EXPECT_EQ(CardIds(answer).size(), 10u);
    // The answer names the ticket earned, its new count and the gacha it opens, so the game can
    // offer that draw without asking again.
    EXPECT_TRUE(*answer.Find("isGotGachaTicket")->As<bool>());
    EXPECT_EQ(TextAt(*ObjectAt(answer, "gotGachaTicket"), "itemId"), "gacha_ticket_02");
    EXPECT_EQ(TextAt(answer, "playableGachaIdByAcquiredTicket"), "gacha_0003");
    EXPECT_EQ(IntegerAt(answer, "gachaPlayCountToGetTicket"), 10);
    EXPECT_EQ(IntegerAt(*ObjectAt(*ObjectAt(answer, "itemMap"), "gacha_ticket_02"), "qty"), 1);
    // The earned ticket is a real one: it pays for a draw in the gacha just named, and that leaves
    // 0.
    EXPECT_EQ(TextAt(Draw("gacha_0003", "ticket", 1).Response(), "responseCode"), "success");
    EXPECT_EQ(Ticket("gacha_ticket_02"), 0);
}

TEST_F(GachaServerTest, DuplicatesTurnIntoMedalsAndTheHistoryShowsTheDraws) {
    // Ten rounds of ten cards at 3000 gems a round.
    SetState("$.freeFuboGem", 30000);
    // The starter card is in the card store from the start: its first draw is a copy.
    std::map<std::string, int> seen{{"chara_card_001_01", 1}};
    for (int i = 0; i < 10; ++i) {
        const Reply reply = Draw("gacha_0001", "multi", 10);
        for (const Json::JsonValue& value : *ArrayAt(reply.Response(), "charaCardList")) {
            const Json::JsonObject& card = *value.As<Json::JsonObject>();
            const std::string id = *TextAt(card, "cardId");
            const bool isNew = *card.Find("isNew")->As<bool>();
            // The count before this card decides: 0 means new. An id not seen yet enters the map
            // at 0, and the increment afterwards makes a second copy in the same answer count as a
            // copy too.
            EXPECT_EQ(isNew, seen[id]++ == 0) << id;
            // A medal comes with a copy and with nothing else, so each card has exactly one of the
            // two marks.
            EXPECT_EQ(ObjectAt(card, "gotCharaMedal") != nullptr, !isNew) << id;
        }
    }
    const Reply history = client.Call(device, "gacha/history", R"({"offset":0,"limit":2})");
    const Json::JsonArray* page = ArrayAt(history.Response(), "historyList");
    ASSERT_EQ(page->size(), 2u);
    const Json::JsonObject& newest = *(*page)[0].As<Json::JsonObject>();
    // The starter card is one of the five, so at most four of the 100 draws are new cards. The
    // newest is then all but certain to be a copy, which shows its source card.
    EXPECT_NE(ObjectAt(newest, "convSrcItem"), nullptr) << "100 draws of 5 cards repeat";
}

// Gives -1 when the list, the card or the field is missing, which sets a card that is not held
// apart from one whose number is 0.
std::int64_t StoredNumber(const Json::JsonObject& store, const char* list, const std::string& id,
                          const char* key) {
    const Json::JsonObject* entries = ObjectAt(store, list);
    const Json::JsonObject* entry = entries ? ObjectAt(*entries, id) : nullptr;
    return entry ? IntegerAt(*entry, key).value_or(-1) : -1;
}

// An item that was never gained has no entry and counts as 0, so sums work without a special case.
std::int64_t GrowthItem(const Json::JsonObject& store, const std::string& id) {
    const Json::JsonObject* items = ObjectAt(store, "growthItems");
    return items ? IntegerAt(*items, id).value_or(0) : 0;
}

TEST_F(GachaServerTest, DrawnCardsGrowInTheCardStoreThatDeckEditAndTheCollectionRead) {
    SetState("$.freeFuboGem", 30000);
    SetState("$.freeFuboCoin", 90000);
    const Json::JsonObject& lineup = *ObjectAt(fixtures.gacha, "charaCards");
    // A new player starts with a few growth items of their own.
    const Json::JsonObject& starter = *ObjectAt(fixtures.cards, "starterGrowthItems");
    // The store holds starting items and gained ones in one number, so the checks below add the
    // starting amount to what the draws gave.
    const auto start = [&](const std::string& id) { return IntegerAt(starter, id).value_or(0); };
    // Adds up the medals that the answers announced. The store must end with the same sums, so the
    // game is told what is really kept.
    std::map<std::string, std::int64_t> medals;
    // The draws are random: the lineup's rarest card may not come in 100 of them.
    std::set<std::string> drawn{*TextAt(fixtures.cards, "starterCardId")};
    for (int i = 0; i < 10; ++i) {
        const Reply reply = Draw("gacha_0001", "multi", 10);
        for (const Json::JsonValue& value : *ArrayAt(reply.Response(), "charaCardList")) {
            const Json::JsonObject& card = *value.As<Json::JsonObject>();
            drawn.insert(*TextAt(card, "cardId"));
            if (const Json::JsonObject* medal = ObjectAt(card, "gotCharaMedal")) {
                medals[*TextAt(*medal, "itemId")] += *IntegerAt(*medal, "qty");
            }
        }
    }
    // The starter scene cards are held at rank 1 from the start.
    std::map<std::string, std::int64_t> ranks{{"scene001", 1}, {"scene002", 1}};
    std::int64_t wildcards = 0;
    for (int i = 0; i < 10; ++i) {
        const Reply reply = Draw("gacha_0002", "multi", 10);
        for (const Json::JsonValue& value : *ArrayAt(reply.Response(), "sceneCardList")) {
            const Json::JsonObject& card = *value.As<Json::JsonObject>();
            const std::string id = *TextAt(card, "cardId");
            // contains is asked first because [] would add the card at 0. A card not held yet
            // starts from 0 and its first copy brings it to rank 1.
            const std::int64_t before = ranks.contains(id) ? ranks[id] : 0;
            // The test keeps its own rank and compares it after each card. scene001 starts at 1,
            // so four copies take it to 5, the highest, and the fifth copy is turned into a
            // wildcard.
            ranks[id] = std::min<std::int64_t>(before + 1, 5);
            EXPECT_EQ(IntegerAt(card, "skillRank"), ranks[id]) << id;
            EXPECT_EQ(*card.Find("isChangedWildcard")->As<bool>(), before == 5) << id;
            wildcards += before == 5 ? 1 : 0;
        }
    }
    // Six cards can take at most 30 draws to reach rank 5, so at least 70 of the 100 must have
    // become wildcards.
    ASSERT_GT(wildcards, 0) << "100 draws of 6 cards reach the highest rank";

    const Json::JsonObject store = Store();
    // Goes through the lineup and not through the tally, so a card whose medals never came is
    // checked as well: it must still have its starting amount and no more.
    for (const auto& [id, value] : lineup.members) {
        const std::string medalId = *TextAt(*value.As<Json::JsonObject>(), "medalId");
        EXPECT_EQ(GrowthItem(store, medalId), start(medalId) + medals[medalId]) << id;
    }
    for (const auto& [id, rank] : ranks) {
        EXPECT_EQ(StoredNumber(store, "sceneCards", id, "rank"), rank) << id;
    }
    // The rank and its experience are stored side by side and have to agree. A card raised by
    // copies stands at the first point of its rank.
    EXPECT_EQ(StoredNumber(store, "sceneCards", "scene001", "rankExp"), 1000)
        << "rank 5 starts there";
    EXPECT_EQ(GrowthItem(store, "wildcard_scene"), start("wildcard_scene") + wildcards);
    // Draws go to the card store alone. The older shelf must not be written beside it, or the same
    // cards would be read in a second time.
    EXPECT_EQ(ObjectAt(*ObjectAt(State(), "belongings"), "gachaCards"), nullptr);

    // Deck edit and the collection list what was drawn, at its grown rank.
    const Reply deckEdit = client.Call(device, "deckEdit/loadScene");
    const Json::JsonObject& scenes =
        *ObjectAt(*ObjectAt(deckEdit.Response(), "userData"), "sceneCards");
    // The ranks counted from the answers are compared with another screen's data, so the gacha and
    // deck edit must read the same store.
    for (const auto& [id, rank] : ranks) {
        const Json::JsonObject* card = ObjectAt(scenes, id);
        ASSERT_NE(card, nullptr) << id;
        EXPECT_EQ(IntegerAt(*ObjectAt(*ObjectAt(*card, "userData"), "rank"), "current"), rank)
            << id;
    }
    const Reply collection = client.Call(device, "collection/menuInfo");
    int owned = 0;
    for (const Json::JsonValue& value : *ArrayAt(collection.Response(), "charaCollectionList")) {
        for (const Json::JsonValue& card :
             *ArrayAt(*value.As<Json::JsonObject>(), "charaCardList")) {
            // A card that the player holds carries userInfo in the collection, and one not held
            // lacks it. The count must match the set of distinct cards, in which copies and the
            // starter card count once.
            owned += ObjectAt(*card.As<Json::JsonObject>(), "userInfo") != nullptr ? 1 : 0;
        }
    }
    EXPECT_EQ(owned, static_cast<int>(drawn.size())) << "the starter card and every card drawn";
}

TEST_F(GachaServerTest, AnEarlierServersGachaShelfIsReadIntoTheCardStoreOnce) {
    SetState("$.freeFuboGem", 600);
    // The shelf holds 20 medals for one character card, a scene card at rank 3, and another at
    // rank 9, which is above the highest rank, with two wildcards.
    SetJson(
        "$.belongings.gachaCards",
        R"({"chara":{"chara_card_004_01":{"count":2,"medals":20}},)"
        R"("scene":{"scene001":{"count":3,"rank":3},"scene005":{"count":7,"rank":9,"wildcards":2}}})");
    // Asked before any draw, so nothing has written the store yet. The shelved card must show as
    // owned all the same.
    const Reply collection = client.Call(device, "collection/menuInfo");
    bool ownsShelved = false;
    for (const Json::JsonValue& value : *ArrayAt(collection.Response(), "charaCollectionList")) {
        for (const Json::JsonValue& card :
             *ArrayAt(*value.As<Json::JsonObject>(), "charaCardList")) {
            const Json::JsonObject& detail = *card.As<Json::JsonObject>();
            ownsShelved |= TextAt(detail, "charaCardId") == "chara_card_004_01" &&
                           ObjectAt(detail, "userInfo") != nullptr;
        }
    }
    EXPECT_TRUE(ownsShelved) << "read before the store is written";

    // Declared outside the loop because the store's count keeps growing: in the second round, the
    // medals from both draws have to be taken off.
    std::int64_t drawnMedals = 0;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const Reply reply = Draw("gacha_0001", "single", 1);
        for (const Json::JsonValue& value : *ArrayAt(reply.Response(), "charaCardList")) {
            const Json::JsonObject* medal =
                ObjectAt(*value.As<Json::JsonObject>(), "gotCharaMedal");
            // A random draw may hit the same character and add medals of its own. They are taken
            // off below, so the check sees just what came from the shelf.
            if (medal && TextAt(*medal, "itemId") == "rank_exp_chara_004") {
                drawnMedals += *IntegerAt(*medal, "qty");
            }
        }
        const Json::JsonObject store = Store();
        // The first draw writes the store and must remove the shelf in the same go. The second
        // round then shows that nothing is read in again: the medals stay at 20 and do not become
        // 40.
        EXPECT_EQ(ObjectAt(*ObjectAt(State(), "belongings"), "gachaCards"), nullptr);
        EXPECT_NE(StoredNumber(store, "charaCards", "chara_card_004_01", "rank"), -1);
        EXPECT_EQ(GrowthItem(store, "rank_exp_chara_004") - drawnMedals, 20) << "counted once";
        EXPECT_EQ(StoredNumber(store, "sceneCards", "scene001", "rank"), 3);
        // Rank 3 begins at 300 experience. The shelf gave no experience, so it is set from the
        // rank.
        EXPECT_EQ(StoredNumber(store, "sceneCards", "scene001", "rankExp"), 300);
        EXPECT_EQ(StoredNumber(store, "sceneCards", "scene005", "rank"), 5)
            << "held at its highest";
        // Just the two wildcards the shelf had. The ranks above 5 that were cut off are not paid
        // out as more.
        EXPECT_EQ(GrowthItem(store, "wildcard_scene"), 2);
        // Sets the price of one more single for the next round.
        SetState("$.freeFuboGem", 300);
    }
}

TEST_F(GachaServerTest, RarityAndFixedRareSharesStayWithinTheDetailPagesOdds) {
    for (const char* gachaId : {"gacha_0001", "gacha_0002"}) {
        SCOPED_TRACE(gachaId);
        const Reply detail = client.Call(device, "gacha/detailElement",
                                         std::string(R"({"gachaId":")") + gachaId + "\"}");
        std::map<std::int64_t, double> shown;
        for (const Json::JsonValue& value : *ArrayAt(detail.Response(), "elementList")) {
            const Json::JsonObject& element = *value.As<Json::JsonObject>();
            if (TextAt(element, "tag") != "gachaRarityList") {
                continue;
            }
            // The body is JSON text with a list at the top, and the reader takes an object, so the
            // list is wrapped under a key first.
            const Json::JsonObject body =
                ReadJsonObject("{\"rows\":" + *TextAt(element, "body") + "}");
            // The first row is itself a list, which holds one entry for each rarity with its
            // ratio.
            for (const Json::JsonValue& row : *(*ArrayAt(body, "rows"))[0].As<Json::JsonArray>()) {
                const Json::JsonObject& r = *row.As<Json::JsonObject>();
                shown[*IntegerAt(r, "rarity")] = *r.Find("ratio")->As<double>();
            }
        }
        ASSERT_FALSE(shown.empty());
        const auto gacha = FindLineupGacha(fixtures, gachaId);
        constexpr int kDraws = 40000;
        std::map<std::int64_t, int> counts;
        for (int i = 0; i < kDraws; ++i) {
            // Calls the draw itself, one card at a time and with no minimum rarity, so the plain
            // odds are measured. The counter gives each draw a seed of its own.
            const DrawnCard card = DrawCards(gacha->rarities, DrawSeed({}, 7, i), 1, 0).at(0);
            ++counts[card.rarity];
        }
        for (const auto& [rarity, ratio] : shown) {
            const double share = static_cast<double>(counts[rarity]) / kDraws;
            // The spread to expect of a share over 40000 draws. For a ratio of 0.1 it is 0.0015,
            // so the share may lie up to 0.0075 away.
            const double sigma = std::sqrt(ratio * (1 - ratio) / kDraws);
            // Five times the spread makes a failure by chance very unlikely. The tiny extra amount
            // leaves room for rounding when a ratio is 0 or 1 and the spread is 0.
            EXPECT_NEAR(share, ratio, 5 * sigma + 1e-9) << "rarity " << rarity;
        }
    }
    const auto fixedRare = FindLineupGacha(fixtures, "gacha_0001");
    for (int i = 0; i < 2000; ++i) {
        // Ten cards with a minimum of 4: at least one card must reach it for each of the 2000
        // seeds. This is a firm promise and not a share, so no tolerance is given.
        const auto cards = DrawCards(fixedRare->rarities, DrawSeed({}, 9, i), 10, 4);
        EXPECT_TRUE(std::any_of(cards.begin(), cards.end(),
                                [](const DrawnCard& c) { return c.rarity >= 4; }))
            << "seed " << i;
    }
}

TEST_F(GachaServerTest, TheDetailPageLeadsWithTheBannersItsLineupNames) {
    // The tags are compared in order, because the page shows its elements in the order of the
    // list. The checks below also need the image first and the content table last.
    const struct {
        const char* gachaId;
        std::vector<std::string> tags;
        const char* banner;
        // Each content row's card and icon parameter.
        std::vector<std::string> icons;
    } cases[] = {
        {"gacha_0001",
         {"image", "header", "text", "gachaRarityList", "charaContentTable"},
         "gacha_chara",
         {"chara_card_005_01:chara_card_005_01", "chara_card_003_01:chara_card_003_01",
          "chara_card_004_01:chara_card_004_01", "chara_card_001_01:chara_card_001_01",
          "chara_card_002_01:chara_card_002_01"}},
        // A scene card's icon takes its frame by the rarity.
        {"gacha_0003",
         {"image", "header", "text", "gachaRarityList", "sceneContentTable"},
         "gacha_scene",
         {"scene005:5", "scene006:5", "scene004:4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gachaId);
        const Reply detail = client.Call(device, "gacha/detailElement",
                                         std::string(R"({"gachaId":")") + c.gachaId + "\"}");
        std::vector<std::string> tags;
        for (const Json::JsonValue& value : *ArrayAt(detail.Response(), "elementList")) {
            tags.push_back(TextAt(*value.As<Json::JsonObject>(), "tag").value_or(""));
        }
        EXPECT_EQ(tags, c.tags);
        const Json::JsonObject& image =
            *(*ArrayAt(detail.Response(), "elementList"))[0].As<Json::JsonObject>();
        // An image body is an object and can be read as it is, unlike the tables, whose bodies are
        // lists.
        const Json::JsonObject body = ReadJsonObject(*TextAt(image, "body"));
        EXPECT_EQ(TextAt(body, "src"), c.banner);
        // The game's own picture, which the page waits for, not a download.
        const Json::JsonValue* isWeb = body.Find("isWeb");
        // Checked in two steps: the field must be there and be a boolean before its value is read.
        // A missing field does not pass for false.
        ASSERT_TRUE(isWeb && isWeb->As<bool>());
        EXPECT_FALSE(*isWeb->As<bool>());
        const Json::JsonObject& table =
            *ArrayAt(detail.Response(), "elementList")->back().As<Json::JsonObject>();
        // Wrapped like the rarity list above, but here each row is an object that holds one item.
        const Json::JsonObject rows = ReadJsonObject("{\"rows\":" + *TextAt(table, "body") + "}");
        std::vector<std::string> icons;
        for (const Json::JsonValue& row : *ArrayAt(rows, "rows")) {
            const Json::JsonObject& item = *ObjectAt(*row.As<Json::JsonObject>(), "item");
            // Joins the card and its icon parameter, as in "scene005:5", so one comparison covers
            // both and the order of the rows.
            icons.push_back(TextAt(item, "itemId").value_or("") + ":" +
                            TextAt(item, "iconParam").value_or(""));
        }
        EXPECT_EQ(icons, c.icons);
    }
    // A lineup entry names its banners in order; what is not an id names none.
    Fixtures lineup;
    // A small lineup made by hand. The empty text and the number 7 are left out, and "top" and
    // "below" keep their order.
    lineup.gacha = ReadJsonObject(
        R"({"gachas":[{"gacha":{"gachaId":"named"},"detailImages":["top","",7,"below"]},)"
        R"({"gacha":{"gachaId":"plain"}}]})");
    EXPECT_EQ(FindLineupGacha(lineup, "named")->detailImages,
              (std::vector<std::string>{"top", "below"}));
    // An entry without the list is valid and has no banners.
    EXPECT_TRUE(FindLineupGacha(lineup, "plain")->detailImages.empty());
}

}  // namespace
}  // namespace localserver::testing
