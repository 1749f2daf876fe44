// The prop calls on the server: equipment, enhancement, sale, favourites and the possession
// limit, each refusal changing and charging nothing, and prices, experience and counts the
// server's whatever totals the client sends.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "src/Common/Json/JsonConverter.h"
#include "src/Common/Network/Http/Protocol/CharaCardChangePropsResponse.h"
#include "src/Common/Network/Http/Protocol/PropEnhanceResponse.h"
#include "src/Common/Network/Http/Protocol/PropListResponse.h"
#include "tests/localserver/player_probes.h"
#include "tests/localserver/reply_fields.h"
#include "tests/localserver/stored_player.h"
#include "tests/localserver/temp_folder.h"
#include "tests/localserver/test_server.h"
#include "tools/localserver/fixtures.h"
#include "tools/localserver/handlers/card_grant.h"
#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"

namespace localserver::testing {
namespace {

constexpr const char* kStarter = "chara_card_001_01";  // chara_001, rank 1: slot 1 open
constexpr const char* kSecond = "chara_card_002_01";   // chara_002, raised to rank 3

namespace Protocol = Zavel::Common::Network::Http::Protocol;

// Whether the client's record of the answer reads it.
template <class Record>
bool ClientReads(const Reply& reply) {
    // The answer is turned back into text first, so the client's own parser reads it as it would
    // read a reply. Only whether it parses is told here; the values are checked separately by the
    // tests.
    return Zavel::Common::Json::JsonConverter::FromJson<Record>(
               ToJsonText(Object(reply.Response())))
        .has_value();
}

// The starter props of every new player: seqs 1 and 2 hats (300 to a hat, 200 coins each,
// sold for 150), 3 a ribbon (100 to a hat, sold for 120), 4 a badge for chara_001 only,
// 5 a special material. The test's player adds 6 and 7 (ribbons) and 8 (a hat).
class PropTest : public ::testing::Test {
protected:
    // Prepares the player before the server under test starts on the same folder. A failed ASSERT
    // inside the edit leaves only that lambda, but as a fatal failure in SetUp it still keeps the
    // test body from running.
    void SetUp() override {
        const Fixtures fixtures = Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES);
        device = StoredPlayer(data, [&](Player& player) {
            ASSERT_EQ(AddCardToStore(player, fixtures, kSecond), CardGrant::added);
            // The card is granted before the store is read, so the store already holds it and its
            // rank can be raised. The changes made to the store reach the player with
            // WriteCardStore.
            CardStore store = ReadCardStore(player, fixtures);
            store.charaCards[kSecond].rank = 3;
            store.funcLocks = {{"equip", "unlocked"}, {"enhance", "unlocked"}};
            // The order decides the seqs: after the five starter props the two ribbons take 6 and
            // 7 and the hat takes 8. The tests name props by these numbers, so a new entry belongs
            // at the end.
            for (const char* id : {"prop_ribbon_01", "prop_ribbon_01", "prop_hat_01"}) {
                store.AddProp(id);
            }
            WriteCardStore(player, store);
            // The balances sit close to what the tests spend. Two materials at 200 leave 600 of
            // the 1,000 coins, and one limit step at 50 leaves 49 of the 99 gems, one short of a
            // second step.
            player.freeFuboCoin = 1000;
            player.freeFuboGem = 99;
            player.paidFuboGem = 0;
        });
        server = StartServer(data.Path());
        client = std::make_unique<RawClient>(*server);
    }

