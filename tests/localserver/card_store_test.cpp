// The player's card store on the server: what a new and an older player own, the deck edit's
// and the detail's answers of it, the level cap's unlock at the store's price, and the plays
// that start from the store's decks and grow its cards.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "src/Common/Json/JsonConverter.h"
#include "src/Common/Network/Http/Protocol/CharaCardDetailResponse.h"
#include "src/Common/Network/Http/Protocol/DeckEditSceneLoadResponseData.h"
#include "tests/localserver/reply_fields.h"
#include "tests/localserver/stored_player.h"
#include "tests/localserver/temp_folder.h"
#include "tests/localserver/test_server.h"
#include "tools/localserver/fixtures.h"
#include "tools/localserver/handlers/card_grant.h"
#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"
#include "tools/localserver/player_state.h"
#include "tools/localserver/sqlite_database.h"

namespace localserver::testing {
namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
// Drives a server through its requests and compares the answers with the card store's rules on
// ownership, decks, slots, growth and level caps. CardStoreTest signs a new player up on a running
// server, while the plain tests put an edited player into a temporary folder through StoredPlayer
// and start the server on that folder afterwards. DeckStart and Finish build the bodies of a
// play's two requests, which Play sends in that order. Detail and Coins reduce an answer to a text
// or a number, so that a refusal can be checked by asking again and finding the same value.
constexpr const char* kStarter = "chara_card_001_01";

// The number goes in unquoted and unchecked, so the tests can also ask for decks that do not
// exist, such as 0 and 6.
std::string DeckStart(int deckNo) {
    return R"({"stagemapId":"stagemap_001","stageId":"stage_001_01","deckNo":)" +
           std::to_string(deckNo) + R"(,"puzzleItemList":[],"supportUserNo":0})";
}

// 40 erased sizes: up to 2,000 coins. The client's say on levels is not read.
std::string Finish(std::int64_t coin) {
    // One entry of size 4 erased 10 times makes the 40. The body claims a cap of 10 and the
    // highest level; a new player's first play is still answered with cap 5, which shows that the
    // claim has no effect.
    return R"({"stagemapId":"stagemap_001","stageId":"stage_001_01","score":100,"bossPoint":0,)"
           R"("coin":)" +
           std::to_string(coin) +
           R"(,"combo":1,"skill":0,"supportSkill":0,"sceneCardSkill1":0,"sceneCardSkill2":0,)"
           R"("fever":0,"fuboList":[{"fuboId":"chara_card_001_01","score":1,)"
           R"("eraseList":[{"size":4,"qty":10}]}],)"
           R"("chainList":[],"chestList":[],"unlockedScoreLevel":10,"isMaxLevel":true})";
}

// A missing `userData` or balance gives -1, which no test expects, so it fails the comparison
// instead of passing for an empty purse.
std::int64_t Coins(const Reply& reply) {
    const Json::JsonObject* data = ObjectAt(reply.Common(), "userData");
    return data != nullptr ? IntegerAt(*data, "freeFuboCoin").value_or(-1) : -1;
}

// level/limit/max, then the unlock's current cap, next cap, price and whether it can rise;
// or the error code.
std::string Detail(RawClient& client, Device& device, const std::string& card = kStarter) {
    // An error code comes back in place of the summary, so a table of cases can hold either in the
    // same field. A starter at its first cap reads "5/5/12 5>8 for 800 unlockable": level 5, cap
    // 5, highest level 12, next cap 8 at 800 coins.
    const Reply reply = client.Call(device, "charaCard/detail/one",
                                    R"({"charaCardId":")" + card + R"(","requireOptions":[]})");
    if (ErrorCodeOf(reply)) {
        return *ErrorCodeOf(reply);
    }
    const Json::JsonObject& info = *ObjectAt(*ObjectAt(reply.Response(), "detail"), "userInfo");
    const Json::JsonObject& level = *ObjectAt(info, "cardLevel");
    const Json::JsonObject& unlock = *ObjectAt(info, "levelUnlockInfo");
    return std::to_string(*IntegerAt(level, "current")) + "/" +
           std::to_string(*IntegerAt(level, "limit")) + "/" +
           std::to_string(*IntegerAt(level, "max")) + " " +
           std::to_string(*IntegerAt(unlock, "currentLimitLevel")) + ">" +
           std::to_string(*IntegerAt(unlock, "nextLimitLevel")) + " for " +
           std::to_string(*IntegerAt(unlock, "unlockPriceCoinQty")) +
           (*unlock.Find("isUnlockable")->As<bool>() ? " unlockable" : " at the last cap");
}

// Googletest builds a new fixture object for each test, so no test sees the coins, hearts or
// levels another one left behind.
class CardStoreTest : public ::testing::Test {
protected:
    // The main card's levels passed in one play, and its cap.
    std::pair<std::vector<std::int64_t>, std::int64_t> Play(std::int64_t coin = 0) {
        // Deck 1 is the one deck a new player can start with. The start has to be accepted first,
        // and the finish then follows a minute later on the server's clock.
        EXPECT_EQ(ErrorCodeOf(client.Call(device, "puzzle/startGame", DeckStart(1))), std::nullopt);
        clock.Advance(60);
        const Reply finish = client.Call(device, "puzzle/finishGame", Finish(coin));
        EXPECT_EQ(ErrorCodeOf(finish), std::nullopt);
        const Json::JsonArray* members = ArrayAt(finish.Response(), "partyMemberList");
        // One member is expected because deck 1 holds a single card. Otherwise the test is marked
        // as failed and an empty list with cap 0 is returned, which keeps `front()` off an empty
        // array.
        if (members == nullptr || members->size() != 1) {
            ADD_FAILURE() << "the deck's one card is the party";
            return {};
        }
        const Json::JsonObject& main = *members->front().As<Json::JsonObject>();
        EXPECT_EQ(TextAt(main, "charaCardId"), kStarter);
        std::vector<std::int64_t> levels;
        // The list runs from the level before the play to the level after it, both included: {2,
        // 3, 4} is a rise from 2 to 4, and {5} is a play without growth. An entry without a level
        // shows up as 0.
        for (const Json::JsonValue& entry : *ArrayAt(main, "growthDataList")) {
            levels.push_back(IntegerAt(*entry.As<Json::JsonObject>(), "level").value_or(0));
        }
        return {levels, IntegerAt(main, "unlockedScoreLevel").value_or(0)};
    }
    // Returns the whole reply, since the callers need its error code, the card before and after,
    // and the coins left.
    Reply Unlock() {
        return client.Call(device, "charaCard/unlockLevel",
                           R"({"charaCardId":")" + std::string(kStarter) + "\"}");
    }

