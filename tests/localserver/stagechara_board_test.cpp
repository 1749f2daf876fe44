// The character-stage boards on the server: the select list's locks from the player's cards,
// the stamina on the server's clock, the masses a play meets and the neighbours it opens, the
// finish-animation call, and easy mode priced by the server; all kept in the players database.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "src/Common/Json/JsonConverter.h"
#include "src/Common/Network/Http/Protocol/StagecharaLoadCharaSelectResponse.h"
#include "src/Common/Network/Http/Protocol/StagecharaLoadStageResponse.h"
#include "src/Common/Network/Http/Protocol/StagecharaStageInfoResponse.h"
#include "tests/localserver/reply_fields.h"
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
using Zavel::Common::Json::JsonConverter;

// Drives the character-stage calls over a real client connection and checks the raw JSON fields
// that come back. The fixture gives each test its own data folder, clock, server and signed-up
// device. A play is a start, a minute on the test clock and a finish; a later loadStage or
// loadSelectStage reads back what the server kept. Where a test needs cards, intimacy or gems,
// EditPlayer rewrites the player's row in the database, and the next call sees the change.
constexpr const char* kCard = R"({"charaCardId":"chara_card_001_01"})";
// Deck 1 leads with this card on a new account, which a start requires. Each accepted start with
// this body takes one stamina, so a test can make five from full before the clock has to move.
constexpr const char* kStart =
    R"({"charaCardId":"chara_card_001_01","deckNo":1,"puzzleItemList":[],"supportUserNo":0})";

// A finish the result bounds allow a minute after its start.
std::string Finish(std::int64_t score, std::int64_t coin = 30,
                   const std::string& card = "chara_card_001_01") {
    // The one character in the result is the stage's own card, with 3 x 10 = 30 erased sizes. A
    // caller who passes another card therefore changes both the stage and the character reported
    // for it.
    return R"({"charaCardId":")" + card + R"(","score":)" + std::to_string(score) + R"(,"coin":)" +
           std::to_string(coin) + R"(,"combo":12,"skill":1,"fever":1,)" +
           R"("fuboList":[{"fuboId":")" + card +
           R"(","score":300,"eraseList":[{"size":3,"qty":10}]}],)"
           R"("chainList":[{"size":4,"qty":2}],"chestList":[]})";
}

// "mass_001=open mass_002=close ..." of a load-stage answer, in the answer's order.
std::string States(const Reply& stage) {
    // A missing map gives "none" and a mass without a state gives "?", so a malformed answer shows
    // up as a readable mismatch in the comparison.
    std::string states;
    const Json::JsonObject* masses = ObjectAt(stage.Response(), "massResVoMap");
    if (masses == nullptr) {
        return "none";
    }
    for (const auto& [id, mass] : masses->members) {
        states += (states.empty() ? "" : " ") + id + "=" +
                  TextAt(*mass.As<Json::JsonObject>(), "stateType").value_or("?");
    }
    return states;
}

// The mass and the condition type must both be in the answer, as each level is dereferenced
// unchecked. Only a missing value is tolerated: it gives -1, which cannot be mistaken for a real
// count of 0.
std::int64_t ConditionValue(const Reply& stage, const char* massId, const char* type) {
    const Json::JsonObject& mass = *ObjectAt(*ObjectAt(stage.Response(), "massResVoMap"), massId);
    return IntegerAt(*ObjectAt(*ObjectAt(mass, "massMissionConditionResVoMap"), type), "value")
        .value_or(-1);
}