    // Stops the server, edits the stored player and starts again on the same data.
    void Restart(const std::function<void(Player&)>& edit = [](Player&) {}) {
        // The client is built on the running server, so it goes first. The server is gone before
        // the stored player is edited, so the new server starts from the edited data. Called
        // without an edit, this is a plain restart that shows what was kept.
        client.reset();
        server.reset();
        EditStoredPlayer(data, device.deviceId, edit);
        server = StartServer(data.Path());
        client = std::make_unique<RawClient>(*server);
    }
    Reply Call(const std::string& path, const std::string& body) {
        return client->Call(device, path, body);
    }
    // The seqs are the text of a JSON array with one entry per slot, where -1 leaves the slot
    // empty. Being raw text, it can also carry a wrong number of entries.
    Reply ChangeProps(const std::string& card, const std::string& seqs) {
        return Call("charaCard/changeProps",
                    R"({"charaCardId":")" + card + R"(","propSeqs":)" + seqs + "}");
    }
    // Everything the prop view shows, for comparing before and after a refusal.
    std::string Holdings() {
        // The list is asked for one card, but its equippedPropSeqs covers the other card too, so a
        // change to either one's equipment alters this text. Coins and gems are appended so that a
        // charge shows as well.
        return ToJsonText(
                   Object(Call("prop/list", R"({"charaCardId":"chara_card_002_01"})").Response())) +
               std::to_string(HeldCoins(*server, device)) + "/" + std::to_string(Gems());
    }
    std::int64_t Gems() {
        std::int64_t gems = 0;
        // Read from the server's own player and not from an answer, so it works right after a
        // refusal. Free and paid gems are added, which makes the sum independent of the kind a
        // charge is taken from.
        server->Api().WithPlayer(device.deviceId,
                                 [&](const Player& p) { gems = p.freeFuboGem + p.paidFuboGem; });
        return gems;
    }
    // Expects the key to name an array of integers, and keeps the answer's order, which the
    // comparisons rely on.
    std::vector<std::int64_t> Seqs(const Json::JsonObject& object, std::string_view key) {
        std::vector<std::int64_t> seqs;
        for (const Json::JsonValue& seq : *ArrayAt(object, key)) {
            seqs.push_back(*seq.As<std::int64_t>());
        }
        return seqs;
    }
    // The list keys its props by the seq written as text. A prop that is not in the list gives -1,
    // which cannot be mistaken for a held prop with no experience yet.
    std::int64_t PropExp(std::int64_t seq) {
        const Reply list = Call("prop/list", R"({"charaCardId":"chara_card_001_01"})");
        const Json::JsonObject* prop =
            ObjectAt(*ObjectAt(list.Response(), "props"), std::to_string(seq));
        return prop != nullptr ? *IntegerAt(*ObjectAt(*prop, "expData"), "exp") : -1;
    }

