// The stage map's answer on the server: which stages open comes from the player's own record
// by each stage's open type, what is new is told once (also across a restart), and a stage
// the record does not open is refused its setup and its start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/localserver/player_probes.h"
#include "tests/localserver/reply_fields.h"
#include "tests/localserver/temp_folder.h"
#include "tests/localserver/test_server.h"
#include "tools/localserver/handlers/stage_opens.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"
#include "tools/localserver/player.h"

namespace localserver::testing {
namespace {

// The stages in the answer's order: "id:" then o (open), O (newly open), c (cleared),
// C (newly cleared).
std::vector<std::string> Stages(const Reply& reply) {
    // A missing stageDataList gives an empty vector, so a refused map request shows as a failed
    // comparison with the expected lines rather than a crash here.
    std::vector<std::string> lines;
    const Json::JsonArray* stages = ArrayAt(reply.Response(), "stageDataList");
    for (const Json::JsonValue& value : stages ? *stages : Json::JsonArray{}) {
        const Json::JsonObject& stage = *value.As<Json::JsonObject>();
        std::string line = TextAt(*ObjectAt(stage, "stageMaster"), "stageId").value_or("?") + ":";
        // The four flags are appended independently, so the letters show exactly what the answer
        // holds. A stage told as new for the first time reads "stage_001_01:O", with isNewOpen set
        // and isOpen still false; the next answer turns that into "stage_001_01:o".
        line += FlagAt(stage, "isOpen") ? "o" : "";
        line += FlagAt(stage, "isNewOpen") ? "O" : "";
        line += FlagAt(stage, "isCleared") ? "c" : "";
        line += FlagAt(stage, "isNewClear") ? "C" : "";
        lines.push_back(line);
    }
    return lines;
}

// Builds the two id members without the surrounding braces, so that a caller can add further
// members before closing the object. Id("stage_001_01") gives
// "stagemapId":"stagemap_001","stageId":"stage_001_01".
std::string Id(const char* stage, const char* map = "stagemap_001") {
    return std::string(R"("stagemapId":")") + map + R"(","stageId":")" + stage + "\"";
}

// Sends the start with deck 1, no items and no supporter, and hands back the reply unchecked,
// because one caller expects a success and another a refusal.
Reply Start(RawClient& client, Device& device, const char* stage,
            const char* map = "stagemap_001") {
    return client.Call(device, "puzzle/startGame",
                       "{" + Id(stage, map) +
                           R"(,"deckNo":1,"puzzleItemList":[],)"
                           R"("supportUserNo":0})");
}

// Plays one stage from start to finish. The ASSERT macros only return from this function, so
// callers wrap it in ASSERT_NO_FATAL_FAILURE; without that a failed play would let the test run on
// against a record that lacks the clear.
void Clear(RawClient& client, Device& device, TestClock& clock, const char* stage,
           const char* map = "stagemap_001") {
    ASSERT_EQ(ErrorCodeOf(Start(client, device, stage, map)), std::nullopt) << stage;
    // The server reads its time from this clock, so the finish arrives 60 later than the start
    // without the test having to wait.
    clock.Advance(60);
    // The body repeats the ids of the start. One character erases 20 groups of 5, which is 100
    // blocks, and its score of 20000 equals the score of the whole play.
    const Reply finish =
        client.Call(device, "puzzle/finishGame",
                    "{" + Id(stage, map) +
                        R"(,"score":20000,"bossPoint":0,"coin":0,"combo":1,"skill":0,)"
                        R"("supportSkill":0,"sceneCardSkill1":0,"sceneCardSkill2":0,"fever":0,)"
                        R"("fuboList":[{"fuboId":"chara_card_001_01","score":20000,)"
                        R"("eraseList":[{"size":5,"qty":20}]}],"chainList":[],"chestList":[]})");
    ASSERT_EQ(ErrorCodeOf(finish), std::nullopt) << stage;
}

// The extra text goes in behind the first member and before the closing brace, so it has to begin
// with a comma when it is not empty.
Reply MapInfo(RawClient& client, Device& device, const std::string& extra = "") {
    return client.Call(device, "stageMap/info", R"({"stagemapId":"stagemap_001")" + extra + "}");
}

// Three servers run one after another over the same data folder, with the same device and clock.
// What a later server knows about the player can therefore only come from what an earlier one
// stored.
TEST(StageMapInfoTest, OpensAndNewsComeFromTheRecordOnceAndALockedStageIsRefused) {
    // The folder, the clock and the device are declared outside the server scopes, so they outlive
    // each server and carry over to the next one.
    TempFolder data;
    TestClock clock;
    Device device;
    {
        // The inner scope ends this server before the next one starts on the same folder. The
        // client refers to the server and is declared after it, so it is destroyed first.
        auto server = StartServer(data.Path(), clock.Reader());
        RawClient client(*server);
        device = client.SignUp();
        const Reply first = MapInfo(client, device);
        ASSERT_EQ(ErrorCodeOf(first), std::nullopt);
        // Asking for the map is what uses up the news: this first answer marks stage 1 as newly
        // open, and the identical request below gets it as plainly open.
        EXPECT_EQ(Stages(first), (std::vector<std::string>{"stage_001_01:O", "stage_001_02:"}));
        EXPECT_TRUE(FlagAt(first.Response(), "isFirst"));
        EXPECT_EQ(TextAt(first.Response(), "currentStageId"), "stage_001_01");
        EXPECT_EQ(TextAt(first.Response(), "lastPlayStageId"), "");
        const Reply again = MapInfo(client, device);
        EXPECT_EQ(Stages(again), (std::vector<std::string>{"stage_001_01:o", "stage_001_02:"}));
        EXPECT_FALSE(FlagAt(again.Response(), "isFirst"));

        // Whatever the client sends, the record does not open stage 2: its setup, a reopen
        // of it and its start are refused, and the refused start leaves no play to finish.
        EXPECT_EQ(ErrorCodeOf(client.Call(device, "stage/info", "{" + Id("stage_001_02") + "}")),
                  "S3901");
        // The map request takes a wish to reopen a stage's setup. For a locked stage the test
        // looks for no error code here, only for the setup data being left out of the answer.
        EXPECT_EQ(MapInfo(client, device, R"(,"openPuzzleSetupStageId":"stage_001_02")")
                      .Response()
                      .Find("openPuzzleSetupData"),
                  nullptr);
        EXPECT_EQ(ErrorCodeOf(Start(client, device, "stage_001_02")), "S3901");
        // Finishing needs a started play, so S3001 shows that the refused start above stored
        // nothing that a finish could use.
        EXPECT_EQ(ErrorCodeOf(client.Call(device, "puzzle/finishGame",
                                          "{" + Id("stage_001_02") + R"(,"score":0})")),
                  "S3001");
        // The same kind of request passes for stage 1, which shows that S3901 above came from the
        // locked stage and not from the form of the request.
        EXPECT_EQ(ErrorCodeOf(client.Call(device, "stage/info", "{" + Id("stage_001_01") + "}")),
                  std::nullopt);
        // No map answer follows this clear before the server stops, so its news is still untold
        // when the next server takes over.
        ASSERT_NO_FATAL_FAILURE(Clear(client, device, clock, "stage_001_01"));
    }
    {
        auto server = StartServer(data.Path(), clock.Reader());
        RawClient client(*server);
        const Reply cleared = MapInfo(client, device);
        // Stage 1 was told as open by the first server, hence the small "o", while its clear has
        // not been told yet, hence "C". Both the told and the untold state have to survive the
        // restart for this line to come out.
        EXPECT_EQ(Stages(cleared), (std::vector<std::string>{"stage_001_01:oC", "stage_001_02:O"}))
            << "the clear is new, and so is the stage it opens";
        EXPECT_EQ(TextAt(cleared.Response(), "lastPlayStageId"), "stage_001_01");
        EXPECT_EQ(TextAt(cleared.Response(), "currentStageId"), "stage_001_02");
        // This flag belongs to the whole map and not to a stage. Stage 2 is still to be cleared,
        // so the map has no clear to tell although one of its stages has.
        EXPECT_FALSE(FlagAt(cleared.Response(), "isNewClear"));
        // The same request that gave S3901 before now passes, since the clear of stage 1 is on the
        // record.
        EXPECT_EQ(ErrorCodeOf(client.Call(device, "stage/info", "{" + Id("stage_001_02") + "}")),
                  std::nullopt);
        ASSERT_NO_FATAL_FAILURE(Clear(client, device, clock, "stage_001_02"));
        const Reply mapClear = MapInfo(client, device);
        // The second clear completes the map, and this first answer after it tells the map's clear
        // together with the request for a store review.
        EXPECT_TRUE(FlagAt(mapClear.Response(), "isNewClear"));
        EXPECT_TRUE(FlagAt(mapClear.Response(), "isRequestWriteStoreReview"));
        EXPECT_EQ(TextAt(mapClear.Response(), "currentStageId"), "stage_001_02")
            << "all cleared: the last open stage";
    }
    // The map's clear was already told by the previous server, so this one must report it as an
    // old clear, with isCleared set and both one-time flags off.
    auto server = StartServer(data.Path(), clock.Reader());
    RawClient client(*server);
    const Reply after = MapInfo(client, device);
    EXPECT_EQ(Stages(after), (std::vector<std::string>{"stage_001_01:oc", "stage_001_02:oc"}))
        << "nothing new after the restart";
    EXPECT_TRUE(FlagAt(after.Response(), "isCleared"));
    EXPECT_FALSE(FlagAt(after.Response(), "isNewClear"));
    EXPECT_FALSE(FlagAt(after.Response(), "isRequestWriteStoreReview"));
}

// The stage's challenges as "clear:" then each star, "c" got, "n" newly got, "-" neither.
std::string Challenges(const Reply& reply, const char* stageId) {
    // Walks the stages until the wanted one is found and renders its challenges in the order of
    // the answer. With the clear already told, the first star new and two stars left, the result
    // is "clear:c n - -".
    const Json::JsonArray* stages = ArrayAt(reply.Response(), "stageDataList");
    for (const Json::JsonValue& value : stages ? *stages : Json::JsonArray{}) {
        const Json::JsonObject& stage = *value.As<Json::JsonObject>();
        // An entry without a stage id compares unequal to the wanted id and is skipped.
        if (TextAt(*ObjectAt(stage, "stageMaster"), "stageId") != stageId) {
            continue;
        }
        std::string line;
        for (const Json::JsonValue& entry : ItemsOf(ArrayAt(stage, "challengeList"))) {
            const Json::JsonObject& challenge = *entry.As<Json::JsonObject>();
            const bool star =
                TextAt(*ObjectAt(challenge, "stageChallengeMaster"), "challengeType") == "star";
            // Anything that is not a star is written as "clear:", and a star gets a leading space.
            // The result reads properly only when the clear challenge comes first in the list, so
            // a changed order also makes the comparison fail.
            line += star ? " " : "clear:";
            // The new flag is looked at first, so a challenge that carried both flags would show
            // as "n".
            line += FlagAt(challenge, "isNewClear") ? "n"
                    : FlagAt(challenge, "isCleard") ? "c"
                                                    : "-";
        }
        return line;
    }
    // A separate word tells a stage that is not in the answer from one that has no challenges,
    // which would give an empty string.
    return "missing";
}

// A play of stage_901_01 (the one stage of its map) that erases 5 × qty blocks, which the
// stage's stars (50, 300, 600) count; a score under 1000 does not clear it.
void Play901(RawClient& client, Device& device, TestClock& clock, int qty, int score = 2000) {
    // Start and finish share this text, so both requests name the same play.
    const std::string id = R"("stagemapId":"stagemap_901","stageId":"stage_901_01")";
    ASSERT_EQ(ErrorCodeOf(
                  client.Call(device, "puzzle/startGame",
                              "{" + id + R"(,"deckNo":1,"puzzleItemList":[],"supportUserNo":0})")),
              std::nullopt);
    clock.Advance(60);
    // The score is sent twice, as the score of the play and as that of its single character, so
    // the two agree. With qty 20 the erase list stands for 5 × 20 = 100 blocks.
    ASSERT_EQ(ErrorCodeOf(client.Call(
                  device, "puzzle/finishGame",
                  "{" + id + R"(,"score":)" + std::to_string(score) +
                      R"(,"bossPoint":0,"coin":0,"combo":1,"skill":0,)"
                      R"("supportSkill":0,"sceneCardSkill1":0,"sceneCardSkill2":0,"fever":0,)"
                      R"("fuboList":[{"fuboId":"chara_card_001_01","score":)" +
                      std::to_string(score) +
                      R"(,)"
                      R"("eraseList":[{"size":5,"qty":)" +
                      std::to_string(qty) + R"(}]}],"chainList":[],"chestList":[]})")),
              std::nullopt);
}

// Each call uses up pending news and pays pending rewards of stagemap_901, so the number and order
// of calls matter in the tests below.
Reply MapInfo901(RawClient& client, Device& device) {
    return client.Call(device, "stageMap/info", R"({"stagemapId":"stagemap_901"})");
}

// Stars on the map come from the player's challenge sums: each newly reached star is told
// once, by the next map answer, and not again, not even after a restart.
TEST(StageMapInfoTest, StarsComeFromTheSumsAndEachNewStarIsToldOnce) {
    TempFolder data;
    TestClock clock;
    Device device;
    // The device is captured by reference, because the sign-up fills it only after this lambda is
    // made.
    const auto map = [&](RawClient& client) {
        return Challenges(MapInfo901(client, device), "stage_901_01");
    };
    {
        auto server = StartServer(data.Path(), clock.Reader());
        RawClient client(*server);
        device = client.SignUp();
        // Before the first play all four challenges are there and none is reached: the clear, then
        // the stars at 50, 300 and 600.
        EXPECT_EQ(map(client), "clear:- - - -");
        ASSERT_NO_FATAL_FAILURE(Play901(client, device, clock, 20));
        EXPECT_EQ(map(client), "clear:n n - -") << "100 erased: the clear and the 50 star";
        EXPECT_EQ(map(client), "clear:c c - -");
    }
    auto server = StartServer(data.Path(), clock.Reader());
    RawClient client(*server);
    EXPECT_EQ(map(client), "clear:c c - -") << "nothing new after the restart";
    // The sum goes on from the 100 blocks that the earlier server stored: 100 + 5 × 50 = 350,
    // which passes 300 but not 600. A server that forgot the sum would only count 250 and miss
    // this star.
    ASSERT_NO_FATAL_FAILURE(Play901(client, device, clock, 50));
    EXPECT_EQ(map(client), "clear:c c n -") << "350 erased: only the 300 star is new";
    // 5 × 60 more blocks bring the sum to 650, past the last star at 600.
    ASSERT_NO_FATAL_FAILURE(Play901(client, device, clock, 60));
    EXPECT_EQ(map(client), "clear:c c c n");
    EXPECT_EQ(map(client), "clear:c c c c");
}

// The balance stands in the common part of a reply and not in its response, so it can be read from
// different kinds of answers. A missing value gives -1, which cannot be taken for an empty purse.
std::int64_t FreeCoins(const Reply& reply) {
    const Json::JsonObject* user = ObjectAt(reply.Common(), "userData");
    return user != nullptr ? IntegerAt(*user, "freeFuboCoin").value_or(-1) : -1;
}

// The counts of the answer's clearInfoData lists: "stars/clear".
std::string Paid(const Reply& reply) {
    // An answer without clearInfoData gives "none", while one that has it with two empty lists
    // gives "0/0". The tests expect the second, so the object has to be there even when nothing
    // was paid.
    const Json::JsonObject* info = ObjectAt(reply.Response(), "clearInfoData");
    if (info == nullptr) {
        return "none";
    }
    return std::to_string(ItemsOf(ArrayAt(*info, "starRewardList")).size()) + "/" +
           std::to_string(ItemsOf(ArrayAt(*info, "stageMapClearRewardList")).size());
}

// The map's star and clear rewards are paid when the map answer first tells them, listed
// there once, and not paid again by a later answer or after a restart; the map's info (the
// first visit's, and its popup's) counts the stars and marks the clear rewards got.
TEST(StageMapInfoTest, MapRewardsArePaidOnceAsTheyAreToldAndTheInfoCountsTheStars) {
    TempFolder data;
    TestClock clock;
    Device device;
    // Kept outside the scope so that the balance seen by the first server can be compared with the
    // one the second server reports.
    std::int64_t coins = 0;
    {
        auto server = StartServer(data.Path(), clock.Reader());
        RawClient client(*server);
        device = client.SignUp();
        const Reply first = MapInfo901(client, device);
        EXPECT_EQ(Paid(first), "0/0");
        const Json::JsonObject* info = ObjectAt(first.Response(), "stageMapInfo");
        ASSERT_NE(info, nullptr) << "the first visit brings the map's info";
        // The counts are over the map's only stage, which has three stars, none of them reached
        // yet.
        EXPECT_EQ(IntegerAt(*info, "nowStarCount"), 0);
        EXPECT_EQ(IntegerAt(*info, "maxStarCount"), 3);
        EXPECT_EQ(ItemsOf(ArrayAt(*info, "starRewardList")).size(), 2u);
        // This one is an ASSERT because the next check reads the first element of the list.
        ASSERT_EQ(ItemsOf(ArrayAt(*info, "stageMapClearRewardList")).size(), 1u);
        EXPECT_FALSE(
            FlagAt(*ItemsOf(ArrayAt(*info, "stageMapClearRewardList"))[0].As<Json::JsonObject>(),
                   "isGot"));
        EXPECT_EQ(MapInfo901(client, device).Response().Find("stageMapInfo"), nullptr)
            << "only the first visit";

        ASSERT_NO_FATAL_FAILURE(Play901(client, device, clock, 20));
        // The starting balance is read through the popup, since asking for the map itself would
        // already pay the rewards. It is read after the play, so coins from the play cannot
        // disturb the sum below.
        coins = FreeCoins(
            client.Call(device, "stageMap/infoPopup", R"({"stagemapId":"stagemap_901"})"));
        const Reply paid = MapInfo901(client, device);
        EXPECT_EQ(Paid(paid), "1/1") << "the one-star reward and the map's clear";
        // 100 erased blocks reach the star at 50 and the default score of 2000 clears the stage.
        // That makes one star reward and the map's clear reward due, together 400 coins on top of
        // the balance read before.
        EXPECT_EQ(FreeCoins(paid), coins + 100 + 300);
        coins = FreeCoins(paid);
        EXPECT_EQ(Paid(MapInfo901(client, device)), "0/0");
    }
    auto server = StartServer(data.Path(), clock.Reader());
    RawClient client(*server);
    const Reply again = MapInfo901(client, device);
    EXPECT_EQ(Paid(again), "0/0") << "nothing paid again after the restart";
    // The lists being empty is not enough; an unchanged balance shows that nothing was paid
    // silently either.
    EXPECT_EQ(FreeCoins(again), coins);
    // The popup brings the same kind of info on a later visit, when the map answer no longer
    // carries it. The reply is kept in a variable because info points into it.
    const Reply popup =
        client.Call(device, "stageMap/infoPopup", R"({"stagemapId":"stagemap_901"})");
    const Json::JsonObject* info = ObjectAt(popup.Response(), "stagemapInfoPopupData");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(IntegerAt(*info, "nowStarCount"), 1);
    // The reward that stood as not got on the first visit is now marked, and the mark was read
    // back after a restart.
    EXPECT_TRUE(FlagAt(
        *ItemsOf(ArrayAt(*info, "stageMapClearRewardList"))[0].As<Json::JsonObject>(), "isGot"));
    // A map id that does not exist is answered with an error and not with an empty popup.
    EXPECT_EQ(ErrorCodeOf(client.Call(device, "stageMap/infoPopup", R"({"stagemapId":"nowhere"})")),
              "S1003");
}

// The hard map of stagemap_901 (stagemap_951) opens only when both of its conditions hold on
// the record, the normal map cleared and 2 of its stars, in either order. Until then the hard
// map, its stages' setups and starts are refused; its opening is told once, also across a
// restart, and the two maps name each other for the mode switch.
TEST(StageMapInfoTest, TheHardMapOpensOnlyWhenBothConditionsHoldAndIsToldOnce) {
    // Sums up the mode switch in one string, such as "normal to stagemap_951 enabled new": the
    // map's own type, the map it switches to, whether the switch works, and whether its opening is
    // news.
    const auto mode = [](const Reply& reply) {
        const Json::JsonObject& answer = reply.Response();
        return TextAt(answer, "stageMapType").value_or("?") + " to " +
               TextAt(answer, "modeChangeStagemapId").value_or("?") +
               (FlagAt(answer, "isModeChangeEnable") ? " enabled" : " locked") +
               (FlagAt(answer, "isHardModeNewOpen") ? " new" : "");
    };
    // The info popup's hard tab: "condition 1, numerator/denominator", or "no tab".
    const auto tab = [](const Reply& popup) {
        const Json::JsonObject* info = ObjectAt(popup.Response(), "stagemapInfoPopupData");
        // The null check comes first, so a popup without data and one that hides the tab give the
        // same "no tab".
        if (info == nullptr || !FlagAt(*info, "isShowHardTab")) {
            return std::string("no tab");
        }
        // A missing number shows as -1. With the normal map cleared and one of two stars reached,
        // the text is "cleared 1/2".
        return std::string(FlagAt(*info, "isHardOpenCondition1Cleared") ? "cleared "
                                                                        : "uncleared ") +
               std::to_string(IntegerAt(*info, "hardOpenCondition2Numerator").value_or(-1)) + "/" +
               std::to_string(IntegerAt(*info, "hardOpenCondition2Denominator").value_or(-1));
    };
    // The closing brace is left off so that each request can add its own members before it.
    const std::string hardStage = R"({"stagemapId":"stagemap_951","stageId":"stage_951_01")";
    // Tries the four ways into the locked hard map, each with its own answer: the map itself gives
    // S4810, a stage's setup and start give S3901, and a finish gives S3001.
    const auto expectLocked = [&](RawClient& client, Device& device) {
        EXPECT_EQ(
            ErrorCodeOf(client.Call(device, "stageMap/info", R"({"stagemapId":"stagemap_951"})")),
            "S4810");
        EXPECT_EQ(ErrorCodeOf(client.Call(device, "stage/info", hardStage + "}")), "S3901");
        EXPECT_EQ(ErrorCodeOf(client.Call(device, "puzzle/startGame",
                                          hardStage + R"(,"deckNo":1,"puzzleItemList":[],)"
                                                      R"("supportUserNo":0})")),
                  "S3901");
        EXPECT_EQ(
            ErrorCodeOf(client.Call(device, "puzzle/finishGame", hardStage + R"(,"score":0})")),
            "S3001")
            << "the refused start left no play";
    };
    struct Case {
        const char* name;
        // The two plays: erased fives and score; the first meets one condition only.
        int firstQty, firstScore, secondQty;
        // What the hard tab shows after the first play, when one condition holds and the other
        // does not.
        const char* tabAfterFirst;
    };
    // First case: 5 × 60 = 300 blocks reach the stars at 50 and 300, but a score of 500 is under
    // the 1000 a clear needs; the second play then clears. Second case: 100 blocks and a score of
    // 2000 give the clear and one star, and 5 × 40 more bring the sum to exactly 300, which is
    // enough for the second star.
    const Case cases[] = {
        {"two stars before the clear", 60, 500, 1, "uncleared 2/2"},
        {"the clear before the second star", 20, 2000, 40, "cleared 1/2"},
    };
    for (const Case& c : cases) {
        // Adds the case's name to failures inside the loop, since both cases run through the same
        // lines.
        SCOPED_TRACE(c.name);
        // Folder, clock and player are made anew for each case, so the stars and clears of the
        // first case cannot open the map in the second.
        TempFolder data;
        TestClock clock;
        Device device;
        {
            auto server = StartServer(data.Path(), clock.Reader());
            RawClient client(*server);
            device = client.SignUp();
            const auto popup = [&] {
                return client.Call(device, "stageMap/infoPopup",
                                   R"({"stagemapId":"stagemap_901"})");
            };
            // The normal map names its hard map even while that is locked; only the enabled flag
            // tells whether the switch works.
            EXPECT_EQ(mode(MapInfo901(client, device)), "normal to stagemap_951 locked");
            EXPECT_EQ(tab(popup()), "uncleared 0/2");
            ASSERT_NO_FATAL_FAILURE(Play901(client, device, clock, c.firstQty, c.firstScore));
            EXPECT_EQ(mode(MapInfo901(client, device)), "normal to stagemap_951 locked");
            EXPECT_EQ(tab(popup()), c.tabAfterFirst);
            ASSERT_NO_FATAL_FAILURE(expectLocked(client, device));
            // The score is left at its default of 2000, so this play also clears the stage. That
            // supplies what the first case lacks, while the second case needs the blocks.
            ASSERT_NO_FATAL_FAILURE(Play901(client, device, clock, c.secondQty));
            // The first answer after both conditions hold carries the news, and the same request
            // directly after it does not.
            EXPECT_EQ(mode(MapInfo901(client, device)), "normal to stagemap_951 enabled new");
            EXPECT_EQ(mode(MapInfo901(client, device)), "normal to stagemap_951 enabled");
        }
        auto server = StartServer(data.Path(), clock.Reader());
        RawClient client(*server);
        EXPECT_EQ(mode(MapInfo901(client, device)), "normal to stagemap_951 enabled")
            << "not told again after the restart";
        const Reply hard = client.Call(device, "stageMap/info", R"({"stagemapId":"stagemap_951"})");
        ASSERT_EQ(ErrorCodeOf(hard), std::nullopt);
        // Seen from the hard map the switch leads back to the normal one.
        EXPECT_EQ(mode(hard), "hard to stagemap_901 enabled");
        // The hard map keeps its own news: on its first visit its first stage is newly open and
        // the second is still locked.
        EXPECT_EQ(Stages(hard), (std::vector<std::string>{"stage_951_01:O", "stage_951_02:"}));
        EXPECT_EQ(
            tab(client.Call(device, "stageMap/infoPopup", R"({"stagemapId":"stagemap_951"})")),
            "no tab")
            << "the hard map has no hard mode of its own";
        // This is the very request that expectLocked saw refused with S3901.
        EXPECT_EQ(ErrorCodeOf(client.Call(device, "stage/info", hardStage + "}")), std::nullopt);
    }
}

// The lines' message ids of the answer's clear texts, each text's stage first.
std::vector<std::string> TextEffects(const Json::JsonObject* holder, const char* key) {
    // A missing holder or list gives an empty result, so a test can ask for "no text" without
    // caring how the answer expresses it.
    std::vector<std::string> shown;
    const Json::JsonArray* effects = holder ? ArrayAt(*holder, key) : nullptr;
    for (const Json::JsonValue& value : effects ? *effects : Json::JsonArray{}) {
        const Json::JsonObject& effect = *value.As<Json::JsonObject>();
        // Each text becomes one string, the stage first and then its line ids in the order of the
        // answer, for example "opening: stage_text_001_opening_1". The order is kept so that a
        // test notices when the server rearranges the lines.
        std::string line = TextAt(effect, "stageId").value_or("?") + ":";
        for (const Json::JsonValue& entry : *ArrayAt(effect, "stageClearTextEffectList")) {
            line += " " + TextAt(*entry.As<Json::JsonObject>(), "textMsgId").value_or("?");
        }
        shown.push_back(line);
    }
    return shown;
}

// The one clear text of a "stageMap/textEffect" answer, as TextEffects shows it; none without.
std::vector<std::string> ReplayedText(const Reply& reply) {
    // The replay answers with a single effect, whereas TextEffects reads a list. The effect is
    // copied into a list of one under a made-up key, so both kinds of answer are rendered alike
    // and can be compared with the same expected text.
    const Json::JsonValue* effect = reply.Response().Find("stageClearTextEffect");
    if (effect == nullptr) {
        return {};
    }
    Json::JsonObject holder;
    Json::JsonArray one;
    one.push_back(*effect);
    Put(holder, "list", Json::JsonValue(std::move(one)));
    return TextEffects(&holder, "list");
}

// A stage's clear text comes with its first clear only, also across a restart; asked for
// again, it is answered only for a stage the player has cleared.
TEST(StageMapInfoTest, AClearTextIsToldOnceWithItsClearAndAnsweredOnlyWhenCleared) {
    TempFolder data;
    TestClock clock;
    Device device;
    // Asks for the text of a stage on stagemap_001 and returns the raw reply, as the test needs
    // both the error codes and the text.
    const auto textEffect = [](RawClient& client, Device& device, const char* stage) {
        return client.Call(device, "stageMap/textEffect", "{" + Id(stage) + "}");
    };
    {
        auto server = StartServer(data.Path(), clock.Reader());
        RawClient client(*server);
        device = client.SignUp();
        // This answer already tells stage 1 as newly open, yet brings no text, since a text
        // belongs to a clear and not to an opening.
        const Reply first = MapInfo(client, device);
        EXPECT_TRUE(
            TextEffects(ObjectAt(first.Response(), "clearInfoData"), "stageClearTextEffectList")
                .empty());
        EXPECT_EQ(ErrorCodeOf(textEffect(client, device, "stage_001_01")), "S4801")
            << "open but not cleared";
        EXPECT_EQ(ErrorCodeOf(textEffect(client, device, "stage_001_09")), "S1003")
            << "not on the map";
        ASSERT_NO_FATAL_FAILURE(Clear(client, device, clock, "stage_001_01"));
        const Reply cleared = MapInfo(client, device);
        EXPECT_EQ(
            TextEffects(ObjectAt(cleared.Response(), "clearInfoData"), "stageClearTextEffectList"),
            (std::vector<std::string>{"stage_001_01: stage_text_001_01_3 "
                                      "stage_text_001_01_1 stage_text_001_01_2"}))
            << "as authored; the client orders the lines";
    }
    auto server = StartServer(data.Path(), clock.Reader());
    RawClient client(*server);
    // The text was told by the first server, so its absence here shows that the telling itself was
    // stored.
    const Reply after = MapInfo(client, device);
    EXPECT_TRUE(TextEffects(ObjectAt(after.Response(), "clearInfoData"), "stageClearTextEffectList")
                    .empty())
        << "told once";
    // Unlike the map answer, this request gives the text again although it was already told, with
    // the same lines in the same order.
    const Reply replay = textEffect(client, device, "stage_001_01");
    ASSERT_EQ(ErrorCodeOf(replay), std::nullopt);
    EXPECT_EQ(ReplayedText(replay),
              (std::vector<std::string>{"stage_001_01: stage_text_001_01_3 "
                                        "stage_text_001_01_1 stage_text_001_01_2"}));
    // Stage 2 has been opened by the clear of stage 1 but not cleared itself, so being open is not
    // enough for its text.
    EXPECT_EQ(ErrorCodeOf(textEffect(client, device, "stage_001_02")), "S4801");
}

// The opening and ending the client adds to a normal map answer their texts for a replay: the
// opening at once, the ending only once the map is cleared; a hard map has neither. The map's
// story characters come with the map, each marked with its map, in the authored order. Its
// unlocks name the stage whose clear brings them, and what they name comes: the last stage's
// clear clears the map, the key of the home's second building.
TEST(StageMapInfoTest, TheViewerStagesAnswerTheirTextsAndTheMapBringsItsCharactersAndUnlocks) {
    TempFolder data;
    TestClock clock;
    auto server = StartServer(data.Path(), clock.Reader());
    RawClient client(*server);
    Device device = client.SignUp();
    ToDownloadFinished(client, device);
    // Reads the state of building_002 from the home's answer as it is now, so calling it after
    // each clear shows which clear made the change. A building that is not listed gives "missing"
    // and not one of the states.
    const auto building = [&] {
        const Reply home = client.Call(device, "areaMap/info");
        for (const Json::JsonValue& value : ItemsOf(ArrayAt(home.Response(), "buildingList"))) {
            const Json::JsonObject& entry = *value.As<Json::JsonObject>();
            if (TextAt(entry, "areaMapBuildingId") == "building_002") {
                return TextAt(entry, "areaMapBuildingStatus").value_or("?");
            }
        }
        return std::string("missing");
    };
    // Takes the map as well, because the viewer stages are asked for on a normal map, on one
    // without the text and on a hard map.
    const auto textEffect = [&](const char* map, const char* stage) {
        return client.Call(
            device, "stageMap/textEffect",
            std::string(R"({"stagemapId":")") + map + R"(","stageId":")" + stage + "\"}");
    };
    const Reply map = MapInfo(client, device);
    std::vector<std::string> characters;
    for (const Json::JsonValue& value :
         ItemsOf(ArrayAt(map.Response(), "clearEffectExplanationDataList"))) {
        const Json::JsonObject& entry = *value.As<Json::JsonObject>();
        characters.push_back(TextAt(entry, "stagemapId").value_or("?") + " " +
                             TextAt(entry, "stageId").value_or("?") + " " +
                             TextAt(entry, "explanationId").value_or("?"));
    }
    // The viewer stage "opening" stands in the stage id's place like an ordinary stage.
    EXPECT_EQ(characters, (std::vector<std::string>{"stagemap_001 stage_001_01 001",
                                                    "stagemap_001 stage_001_01 002",
                                                    "stagemap_001 opening 001"}));
    std::vector<std::string> unlocks;
    for (const Json::JsonValue& value :
         ItemsOf(ArrayAt(map.Response(), "stageMapUnlockMasterList"))) {
        const Json::JsonObject& entry = *value.As<Json::JsonObject>();
        unlocks.push_back(TextAt(entry, "unlockParameter").value_or("?") + " " +
                          TextAt(entry, "unlockNameMsgId").value_or("?"));
    }
    // The parameter holds two ids parted by a comma: what is unlocked, then the stage whose clear
    // unlocks it.
    EXPECT_EQ(
        unlocks,
        (std::vector<std::string>{"building_002,stage_001_02 stage_unlock_name_building_002"}));
    // The mascot's card is the default deck's, its icon the player's (none chosen yet).
    EXPECT_EQ(TextAt(map.Response(), "currentCharaCardId"), "chara_card_001_01");
    EXPECT_EQ(TextAt(map.Response(), "profielIconId"), "");
    const Reply hidden = client.Call(device, "stageMap/info", R"({"stagemapId":"stagemap_903"})");
    // The list has to be present even when it is empty; the ASSERT also keeps the next line from
    // following a null pointer.
    ASSERT_NE(ArrayAt(hidden.Response(), "stageMapUnlockMasterList"), nullptr);
    EXPECT_TRUE(ArrayAt(hidden.Response(), "stageMapUnlockMasterList")->empty())
        << "a map without unlocks";

    // No stage has been played yet, which shows that the opening needs no clear.
    const Reply opening = textEffect("stagemap_001", "opening");
    ASSERT_EQ(ErrorCodeOf(opening), std::nullopt);
    EXPECT_EQ(ReplayedText(opening),
              (std::vector<std::string>{"opening: stage_text_001_opening_1"}));
    EXPECT_EQ(ErrorCodeOf(textEffect("stagemap_001", "ending")), "S4801") << "not cleared yet";
    // A normal map without such a text answers with success and no text, while the hard map below
    // refuses the same question with S1003.
    const Reply none = textEffect("stagemap_901", "opening");
    EXPECT_EQ(ErrorCodeOf(none), std::nullopt);
    EXPECT_TRUE(ReplayedText(none).empty()) << "a map without the opening's text";
    EXPECT_EQ(ErrorCodeOf(textEffect("stagemap_951", "opening")), "S1003") << "a hard map";

    ASSERT_NO_FATAL_FAILURE(Clear(client, device, clock, "stage_001_01"));
    EXPECT_EQ(building(), "not_open") << "the first stage's clear unlocks nothing";
    ASSERT_NO_FATAL_FAILURE(Clear(client, device, clock, "stage_001_02"));
    EXPECT_EQ(building(), "new_open");
    // The clear of the map lifts the S4801 seen above. The answer then succeeds without a text, so
    // here the error code alone shows the difference.
    const Reply ending = textEffect("stagemap_001", "ending");
    EXPECT_EQ(ErrorCodeOf(ending), std::nullopt);
    EXPECT_TRUE(ReplayedText(ending).empty());
}

// A secret stage hides (neither shown nor told) until the player has cleared a stage of its map;
// its coming out is told once, and its open follows its own condition, which alone lets its
// setup through. A boss stage's clear challenge brings the boss that stands beside it.
TEST(StageMapInfoTest, ASecretStageComesOutAfterAClearAndOpensByItsConditionAlone) {
    TempFolder data;
    TestClock clock;
    auto server = StartServer(data.Path(), clock.Reader());
    RawClient client(*server);
    Device device = client.SignUp();
    // Gives the state of stage_903_04 as letters: "s" shown, "S" newly shown, "o" open, "O" newly
    // open. Each call is a real map request and uses up the news it reports, so two calls in a row
    // are meant to differ.
    const auto secret = [&] {
        const Reply map = client.Call(device, "stageMap/info", R"({"stagemapId":"stagemap_903"})");
        // An EXPECT is used because the ASSERT macros cannot stand in a function that returns a
        // value.
        EXPECT_EQ(ErrorCodeOf(map), std::nullopt);
        for (const Json::JsonValue& value : ItemsOf(ArrayAt(map.Response(), "stageDataList"))) {
            const Json::JsonObject& stage = *value.As<Json::JsonObject>();
            const std::string id = TextAt(*ObjectAt(stage, "stageMaster"), "stageId").value_or("");
            if (id == "stage_903_03") {
                // The clear challenge is taken as the first of the stage's list. This check runs
                // inside the walk and before the return at stage_903_04, so it is repeated with
                // each call.
                const Json::JsonObject& clear =
                    *ItemsOf(ArrayAt(stage, "challengeList")).front().As<Json::JsonObject>();
                EXPECT_EQ(TextAt(*ObjectAt(clear, "bossMaster"), "bossId"), "boss_001");
            }
            if (id == "stage_903_04") {
                return std::string(FlagAt(stage, "isShow") ? "s" : "") +
                       (FlagAt(stage, "isNewShow") ? "S" : "") +
                       (FlagAt(stage, "isOpen") ? "o" : "") +
                       (FlagAt(stage, "isNewOpen") ? "O" : "");
            }
        }
        return std::string("missing");
    };
    // Returns only the error code, nothing when the setup is let through.
    const auto setup = [&] {
        return ErrorCodeOf(
            client.Call(device, "stage/info", "{" + Id("stage_903_04", "stagemap_903") + "}"));
    };
    // The empty string means that the stage is in the answer with none of the four flags set; a
    // stage left out of it would give "missing".
    EXPECT_EQ(secret(), "");
    EXPECT_EQ(setup(), "S3901");
    ASSERT_NO_FATAL_FAILURE(Clear(client, device, clock, "stage_903_01", "stagemap_903"));
    EXPECT_EQ(secret(), "S") << "out of hiding, still locked";
    EXPECT_EQ(secret(), "s") << "told once";
    // Being shown does not open the stage: the setup is still refused after the player has seen
    // it.
    EXPECT_EQ(setup(), "S3901");
    // This clear, and not the one of stage_903_01, fulfils the stage's own condition. The answer
    // after it has the small "s", since the coming out was told before, and the capital "O" for
    // the opening.
    ASSERT_NO_FATAL_FAILURE(Clear(client, device, clock, "stage_903_03", "stagemap_903"));
    EXPECT_EQ(secret(), "sO");
    EXPECT_EQ(secret(), "so");
    EXPECT_EQ(setup(), std::nullopt);
}

// Each open type against a record: the stage "s" opens when the record below holds.
TEST(StageOpensTest, EachOpenTypeReadsThePlayersRecord) {
    // One row gives the open type and parameter of stage "s", the player's record as JSON and
    // whether the stage must be open with it.
    struct Case {
        const char* name;
        const char* openType;
        const char* openParameter;
        const char* belongings;
        bool isOpen;
    };
    // The record stores a sum of blocks and not a number of stars: 600 reaches all three marks of
    // stage "a" (50, 300, 600), while 300 reaches two.
    const char* kThreeStars = R"({"challengeSums":{"a":600}})";
    // Limits count as reached when met exactly: 1000 of 1000 opens, 999 does not. The map counts
    // as cleared with "a" and "b" alone, although the secret stage and "s" itself are not cleared.
    // A parameter without its comma and an unknown type keep the stage closed.
    const Case cases[] = {
        {"open", "open", "", "{}", true},
        {"opened", "opened", "", "{}", true},
        {"stage_clear, not cleared", "stage_clear", "a", "{}", false},
        {"stage_clear", "stage_clear", "a", R"({"puzzleStagesCleared":{"a":true}})", true},
        {"stage_clear of a stage not on the map", "stage_clear", "x",
         R"({"puzzleStagesCleared":{"x":true}})", false},
        {"stagemap_clear, b left", "stagemap_clear", "", R"({"puzzleStagesCleared":{"a":true}})",
         false},
        {"stagemap_clear, the secret stage not counted", "stagemap_clear", "",
         R"({"puzzleStagesCleared":{"a":true,"b":true}})", true},
        {"three_star_get, two stars", "three_star_get", "a", R"({"challengeSums":{"a":300}})",
         false},
        {"three_star_get", "three_star_get", "a", kThreeStars, true},
        {"stage_clear_stagemap 2 of 1", "stage_clear_stagemap", "2",
         R"({"puzzleStagesCleared":{"a":true}})", false},
        {"stage_clear_stagemap 2", "stage_clear_stagemap", "2",
         R"({"puzzleStagesCleared":{"a":true,"b":true}})", true},
        {"star_get_stagemap 3", "star_get_stagemap", "3", kThreeStars, true},
        {"star_get_stagemap 4", "star_get_stagemap", "4", kThreeStars, false},
        {"stage_hiscore reached", "stage_hiscore", "a,1000", R"({"puzzleHighScores":{"a":1000}})",
         true},
        {"stage_hiscore short", "stage_hiscore", "a,1000", R"({"puzzleHighScores":{"a":999}})",
         false},
        {"stage_hiscore without a comma", "stage_hiscore", "a", R"({"puzzleHighScores":{"a":5}})",
         false},
        {"stage_score_get_total", "stage_score_get_total", "b,50",
         R"({"puzzleTotalScores":{"b":70}})", true},
        {"an unknown type", "by_magic", "", "{}", false},
    };
    for (const Case& c : cases) {
        Fixtures fixtures;
        // Map "m" has "a" with a clear and three stars, "b" without challenges, a secret stage and
        // the stage "s" under test, which gets the row's open type and parameter. Stage "x" lies
        // on another map, so a clear of it must not open anything on "m".
        fixtures.puzzle = ReadJsonObject(
            std::string(R"({"stages":[)"
                        R"({"stagemapId":"m","stageId":"a","challengeList":[)"
                        R"({"challengeType":"clear","conditionData":"1"},)"
                        R"({"challengeType":"star","conditionData":"50"},)"
                        R"({"challengeType":"star","conditionData":"300"},)"
                        R"({"challengeType":"star","conditionData":"600"}]},)"
                        R"({"stagemapId":"m","stageId":"b"},)"
                        R"({"stagemapId":"m","stageId":"secret","stageType":"secret_normal",)"
                        R"("openType":"stage_clear","openParameter":"none"},)"
                        R"({"stagemapId":"m","stageId":"s","openType":")") +
            c.openType + R"(","openParameter":")" + c.openParameter + R"("},)" +
            R"({"stagemapId":"other","stageId":"x"}]})");
        Player player;
        // The record is set directly, without a server or a play, so a row can hold any state,
        // including one that no play in these tests would produce.
        player.belongings = ReadJsonObject(c.belongings);
        // An EXPECT lets the remaining rows run after a failure, and the name tells which row it
        // was.
        EXPECT_EQ(IsStageOpen(fixtures, player, "m", "s"), c.isOpen) << c.name;
    }
}

}  // namespace
}  // namespace localserver::testing