class StagecharaBoardTest : public ::testing::Test {
protected:
    // Loading a stage is not a pure read. It marks the card as entered, which turns off
    // isFirstAccess and isNew and makes the card the select list's initial one, so the first call
    // in a test differs from later ones.
    Reply Stage(const char* body = kCard) {
        return client->Call(device, "stagechara/loadStage", body);
    }
    // Returns the finish's reply, whose user values hold the balance after rewards. The start is
    // checked with EXPECT because gtest's ASSERT macros return void and cannot stand in a function
    // that returns a Reply.
    Reply Play(std::int64_t score, std::int64_t coin = 30) {
        EXPECT_EQ(ErrorCodeOf(client->Call(device, "stagechara/startGame", kStart)), std::nullopt);
        clock.Advance(60);
        return client->Call(device, "stagechara/finishGame", Finish(score, coin));
    }
    // Changes the stored player as the server would keep it.
    void EditPlayer(const std::function<void(Player&)>& edit) {
        // Opens a second connection to the database file while the server is running. The whole
        // state is read, edited and written back as one JSON text, so no call may be in flight for
        // this player meanwhile.
        Database database(data.Database());
        Statement select(database, "SELECT state FROM player WHERE device_id = ?");
        // Parameters are numbered from 1 while result columns are numbered from 0, as in SQLite
        // itself.
        select.Bind(1, device.deviceId);
        ASSERT_TRUE(select.Step());
        Player player;
        ReadPlayerState(select.Text(0), player);
        // An ASSERT that fails inside the edit leaves only the lambda, so the row below is still
        // written and the test goes on with the failure recorded.
        edit(player);
        Statement(database, "UPDATE player SET state = ? WHERE device_id = ?")
            .Bind(1, PlayerStateJson(player))
            .Bind(2, device.deviceId)
            .Run();
    }

    // The order of these members matters: each is built from those above it, the server from the
    // folder and the clock, the client from the server, the device from the client. They are
    // destroyed in reverse, so the client goes before its server and the server before its folder.
    const Fixtures fixtures = Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES);
    TempFolder data;
    TestClock clock;
    // Server and client are held by pointer so that the restart test can drop them and build new
    // ones on the same folder and clock.
    std::unique_ptr<Server> server = StartServer(data.Path(), clock.Reader());
    std::unique_ptr<RawClient> client = std::make_unique<RawClient>(*server);
    Device device = client->SignUp();
};

TEST_F(StagecharaBoardTest, TheSelectListLocksFromThePlayersOwnCards) {
    EditPlayer([&](Player& player) {
        ASSERT_EQ(AddCardToStore(player, fixtures, "chara_card_002_01"), CardGrant::added);
    });
    const Reply select = client->Call(device, "stagechara/loadSelectStage");
    ASSERT_EQ(ErrorCodeOf(select), std::nullopt);
    EXPECT_EQ(TextAt(select.Response(), "initCharaId"), "chara_001");
    EXPECT_EQ(TextAt(select.Response(), "initCharaCardId"), "chara_card_001_01");
    EXPECT_EQ(IntegerAt(select.Response(), "staminaQty"), 5);
    const Json::JsonObject& cards = *ObjectAt(select.Response(), "charaCardResVoListMap");
    // Takes the first card listed for the character. The return type is deduced without a
    // reference, so the caller gets a copy of the record.
    const auto card = [&](const char* charaId) {
        return *ArrayAt(cards, charaId)->front().As<Json::JsonObject>();
    };
    const struct {
        const char* charaId;
        bool canEnter, hasCard, gacha;
        // Zero means no figure is asked, not that the stage is open: card 3 shows 0 because it is
        // not owned, and canEnter is still false.
        std::int64_t needUsePoint;
    } rows[] = {
        {"chara_001", true, true, true, 0},      // the starter: enterable
        {"chara_002", false, true, true, 1500},  // owned, short of intimacy
        {"chara_003", false, false, true, 0},    // not owned, in the gacha
    };
    for (const auto& row : rows) {
        const Json::JsonObject record = card(row.charaId);
        EXPECT_EQ(FlagAt(record, "canEnter"), row.canEnter) << row.charaId;
        EXPECT_EQ(FlagAt(record, "hasCharaCard"), row.hasCard) << row.charaId;
        EXPECT_EQ(FlagAt(record, "canGetGacha"), row.gacha) << row.charaId;
        EXPECT_EQ(IntegerAt(record, "needOpenUsePoint"), row.needUsePoint) << row.charaId;
    }
    EXPECT_TRUE(FlagAt(card("chara_001"), "isNew")) << "never entered";
    EXPECT_EQ(IntegerAt(card("chara_001"), "maxMassQty"), 5);

    // Both kinds of lock, owned but short of intimacy and not owned at all, give the same code,
    // and the setup call applies the lock as well as the stage call.
    for (const char* locked :
         {R"({"charaCardId":"chara_card_002_01"})", R"({"charaCardId":"chara_card_003_01"})"}) {
        EXPECT_EQ(ErrorCodeOf(Stage(locked)), "S4301") << locked;
        EXPECT_EQ(ErrorCodeOf(client->Call(device, "stagechara/puzzleSetup", locked)), "S4301");
    }
    // Enough intimacy opens the owned card's stage.
    EditPlayer([&](Player& player) {
        CardStore store = ReadCardStore(player, fixtures);
        // Exactly the 1500 the list asked for, so reaching the figure is enough. The card store is
        // a part of the player: without WriteCardStore the change would stay in the local copy and
        // never reach the row.
        store.charaCards["chara_card_002_01"].usePoint = 1500;
        WriteCardStore(player, store);
    });
    EXPECT_EQ(ErrorCodeOf(Stage(R"({"charaCardId":"chara_card_002_01"})")), std::nullopt);
    const Reply again = client->Call(device, "stagechara/loadSelectStage");
    EXPECT_EQ(TextAt(again.Response(), "initCharaCardId"), "chara_card_002_01") << "last entered";
    EXPECT_FALSE(FlagAt(*ArrayAt(*ObjectAt(again.Response(), "charaCardResVoListMap"), "chara_002")
                             ->front()
                             .As<Json::JsonObject>(),
                        "isNew"));
}