    // The order of these four members matters: they are built from top to bottom, and each later
    // one uses the one before it. The server reads the clock, the client talks to the server, and
    // the sign-up goes through the client. Destruction runs the other way, so the clock outlives
    // the server.
    TestClock clock;
    std::unique_ptr<Server> server = StartServer({}, clock.Reader());
    RawClient client{*server};
    Device device = client.SignUp();
};

TEST_F(CardStoreTest, ANewPlayerOwnsTheStarterCardInDeckOne) {
    const Reply reply = client.Call(device, "deckEdit/loadScene");
    ASSERT_EQ(ErrorCodeOf(reply), std::nullopt);
    // The client's record reads the answer whole.
    const auto read =
        Zavel::Common::Json::JsonConverter::FromJson<Protocol::DeckEditSceneLoadResponseData>(
            ToJsonText(Object(reply.Response())));
    // The parts of the record are optional, so they are asserted before the lines below
    // dereference them; an EXPECT would carry on into an empty one.
    ASSERT_TRUE(read && read->userData && read->userData->decks && read->userData->charaCards &&
                read->userData->user);
    const auto& data = *read->userData;
    ASSERT_EQ(data.decks->size(), 5u);
    EXPECT_EQ((*data.decks)[0].deckNo, 1);
    EXPECT_EQ((*data.decks)[0].charaCardId, kStarter);
    EXPECT_EQ((*data.decks)[0].sceneCardId1, "scene001");
    for (std::size_t i = 1; i < 5; ++i) {
        // Decks are numbered from 1 while the list counts from 0, so index 4 holds deck 5. The
        // empty decks are present in the list with an empty card id rather than left out.
        EXPECT_EQ((*data.decks)[i].deckNo, static_cast<int>(i) + 1);
        EXPECT_EQ((*data.decks)[i].charaCardId, "") << "deck " << i + 1 << " is empty";
    }
    EXPECT_EQ(data.user->defaultDeckNo, 1);
    ASSERT_EQ(data.charaCards->size(), 1u);
    const auto* starter = data.charaCards->Find(kStarter);
    ASSERT_TRUE(starter != nullptr && starter->userInfo && starter->userInfo->cardLevel);
    EXPECT_EQ(starter->userInfo->cardLevel->current, 1);
    EXPECT_EQ(starter->userInfo->cardLevel->limit, 5);
    EXPECT_EQ(starter->userInfo->score, 100);
    ASSERT_TRUE(starter->userInfo->propSlotSet && starter->userInfo->propSlotSet->propSlots);
    EXPECT_EQ(starter->userInfo->propSlotSet->propSlots->size(), 3u);
    ASSERT_TRUE(data.sceneCards);
    EXPECT_EQ(data.sceneCards->size(), 2u);

    // The setup offers the store's playable decks only, and a start with another is refused
    // and charges nothing.
    const Reply info = client.Call(device, "stage/info",
                                   R"({"stagemapId":"stagemap_001","stageId":"stage_001_01"})");
    const Json::JsonArray* decks =
        ArrayAt(*ObjectAt(info.Response(), "puzzleSetupData"), "deckList");
    ASSERT_TRUE(decks != nullptr && decks->size() == 1u);
    EXPECT_EQ(
        TextAt(*ObjectAt(*decks->front().As<Json::JsonObject>(), "characterData"), "charaCardId"),
        kStarter);
    // Two kinds of refusal share one code: decks 2 and 5 exist but hold no card, while 6 and 0 lie
    // outside the range of 1 to 5.
    for (int deckNo : {2, 5, 6, 0}) {
        const Reply refused = client.Call(device, "puzzle/startGame", DeckStart(deckNo));
        EXPECT_EQ(ErrorCodeOf(refused), "S3401") << "deck " << deckNo;
    }
    const Reply started = client.Call(device, "puzzle/startGame", DeckStart(1));
    ASSERT_EQ(ErrorCodeOf(started), std::nullopt);
    // Four refused starts came before this one. Had any of them taken a heart, the count would now
    // be below 4.
    EXPECT_EQ(IntegerAt(*ObjectAt(started.Common(), "userData"), "heart"), 4)
        << "only the accepted start took a heart";
}