    // Members are destroyed in reverse order, so the client goes before the server it talks to,
    // and the server before the folder it stores into.
    TempFolder data;
    Device device;
    std::unique_ptr<Server> server;
    std::unique_ptr<RawClient> client;
};

TEST_F(PropTest, EquipmentIsCheckedAndAPropTakenFromAnotherCardLeavesIt) {
    ASSERT_EQ(ErrorCodeOf(ChangeProps(kStarter, "[4,-1,-1]")), std::nullopt)
        << "the badge is chara_001's own";
    const std::string before = Holdings();
    // The card not owned is sent with empty slots, so it is refused even when nothing would be
    // equipped. In the last row 4 already sits in the open slot 1, which leaves prop 1 in slot 2
    // as the cause.
    const struct {
        const char* card;
        const char* seqs;
        const char* code;
    } refused[] = {
        {"chara_card_003_01", "[-1,-1,-1]", "S4002"},  // a card not owned
        {kSecond, "[1,-1]", "S1003"},                  // not one entry per slot
        {kSecond, "[99,-1,-1]", "S4402"},              // a prop not owned
        {kSecond, "[1,1,-1]", "S4403"},                // a prop twice
        {kSecond, "[4,-1,-1]", "S4404"},               // designated for another character
        {kSecond, "[5,-1,-1]", "S4405"},               // a special material
        {kStarter, "[4,1,-1]", "S4406"},               // something new in a locked slot
    };
    for (const auto& c : refused) {
        EXPECT_EQ(ErrorCodeOf(ChangeProps(c.card, c.seqs)), c.code) << c.card << " " << c.seqs;
    }
    EXPECT_EQ(Holdings(), before) << "no refusal changed anything";

    // Rank 3 opens the second card's three slots. Prop 2 then goes to the starter card, where it
    // also replaces the badge in slot 1.
    ASSERT_EQ(ErrorCodeOf(ChangeProps(kSecond, "[1,2,3]")), std::nullopt);
    const Reply moved = ChangeProps(kStarter, "[2,-1,-1]");
    ASSERT_EQ(ErrorCodeOf(moved), std::nullopt);
    const Json::JsonObject& slots =
        *ObjectAt(*ObjectAt(*ObjectAt(moved.Response(), "updated"), "userInfo"), "propSlotSet");
    const Json::JsonObject& first = *(*ArrayAt(slots, "propSlots"))[0].As<Json::JsonObject>();
    EXPECT_EQ(IntegerAt(*ObjectAt(first, "prop"), "propSeq"), 2) << "the answer draws the prop";
    EXPECT_TRUE(ClientReads<Protocol::CharaCardChangePropsResponse>(moved));
    const Reply list = Call("prop/list", R"({"charaCardId":"chara_card_002_01"})");
    EXPECT_TRUE(ClientReads<Protocol::PropListResponse>(list));
    const Json::JsonObject& equipped = *ObjectAt(list.Response(), "equippedPropSeqs");
    // Slot 2 of this card is now empty, and the list names the held seqs without a -1 for the gap.
    EXPECT_EQ(Seqs(equipped, kSecond), (std::vector<std::int64_t>{1, 3}))
        << "the prop left the other card";
    EXPECT_EQ(Seqs(equipped, kStarter), (std::vector<std::int64_t>{2}));
    EXPECT_EQ(ErrorCodeOf(ChangeProps(kSecond, "[-1,-1,-1]")), std::nullopt) << "all taken off";

    // A locked slot keeps what it holds or is emptied (a card that lost its rank).
    Restart([](Player& player) {
        CardStore store = ReadCardStore(player, Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES));
        // Index 1 is the second slot, locked for a card of rank 1. It is filled in the stored data
        // because a changeProps call would refuse to put a new prop there.
        store.charaCards[kStarter].props[1] = 7;
        WriteCardStore(player, store);
    });
    // The same request is accepted here and refused two calls later. What differs is whether slot
    // 2 still holds prop 7, since emptying a locked slot cannot be undone.
    EXPECT_EQ(ErrorCodeOf(ChangeProps(kStarter, "[2,7,-1]")), std::nullopt);
    EXPECT_EQ(ErrorCodeOf(ChangeProps(kStarter, "[2,-1,-1]")), std::nullopt);
    EXPECT_EQ(ErrorCodeOf(ChangeProps(kStarter, "[2,7,-1]")), "S4406") << "no longer held there";

    Restart();  // kept across a restart
    const Reply again = Call("prop/list", R"({"charaCardId":"chara_card_001_01"})");
    // Compared as whole text, so it also shows that the second card, whose props were all taken
    // off, has no entry at all.
    EXPECT_EQ(ToJsonText(*again.Response().Find("equippedPropSeqs")),
              R"({"chara_card_001_01":[2]})");
}

TEST_F(PropTest, EnhancementTakesTheServersExperienceAndPrice) {
    // Prop 3 is equipped and prop 6 made a favourite so that each can be refused as a material
    // below.
    ASSERT_EQ(ErrorCodeOf(ChangeProps(kSecond, "[3,-1,-1]")), std::nullopt);
    ASSERT_EQ(ErrorCodeOf(Call("prop/changeFavorite", R"({"favorite":[6],"normal":[]})")),
              std::nullopt);
    const std::string before = Holdings();
    const auto enhance = [&](const std::string& base, const std::string& materials) {
        return Call("prop/enhance", R"({"basePropSeq":)" + base + R"(,"materialPropSeqs":)" +
                                        materials + R"(,"gainExpTotal":5000,"costCoinTotal":0})");
    };
    // S4409 stands for three cases: the base as its own material, a favourite and an equipped
    // prop. S4402 is expected for an unknown seq on either side, base or material.
    const struct {
        const char* base;
        const char* materials;
        const char* code;
    } refused[] = {
        {"99", "[2]", "S4402"},  {"5", "[2]", "S4405"}, {"1", "[99]", "S4402"},
        {"1", "[1]", "S4409"},   {"1", "[6]", "S4409"}, {"1", "[3]", "S4409"},
        {"1", "[2,2]", "S4403"}, {"1", "[]", "S1003"},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(ErrorCodeOf(enhance(c.base, c.materials)), c.code) << c.base << c.materials;
    }
    EXPECT_EQ(Holdings(), before) << "no refusal changed or charged anything";

    // Same kind 300 and another kind 100, 200 coins each; the client's totals are not read.
    const Reply done = enhance("1", "[2,7]");
    ASSERT_EQ(ErrorCodeOf(done), std::nullopt);
    EXPECT_TRUE(ClientReads<Protocol::PropEnhanceResponse>(done));
    EXPECT_EQ(Seqs(done.Response(), "consumePropSeqs"), (std::vector<std::int64_t>{2, 7}));
    EXPECT_EQ(IntegerAt(*ObjectAt(*ObjectAt(done.Response(), "updated"), "expData"), "exp"), 400);
    EXPECT_EQ(IntegerAt(*ObjectAt(*ObjectAt(done.Response(), "updated"), "rankData"), "current"),
              2);
    EXPECT_EQ(HeldCoins(*server, device), 600);
}