TEST_F(StagecharaBoardTest, TheBoardComesInTheFixturesOrderWithTheSetup) {
    const Reply stage = Stage();
    ASSERT_EQ(ErrorCodeOf(stage), std::nullopt);
    EXPECT_EQ(States(stage),
              "mass_001=open mass_002=close mass_003=close mass_004=close mass_005=close");
    const Json::JsonObject& lines = *ObjectAt(stage.Response(), "lineResVoMap");
    ASSERT_EQ(lines.members.size(), 5u);
    EXPECT_EQ(lines.members[3].first, "line_004");
    EXPECT_FALSE(FlagAt(*lines.members[3].second.As<Json::JsonObject>(), "isActive"));
    // The load at the top of the test was the card's first; this second load, made inside the
    // expectation, already finds it entered.
    EXPECT_TRUE(FlagAt(stage.Response(), "isFirstAccess"));
    EXPECT_FALSE(FlagAt(Stage().Response(), "isFirstAccess"));

    const Reply setup =
        client->Call(device, "stagechara/puzzleSetup",
                     R"({"charaId":"chara_001","charaCardId":"chara_card_001_01"})");
    ASSERT_EQ(ErrorCodeOf(setup), std::nullopt);
    EXPECT_EQ(TextAt(setup.Response(), "charaCardId"), "chara_card_001_01");
    EXPECT_FALSE(ArrayAt(setup.Response(), "deckList")->empty());
    EXPECT_FALSE(ArrayAt(setup.Response(), "puzzleItemList")->empty());
    EXPECT_EQ(IntegerAt(setup.Response(), "currentDeckNo"), 1);
    EXPECT_TRUE(FlagAt(setup.Response(), "isUnlockedProp1"));
    // A character stage always offers the support and warns of no full prop box.
    EXPECT_EQ(setup.Response().Find("isUnlockedSupport"), nullptr);
    // Find returning null means the field is left out of the answer altogether, which is a
    // stricter check than a false value.
    EXPECT_EQ(setup.Response().Find("isPropFull"), nullptr);
}