TEST_F(CardStoreTest, TheStartsMainMemberAndSceneCardsFollowTheDeck) {
    const Reply started = client.Call(device, "puzzle/startGame", DeckStart(1));
    ASSERT_EQ(ErrorCodeOf(started), std::nullopt);
    // The first entry of `fuboList` is the main member, and its id is the id of the deck's card.
    // `main` points into `started`, which therefore has to stay alive while it is read.
    const Json::JsonObject& main =
        *ArrayAt(started.Response(), "fuboList")->front().As<Json::JsonObject>();
    EXPECT_EQ(TextAt(main, "fuboId"), kStarter);
    EXPECT_EQ(IntegerAt(main, "score"), 100);
    EXPECT_EQ(IntegerAt(main, "skillRank"), 1);
    EXPECT_EQ(TextAt(main, "frameType"), "rank_low");
    EXPECT_EQ(TextAt(*ObjectAt(started.Response(), "mainFuboSkill"), "charaCardId"), kStarter);
    const Json::JsonObject* scores =
        ObjectAt(*ObjectAt(started.Response(), "skillRequireData"), "scoreMap");
    ASSERT_NE(scores, nullptr);
    // The map is keyed by card id, so the lookup fails if the requirement was filed under a card
    // other than the deck's.
    EXPECT_EQ(IntegerAt(*scores, kStarter), 10000) << "the main skill's requirement follows it";
    EXPECT_EQ(TextAt(*ObjectAt(started.Response(), "sceneCardData1"), "sceneCardId"), "scene001");
}