TEST_F(PropTest, TheLastMaterialMayPassTheHighestRankAndNoneAfterIt) {
    // 1,850 of 2,000: a ribbon (100) and a hat (300) may go together, the hat passing the end;
    // after two ribbons nothing more is taken.
    Restart([](Player& player) {
        CardStore store = ReadCardStore(player, Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES));
        // The props are keyed by seq here, so these are the hats 1 and 2. With 399 coins the
        // player is one short of paying for two materials.
        store.props[1].exp = 1850;
        store.props[2].exp = 2000;
        WriteCardStore(player, store);
        player.freeFuboCoin = 399;
    });
    const auto enhance = [&](const std::string& base, const std::string& materials) {
        return ErrorCodeOf(Call("prop/enhance", R"({"basePropSeq":)" + base +
                                                    R"(,"materialPropSeqs":)" + materials +
                                                    R"(,"gainExpTotal":0,"costCoinTotal":0})"));
    };
    EXPECT_EQ(enhance("2", "[3]"), "S4408") << "at the highest rank";
    // 1,850 and two ribbons make 2,050, so the hat that follows has nothing left to fill. In the
    // next call one ribbon makes 1,950, still below 2,000, and the hat may pass the end. That call
    // gets as far as the price, which shows that the rank is judged first.
    EXPECT_EQ(enhance("1", "[3,6,8]"), "S4408") << "the ribbons already reach the end";
    EXPECT_EQ(enhance("1", "[3,8]"), "S3405") << "taken, but 400 coins and 399 held";
    EXPECT_EQ(PropExp(1), 1850);
    // 1,850 and 300 would be 2,150, and the part above 2,000 is lost. The material still costs its
    // full 200, which leaves 199 of the 399 coins.
    EXPECT_EQ(enhance("1", "[8]"), std::nullopt);
    EXPECT_EQ(PropExp(1), 2000) << "cut at the highest rank";
    EXPECT_EQ(HeldCoins(*server, device), 199);
}

TEST_F(PropTest, SaleStopsAtTheCoinCapAndCountsTheSoldProps) {
    Restart([](Player& player) {
        player.maxFuboCoin = 10000;
        player.freeFuboCoin = 10000 - 270;  // room for a hat and a ribbon exactly
    });
    // The equipped hat 8 and the favourite ribbon 6 are the two props that may not be sold.
    ASSERT_EQ(ErrorCodeOf(ChangeProps(kSecond, "[8,-1,-1]")), std::nullopt);
    ASSERT_EQ(ErrorCodeOf(Call("prop/changeFavorite", R"({"favorite":[6],"normal":[]})")),
              std::nullopt);
    const std::string before = Holdings();
    const auto sell = [&](const std::string& seqs) {
        return Call("prop/sell", R"({"propSeqs":)" + seqs + R"(,"sellPriceCoinTotal":1})");
    };
    // Props 1, 3 and 7 would bring 150 + 120 + 120 = 390, more than the 270 there is room for. The
    // sale is refused as a whole and not cut at the cap.
    const struct {
        const char* seqs;
        const char* code;
    } refused[] = {
        {"[99]", "S4402"},  {"[6]", "S4409"},     {"[8]", "S4409"},
        {"[1,1]", "S4403"}, {"[1,3,7]", "S4410"}, {"[]", "S1003"},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(ErrorCodeOf(sell(c.seqs)), c.code) << c.seqs;
    }
    EXPECT_EQ(Holdings(), before);

    const Reply sold = sell("[1,3]");
    ASSERT_EQ(ErrorCodeOf(sold), std::nullopt);
    EXPECT_EQ(Seqs(sold.Response(), "soldPropSeqs"), (std::vector<std::int64_t>{1, 3}));
    EXPECT_EQ(HeldCoins(*server, device), 10000) << "reaching the cap is allowed";
    const Reply list = Call("prop/list", R"({"charaCardId":"chara_card_001_01"})");
    // Eight props less the two sold. The special material counts towards the quantity like the
    // others.
    EXPECT_EQ(IntegerAt(*ObjectAt(list.Response(), "propUserData"), "propQty"), 6);
}

