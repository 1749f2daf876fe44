// A chara card's level and rank raised with growth items on the server: each refusal changes
// and charges nothing, an accepted growth takes the items sent exactly and is cut at its cap.
#include <gtest/gtest.h>

#include <string>

#include "src/Common/Json/JsonConverter.h"
#include "src/Common/Network/Http/Protocol/DeckEditCharaCardUseItemSkillExpResponseData.h"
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

// The starter card chara_card_001_01: levels start every 100 experience, its cap is level 5
// (400); ranks start at 0, 300 and 900 (the highest). Level items give 50 (s) and 200 (l);
// rank items 100 (for every character) and 300 (each character's own).
class CharaCardGrowthTest : public ::testing::Test {
protected:
    // The player is stored in the folder before the server starts on it, so each test begins with
    // exactly these growth items. 10 small ones are worth 500 experience and 3 large ones 600,
    // either of them enough to pass the first cap's 400.
    void SetUp() override {
        device = StoredPlayer(data, [](Player& player) {
            CardStore store = ReadCardStore(player, Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES));
            store.growthItems = {{"chara_exp_s", 10},
                                 {"chara_exp_l", 3},
                                 {"rank_exp_all", 5},
                                 {"rank_exp_chara_001", 3},
                                 {"rank_exp_chara_002", 3}};
            WriteCardStore(player, store);
        });
        server = StartServer(data.Path());
        client = std::make_unique<RawClient>(*server);
    }
    // The card id is quoted here, while items is pasted in as it stands and must be a whole JSON
    // object. That lets a test send an empty one or a quantity of the wrong type.
    Reply Grow(const char* path, const std::string& card, const std::string& items) {
        return client->Call(device, path,
                            R"({"charaCardId":")" + card + R"(","itemQty":)" + items + "}");
    }
    Reply Level(const std::string& items) { return Grow(kLevel, kCard, items); }
    Reply Rank(const std::string& items) { return Grow(kRank, kCard, items); }
    // The whole userData as one text, so that comparing two of them catches a change in whatever
    // it carries, not just in fields a test names.
    std::string UserData() {
        return ToJsonText(
            *client->Call(device, "deckEdit/loadScene", "{}").Response().Find("userData"));
    }
    // Asks the server afresh each time. A missing qty gives -1, which no check expects, so it
    // cannot pass for a count of 0.
    std::int64_t Held(const char* kind, const char* itemId) {
        const Reply loaded = client->Call(device, "deckEdit/loadScene", "{}");
        const Json::JsonObject& items = *ObjectAt(*ObjectAt(loaded.Response(), "userData"), kind);
        return IntegerAt(*ObjectAt(*ObjectAt(items, itemId), "item"), "qty").value_or(-1);
    }
    // The objects on the way to the number must be there, so a test first asserts that the reply
    // holds no error.
    static std::int64_t After(const Reply& reply, const char* field, const char* key) {
        return IntegerAt(*ObjectAt(*ObjectAt(reply.Response(), "afterData"), field), key)
            .value_or(-1);
    }

    static constexpr const char* kLevel = "deckEdit/charaCard/useItemExp";
    static constexpr const char* kRank = "deckEdit/charaCard/useItemSkillExp";
    static constexpr const char* kCard = "chara_card_001_01";
    TempFolder data;
    Device device;
    std::unique_ptr<Server> server;
    std::unique_ptr<RawClient> client;
};

TEST_F(CharaCardGrowthTest, RefusalsChangeAndChargeNothing) {
    // One snapshot around the whole table is enough: as no row may change anything, each meets the
    // same ten small and three large items.
    const std::string before = UserData();
    const struct {
        const char* path;
        const char* card;
        const char* items;
        const char* code;
    } refused[] = {
        {kLevel, "chara_card_002_01", R"({"chara_exp_s":1})", "S4002"},  // not owned
        {kLevel, "chara_card_999", R"({"chara_exp_s":1})", "S4002"},
        {kLevel, kCard, R"({"chara_exp_s":11})", "S4416"},  // one more than held
        {kLevel, kCard, R"({"chara_exp_s":1,"chara_exp_l":4})", "S4416"},
        {kLevel, kCard, R"({"rank_exp_all":1})", "S4415"},  // not a level item
        {kLevel, kCard, R"({"chara_exp_s":-1})", "S4415"},
        {kLevel, kCard, R"({"chara_exp_s":"1"})", "S4415"},
        {kLevel, kCard, R"({"chara_exp_s":0,"chara_exp_l":0})", "S4415"},  // nothing used
        {kLevel, kCard, "{}", "S4415"},
        {kRank, kCard, R"({"rank_exp_chara_002":1})", "S4415"},  // another character's own
        {kRank, kCard, R"({"chara_exp_s":1})", "S4415"},
        {kRank, kCard, R"({"rank_exp_all":6})", "S4416"},
    };
    for (const auto& c : refused) {
        // An accepted call has no code and so fails here. The row with one small and four large
        // items is refused whole: the small one is held, yet it is not taken either.
        EXPECT_EQ(ErrorCodeOf(Grow(c.path, c.card, c.items)), c.code) << c.path << " " << c.items;
    }
    EXPECT_EQ(UserData(), before);
}