// A new player's deck 1 holds scene001 in slot 1 and nothing in locked slot 2. A store kept
// with a card in a slot while it was locked (as an earlier server seeded every new player)
// reads with that slot empty, the card still owned, and the slot plays nothing; an open slot
// keeps and plays its card.
TEST(CardStoreSlotTest, ALockedSlotHoldsNoCard) {
    // The fixtures are needed on the test's side too, because ReadCardStore takes them along with
    // the player.
    const Fixtures fixtures = Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES);
    {
        TempFolder data;
        // The edit does nothing, so this is the plain new player the edited ones below are
        // compared with. The block ends before the loop, which takes its server and folder away.
        Device device = StoredPlayer(data, [](Player&) {});
        auto server = StartServer(data.Path());
        RawClient client(*server);
        const Reply loaded = client.Call(device, "deckEdit/loadScene", "{}");
        const Json::JsonObject& deck = *ArrayAt(*ObjectAt(loaded.Response(), "userData"), "decks")
                                            ->front()
                                            .As<Json::JsonObject>();
        EXPECT_EQ(TextAt(deck, "sceneCardId1"), "scene001");
        EXPECT_EQ(TextAt(deck, "sceneCardId2"), "") << "a new player's locked slot";
    }
    // The first pair spells out its type because the element type of the list is deduced from it;
    // the two bare pairs after it could not supply one. `held` tells whether slot 2 may show a
    // card in that state.
    for (const auto& [state, held] : {std::pair<const char*, bool>{"locked", false},
                                      {"just_unlocking", true},
                                      {"unlocked_notified", true}}) {
        SCOPED_TRACE(state);
        TempFolder data;
        // `state = state` makes a copy under the same name, since C++17 does not let a lambda
        // capture a structured binding directly.
        Device device = StoredPlayer(data, [&, state = state](Player& player) {
            // This is a copy of the player's store; the changes below reach the player through
            // WriteCardStore at the end.
            CardStore store = ReadCardStore(player, fixtures);
            store.sceneCardSlots[1] = state;
            store.decks[0].sceneCardId2 = "scene002";
            // Index 3 is deck 4, which has no character card. It shows that the locked slot is
            // emptied in every deck that is filled here, not just in the one being played.
            store.decks[3].sceneCardId2 = "scene001";
            WriteCardStore(player, store);
        });
        // The server starts after the folder has been written, so it meets the slot state as
        // something already kept and not as a change made through a request.
        auto server = StartServer(data.Path());
        RawClient client(*server);
        const Reply loaded = client.Call(device, "deckEdit/loadScene", "{}");
        const Json::JsonObject& userData = *ObjectAt(loaded.Response(), "userData");
        const Json::JsonArray* decks = ArrayAt(userData, "decks");
        ASSERT_NE(decks, nullptr);
        EXPECT_EQ(TextAt(*(*decks)[0].As<Json::JsonObject>(), "sceneCardId2"),
                  held ? "scene002" : "");
        EXPECT_EQ(TextAt(*(*decks)[3].As<Json::JsonObject>(), "sceneCardId2"),
                  held ? "scene001" : "");
        EXPECT_NE(ObjectAt(*ObjectAt(userData, "sceneCards"), "scene002"), nullptr)
            << "still owned";
        const Reply started = client.Call(device, "puzzle/startGame", DeckStart(1));
        ASSERT_EQ(ErrorCodeOf(started), std::nullopt);
        const Json::JsonObject* second = ObjectAt(started.Response(), "sceneCardData2");
        // For a locked slot both a missing object and one that names another card satisfy this;
        // for an open slot the object must be there and name scene002.
        EXPECT_EQ(second != nullptr && TextAt(*second, "sceneCardId") == "scene002", held);
        EXPECT_NE(ObjectAt(started.Response(), "sceneCardData1"), nullptr);
        // Slot 1 changes without the slot 2 card coming back refused.
        const Reply changed =
            client.Call(device, "deckEdit/deck/changeSceneCard",
                        std::string(R"({"deckNo":1,"sceneCardId1":"","sceneCardId2":")") +
                            (held ? "scene002" : "") + "\"}");
        // The request names both slots, so slot 2 sends back what the load showed: scene002 when
        // open, an empty id when locked. Slot 1 is cleared at the same time.
        EXPECT_EQ(ErrorCodeOf(changed), std::nullopt);
    }
}

TEST_F(CardStoreTest, AFinishGrowsTheDecksCardToItsCapAndTheUnlockLetsItGrowOn) {
    // 150 a play at 100 a level, held at 400 (level 5) by the first cap.
    EXPECT_EQ(Play(), (std::pair<std::vector<std::int64_t>, std::int64_t>{{1, 2}, 5}));
    EXPECT_EQ(Play().first, (std::vector<std::int64_t>{2, 3, 4}));
    EXPECT_EQ(Play().first, (std::vector<std::int64_t>{4, 5}));
    // The 2,000 coins are the most that Finish's erased sizes allow, so they are credited in full.
    // Reaching the cap stops the card's growth, not the player's earnings.
    EXPECT_EQ(Play(2000).first, (std::vector<std::int64_t>{5})) << "at the cap nothing grows";
    EXPECT_EQ(Detail(client, device), "5/5/12 5>8 for 800 unlockable");

    const Reply first = Unlock();
    ASSERT_EQ(ErrorCodeOf(first), std::nullopt);
    // Reads the cap from one of the two records in the unlock's answer. The answer carries the
    // card before and after, so the step from 5 to 8 can be seen without another request.
    const auto limit = [&](const char* key) {
        return IntegerAt(*ObjectAt(*ObjectAt(first.Response(), key), "cardLevel"), "limit");
    };
    EXPECT_EQ(limit("beforeData"), 5);
    EXPECT_EQ(limit("afterData"), 8);
    // A new player's 1,000 coins, the 2,000 of the fourth play and the price of 800 leave 2,200.
    // The three earlier plays brought none.
    EXPECT_EQ(Coins(first), 1000 + 2000 - 800) << "the store's price";
    EXPECT_EQ(Detail(client, device), "5/8/12 8>10 for 2000 unlockable");
    // Growth goes on from the held 400 to 550, which is level 6. Experience lost at the cap does
    // not come back: five full plays would have made 750 and level 8.
    EXPECT_EQ(Play(), (std::pair<std::vector<std::int64_t>, std::int64_t>{{5, 6}, 8}));
}