// The client's records read the answers whole, enum names and all.
TEST_F(StagecharaBoardTest, TheClientReadsTheAnswers) {
    // The response object is turned back into JSON text and parsed by the client's own converter,
    // so a field or enum name the client does not know fails here even where the raw checks in the
    // other tests pass.
    const auto select = JsonConverter::FromJson<Protocol::StagecharaLoadCharaSelectResponse>(
        ToJsonText(Object(client->Call(device, "stagechara/loadSelectStage").Response())));
    ASSERT_TRUE(select && select->charaResVoList && select->charaCardResVoListMap);
    EXPECT_EQ(select->charaResVoList->size(), 3u);
    EXPECT_EQ(select->charaResVoList->front().fullName, "chara_name_chara_001");
    EXPECT_EQ(select->maxStaminaQty, 5);

    const auto stage = JsonConverter::FromJson<Protocol::StagecharaLoadStageResponse>(
        ToJsonText(Object(Stage().Response())));
    ASSERT_TRUE(stage && stage->massResVoMap && stage->lineResVoMap);
    EXPECT_EQ(stage->rewardAllClearItemType, Protocol::Data::ItemType::gem);
    EXPECT_EQ(stage->maxMassQty, 5);
    const Protocol::Data::StagecharaMassResVo* mass = stage->massResVoMap->Find("mass_005");
    ASSERT_NE(mass, nullptr);
    EXPECT_EQ(mass->missionId, Protocol::Data::MissionId::mission_fuboEraseTotalSize);
    EXPECT_EQ(mass->missionType, Protocol::Data::MissionType::totalPlay);
    EXPECT_EQ(mass->stateType, Protocol::Data::MassStateType::close);
    ASSERT_TRUE(mass->massMissionConditionResVoMap);
    const auto* upper = mass->massMissionConditionResVoMap->Find(
        Protocol::Data::MissionConditionType::fuboUpperSize);
    ASSERT_NE(upper, nullptr);
    // The client's record holds this value as text, hence the comparison with "4" and not with a
    // number.
    EXPECT_EQ(upper->mastEasyValue, "4");

    const auto setup = JsonConverter::FromJson<Protocol::StagecharaStageInfoResponse>(
        ToJsonText(Object(client->Call(device, "stagechara/puzzleSetup", kCard).Response())));
    ASSERT_TRUE(setup && setup->deckList && setup->puzzleItemList);
    ASSERT_TRUE(setup->deckList->front().characterData);
    EXPECT_EQ(setup->deckList->front().characterData->charaCardId, "chara_card_001_01");
}

TEST_F(StagecharaBoardTest, StaminaIsSpentPerStartRecoveredByTheServersClockAndRefusedAtZero) {
    // This first load fixes the starting point: with stamina full, nothing is recovering and the
    // update time is 0.
    EXPECT_EQ(IntegerAt(Stage().Response(), "staminaUpdateTime"), 0) << "full: no clock";
    ASSERT_EQ(ErrorCodeOf(client->Call(device, "stagechara/startGame", kStart)), std::nullopt);
    const Reply one = Stage();
    EXPECT_EQ(IntegerAt(one.Response(), "staminaQty"), 4);
    // A missing field becomes 0 and fails the check for a positive time below. The value is kept
    // because the later expectations are all measured from it.
    const std::int64_t next = IntegerAt(one.Response(), "staminaUpdateTime").value_or(0);
    EXPECT_EQ(IntegerAt(one.Response(), "needStaminaUpdateTime"), 1800);
    EXPECT_GT(next, 0);
    // Four more starts with no finish between them, so an unfinished play does not block a new
    // start. With the first, 1 + 4 = 5 empties the stamina, and the clock has not moved to give
    // any back.
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(ErrorCodeOf(client->Call(device, "stagechara/startGame", kStart)), std::nullopt);
    }
    EXPECT_EQ(IntegerAt(Stage().Response(), "staminaQty"), 0);
    EXPECT_EQ(IntegerAt(Stage().Response(), "staminaUpdateTime"), next) << "the first clock runs";
    const Reply refused = client->Call(
        device, "stagechara/startGame",
        R"({"charaCardId":"chara_card_001_01","deckNo":1,"puzzleItemList":[],"supportUserNo":0})");
    EXPECT_EQ(ErrorCodeOf(refused), "S3404");

    // Two intervals and a bit later: two back, the next one on the same clock.
    clock.Advance(2 * 1800 + 5);
    const Reply later = Stage();
    EXPECT_EQ(IntegerAt(later.Response(), "staminaQty"), 2);
    EXPECT_EQ(IntegerAt(later.Response(), "staminaUpdateTime"), next + 2 * 1800);
    // Far behind: full, and the clock stopped.
    clock.Advance(100 * 1800);
    EXPECT_EQ(IntegerAt(Stage().Response(), "staminaQty"), 5);
    EXPECT_EQ(IntegerAt(Stage().Response(), "staminaUpdateTime"), 0);
}

