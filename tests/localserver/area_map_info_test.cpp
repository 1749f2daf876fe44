// The home screen's answer on the server: buildings open by the server's own record of the key
// map's clears, what is new is told once, and a restart tells nothing again.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/localserver/player_probes.h"
#include "tests/localserver/reply_fields.h"
#include "tests/localserver/temp_folder.h"
#include "tests/localserver/test_server.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"
#include "tools/localserver/sqlite_database.h"

namespace localserver::testing {
namespace {

// "id:status" per building; "id[*]" per map or play icon, '*' when new.
std::vector<std::string> Summary(const Reply& reply) {
    std::vector<std::string> lines;
    const Json::JsonObject& answer = reply.Response();
    // The lists are read in this fixed order and entries keep the order of the answer, so a
    // comparison checks the order as well as the contents.
    for (const char* list : {"buildingList", "stageMapIconList", "playIconList"}) {
        const Json::JsonArray* entries = ArrayAt(answer, list);
        for (const Json::JsonValue& value : entries ? *entries : Json::JsonArray{}) {
            const Json::JsonObject& entry = *value.As<Json::JsonObject>();
            if (std::string(list) == "buildingList") {
                lines.push_back(TextAt(entry, "areaMapBuildingId").value_or("?") + ":" +
                                TextAt(entry, "areaMapBuildingStatus").value_or("?"));
            } else {
                lines.push_back(
                    TextAt(entry, list == std::string("playIconList") ? "playIconId" : "stageMapId")
                        .value_or("?") +
                    (FlagAt(entry, "isNewOpen") ? "*" : ""));
            }
        }
    }
    return lines;
}

// The two lists differ in what is new: new_open becomes open and the asterisks go, while
// building_002 stays closed in both.
const std::vector<std::string> kFirstVisit = {"building_001:new_open", "building_002:not_open",
                                              "stagemap_001*", "playicon_charastage*"};
const std::vector<std::string> kAgain = {"building_001:open", "building_002:not_open",
                                         "stagemap_001", "playicon_charastage"};

TEST(AreaMapInfoTest, WhatIsNewIsToldOnceAndAKeyMapOpensItsBuildingOnTheServersRecord) {
    TempFolder data;
    TestClock clock;
    Device device;
    {
        auto server = StartServer(data.Path(), clock.Reader());
        RawClient client(*server);
        device = client.SignUp();
        // Signing up is not enough for a home screen; the request is refused with an error until
        // the download is reported as finished.
        EXPECT_EQ(ErrorCodeOf(client.Call(device, "areaMap/info")), "S1003")
            << "no home before the first download";
        ToDownloadFinished(client, device);
        const Reply first = client.Call(device, "areaMap/info");
        // Stops the test here if the answer is an error, because the checks below read fields that
        // an error reply need not have.
        ASSERT_EQ(ErrorCodeOf(first), std::nullopt);
        EXPECT_EQ(Summary(first), kFirstVisit);
        EXPECT_EQ(TextAt(first.Response(), "newStageMapId"), "stagemap_001");
        EXPECT_EQ(TextAt(first.Response(), "lastPlayedStageMapId"), "");
        const Json::JsonObject* footer = ObjectAt(first.Response(), "footerMenu");
        // A missing footer leads to a null here and then to a readable failure, not to a crash in
        // the lookup.
        const Json::JsonObject* locks =
            footer != nullptr ? ObjectAt(*footer, "unlockDataMap") : nullptr;
        ASSERT_NE(locks, nullptr) << "the footer menu's buttons need its locks";
        for (const char* feature : {"profile", "gacha", "ranking"}) {
            const Json::JsonObject* lock = ObjectAt(*locks, feature);
            EXPECT_TRUE(lock != nullptr && *lock->Find("isUnlocked")->As<bool>()) << feature;
        }
        // The first answer alone marks the entries as told. The client sends nothing to confirm
        // that it has seen them.
        EXPECT_EQ(Summary(client.Call(device, "areaMap/info")), kAgain);

        // The client's word is not the server's record: a finish the server refused (no play
        // started) and the map ids sent along open nothing.
        client.Call(device, "puzzle/finishGame",
                    R"({"stagemapId":"stagemap_001","stageId":"stage_001_02","score":99999})");
        // The body claims that the first map is cleared, yet building_002 stays not_open and no
        // further map appears.
        EXPECT_EQ(Summary(client.Call(device, "areaMap/info",
                                      R"({"clearedStageMapIds":["stagemap_001"]})")),
                  kAgain);
    }
    {
        // The restart keeps what was shown.
        auto server = StartServer(data.Path(), clock.Reader());
        RawClient client(*server);
        // Asked before the clear on purpose: it shows that the marks survived the restart, so the
        // asterisks in the next answer come from the clear alone.
        EXPECT_EQ(Summary(client.Call(device, "areaMap/info")), kAgain);
        ClearFirstMap(client, device, clock);
        const Reply opened = client.Call(device, "areaMap/info");
        // Entries already told lose their mark while the newly opened ones carry it, in one and
        // the same answer.
        EXPECT_EQ(Summary(opened), (std::vector<std::string>{
                                       "building_001:open", "building_002:new_open", "stagemap_001",
                                       "stagemap_901*", "stagemap_902*", "playicon_charastage",
                                       "playicon_multistage*", "playicon_jinja*"}));
        // Two maps are new at once, 901 and 902, and the field names the later one in the list.
        EXPECT_EQ(TextAt(opened.Response(), "newStageMapId"), "stagemap_902");
        EXPECT_EQ(TextAt(opened.Response(), "lastPlayedStageMapId"), "stagemap_001");
        // Refers into the answer, which therefore has to be a named variable and outlive these
        // checks.
        const Json::JsonObject& firstMap =
            *ArrayAt(opened.Response(), "stageMapIconList")->front().As<Json::JsonObject>();
        EXPECT_TRUE(FlagAt(firstMap, "isComplete"));
        const Json::JsonObject* progress = ObjectAt(firstMap, "areaMapStageMapInfo");
        ASSERT_NE(progress, nullptr);
        // Two of two stages cleared agrees with the isComplete flag above.
        EXPECT_EQ(IntegerAt(*progress, "stageClearCount"), 2);
        EXPECT_EQ(IntegerAt(*progress, "stageCount"), 2);
    }
    // A third start asks once more: building_002 is now plainly open and no entry has an asterisk,
    // so the second round of news was stored as told too.
    auto server = StartServer(data.Path(), clock.Reader());
    RawClient client(*server);
    EXPECT_EQ(Summary(client.Call(device, "areaMap/info")),
              (std::vector<std::string>{"building_001:open", "building_002:open", "stagemap_001",
                                        "stagemap_901", "stagemap_902", "playicon_charastage",
                                        "playicon_multistage", "playicon_jinja"}));
}

// "card type=word" per entry of the common part's voice unlocks.
std::vector<std::string> VoiceWords(const Reply& reply) {
    std::vector<std::string> words;
    // The unlocks travel in the common part of a reply and not in the home's own answer, so they
    // are read from Common().
    for (const Json::JsonValue& value : ItemsOf(ArrayAt(reply.Common(), "userVoiceList"))) {
        const Json::JsonObject& entry = *value.As<Json::JsonObject>();
        const Json::JsonArray& flags = ItemsOf(ArrayAt(entry, "unlockFlagValue"));
        // Exactly one flag word is expected per entry; an empty or longer list prints as "?" and
        // fails the comparison.
        words.push_back(TextAt(entry, "charaCardId").value_or("?") + " " +
                        TextAt(entry, "voiceType").value_or("?") + "=" +
                        (flags.size() == 1 ? std::to_string(*flags[0].As<std::int64_t>()) : "?"));
    }
    return words;
}

TEST(AreaMapInfoTest, TheHomeBringsTheVoicesTheServerUnlockedForThePlayersCards) {
    TempFolder data;
    TestClock clock;
    auto server = StartServer(data.Path(), clock.Reader());
    RawClient client(*server);
    Device device = client.SignUp();
    ToDownloadFinished(client, device);
    // The starter card at no use points and rank 1: a voice's bit is its id; the home's two
    // voices and two others are free, the use-point and rank ones still locked. The client's
    // own list is not read.
    const std::vector<std::string> starter = {
        "chara_card_001_01 buildopen=2",       "chara_card_001_01 cardselect=0",
        "chara_card_001_01 game_fever=0",      "chara_card_001_01 lvup=2",
        "chara_card_001_01 move_collection=4", "chara_card_001_01 move_stagemap=2"};
    // Runs once with an empty body and once with a claim of 8, which is bit 3, for cardselect. The
    // expected list is the same for both and keeps cardselect at 0. In that list 2 means bit 1 and
    // 4 means bit 2.
    for (const char* body :
         {"{}", R"({"userVoiceList":[{"charaCardId":"chara_card_001_01","voiceType":"cardselect",)"
                R"("unlockFlagValue":[8]}]})"}) {
        const Reply home = client.Call(device, "areaMap/info", body);
        ASSERT_EQ(ErrorCodeOf(home), std::nullopt);
        std::vector<std::string> ofStarter;
        for (const std::string& word : VoiceWords(home)) {
            // Compares the beginning of the word only. The space after the id keeps out longer ids
            // that start the same way, and entries of other cards are left aside.
            if (word.rfind("chara_card_001_01 ", 0) == 0) {
                ofStarter.push_back(word);
            }
        }
        EXPECT_EQ(ofStarter, starter) << body;
    }
}

// What an arrival tells of the rankings and the clears: "reward", each promotion as
// "group chara before>after", and "all cleared".
std::vector<std::string> News(const Reply& reply) {
    const Json::JsonObject& answer = reply.Response();
    // The news keep a fixed order, so a comparison with an empty list means that none of the three
    // kinds was told.
    std::vector<std::string> news;
    if (FlagAt(answer, "isRankingReward")) {
        news.push_back("reward");
    }
    for (const Json::JsonValue& value : ItemsOf(ArrayAt(answer, "rankingClassPromotionList"))) {
        const Json::JsonObject& entry = *value.As<Json::JsonObject>();
        // An absent field prints as "?", so a promotion that lacks its character or a class does
        // not match the expected line.
        news.push_back(TextAt(entry, "rankingCharaGroupMsgId").value_or("?") + " " +
                       TextAt(entry, "rankingCharaId").value_or("?") + " " +
                       TextAt(entry, "beforeRankingClassId").value_or("?") + ">" +
                       TextAt(entry, "afterRankingClassId").value_or("?"));
    }
    if (FlagAt(answer, "isAllStageCleared")) {
        news.push_back("all cleared");
    }
    return news;
}

// Sets a value of the stored player (JSON text), as the server's own records would hold it.
void SetState(const TempFolder& data, const Device& device, const std::string& path,
              const std::string& json) {
    // Opens the database file on its own connection while a server may be running on it; the tests
    // expect the next answer to follow the changed state.
    Database database(data.Database());
    // The inner json() parses the text, so true is stored as a JSON boolean and not as a string. A
    // path that is not there yet is added, which is how a single stage can be put in later. Only
    // the row of the given device changes.
    Statement(database, "UPDATE player SET state = json_set(state, ?, json(?)) WHERE device_id = ?")
        .Bind(1, path)
        .Bind(2, json)
        .Bind(3, device.deviceId)
        .Run();
}

// In seconds, the unit of the test clock's Advance: 604,800. Moving on by this much ends the
// running ranking period.
constexpr std::int64_t kWeek = 7 * 24 * 3600;
// What a client might claim; the server reads none of it.
constexpr const char* kClaims =
    R"({"isRankingReward":true,"isAllStageCleared":true,"rankingClassPromotionList":[)"
    R"({"rankingCharaGroupMsgId":"x","beforeRankingClassId":"class_A","afterRankingClassId":"class_S"}]})";

TEST(AreaMapInfoTest, RankingRewardsPromotionsAndTheAllClearAreToldOnceFromTheServersRecord) {
    TempFolder data;
    TestClock clock;
    Device device;
    // An ASSERT inside a lambda leaves only the lambda, so the callers wrap this in
    // ASSERT_NO_FATAL_FAILURE to stop the test itself when a start or finish is refused.
    const auto play = [&](RawClient& client, std::int64_t score) {
        ASSERT_EQ(ObjectAt(client
                               .Call(device, "puzzle/startGame",
                                     R"({"stagemapId":"stagemap_902","stageId":"stage_902_02",)"
                                     R"("deckNo":1,"puzzleItemList":[],"supportUserNo":0})")
                               .Common(),
                           "error"),
                  nullptr);
        clock.Advance(5);
        ASSERT_EQ(
            ObjectAt(client.Call(device, "puzzle/finishGame", StageFinishBody(score)).Common(),
                     "error"),
            nullptr);
    };
    // Reads the class of the first listed character and gives an empty text when any level of the
    // answer is missing. The request is not a mere reading aid: after a period has ended, it can
    // be the one that settles it.
    const auto classOf = [&](RawClient& client) {
        const Reply list = client.Call(device, "ranking/listAll");
        const Json::JsonObject* normal = ObjectAt(list.Response(), "rankingNormalData");
        const Json::JsonArray* rows = normal ? ArrayAt(*normal, "normalCharaDataList") : nullptr;
        const Json::JsonObject* row =
            rows && !rows->empty() ? rows->front().As<Json::JsonObject>() : nullptr;
        const Json::JsonObject* rankingClass = row ? ObjectAt(*row, "rankingClassData") : nullptr;
        return rankingClass ? TextAt(*rankingClass, "rankingClassId").value_or("") : "";
    };
    {
        auto server = StartServer(data.Path(), clock.Reader());
        RawClient client(*server);
        device = client.SignUp();
        ToDownloadFinished(client, device);
        client.Call(device, "areaMap/info");
        // Second behind the top rival in class A, whose two best move up.
        ASSERT_NO_FATAL_FAILURE(play(client, 30000));
        // The claims assert a reward, a promotion and a full clear all at once, so any one of them
        // being believed would show up in the list.
        EXPECT_EQ(News(client.Call(device, "areaMap/info", kClaims)), std::vector<std::string>{})
            << "the period still runs; the client's claims tell nothing";
        EXPECT_EQ(classOf(client), "class_A");
        // The period ends between two requests; the next home request settles it and reports the
        // outcome in the same answer.
        clock.Advance(kWeek);
        EXPECT_EQ(
            News(client.Call(device, "areaMap/info")),
            (std::vector<std::string>{"reward", "ranking_name_902 chara_001 class_A>class_S"}));
        // The same request again, with no time passed, brings nothing: telling the news uses it
        // up.
        EXPECT_EQ(News(client.Call(device, "areaMap/info")), std::vector<std::string>{});
        EXPECT_EQ(classOf(client), "class_S");

        // A period settled by the rankings first is still told on the next arrival; the top
        // class goes no higher.
        ASSERT_NO_FATAL_FAILURE(play(client, 30000));
        clock.Advance(kWeek);
        // The period is settled by this ranking request before any home request. The news has to
        // wait for the next arrival, which here comes only after a restart.
        EXPECT_EQ(classOf(client), "class_S");
    }
    {
        auto server = StartServer(data.Path(), clock.Reader());
        RawClient client(*server);
        // Only the reward is told, with no promotion beside it, because class_S at the start of
        // the period was already the top.
        EXPECT_EQ(News(client.Call(device, "areaMap/info")), std::vector<std::string>{"reward"})
            << "kept across the restart until told";
        EXPECT_EQ(News(client.Call(device, "areaMap/info")), std::vector<std::string>{});

        // Every stage but one cleared tells nothing; the last one tells once.
        SetState(data, device, "$.belongings.puzzleStagesCleared",
                 R"({"stage_001_01":true,"stage_001_02":true,"stage_901_01":true,)"
                 R"("stage_951_01":true,"stage_951_02":true,"stage_902_01":true,)"
                 R"("stage_902_02":true,"stage_903_01":true,"stage_903_02":true,)"
                 R"("stage_903_03":true,"stage_903_04":true})");
        EXPECT_EQ(News(client.Call(device, "areaMap/info", kClaims)), std::vector<std::string>{});
        // Adds the one missing stage to the stored record, and the next home request finds the set
        // complete.
        SetState(data, device, "$.belongings.puzzleStagesCleared.stage_902_03", "true");
        EXPECT_EQ(News(client.Call(device, "areaMap/info")),
                  std::vector<std::string>{"all cleared"});
        // Every stage is still cleared, so the silence comes from a record that the news was told,
        // not from the state of the stages.
        EXPECT_EQ(News(client.Call(device, "areaMap/info")), std::vector<std::string>{});
    }
    // The last restart checks that this record was stored with the player and did not live only in
    // the running server.
    auto server = StartServer(data.Path(), clock.Reader());
    RawClient client(*server);
    EXPECT_EQ(News(client.Call(device, "areaMap/info")), std::vector<std::string>{});
}

}  // namespace
}  // namespace localserver::testing