TEST(CardStoreUnlockTest, EveryRefusalChargesNothing) {
    const Fixtures fixtures = Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES);
    TempFolder data;
    // Granted cards: at rank 1's last cap (10 of 12); at 12, the highest level; at rank 2 with
    // its next cap at 2,000 coins; and 1,999 coins.
    Device device = StoredPlayer(data, [&](Json::JsonObject& state) {
        // The kept state is turned into a Player so that the cards can be granted by the server's
        // own code, and then back into JSON for the fields patched below.
        Player player;
        ReadPlayerState(ToJsonText(Object(state)), player);
        ASSERT_EQ(AddCardToStore(player, fixtures, "chara_card_002_01"), CardGrant::added);
        ASSERT_EQ(AddCardToStore(player, fixtures, "chara_card_003_01"), CardGrant::added);
        // A repeated grant and an unknown id each have a result of their own, and neither counts
        // as `added`.
        EXPECT_EQ(AddCardToStore(player, fixtures, "chara_card_002_01"), CardGrant::alreadyOwned);
        EXPECT_EQ(AddCardToStore(player, fixtures, "no_card"), CardGrant::unknown);
        player.freeFuboCoin = 1999;
        // This replaces the whole state, so the patches to rank and cap have to come after it or
        // they would be lost.
        state = ReadJsonObject(PlayerStateJson(player));
        // These are copies, as are the card objects in the loop. An edit counts once each level
        // has been put back into the one around it: card, cards, store, belongings, state.
        Json::JsonObject belongings = *ObjectAt(state, "belongings");
        Json::JsonObject store = *ObjectAt(belongings, "cardStore");
        Json::JsonObject cards = *ObjectAt(store, "charaCards");
        // The tuples hold the card id, its rank and the number of raises. Caps climb 5, 8, 10, 12
        // with 0 to 3 raises, and the rank limits how far: rank 1 ends at 10 with 2 raises, while
        // rank 2 at 8 can still go on to 10.
        for (const auto& [id, rank, raises] :
             {std::tuple{kStarter, 1, 2}, std::tuple{"chara_card_002_01", 3, 3},
              std::tuple{"chara_card_003_01", 2, 1}}) {
            Json::JsonObject card = *ObjectAt(cards, id);
            Put(card, "rank", Integer(rank));
            Put(card, "capRaises", Integer(raises));
            Put(cards, id, Object(std::move(card)));
        }
        Put(store, "charaCards", Object(std::move(cards)));
        Put(belongings, "cardStore", Object(std::move(store)));
        Put(state, "belongings", Object(std::move(belongings)));
    });
    auto server = StartServer(data.Path());
    RawClient client(*server);
    const struct {
        const char* name;
        std::string card;
        std::string detail;  // before and after
        std::string code;
    } cases[] = {
        {"the rank's last cap", kStarter, "1/10/12 10>10 for 0 at the last cap", "S3501"},
        {"the highest level", "chara_card_002_01", "1/12/12 12>12 for 0 at the last cap", "S3501"},
        {"one coin short", "chara_card_003_01", "1/8/12 8>10 for 2000 unlockable", "S3405"},
        {"a card the player lacks", "chara_card_004_01", "S1003", "S1003"},
    };
    // Each case reads the detail, tries the unlock and reads the detail again. The card that is
    // one coin short still says "unlockable", so that flag speaks of the cap and not of the
    // balance. For the card the player lacks, the detail itself is the error code.
    for (const auto& c : cases) {
        EXPECT_EQ(Detail(client, device, c.card), c.detail) << c.name;
        EXPECT_EQ(ErrorCodeOf(client.Call(device, "charaCard/unlockLevel",
                                          R"({"charaCardId":")" + c.card + "\"}")),
                  c.code)
            << c.name;
        EXPECT_EQ(Detail(client, device, c.card), c.detail) << c.name << ": unchanged";
    }
    // One balance check at the end covers all four refusals, since they were made by the same
    // player.
    EXPECT_EQ(Coins(client.Call(device, "deckEdit/loadScene")), 1999) << "nothing charged";
}