TEST_F(StagecharaBoardTest, ARefusedStartChargesNothing) {
    // The player owns card 2 here, but deck 1 still leads with card 1, so the first case below is
    // refused for the deck.
    EditPlayer([&](Player& player) {
        ASSERT_EQ(AddCardToStore(player, fixtures, "chara_card_002_01"), CardGrant::added);
    });
    const struct {
        const char* name;
        const char* body;
        const char* code;
    } refused[] = {
        {"a deck led by another card",
         R"({"charaCardId":"chara_card_002_01","deckNo":1,"supportUserNo":0})", "S3406"},
        {"a support not in the list",
         R"({"charaCardId":"chara_card_001_01","deckNo":1,"supportUserNo":99999})", "S3403"},
        {"an item not in the catalogue",
         R"({"charaCardId":"chara_card_001_01","deckNo":1,"puzzleItemList":["no_item"]})", "S1003"},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(ErrorCodeOf(client->Call(device, "stagechara/startGame", c.body)), c.code)
            << c.name;
    }
    // The clock stands still throughout the test, so even one point taken by a refused start would
    // show as 4.
    EXPECT_EQ(IntegerAt(Stage().Response(), "staminaQty"), 5);
}

TEST_F(StagecharaBoardTest, APlayMeetsMassesOpensNeighboursAndPaysTheRewardOnce) {
    // A play short of mass 1's target leaves the board as it was but for the record.
    ASSERT_EQ(ErrorCodeOf(Play(500)), std::nullopt);
    const Reply short_ = Stage();
    EXPECT_EQ(States(short_),
              "mass_001=open mass_002=close mass_003=close mass_004=close mass_005=close");
    // The record is a running total: 500 stays counted, and the next play of 12000 is added to it.
    EXPECT_EQ(ConditionValue(short_, "mass_001", "totalScore"), 500);
    EXPECT_EQ(ConditionValue(short_, "mass_002", "getCoin"), 0) << "a closed mass counts nothing";

    // Read before the play so that the difference covers the finish alone: 30 coins reported and
    // 100 for the mass make 130.
    const Reply before = client->Call(device, "stagechara/loadSelectStage");
    const Reply met = Play(12000, 30);
    ASSERT_EQ(ErrorCodeOf(met), std::nullopt);
    EXPECT_EQ(UserValue(met, "freeFuboCoin"), UserValue(before, "freeFuboCoin") + 30 + 100)
        << "the play's coins and mass 1's reward";
    const Reply after = Stage();
    EXPECT_EQ(States(after),
              "mass_001=waitClearAnimation mass_002=waitOpenAnimation "
              "mass_003=waitOpenAnimation mass_004=close mass_005=close");
    EXPECT_EQ(IntegerAt(after.Response(), "clearMassQty"), 1);

    // The next play counts toward the opened masses; mass 1 is met no more.
    const Reply next = Play(12000, 30);
    EXPECT_EQ(UserValue(next, "freeFuboCoin"), UserValue(met, "freeFuboCoin") + 30);
    // Three plays brought 30 coins each, yet the count is 30, not 90 or 60. Neither the play made
    // while the mass was closed nor the one that opened it counts toward it.
    EXPECT_EQ(ConditionValue(Stage(), "mass_002", "getCoin"), 30);
}

