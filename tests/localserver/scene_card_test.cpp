// The scene-card calls on the server: the deck's two slots, favourites and the rank raised
// with items, each refusal changing nothing.
#include <gtest/gtest.h>

#include <string>

#include "src/Common/Json/JsonConverter.h"
#include "src/Common/Network/Http/Protocol/DeckEditSceneCardUseItemSkillExpResponseData.h"
#include "tests/localserver/reply_fields.h"
#include "tests/localserver/stored_player.h"
#include "tests/localserver/temp_folder.h"
#include "tests/localserver/test_server.h"
#include "tools/localserver/fixtures.h"
#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"

namespace localserver::testing {
namespace {

// The player owns scene001 (rarity 3) and scene002 (rarity 2); deck 1 holds scene001 in slot 1,
// which is open, and nothing in slot 2, which is locked. The player holds 20 rank items of
// rarity 3 (100 each) and 5 of rarity 4.
class SceneCardTest : public ::testing::Test {
protected:
    // The stored player is edited before StartServer runs, so the server finds the slots and the
    // items in the data folder and no call has to earn them. The states in sceneCardSlots go by
    // position: slot 1 open and already noticed, slot 2 locked.
    void SetUp() override {
        device = StoredPlayer(data, [](Player& player) {
            CardStore store = ReadCardStore(player, Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES));
            store.sceneCardSlots = {"unlocked_notified", "locked"};
            store.growthItems = {{"scene_rank_exp_r3", 20}, {"scene_rank_exp_r4", 5}};
            WriteCardStore(player, store);
        });
        server = StartServer(data.Path());
        client = std::make_unique<RawClient>(*server);
    }
    Reply Call(const std::string& path, const std::string& body) {
        return client->Call(device, path, body);
    }
    // The tests take this text before a run of refusals and compare it afterwards, so a change to
    // any part of the loaded user data shows up, not just to the field a refused call was about.
    // It asks the server each time and keeps nothing from an earlier call.
    std::string UserData() {
        return ToJsonText(*Call("deckEdit/loadScene", "{}").Response().Find("userData"));
    }
    // The text in items goes into the request as it stands, so it must be a whole JSON object of
    // item id to quantity. The card is scene001, of rarity 3, in each call.
    Reply Raise(const std::string& items) {
        return Call("deckEdit/sceneCard/useItemSkillExp",
                    R"({"sceneCardId":"scene001","itemQty":)" + items + "}");
    }

    // Members are destroyed in reverse order, so the client goes before the server it refers to,
    // and the folder goes last, after the server that was started on it. Keep this order when
    // adding a member.
    TempFolder data;
    Device device;
    std::unique_ptr<Server> server;
    std::unique_ptr<RawClient> client;
};

// The refusals come first, against an untouched player, so one snapshot covers them all. The
// accepted changes follow, and a restart then shows that they were stored and not just held in
// memory.
TEST_F(SceneCardTest, ChangesAreCheckedAndKept) {
    const std::string before = UserData();
    // A call states both slots of the deck, so a slot that should stay as it is has to be sent
    // again; an empty id leaves its slot empty.
    const auto change = [&](int deckNo, const std::string& id1, const std::string& id2) {
        return Call("deckEdit/deck/changeSceneCard", R"({"deckNo":)" + std::to_string(deckNo) +
                                                         R"(,"sceneCardId1":")" + id1 +
                                                         R"(","sceneCardId2":")" + id2 + "\"}");
    };
    // The code matters as well as the refusal. The second row breaks two rules, one card twice and
    // a card in the locked slot, and expects S4413, so the check for a repeated card must come
    // before the check of the slot.
    const struct {
        int deckNo;
        const char* id1;
        const char* id2;
        const char* code;
    } refused[] = {
        {2, "scene999", "", "S4412"},          // not owned
        {1, "scene002", "scene002", "S4413"},  // one card twice
        {2, "", "scene001", "S4414"},          // a card in the locked slot
        {1, "scene001", "scene002", "S4414"},  // deck 1 with its other card in the locked slot
        {6, "scene001", "", "S1003"},          // no such deck
    };
    for (const auto& c : refused) {
        EXPECT_EQ(ErrorCodeOf(change(c.deckNo, c.id1, c.id2)), c.code)
            << c.deckNo << " " << c.id1 << " " << c.id2;
    }
    // The first body names a card the player does not own, the second leaves out isFavorite. A
    // missing flag must be refused and not read as false. Any error code will do here.
    for (const char* body :
         {R"({"sceneCardId":"scene999","isFavorite":true})", R"({"sceneCardId":"scene001"})"}) {
        EXPECT_NE(ErrorCodeOf(Call("sceneCard/changeFavorite", body)), std::nullopt) << body;
    }
    EXPECT_EQ(UserData(), before) << "no refusal changed anything";