TEST(CardStoreSteppingTest, APlayerKeptBeforeTheStoreKeepsItsCardsExperienceAndCap) {
    TempFolder data;
    // What the party fixture kept: 450 experience (level 5), one raise (cap 8), use points.
    Device device = StoredPlayer(data, [](Json::JsonObject& state) {
        // Built from nothing instead of copied from the state, so the kept player has these three
        // maps and no `cardStore`. The maps are keyed by chara001, while the answers below use the
        // card id chara_card_001_01.
        Json::JsonObject belongings;
        Put(belongings, "charaCardExp", Object(ReadJsonObject(R"({"chara001":450})")));
        Put(belongings, "charaCardCapRaises", Object(ReadJsonObject(R"({"chara001":1})")));
        Put(belongings, "charaCardUsePoints", Object(ReadJsonObject(R"({"chara001":70})")));
        Put(state, "belongings", Object(std::move(belongings)));
    });
    auto server = StartServer(data.Path());
    RawClient client(*server);
    // 450 experience is level 5 (450 / 100 + 1), and one raise gives cap 8, with 10 as the next.
    EXPECT_EQ(Detail(client, device), "5/8/12 8>10 for 2000 unlockable");
    const Reply reply =
        client.Call(device, "charaCard/detail/one", R"({"charaCardId":"chara_card_001_01"})");
    const Json::JsonObject& info = *ObjectAt(*ObjectAt(reply.Response(), "detail"), "userInfo");
    EXPECT_EQ(IntegerAt(*ObjectAt(info, "usePoint"), "exp"), 70);
    // The experience survives to the point. Cap 8 would hold it at 700, so 450 is not cut, whereas
    // the first cap would have held it at 400.
    EXPECT_EQ(IntegerAt(*ObjectAt(info, "cardExp"), "exp"), 450);
    const Reply scene = client.Call(device, "deckEdit/loadScene");
    const Json::JsonArray& decks = *ArrayAt(*ObjectAt(scene.Response(), "userData"), "decks");
    // The older state named no decks, yet deck 1 holds the starter, as it does for a new player.
    EXPECT_EQ(TextAt(*decks.front().As<Json::JsonObject>(), "charaCardId"), kStarter);
}

TEST_F(CardStoreTest, TheDetailHonoursItsOptions) {
    // `options` is spliced in as JSON text, so it has to be a complete array, brackets included.
    const auto detail = [&](const std::string& card, const std::string& options) {
        return client.Call(device, "charaCard/detail/one",
                           R"({"charaCardId":")" + card + R"(","requireOptions":)" + options + "}");
    };
    const Reply plain = detail(kStarter, "[]");
    const Json::JsonObject& record = *ObjectAt(plain.Response(), "detail");
    EXPECT_EQ(ObjectAt(*ObjectAt(record, "userInfo"), "stagemapBonuses"), nullptr);
    // `Find` gives null when the key is absent, so parts that were not asked for must be missing
    // altogether, not sent empty.
    EXPECT_EQ(record.Find("collectionInfo"), nullptr);
    EXPECT_EQ(record.Find("collectionVoiceList"), nullptr);

    const Reply full =
        detail(kStarter, R"(["stagemap_bonus_info","collection_profile","collection_voice"])");
    const auto read =
        Zavel::Common::Json::JsonConverter::FromJson<Protocol::CharaCardDetailResponse>(
            ToJsonText(Object(full.Response())));
    ASSERT_TRUE(read && read->detail && read->detail->userInfo);
    ASSERT_TRUE(read->detail->userInfo->stagemapBonuses);
    EXPECT_EQ(read->detail->userInfo->stagemapBonuses->front().bonusValue, 159);
    EXPECT_TRUE(read->detail->collectionInfo);
    ASSERT_TRUE(read->detail->collectionVoiceList);
    EXPECT_EQ(read->detail->collectionVoiceList->size(), 6u);
    // The use-point rewards are the rows a play hands out, typed by what each gives.
    using Protocol::Data::CharaCardUsePointRewardType;
    ASSERT_TRUE(read->detail->usePointRewards && read->detail->usePointRewards->rewards);
    const auto& rewards = *read->detail->usePointRewards->rewards;
    const struct {
        std::int32_t usePoint;
        CharaCardUsePointRewardType type;
        const char* itemId;
    } expected[] = {{1000, CharaCardUsePointRewardType::item_dist, "heart"},
                    {2000, CharaCardUsePointRewardType::chara_stage_unlock, ""},
                    {3000, CharaCardUsePointRewardType::voice_unlock, "voice_chara001_01"}};
    // The equal count is asserted first because the loop indexes both lists with the same `i`.
    ASSERT_EQ(rewards.size(), std::size(expected));
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        EXPECT_EQ(rewards[i].usePoint, expected[i].usePoint) << i;
        EXPECT_EQ(rewards[i].rewardType, expected[i].type) << i;
        // A row without an item is compared as an empty id, which is what the `chara_stage_unlock`
        // row expects.
        EXPECT_EQ(rewards[i].rewardItem ? rewards[i].rewardItem->itemId : "", expected[i].itemId)
            << i;
    }
    EXPECT_FALSE(read->detail->usePointRewards->repeatReward) << "none is given";

    EXPECT_EQ(ErrorCodeOf(detail("chara_card_002_01", "[]")), "S1003") << "not owned";
    // The same card that was just refused is answered once the option is given.
    const Reply unowned = detail("chara_card_002_01", R"(["include_unowned"])");
    ASSERT_EQ(ErrorCodeOf(unowned), std::nullopt);
    const Json::JsonObject& other = *ObjectAt(unowned.Response(), "detail");
    EXPECT_EQ(TextAt(other, "charaCardId"), "chara_card_002_01");
    EXPECT_EQ(other.Find("userInfo"), nullptr) << "a card without the user part";
    // The option lifts the need to own the card, not the need for the id to be a known one.
    EXPECT_EQ(ErrorCodeOf(detail("chara_card_999_01", R"(["include_unowned"])")), "S1003");
}