TEST_F(StagecharaBoardTest, TheAllClearRewardIsPaidOnce) {
    // Card 3's board is one total-score mass of 50,000 with a gacha ticket; deck 2 leads with
    // the card.
    EditPlayer([&](Player& player) {
        // The card is added before the store is read. A store read earlier would lack the card,
        // and writing it back would drop it again.
        ASSERT_EQ(AddCardToStore(player, fixtures, "chara_card_003_01"), CardGrant::added);
        CardStore store = ReadCardStore(player, fixtures);
        // The vector counts from 0 and deckNo from 1, so decks[1] is the deck the start names as
        // 2.
        store.decks[1].charaCardId = "chara_card_003_01";
        WriteCardStore(player, store);
    });
    const auto play = [&](std::int64_t score) {
        EXPECT_EQ(ErrorCodeOf(client->Call(device, "stagechara/startGame",
                                           R"({"charaCardId":"chara_card_003_01","deckNo":2})")),
                  std::nullopt);
        clock.Advance(60);
        // The play reports no coins, so a change in the returned balance can only come from
        // rewards.
        const Reply finish =
            client->Call(device, "stagechara/finishGame", Finish(score, 0, "chara_card_003_01"));
        EXPECT_EQ(ErrorCodeOf(finish), std::nullopt);
        return UserValue(finish, "freeFuboCoin");
    };
    const auto presents = [&] {
        return IntegerAt(
                   client->Call(device, "presentBox/list", R"({"start":0,"size":100})").Response(),
                   "presentCount")
            .value_or(-1);
    };
    const std::int64_t waiting = presents();
    // 30,000 of the 50,000 needed, so nothing is paid yet. The second play brings the total to
    // 60,000, which meets the only mass and with it clears the whole board.
    const std::int64_t first = play(30000);
    EXPECT_EQ(play(30000), first + 500) << "the all-clear's coins";
    EXPECT_EQ(presents(), waiting + 1) << "the mass's ticket waits in the present box";
    // These two plays go on past the clear. Their balances are equal and the present count stays
    // one above where it began, so neither reward repeats. Four starts fit within the five
    // stamina.
    const std::int64_t cleared = play(30000);
    EXPECT_EQ(play(30000), cleared) << "nothing more";
    EXPECT_EQ(presents(), waiting + 1);
}

TEST_F(StagecharaBoardTest, TheFinishAnimationCallMovesOnlyWaitingMassesOfThatCard) {
    ASSERT_EQ(ErrorCodeOf(Play(12000)), std::nullopt);
    const std::string waiting = States(Stage());
    // mass_001 is waiting and could move on its own. One foreign mass in the list refuses the call
    // before any of them is changed.
    EXPECT_EQ(ErrorCodeOf(client->Call(device, "stagechara/finishMassAnimation",
                                       R"({"charaCardId":"chara_card_001_01",)"
                                       R"("massIdList":["mass_001","mass_101"]})")),
              "S1003")
        << "a mass of another card";
    EXPECT_EQ(States(Stage()), waiting) << "refused whole";

    // The list repeats mass_002 and names the closed mass_004. Neither is an error: mass_002 moves
    // one step only, mass_004 stays closed, and mass_003 keeps waiting because it is not named.
    const std::string body = R"({"charaCardId":"chara_card_001_01",)"
                             R"("massIdList":["mass_001","mass_002","mass_002","mass_004"]})";
    ASSERT_EQ(ErrorCodeOf(client->Call(device, "stagechara/finishMassAnimation", body)),
              std::nullopt);
    const std::string moved =
        "mass_001=clear mass_002=open mass_003=waitOpenAnimation mass_004=close mass_005=close";
    EXPECT_EQ(States(Stage()), moved);
    ASSERT_EQ(ErrorCodeOf(client->Call(device, "stagechara/finishMassAnimation", body)),
              std::nullopt);
    EXPECT_EQ(States(Stage()), moved) << "a re-send changes nothing";
}