    // Deck 1 still holds scene001 when deck 2 takes it, so the rule against using a card twice
    // applies within one deck and not across decks.
    const Reply moved = change(2, "scene001", "");
    ASSERT_EQ(ErrorCodeOf(moved), std::nullopt);
    EXPECT_EQ(TextAt(*ObjectAt(moved.Response(), "updated"), "sceneCardId1"), "scene001");
    EXPECT_EQ(ErrorCodeOf(change(1, "", "")), std::nullopt) << "the empty text empties slot 1";
    const Reply marked =
        Call("sceneCard/changeFavorite", R"({"sceneCardId":"scene002","isFavorite":true})");
    ASSERT_EQ(ErrorCodeOf(marked), std::nullopt);
    EXPECT_EQ(*ObjectAt(marked.Response(), "afterData")->Find("isFavorite")->As<bool>(), true);

    // Both are reset before the new server starts. Assigning directly would start the second
    // server on the folder while the first was still running, and the client must not outlive the
    // server it refers to.
    client.reset();
    server.reset();
    server = StartServer(data.Path());
    client = std::make_unique<RawClient>(*server);
    const Reply loaded = Call("deckEdit/loadScene", "{}");
    const Json::JsonObject& userData = *ObjectAt(loaded.Response(), "userData");
    const Json::JsonArray& decks = *ArrayAt(userData, "decks");
    // The array counts from 0, so decks[0] is deck 1, emptied above, and decks[1] is deck 2, which
    // took the card.
    EXPECT_EQ(TextAt(*decks[0].As<Json::JsonObject>(), "sceneCardId1"), "");
    EXPECT_EQ(TextAt(*decks[0].As<Json::JsonObject>(), "sceneCardId2"), "");
    EXPECT_EQ(TextAt(*decks[1].As<Json::JsonObject>(), "sceneCardId1"), "scene001");
}

TEST_F(SceneCardTest, RankUpTakesItemsOfTheCardsRarityAndStopsAtTheHighestRank) {
    const std::string before = UserData();
    // Each body fails for its own reason: an item of rarity 4 for a card of rarity 3, 21 items
    // where 20 are held, a quantity of zero, an item that is no rank item, and no items at all.
    for (const char* items : {R"({"scene_rank_exp_r4":1})", R"({"scene_rank_exp_r3":21})",
                              R"({"scene_rank_exp_r3":0})", R"({"chara_exp_s":1})", "{}"}) {
        EXPECT_NE(ErrorCodeOf(Raise(items)), std::nullopt) << items;
    }
    EXPECT_EQ(ErrorCodeOf(Call("deckEdit/sceneCard/useItemSkillExp",
                               R"({"sceneCardId":"scene003","itemQty":{"scene_rank_exp_r4":1}})")),
              "S4412")
        << "a card not owned";
    EXPECT_EQ(UserData(), before);

    // 100 a rank item; ranks start at 0, 100, 300, 600 and 1,000 experience.
    const Reply raised = Raise(R"({"scene_rank_exp_r3":3})");
    // Three items give 300 experience, exactly where rank 3 starts, so reaching a rank's first
    // point is enough to hold the rank.
    ASSERT_EQ(ErrorCodeOf(raised), std::nullopt);
    EXPECT_TRUE(
        Zavel::Common::Json::JsonConverter::FromJson<
            Zavel::Common::Network::Http::Protocol::DeckEditSceneCardUseItemSkillExpResponseData>(
            ToJsonText(Object(raised.Response())))
            .has_value())
        << "the client's record reads it";
    const Json::JsonObject& after = *ObjectAt(raised.Response(), "afterData");
    EXPECT_EQ(IntegerAt(*ObjectAt(after, "rank"), "current"), 3);
    EXPECT_EQ(IntegerAt(*ObjectAt(after, "rankExp"), "exp"), 300);
    EXPECT_EQ(IntegerAt(after, "limitUsePoint"), 1400) << "the new rank's limit";
    // The answer carries the card as it was before the call too: no experience yet, so rank 1.
    EXPECT_EQ(IntegerAt(*ObjectAt(*ObjectAt(raised.Response(), "beforeData"), "rank"), "current"),
              1);

    // Eight more items would bring 300 + 800 = 1,100 experience. The call is accepted although
    // part of it is lost: the sum stops at 1,000, where the last rank starts.
    const Reply top = Raise(R"({"scene_rank_exp_r3":8})");
    ASSERT_EQ(ErrorCodeOf(top), std::nullopt);
    EXPECT_EQ(IntegerAt(*ObjectAt(*ObjectAt(top.Response(), "afterData"), "rankExp"), "exp"), 1000)
        << "cut at the highest rank";
    // At the highest rank a further item is refused, though the player still holds some, so it is
    // not used up for nothing.
    EXPECT_EQ(ErrorCodeOf(Raise(R"({"scene_rank_exp_r3":1})")), "S4417");
    const Reply loaded = Call("deckEdit/loadScene", "{}");
    const Json::JsonObject& items =
        *ObjectAt(*ObjectAt(loaded.Response(), "userData"), "sceneCardRankExpItems");
    // 20 - 3 - 8 = 9: the item whose experience was cut off is not given back, and the S4417
    // refusal took none.
    EXPECT_EQ(IntegerAt(*ObjectAt(*ObjectAt(items, "scene_rank_exp_r3"), "item"), "qty"), 9)
        << "the quantities sent, consumed exactly";
}