// The deck edit's saved changes: every refusal leaves the store as it was; an accepted change
// is kept, and the home's card and the setup's first deck follow a new default.
TEST(CardStoreDeckTest, DeckChangesAreCheckedAndKept) {
    const Fixtures fixtures = Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES);
    TempFolder data;
    Device device = StoredPlayer(data, [&](Json::JsonObject& state) {
        Player player;
        ReadPlayerState(ToJsonText(Object(state)), player);
        // Granted but placed in no deck, so the player owns a second card while deck 2 stays
        // empty. The refusals and the later changes both rely on that.
        ASSERT_EQ(AddCardToStore(player, fixtures, "chara_card_002_01"), CardGrant::added);
        player.introductionProgress = IntroductionProgress::download_finished;
        state = ReadJsonObject(PlayerStateJson(player));
        Json::JsonObject belongings = *ObjectAt(state, "belongings");
        Json::JsonObject store = *ObjectAt(belongings, "cardStore");
        // Replaces both slots' states: slot 1 has an unlock that was not yet noticed, slot 2 is
        // closed. The notice requests further down need one of each.
        Put(store, "sceneCardSlots",
            Json::JsonValue(Json::JsonArray{Text("just_unlocking"), Text("locked")}));
        Put(belongings, "cardStore", Object(std::move(store)));
        Put(state, "belongings", Object(std::move(belongings)));
    });
    auto server = StartServer(data.Path());
    RawClient client(*server);
    // Joins the JSON text of the decks with that of the user part, because the default deck's
    // number is kept in the latter. Comparing two such texts catches a change in any field of
    // either.
    const auto decksAndUser = [&] {
        const Reply reply = client.Call(device, "deckEdit/loadScene");
        const Json::JsonObject& userData = *ObjectAt(reply.Response(), "userData");
        return ToJsonText(*userData.Find("decks")) + ToJsonText(*userData.Find("user"));
    };
    const std::string before = decksAndUser();
    // Twelve characters, which take 36 bytes in UTF-8. This name is accepted below while the same
    // name with a thirteenth character is refused, so the limit counts characters and not bytes.
    const std::string twelveKana = "あいうえおかきくけこさし";
    // The rows vary one fault at a time: a deck outside 1 to 5, a name too long, empty or not
    // valid UTF-8 (the lone byte 0xff), a card not owned, an empty deck as the default, and a
    // third slot.
    const struct {
        const char* path;
        std::string body;
        const char* code;
    } refused[] = {
        {"deckEdit/deck/changeName", R"({"deckNo":6,"name":"a"})", "S4001"},
        {"deckEdit/deck/changeName", R"({"deckNo":0,"name":"a"})", "S4001"},
        {"deckEdit/deck/changeName", R"({"deckNo":2,"name":")" + twelveKana + R"(す"})", "S4001"},
        {"deckEdit/deck/changeName", R"({"deckNo":2,"name":""})", "S4001"},
        {"deckEdit/deck/changeName", "{\"deckNo\":2,\"name\":\"\xff\"}", "S4001"},
        {"deckEdit/deck/changeCharaCard", R"({"deckNo":2,"charaCardId":"chara_card_003_01"})",
         "S4002"},
        {"deckEdit/deck/changeCharaCard", R"({"deckNo":6,"charaCardId":"chara_card_002_01"})",
         "S4002"},
        {"deckEdit/deck/changeDefault", R"({"deckNo":2})", "S4003"},
        {"deckEdit/deck/changeDefault", R"({"deckNo":6})", "S4003"},
        {"deckEdit/deck/noticedSceneCardSlotUnlocked", R"({"sceneCardSlotNo":3})", "S1003"},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(ErrorCodeOf(client.Call(device, c.path, c.body)), c.code) << c.path << c.body;
    }
    EXPECT_EQ(decksAndUser(), before) << "no refusal changed anything";

    const Reply named = client.Call(device, "deckEdit/deck/changeName",
                                    R"({"deckNo":2,"name":")" + twelveKana + "\"}");
    ASSERT_EQ(ErrorCodeOf(named), std::nullopt);
    EXPECT_EQ(TextAt(*ObjectAt(named.Response(), "updated"), "deckName"), twelveKana);
    // The same card twice on purpose: the first request fills the empty deck, the second asks for
    // what is already there.
    for (const char* card : {"chara_card_002_01", "chara_card_002_01"}) {
        const Reply changed =
            client.Call(device, "deckEdit/deck/changeCharaCard",
                        R"({"deckNo":2,"charaCardId":")" + std::string(card) + "\"}");
        ASSERT_EQ(ErrorCodeOf(changed), std::nullopt) << "the present card is accepted too";
        EXPECT_EQ(TextAt(*ObjectAt(changed.Response(), "updated"), "charaCardId"), card);
    }
    // Slot 1 moves on from `just_unlocking` at the first notice and stays put at the second, so a
    // repeated request does no harm. Slot 2 is still locked, and a notice does not open it.
    for (const auto& [slot, after] :
         {std::pair{"1", "unlocked_notified"}, std::pair{"1", "unlocked_notified"},
          std::pair{"2", "locked"}}) {
        const Reply noticed = client.Call(device, "deckEdit/deck/noticedSceneCardSlotUnlocked",
                                          std::string(R"({"sceneCardSlotNo":)") + slot + "}");
        EXPECT_EQ(TextAt(noticed.Response(), "afterState"), after)
            << "slot " << slot << ": only a new unlock moves on";
    }
    // The same request was refused with S4003 while deck 2 was empty. It passes now because the
    // deck has a card, so it has to come after the card change.
    const Reply made = client.Call(device, "deckEdit/deck/changeDefault", R"({"deckNo":2})");
    ASSERT_EQ(ErrorCodeOf(made), std::nullopt);
    EXPECT_EQ(IntegerAt(*ObjectAt(made.Response(), "updated"), "defaultDeckNo"), 2);

    // Kept across a restart of the server on the same data.
    server.reset();
    server = StartServer(data.Path());
    // The earlier client was made for the server that has just been stopped, so the new one needs
    // its own. The device is carried over, which shows that the sign-up was kept as well.
    RawClient again(*server);
    const Reply loaded = again.Call(device, "deckEdit/loadScene");
    const Json::JsonObject& userData = *ObjectAt(loaded.Response(), "userData");
    const Json::JsonObject& deck2 = *(*ArrayAt(userData, "decks"))[1].As<Json::JsonObject>();
    EXPECT_EQ(TextAt(deck2, "deckName"), twelveKana);
    EXPECT_EQ(TextAt(deck2, "charaCardId"), "chara_card_002_01");
    EXPECT_EQ(IntegerAt(*ObjectAt(userData, "user"), "defaultDeckNo"), 2);
    // The home is asked separately because it names the card itself and not the deck: default deck
    // 2 has to lead it to that deck's card.
    EXPECT_EQ(TextAt(again.Call(device, "areaMap/info").Response(), "currentCharaCardId"),
              "chara_card_002_01");
    const Reply info = again.Call(device, "stage/info",
                                  R"({"stagemapId":"stagemap_001","stageId":"stage_001_01"})");
    EXPECT_EQ(IntegerAt(*ObjectAt(info.Response(), "puzzleSetupData"), "currentDeckNo"), 2);
}

}  // namespace
}  // namespace localserver::testing
