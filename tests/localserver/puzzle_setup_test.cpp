// A stage's setup on the server and the start it prices: "stage/info" offers the decks, items
// and supports the player may take; "puzzle/startGame" takes only what the server's own records
// say, refuses what is not offered or not paid for, and charges nothing when it refuses.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "src/Common/Json/JsonConverter.h"
#include "src/Common/Network/Http/Protocol/StageInfoResponse.h"
#include "src/Common/Network/Http/Protocol/StageMapInfoResponse.h"
#include "tests/localserver/reply_fields.h"
#include "tests/localserver/temp_folder.h"
#include "tests/localserver/test_server.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"
#include "tools/localserver/sqlite_database.h"

namespace localserver::testing {
namespace {

using Zavel::Common::Network::Http::Protocol::StageInfoResponse;
using Zavel::Common::Network::Http::Protocol::Data::StageInfoPuzzleItem;

// This is the body Setup sends when a test names no other. Both ids count: stage_001_01 sent under
// stagemap_002 is refused with S1003, as StageInfoOffersTheStagesSetupToThePlayer checks.
constexpr const char* kStageInfo = R"({"stagemapId":"stagemap_001","stageId":"stage_001_01"})";

// The items text is pasted into the body unquoted, so it must itself be a JSON array, such as []
// or ["puzzle_item_combo"]. A supportUserNo of 0 takes no support. The map is fixed to
// stagemap_001, so the stage must be one of its own for the start to be accepted.
std::string Start(const std::string& items, int supportUserNo = 0, int deckNo = 1,
                  const std::string& stageId = "stage_001_01") {
    return R"({"stagemapId":"stagemap_001","stageId":")" + stageId + R"(","deckNo":)" +
           std::to_string(deckNo) + R"(,"puzzleItemList":)" + items + R"(,"supportUserNo":)" +
           std::to_string(supportUserNo) + "}";
}

// A player on a server whose players database is a file the test reads and changes.
class PuzzleSetupTest : public ::testing::Test {
protected:
    // The player's row as the database holds it.
    Json::JsonObject State() {
        // Each call opens the file anew beside the running server, so a test sees what the server
        // has stored by the time it answered, not what it may hold in memory.
        Database database(data.Database());
        Statement select(database, "SELECT state FROM player WHERE device_id = ?");
        select.Bind(1, device.deviceId);
        // EXPECT is used because gtest's ASSERT macros return without a value and so do not
        // compile in a function that returns one. A missing row is recorded as a failure here.
        EXPECT_TRUE(select.Step());
        return ReadJsonObject(select.Text(0));
    }
    // The result tells two empty cases apart: 0 means the stock is there without this item, -1
    // means the belongings hold no stock at all. The row must have belongings.
    std::int64_t Stock(const std::string& itemId) {
        const Json::JsonObject state = State();
        const Json::JsonObject* stock = ObjectAt(*ObjectAt(state, "belongings"), "puzzleItemStock");
        return stock != nullptr ? IntegerAt(*stock, itemId).value_or(0) : -1;
    }
    // Sets a value of the row (JSON text) where the path's parent is there.
    void SetState(const std::string& path, const std::string& json) {
        Database database(data.Database());
        // SQLite's json() turns the bound text into a JSON value before json_set stores it.
        // Without it, {"stage_001_01":true} would be kept as one quoted string and not as an
        // object. json_set replaces a key that exists and adds one that does not, so a test can
        // use it for both.
        Statement(database,
                  "UPDATE player SET state = json_set(state, ?, json(?)) WHERE device_id = ?")
            .Bind(1, path)
            .Bind(2, json)
            .Bind(3, device.deviceId)
            .Run();
    }
    // A decimal number is valid JSON as it stands, so 199 goes through the other overload as the
    // text 199 and is stored as a number.
    void SetState(const std::string& path, std::int64_t value) {
        SetState(path, std::to_string(value));
    }
    // What a start may take: the currencies, the hearts and the belongings (the hearts' clock
    // moves with every call).
    std::string Holdings() {
        const Json::JsonObject state = State();
        Json::JsonObject holdings;
        // The belongings are taken whole, so a change to the item stock, the free supports used,
        // the cleared stages or the current deck shows up as well as one to a balance.
        for (const char* key : {"freeFuboCoin", "paidFuboCoin", "freeFuboGem", "paidFuboGem",
                                "heart", "belongings"}) {
            // A key the row lacks is written as null. A refusal that added or removed one of these
            // keys would therefore still change the text being compared.
            const Json::JsonValue* value = state.Find(key);
            Put(holdings, key, value != nullptr ? *value : Null());
        }
        return ToJsonText(Object(std::move(holdings)));
    }
    // The answer is read through the client's own response type, so a field the client could not
    // parse fails the test. Callers check both the result and its puzzleSetupData before using
    // them.
    std::optional<StageInfoResponse> Setup(const char* body = kStageInfo) {
        const Reply reply = client.Call(device, "stage/info", body);
        return Zavel::Common::Json::JsonConverter::FromJson<StageInfoResponse>(
            ToJsonText(Object(reply.Response())));
    }