TEST_F(StagecharaBoardTest, EasyModeIsPricedByTheServerOnceForAnOpenMass) {
    const auto easy = [&](const char* massId) {
        return client->Call(
            device, "stagechara/massEasy",
            std::string(R"({"charaCardId":"chara_card_001_01","massId":")") + massId + R"("})");
    };
    EditPlayer([](Player& player) {
        // 4 free and 7 paid make 11. After the purchase 0 and 1 are left, so the price is 10: all
        // 4 free gems, then 6 of the paid ones.
        player.freeFuboGem = 4;
        player.paidFuboGem = 7;
    });
    // Both refusals come before the purchase, so the balances checked after it also show that they
    // took nothing.
    EXPECT_EQ(ErrorCodeOf(easy("mass_002")), "S4302") << "closed";
    EXPECT_EQ(ErrorCodeOf(easy("mass_999")), "S1003");
    const Reply bought = easy("mass_001");
    ASSERT_EQ(ErrorCodeOf(bought), std::nullopt);
    EXPECT_EQ(UserValue(bought, "freeFuboGem"), 0) << "free gems first";
    EXPECT_EQ(UserValue(bought, "paidFuboGem"), 1);
    EXPECT_EQ(ErrorCodeOf(easy("mass_001")), "S4303");
    const Reply stage = Stage();
    EXPECT_TRUE(
        FlagAt(*ObjectAt(*ObjectAt(stage.Response(), "massResVoMap"), "mass_001"), "isEasy"));

    // Mass 3 opens; one gem cannot buy its easy mode, and nothing is taken.
    ASSERT_EQ(ErrorCodeOf(Play(6000)), std::nullopt) << "the easy target of 5000";
    // mass_003 still waits for its opening animation here. The refusal is for the gems and not the
    // code for a closed mass, so a waiting mass already counts as open for this call.
    EXPECT_EQ(ErrorCodeOf(easy("mass_003")), "S3003");
    EXPECT_EQ(UserValue(Stage(), "paidFuboGem"), 1);
    EXPECT_FALSE(
        FlagAt(*ObjectAt(*ObjectAt(Stage().Response(), "massResVoMap"), "mass_003"), "isEasy"));
}

TEST_F(StagecharaBoardTest, AfterARestartTheBoardIsAsItWasLeft) {
    ASSERT_EQ(ErrorCodeOf(Play(12000)), std::nullopt);
    ASSERT_EQ(ErrorCodeOf(client->Call(device, "stagechara/finishMassAnimation",
                                       R"({"charaCardId":"chara_card_001_01",)"
                                       R"("massIdList":["mass_001","mass_002"]})")),
              std::nullopt);
    const std::string left = States(Stage());
    const std::int64_t stamina = IntegerAt(Stage().Response(), "staminaQty").value_or(-1);
    // The client refers to the server and must go first. The old server is then destroyed before a
    // new one opens the same folder.
    client.reset();
    server.reset();
    // The same clock is passed on, so no time goes by across the restart and stamina cannot
    // recover between the two readings.
    server = StartServer(data.Path(), clock.Reader());
    client = std::make_unique<RawClient>(*server);
    // The device is kept instead of signing up again, so the calls reach the stored player. Its
    // retryKey goes back to 0 before the first call to the new server.
    device.retryKey = 0;
    const Reply stage = Stage();
    EXPECT_EQ(States(stage), left);
    EXPECT_EQ(IntegerAt(stage.Response(), "staminaQty"), stamina);
}

}  // namespace
}  // namespace localserver::testing