TEST_F(PropTest, FavouritesAndTheLimitAreTheServers) {
    const std::string before = Holdings();
    // The last row names one prop in both lists, which counts as a prop sent twice.
    for (const auto& [body, code] : {
             std::pair{R"({"favorite":[5],"normal":[]})", "S4405"},
             std::pair{R"({"favorite":[99],"normal":[]})", "S4402"},
             std::pair{R"({"favorite":[1],"normal":[1]})", "S4403"},
         }) {
        EXPECT_EQ(ErrorCodeOf(Call("prop/changeFavorite", body)), code) << body;
    }
    EXPECT_EQ(Holdings(), before);
    // Prop 2 was not a favourite before. Naming it as normal is accepted all the same, and the
    // answer reports the state of both props.
    const Reply marked = Call("prop/changeFavorite", R"({"favorite":[1],"normal":[2]})");
    ASSERT_EQ(ErrorCodeOf(marked), std::nullopt);
    EXPECT_EQ(ToJsonText(*marked.Response().Find("propFavorite")), R"({"1":true,"2":false})");

    // 100, a step of 50 for 50 gems, at most 300; the client's figures are not read.
    const auto extend = [&] {
        return Call("prop/extendPropQty", R"({"extendSize":1000,"costGemQty":0})");
    };
    const Reply extended = extend();
    ASSERT_EQ(ErrorCodeOf(extended), std::nullopt);
    EXPECT_EQ(IntegerAt(*ObjectAt(extended.Response(), "updated"), "propQtyLimit"), 150);
    EXPECT_EQ(Gems(), 49);
    EXPECT_EQ(ErrorCodeOf(extend()), "S3003") << "one gem short";
    EXPECT_EQ(Gems(), 49);

    Restart([](Player& player) {
        CardStore store = ReadCardStore(player, Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES));
        // From 280 a whole step would reach 330, so only 20 are added. The price stays 50, which
        // takes the gems from 500 to 450, and the refusal that follows leaves them there.
        store.propQtyLimit = 280;
        WriteCardStore(player, store);
        player.freeFuboGem = 500;
    });
    const Reply last = extend();
    ASSERT_EQ(ErrorCodeOf(last), std::nullopt) << "offered while the step passes the maximum";
    EXPECT_EQ(IntegerAt(*ObjectAt(last.Response(), "updated"), "propQtyLimit"), 300);
    EXPECT_EQ(ErrorCodeOf(extend()), "S4411") << "refused at it";
    EXPECT_EQ(Gems(), 450);
}

TEST_F(PropTest, LockedFunctionsAreRefused) {
    Restart([](Player& player) {
        CardStore store = ReadCardStore(player, Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES));
        // The requests below would pass with the functions open: slot 1 is free, the props are
        // held and 1,000 coins cover the price. The lock is thus the one reason left for refusing
        // them.
        store.funcLocks = {{"equip", "locked"}, {"enhance", "locked"}};
        WriteCardStore(player, store);
    });
    EXPECT_EQ(ErrorCodeOf(ChangeProps(kStarter, "[1,-1,-1]")), "S4401");
    EXPECT_EQ(ErrorCodeOf(Call("prop/enhance", R"({"basePropSeq":1,"materialPropSeqs":[2],)"
                                               R"("gainExpTotal":0,"costCoinTotal":0})")),
              "S4407");
    EXPECT_EQ(PropExp(1), 0);
}

}  // namespace
}  // namespace localserver::testing