TEST_F(CharaCardGrowthTest, LevelTakesTheItemsSentAndStopsAtTheCap) {
    // 2 x 50 = 100 experience, where level 2 starts. A 0 beside a used item is accepted, while
    // zeros alone are refused.
    const Reply first = Level(R"({"chara_exp_l":0,"chara_exp_s":2})");
    ASSERT_EQ(ErrorCodeOf(first), std::nullopt) << "an unchosen item is sent with 0";
    EXPECT_EQ(After(first, "cardExp", "exp"), 100);
    EXPECT_EQ(After(first, "cardLevel", "current"), 2);
    EXPECT_EQ(
        IntegerAt(*ObjectAt(*ObjectAt(first.Response(), "beforeData"), "cardLevel"), "current"), 1);

    // 100 + 3 x 200 = 700 passes the cap's 400, so the card stops at level 1 + 400 / 100 = 5.
    const Reply capped = Level(R"({"chara_exp_l":3})");
    ASSERT_EQ(ErrorCodeOf(capped), std::nullopt);
    EXPECT_EQ(After(capped, "cardExp", "exp"), 400) << "700 cut at the cap's 400";
    EXPECT_EQ(After(capped, "cardLevel", "current"), 5);
    EXPECT_EQ(After(capped, "cardExp", "percentageToNext"), 0)
        << "held at the start of the capped level";
    // At the cap nothing can be gained, so even a held item is refused instead of being taken for
    // no growth.
    EXPECT_EQ(ErrorCodeOf(Level(R"({"chara_exp_s":1})")), "S4201");
    EXPECT_EQ(Held("charaCardLevelExpItems", "chara_exp_s"), 8) << "the refusal took none";
    EXPECT_EQ(Held("charaCardLevelExpItems", "chara_exp_l"), 0) << "all three, though cut";
}

TEST_F(CharaCardGrowthTest, RankTakesOwnAndCommonItemsAndStopsAtTheHighest) {
    // 300 + 100 = 400 lies between the starts of rank 2 (300) and rank 3 (900).
    const Reply raised = Rank(R"({"rank_exp_chara_001":1,"rank_exp_all":1})");
    ASSERT_EQ(ErrorCodeOf(raised), std::nullopt);
    EXPECT_TRUE(
        Zavel::Common::Json::JsonConverter::FromJson<
            Zavel::Common::Network::Http::Protocol::DeckEditCharaCardUseItemSkillExpResponseData>(
            ToJsonText(Object(raised.Response())))
            .has_value())
        << "the client's record reads it";
    EXPECT_EQ(After(raised, "rankExp", "exp"), 400);
    EXPECT_EQ(After(raised, "rank", "current"), 2);

    // 400 + 2 x 300 = 1,000 passes the last start, 900. With the one used before, these are all
    // three of the character's own items, hence the 0 held at the end.
    const Reply top = Rank(R"({"rank_exp_chara_001":2})");
    ASSERT_EQ(ErrorCodeOf(top), std::nullopt);
    EXPECT_EQ(After(top, "rankExp", "exp"), 900) << "1,000 cut at the highest rank";
    EXPECT_EQ(After(top, "rank", "current"), 3);
    EXPECT_EQ(After(top, "rankExp", "percentageToNext"), 100) << "the highest rank stands full";
    EXPECT_EQ(ErrorCodeOf(Rank(R"({"rank_exp_all":1})")), "S4202");
    EXPECT_EQ(Held("charaCardRankExpItems", "rank_exp_all"), 4);
    EXPECT_EQ(Held("charaCardRankExpItems", "rank_exp_chara_001"), 0);
}

TEST_F(CharaCardGrowthTest, TheHighestLevelsGaugeStandsFull) {
    // Rank 2 with every cap raised reaches level 12, the highest, at 1,100.
    client.reset();
    // The client goes before the server it was built on, and both before the edit, so that no
    // server is running on the folder while its store is changed.
    server.reset();
    EditStoredPlayer(data, device.deviceId, [](Player& player) {
        CardStore store = ReadCardStore(player, Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES));
        // The card must already be owned: at throws on a missing key rather than adding a blank
        // card.
        OwnedCharaCard& card = store.charaCards.at(kCard);
        card.rank = 2;
        card.rankExp = 300;
        card.capRaises = 3;
        // 1,000 is the start of level 11, one short of the highest.
        card.exp = 1000;
        WriteCardStore(player, store);
    });
    server = StartServer(data.Path());
    client = std::make_unique<RawClient>(*server);
    // 1,000 + 200 = 1,200 is cut at 1,100, the start of level 12.
    const Reply top = Level(R"({"chara_exp_l":1})");
    ASSERT_EQ(ErrorCodeOf(top), std::nullopt);
    EXPECT_EQ(After(top, "cardLevel", "current"), 12);
    EXPECT_EQ(After(top, "cardExp", "exp"), 1100);
    // No level follows, so the gauge reads full; at a cap that can still be raised it reads 0.
    EXPECT_EQ(After(top, "cardExp", "percentageToNext"), 100);
}

}  // namespace
}  // namespace localserver::testing