// Slot 2 opens at the player level the fixtures give it (10): below it the slot stays locked and
// refuses a new card; at it the slot reads "just_unlocking" until the notice is acknowledged,
// once, and then takes a card. The condition text names that level.
TEST(SceneCardSlotUnlockTest, SlotTwoOpensAtItsLevelAndIsNoticedOnce) {
    // Each level gets its own folder, player and server, so nothing noticed in one round carries
    // over to the other. 9 is the last level below the limit and 10 the first that meets it.
    for (const std::int64_t level : {9, 10}) {
        TempFolder data;
        Device device = StoredPlayer(data, [level](Player& player) { player.level = level; });
        const auto server = StartServer(data.Path());
        RawClient client(*server);
        // The slot is returned as a copy, because the reply that holds it ends with the lambda.
        // Each use loads the scene again and so sees the state after the latest call.
        const auto slot2 = [&] {
            const Reply loaded = client.Call(device, "deckEdit/loadScene", "{}");
            const Json::JsonObject& user =
                *ObjectAt(*ObjectAt(loaded.Response(), "userData"), "user");
            return *ObjectAt(user, "sceneCardSlotData2");
        };
        const auto put = [&] {
            return client.Call(device, "deckEdit/deck/changeSceneCard",
                               R"({"deckNo":2,"sceneCardId1":"","sceneCardId2":"scene001"})");
        };
        const auto notice = [&] {
            return client.Call(device, "deckEdit/deck/noticedSceneCardSlotUnlocked",
                               R"({"sceneCardSlotNo":2})");
        };
        EXPECT_EQ(TextAt(*ObjectAt(slot2(), "unlockConditionText"), "arg"), "10");
        if (level < 10) {
            EXPECT_EQ(TextAt(slot2(), "state"), "locked");
            EXPECT_EQ(ErrorCodeOf(put()), "S4414");
            // Acknowledging a slot that has not opened must not open it: the state stays locked.
            EXPECT_EQ(TextAt(notice().Response(), "afterState"), "locked");
            continue;
        }
        EXPECT_EQ(TextAt(slot2(), "state"), "just_unlocking");
        // The second load shows that reading the state does not count as acknowledging it.
        EXPECT_EQ(TextAt(slot2(), "state"), "just_unlocking") << "until the notice";
        const Reply first = notice();
        EXPECT_EQ(*first.Response().Find("isChanged")->As<bool>(), true);
        EXPECT_EQ(TextAt(first.Response(), "afterState"), "unlocked_notified");
        const Reply second = notice();
        EXPECT_EQ(*second.Response().Find("isChanged")->As<bool>(), false) << "once";
        EXPECT_EQ(TextAt(slot2(), "state"), "unlocked_notified");
        EXPECT_EQ(ErrorCodeOf(put()), std::nullopt);
    }
}

}  // namespace
}  // namespace localserver::testing