    // The order of these members matters. They are built from top to bottom, so the folder is
    // there before the server opens its database in it, and the player signs up last. They are
    // destroyed in reverse, so the server stops before its folder goes.
    TempFolder data;
    std::unique_ptr<Server> server = StartServer(data.Path());
    RawClient client{*server};
    Device device = client.SignUp();
};

TEST_F(PuzzleSetupTest, StageInfoOffersTheStagesSetupToThePlayer) {
    const auto answer = Setup();
    ASSERT_TRUE(answer && answer->puzzleSetupData);
    const auto& setup = *answer->puzzleSetupData;
    EXPECT_EQ(setup.stagemapId, "stagemap_001");
    EXPECT_EQ(setup.stagemapName, "AREAMAP_STAGEMAP_NAME_001") << "the map's name id, not its name";
    EXPECT_EQ(setup.stageData->stageMaster->stageId, "stage_001_01");
    EXPECT_EQ(setup.stageData->challengeList->size(), 4u);
    ASSERT_EQ(setup.deckList->size(), 1u) << "a new player's one deck with a card";
    EXPECT_EQ(setup.deckList->front().characterData->charaCardId, "chara_card_001_01");
    EXPECT_EQ(setup.currentDeckNo, 1);
    EXPECT_EQ(setup.freeSupport, 1);
    EXPECT_TRUE(setup.isUnlockedSupport);
    EXPECT_FALSE(setup.isPropFull);
    EXPECT_EQ(setup.stageReward->chestItemList->front().rate, 125);

    // The size is asserted before the lookups below, which dereference the list.
    ASSERT_EQ(setup.puzzleItemList->size(), 5u);
    // Looking an item up by id keeps the checks free of the list's order. An id that is not found
    // records a failure and yields a default entry, since the lambda has to return something.
    const auto item = [&](StageInfoPuzzleItem::PuzzleItem id) {
        for (const auto& entry : *setup.puzzleItemList) {
            if (entry.itemId == id) {
                return entry;
            }
        }
        ADD_FAILURE() << "no item " << static_cast<int>(id);
        return StageInfoPuzzleItem{};
    };
    // These four values are what the start tests build on. Two score items are held, so one can be
    // taken from the stock; a combo item costs 200 coins; the chest item is locked here and a
    // start with it is refused; the time item is open here but locked on stage_001_02.
    EXPECT_EQ(item(StageInfoPuzzleItem::PuzzleItem::puzzle_item_score).itemQty, 2);
    EXPECT_EQ(item(StageInfoPuzzleItem::PuzzleItem::puzzle_item_combo).moneyQty, 200);
    EXPECT_FALSE(item(StageInfoPuzzleItem::PuzzleItem::puzzle_item_chest).isUnlocked);
    EXPECT_TRUE(item(StageInfoPuzzleItem::PuzzleItem::puzzle_item_time).isUnlocked);

    // The next stage, opened by the first's clear, locks another item and has its prop box
    // full.
    SetState("$.belongings.puzzleStagesCleared", R"({"stage_001_01":true})");
    const auto next = Setup(R"({"stagemapId":"stagemap_001","stageId":"stage_001_02"})");
    ASSERT_TRUE(next && next->puzzleSetupData);
    EXPECT_TRUE(next->puzzleSetupData->isPropFull);

    // An unknown stage, a known stage under the wrong map and a body without ids get the same
    // refusal, so the map and the stage must match each other and not merely exist.
    for (const char* body : {R"({"stagemapId":"stagemap_001","stageId":"stage_404"})",
                             R"({"stagemapId":"stagemap_002","stageId":"stage_001_01"})", "{}"}) {
        EXPECT_EQ(ErrorCodeOf(client.Call(device, "stage/info", body)), "S1003") << body;
    }
}

TEST_F(PuzzleSetupTest, TheStageMapBringsTheSetupOfTheStageToReopenOnlyForOneOfItsStages) {
    SetState("$.belongings.puzzleStagesCleared", R"({"stage_001_01":true})");
    // The record is kept as raw JSON text and not read into the client's type, so that the
    // comparison below also covers keys the type does not read. The first stage must be cleared
    // before this call, since that is what opens stage_001_02.
    const std::string nextStage =
        ToJsonText(*client
                        .Call(device, "stage/info",
                              R"({"stagemapId":"stagemap_001","stageId":"stage_001_02"})")
                        .Response()
                        .Find("puzzleSetupData"));
    struct Case {
        const char* body;
        bool bringsSetup;
    };
    // The cases are no id, an empty id, a stage of this map, a real stage of another map and an
    // unknown stage. Just the third may bring a setup, and the others must still answer the map
    // without an error.
    for (const Case& c : {
             Case{R"({"stagemapId":"stagemap_001"})", false},
             Case{R"({"stagemapId":"stagemap_001","openPuzzleSetupStageId":""})", false},
             Case{R"({"stagemapId":"stagemap_001","openPuzzleSetupStageId":"stage_001_02"})", true},
             Case{R"({"stagemapId":"stagemap_001","openPuzzleSetupStageId":"stage_902_01"})",
                  false},
             Case{R"({"stagemapId":"stagemap_001","openPuzzleSetupStageId":"stage_404"})", false},
         }) {
        SCOPED_TRACE(c.body);
        const Reply reply = client.Call(device, "stageMap/info", c.body);
        ASSERT_EQ(ErrorCodeOf(reply), std::nullopt) << "the map answers either way";
        const auto answer = Zavel::Common::Json::JsonConverter::FromJson<
            Zavel::Common::Network::Http::Protocol::StageMapInfoResponse>(
            ToJsonText(Object(reply.Response())));
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->stageDataList->size(), 2u);
        // This is an assertion because the branch below dereferences the setup.
        ASSERT_EQ(answer->openPuzzleSetupData.has_value(), c.bringsSetup);
        if (c.bringsSetup) {
            EXPECT_EQ(answer->openPuzzleSetupData->stageData->stageMaster->stageId, "stage_001_02");
            EXPECT_EQ(ToJsonText(*reply.Response().Find("openPuzzleSetupData")), nextStage)
                << "the same record stage/info gives";
        }
    }
}

TEST_F(PuzzleSetupTest, AStartIsRefusedWithoutChargingAnything) {
    // Each case changes at most one value of the row, so that its code can be traced to one cause.
    // For example, the time item costs 30 gems, as the charging test shows with 50 falling to 20,
    // so 29 gems is the largest amount that must still be refused. Short gems answer S3003, short
    // coins S3405.
    struct Case {
        const char* name;
        std::string body;
        const char* path;  // a value set on the player's row first, or none
        std::int64_t value;
        const char* code;
    };
    // The new player holds 1,000 free coins, 50 free gems and 5 hearts.
    const Case cases[] = {
        {"a deck not owned", Start("[]", 0, 7), nullptr, 0, "S3401"},
        {"an item the stage locks", Start(R"(["puzzle_item_chest"])"), nullptr, 0, "S3402"},
        {"an item locked on the next stage", Start(R"(["puzzle_item_time"])", 0, 1, "stage_001_02"),
         nullptr, 0, "S3402"},
        {"a support not offered", Start("[]", 9999), nullptr, 0, "S3403"},
        {"a disabled support", Start("[]", 9003), nullptr, 0, "S3403"},
        {"no stamina", Start("[]"), "$.heart", 0, "S3404"},
        {"coins one short of 300 + 200", Start(R"(["puzzle_item_combo"])", 9002), "$.freeFuboCoin",
         199, "S3405"},
        {"gems short of the time item", Start(R"(["puzzle_item_time"])"), "$.freeFuboGem", 29,
         "S3003"},
        {"an item twice", Start(R"(["puzzle_item_combo","puzzle_item_combo"])"), nullptr, 0,
         "S1003"},
        {"an unknown item", Start(R"(["puzzle_item_gem"])"), nullptr, 0, "S1003"},
    };
    // The free support is spent first, so that the paid cases price the support; the first
    // stage's clear opens the next.
    SetState("$.belongings.freeSupportsUsed", 1);
    SetState("$.belongings.puzzleStagesCleared", R"({"stage_001_01":true})");
    for (const Case& c : cases) {
        // The balances are reset for each case. Otherwise the 0 hearts of the stamina case would
        // carry over and the next start could be refused for the wrong reason.
        SetState("$.heart", 5);
        SetState("$.freeFuboCoin", 1000);
        SetState("$.freeFuboGem", 50);
        // The case's own value goes in after the reset, which would otherwise overwrite it, and
        // before the snapshot, so that the snapshot holds just what the server could have changed.
        if (c.path != nullptr) {
            SetState(c.path, c.value);
        }
        const std::string before = Holdings();
        EXPECT_EQ(ErrorCodeOf(client.Call(device, "puzzle/startGame", c.body)), c.code) << c.name;
        EXPECT_EQ(Holdings(), before) << c.name << ": the refusal changed the player";
    }
    // Retiring answers S3001 when no play is open, which makes it a probe for a play that a
    // refused start left behind.
    EXPECT_EQ(ErrorCodeOf(client.Call(device, "puzzle/retireGame")), "S3001")
        << "no refusal opened a play";
}

TEST_F(PuzzleSetupTest, AStartChargesWhatTheServerPricesNotWhatTheClientSays) {
    // The balances after the start are worked out from the reset values: coins from the case's own
    // amount, gems from 50 and score items from 2. With the free support used up, support 9002
    // costs 300 and the combo item 200, so 500 coins end at exactly 0, the smallest balance that
    // can pay.
    struct Case {
        const char* name;
        std::string body;
        bool freeSupportLeft;
        std::int64_t coins;  // free coins before: 1,000 unless set
        std::int64_t coinsAfter;
        std::int64_t gemsAfter;
        std::int64_t scoreStockAfter;
        // The flag the answer must carry as isConsumeItem. It does not follow the balances: the
        // free support and the help item leave them unchanged and still set it, while support 9001
        // and a bare start do not.
        bool consumed;
    };
    const Case cases[] = {
        {"nothing taken but the heart", Start("[]"), true, 1000, 1000, 50, 2, false},
        {"a held item from the stock", Start(R"(["puzzle_item_score"])"), true, 1000, 1000, 50, 1,
         true},
        {"500 coins against 300 + 200", Start(R"(["puzzle_item_combo"])", 9002), false, 500, 0, 50,
         2, true},
        {"the free support costs nothing", Start("[]", 9002), true, 1000, 1000, 50, 2, true},
        {"a help item costs nothing", Start(R"(["puzzle_item_intimacy"])"), true, 1000, 1000, 50, 2,
         true},
        {"a gem item", Start(R"(["puzzle_item_time"])"), true, 1000, 1000, 20, 2, true},
        {"a support offered for nothing", Start("[]", 9001), false, 1000, 1000, 50, 2, false},
    };
    // No case finishes or retires its play, so each later start also has to be accepted while the
    // one before is still open.
    for (const Case& c : cases) {
        SetState("$.heart", 5);
        SetState("$.freeFuboCoin", c.coins);
        SetState("$.freeFuboGem", 50);
        // The player has one free support. A used count of 0 leaves it, so support 9002 costs
        // nothing, and a count of 1 makes the same support cost 300 coins.
        SetState("$.belongings.freeSupportsUsed", c.freeSupportLeft ? 0 : 1);
        // This replaces the whole stock, so the score item is the one item held. The combo and
        // time items have no stock to draw on and must be paid for.
        SetState("$.belongings.puzzleItemStock", R"({"puzzle_item_score":2})");
        const Reply reply = client.Call(device, "puzzle/startGame", c.body);
        ASSERT_EQ(ErrorCodeOf(reply), std::nullopt) << c.name;
        const Json::JsonValue* consumed = reply.Response().Find("isConsumeItem");
        ASSERT_TRUE(consumed != nullptr && consumed->As<bool>()) << c.name;
        EXPECT_EQ(*consumed->As<bool>(), c.consumed) << c.name;

        const Json::JsonObject state = State();
        // The heart is charged in every case, 5 to 4, whatever else the start takes or leaves
        // free.
        EXPECT_EQ(IntegerAt(state, "heart"), 4) << c.name;
        EXPECT_EQ(IntegerAt(state, "freeFuboCoin"), c.coinsAfter) << c.name;
        EXPECT_EQ(IntegerAt(state, "freeFuboGem"), c.gemsAfter) << c.name;
        EXPECT_EQ(Stock("puzzle_item_score"), c.scoreStockAfter) << c.name;
        const Json::JsonObject* userData = ObjectAt(reply.Common(), "userData");
        ASSERT_NE(userData, nullptr);
        EXPECT_EQ(IntegerAt(*userData, "freeFuboCoin"), c.coinsAfter)
            << c.name << ": the answer carries the lowered balance";
    }
}

TEST_F(PuzzleSetupTest, PaidCoinsAndGemsGoAfterTheFreeOnesAndTheDeckIsRemembered) {
    // The starter card in deck 3 as well.
    SetState("$.belongings.cardStore",
             R"({"charaCards":{"chara_card_001_01":{}},"decks":[{},{},)"
             R"({"deckName":"デッキ3","charaCardId":"chara_card_001_01"}]})");
    // The combo item's 200 coins take the 100 free ones and then 100 of the 400 paid, leaving 300.
    // The time item's 30 gems take the 10 free ones and then 20 of the 40 paid, leaving 20. Each
    // price is above the free balance, so both balances are needed.
    SetState("$.freeFuboCoin", 100);
    SetState("$.paidFuboCoin", 400);
    SetState("$.freeFuboGem", 10);
    SetState("$.paidFuboGem", 40);
    // Deck numbers count from 1, so deck 3 is the third entry of the list above, the one that has
    // a card.
    ASSERT_EQ(ErrorCodeOf(client.Call(device, "puzzle/startGame",
                                      Start(R"(["puzzle_item_combo","puzzle_item_time"])", 0, 3))),
              std::nullopt);
    const Json::JsonObject state = State();
    EXPECT_EQ(IntegerAt(state, "freeFuboCoin"), 0);
    EXPECT_EQ(IntegerAt(state, "paidFuboCoin"), 300);
    EXPECT_EQ(IntegerAt(state, "freeFuboGem"), 0);
    EXPECT_EQ(IntegerAt(state, "paidFuboGem"), 20);
    EXPECT_GT(IntegerAt(state, "heartRemainingTime").value_or(0), 0)
        << "the heart taken from a full count starts the countdown";

    // The accepted start is what stores the deck number; the next setup must offer deck 3 again
    // without being told.
    const auto setup = Setup();
    ASSERT_TRUE(setup && setup->puzzleSetupData);
    EXPECT_EQ(setup->puzzleSetupData->currentDeckNo, 3);
}

TEST_F(PuzzleSetupTest, ALastDeckThatHoldsNoCardGivesWayToTheDefault) {
    // Started with the fixture's deck 3 before the card store, which holds no card there.
    SetState("$.belongings.currentDeckNo", 3);
    // The number is written straight into the row because a start with a deck that is not owned is
    // refused. The setup must fall back to 1, the one deck it lists for a new player.
    const auto setup = Setup();
    ASSERT_TRUE(setup && setup->puzzleSetupData);
    EXPECT_EQ(setup->puzzleSetupData->currentDeckNo, 1);
}

// Only the absence of an error and a non-empty answer are checked here, not what the two answers
// hold. Both calls are sent without a body.
TEST(PuzzleSetupWaysOutTest, DeckEditAndGachaAnswer) {
    std::unique_ptr<Server> server = StartServer();
    RawClient client{*server};
    Device device = client.SignUp();
    for (const char* path : {"deckEdit/loadScene", "gacha/list"}) {
        const Reply reply = client.Call(device, path);
        EXPECT_EQ(ErrorCodeOf(reply), std::nullopt) << path;
        EXPECT_FALSE(reply.Response().members.empty()) << path;
    }
}

}  // namespace
}  // namespace localserver::testing
