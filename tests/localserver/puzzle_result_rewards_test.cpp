// What a stage-map finish earns beyond the party's growth, from the server's own records: the
// player's levels and their rewards, the high scores, and a ranking's ranks and score rewards.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "src/Common/Json/EnumNames.h"
#include "src/Common/Json/JsonConverter.h"
#include "src/Common/Network/Http/Protocol/PuzzleFinishGameResponse.h"
#include "tests/localserver/reply_fields.h"
#include "tests/localserver/test_server.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"

namespace localserver::testing {
namespace {

std::string RewardStart(const std::string& stage) {
    return R"({"stagemapId":"stagemap_)" + stage.substr(6, 3) + R"(","stageId":")" + stage +
           R"(","deckNo":1,"puzzleItemList":[],"supportUserNo":0})";
}

// A finish of 40 erased sizes (at most 800,000 points). `extra` adds keys a client might
// send to talk the server into more; the server reads none of them.
std::string Finish(const std::string& stage, std::int64_t score, const std::string& extra = "") {
    return R"({"stagemapId":"stagemap_)" + stage.substr(6, 3) + R"(","stageId":")" + stage +
           R"(","score":)" + std::to_string(score) +
           R"(,"bossPoint":0,"coin":0,"combo":1,"skill":0,"supportSkill":0,)"
           R"("sceneCardSkill1":0,"sceneCardSkill2":0,"fever":0,)"
           R"("fuboList":[{"fuboId":"chara_card_001_01","score":1,"eraseList":[{"size":4,"qty":10}]}],)"
           R"("chainList":[],"chestList":[])" +
           extra + "}";
}

struct Items {
    std::vector<std::string> types;
    std::vector<std::int64_t> qtys;
    bool operator==(const Items&) const = default;
};
Items RewardItemsOf(const Json::JsonArray* list) {
    Items items;
    for (const Json::JsonValue& value : list ? *list : Json::JsonArray{}) {
        const Json::JsonObject& item = *value.As<Json::JsonObject>();
        items.types.push_back(TextAt(item, "itemType").value_or(""));
        items.qtys.push_back(IntegerAt(item, "qty").value_or(-1));
    }
    return items;
}

// The finish answer as the client reads it.
std::optional<Zavel::Common::Network::Http::Protocol::PuzzleFinishGameResponse> Read(
    const Reply& reply) {
    return Zavel::Common::Json::JsonConverter::FromJson<
        Zavel::Common::Network::Http::Protocol::PuzzleFinishGameResponse>(
        ToJsonText(Object(reply.Response())));
}

class PuzzleResultRewardsTest : public ::testing::Test {
protected:
    Reply Play(const std::string& stage, std::int64_t score, const std::string& extra = "") {
        const Reply start = client.Call(device, "puzzle/startGame", RewardStart(stage));
        EXPECT_EQ(ObjectAt(start.Common(), "error"), nullptr) << "start of " << stage;
        before = *ObjectAt(start.Common(), "userData");
        // Seconds enough for the erasures, and short of a heart's regeneration in all.
        clock.Advance(5);
        return client.Call(device, "puzzle/finishGame", Finish(stage, score, extra));
    }
    // How much a user data value rose from the start to the finish.
    std::int64_t Gain(const Reply& finish, const char* key) const {
        return IntegerAt(*ObjectAt(finish.Common(), "userData"), key).value_or(0) -
               IntegerAt(before, key).value_or(0);
    }

    TestClock clock;
    std::unique_ptr<Server> server = StartServer({}, clock.Reader());
    RawClient client{*server};
    Device device = client.SignUp();
    Json::JsonObject before;
};

TEST_F(PuzzleResultRewardsTest, LevelsPassedInOnePlayPayTheirRewardsTogetherAndOnlyOnce) {
    // 300 experience from 0 passes level 2 (at 100) and level 3 (at 250); the client's own
    // figures for experience and rewards are not read.
    const Reply first =
        Play("stage_902_01", 5000,
             R"(,"getPlayerExp":99999,"playerLevel":50,)"
             R"("playerLevelupRewardData":{"itemList":[{"itemType":"gem","qty":999}]})");
    ASSERT_EQ(ObjectAt(first.Common(), "error"), nullptr);
    EXPECT_EQ(IntegerAt(first.Response(), "playerLevel"), 3);
    const Json::JsonObject* reward = ObjectAt(first.Response(), "playerLevelupRewardData");
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(RewardItemsOf(ArrayAt(*reward, "itemList")), (Items{{"heart", "gem"}, {2, 10}}));
    EXPECT_EQ(IntegerAt(*reward, "scorePercent"), 1);
    EXPECT_EQ(IntegerAt(*reward, "coinLimit"), 100000);
    EXPECT_EQ(IntegerAt(*reward, "friendNumMax"), 5);
    const Json::JsonObject& user = *ObjectAt(first.Common(), "userData");
    EXPECT_EQ(IntegerAt(user, "level"), 3);
    EXPECT_EQ(IntegerAt(user, "nowExp"), 300);
    EXPECT_EQ(IntegerAt(user, "startExp"), 250);
    EXPECT_EQ(IntegerAt(user, "endExp"), 450);
    EXPECT_EQ(Gain(first, "heart"), 2);
    EXPECT_EQ(Gain(first, "freeFuboGem"), 10);
    EXPECT_EQ(Gain(first, "maxFuboCoin"), 100000);
    const auto read = Read(first);
    ASSERT_TRUE(read && read->playerLevelupRewardData);
    EXPECT_EQ(read->playerLevelupRewardData->itemList->size(), 2u);
    EXPECT_EQ(read->playerLevelupRewardData->coinLimit, 100000);

    // 10 more passes no level: no reward record, nothing paid.
    const Reply second = Play("stage_902_02", 500);
    ASSERT_EQ(ObjectAt(second.Common(), "error"), nullptr);
    EXPECT_EQ(IntegerAt(second.Response(), "playerLevel"), 3);
    EXPECT_EQ(second.Response().Find("playerLevelupRewardData"), nullptr);
    EXPECT_EQ(Gain(second, "freeFuboGem"), 0);
}

TEST_F(PuzzleResultRewardsTest, ARankingAnswersANewRankAndTheScoreRewardsPassedFirst) {
    // The ranking's other players stand at 500,000, 20,000, 8,000 and 3,000; its rewards at
    // 5,000 (5 gems) and 10,000 (a heart and 500 coins).
    struct Case {
        std::int64_t score;
        std::int64_t beforeRank, afterRank;  // 0, 0: no rank update
        std::vector<std::int64_t> rewardScores;
        std::int64_t gems, hearts;
    };
    for (const Case& c : {
             Case{12000, 0, 3, {5000, 10000}, 5, 1},  // a first entry, both thresholds
             Case{11000, 0, 0, {}, 0, 0},             // below the best: nothing
             Case{25000, 3, 2, {}, 0, 0},             // a better rank, no new threshold
             Case{24000, 0, 0, {}, 0, 0},
             Case{26000, 0, 0, {}, 0, 0},  // a better score at the same rank: no popup
             Case{600000, 2, 1, {}, 0, 0},
         }) {
        SCOPED_TRACE(c.score);
        const Reply finish =
            Play("stage_902_02", c.score,
                 R"(,"rankingRankUpdateDataList":[{"beforeRank":9,"afterRank":1}])");
        ASSERT_EQ(ObjectAt(finish.Common(), "error"), nullptr);
        const Json::JsonArray* updates = ArrayAt(finish.Response(), "rankingRankUpdateDataList");
        if (c.afterRank == 0) {
            EXPECT_EQ(updates, nullptr);
        } else {
            ASSERT_NE(updates, nullptr);
            // The event rankings counting the stage report their own ranks beside it.
            const auto normal =
                std::find_if(updates->begin(), updates->end(), [](const Json::JsonValue& value) {
                    return TextAt(*value.As<Json::JsonObject>(), "rankingType") == "Normal";
                });
            ASSERT_NE(normal, updates->end());
            const Json::JsonObject& update = *normal->As<Json::JsonObject>();
            EXPECT_EQ(IntegerAt(update, "beforeRank"), c.beforeRank);
            EXPECT_EQ(IntegerAt(update, "afterRank"), c.afterRank);
            EXPECT_EQ(TextAt(update, "nameMsgId"), "ranking_name_902");
            EXPECT_EQ(TextAt(update, "bgImageId"), "ranking_bg_902");
            EXPECT_EQ(TextAt(update, "rankingType"), "Normal");
            const auto read = Read(finish);
            ASSERT_TRUE(read && read->rankingRankUpdateDataList);
            EXPECT_EQ(read->rankingRankUpdateDataList->front().afterRank, c.afterRank);
        }
        std::vector<std::int64_t> rewardScores;
        const Json::JsonArray* rewards = ArrayAt(finish.Response(), "rankingScoreRewardDataList");
        for (const Json::JsonValue& value : rewards ? *rewards : Json::JsonArray{}) {
            rewardScores.push_back(IntegerAt(*value.As<Json::JsonObject>(), "score").value_or(-1));
        }
        EXPECT_EQ(rewardScores, c.rewardScores);
        if (!c.rewardScores.empty()) {
            const auto read = Read(finish);
            ASSERT_TRUE(read && read->rankingScoreRewardDataList);
            EXPECT_EQ(read->rankingScoreRewardDataList->back().itemDataList->size(), 2u);
        }
        EXPECT_EQ(Gain(finish, "freeFuboGem"), c.gems);
        EXPECT_EQ(Gain(finish, "heart"), c.hearts);
    }
}

TEST_F(PuzzleResultRewardsTest,
       AStageOutsideEveryRankingAnswersNoRankingAndHighScoresAreEachTheirOwn) {
    struct Case {
        const char* stage;
        std::int64_t score;
        bool stageRecord, playerHighScore, cardHighScore;
    };
    for (const Case& c : {
             Case{"stage_001_01", 12000, true, true, true},
             // A first play of another stage is that stage's record only.
             Case{"stage_902_01", 11000, true, false, false},
             Case{"stage_902_01", 13000, true, true, true},
             Case{"stage_001_01", 12500, true, false, false},
         }) {
        SCOPED_TRACE(std::string(c.stage) + " " + std::to_string(c.score));
        const Reply finish = Play(c.stage, c.score, R"(,"isNewPlayerHighScore":true)");
        ASSERT_EQ(ObjectAt(finish.Common(), "error"), nullptr);
        EXPECT_EQ(FlagAt(finish.Response(), "isNewRecord"), c.stageRecord);
        EXPECT_EQ(FlagAt(finish.Response(), "isNewPlayerHighScore"), c.playerHighScore);
        EXPECT_EQ(FlagAt(finish.Response(), "isNewCharaCardHighScore"), c.cardHighScore);
        EXPECT_EQ(finish.Response().Find("rankingRankUpdateDataList"), nullptr);
        EXPECT_EQ(finish.Response().Find("rankingScoreRewardDataList"), nullptr);
    }
}

}  // namespace
}  // namespace localserver::testing

namespace localserver::testing {
namespace {

// The main card's use-point rewards come with the play that passes their threshold, once, in
// threshold order; the client's word on use points is not read.
TEST_F(PuzzleResultRewardsTest, UsePointRewardsComeWithThePlayThatPassesThem) {
    struct Case {
        const char* name;
        const char* stage;
        std::int64_t score;
        std::int64_t toUsePoint;
        // Each reached reward: its threshold and what it gives.
        std::vector<std::string> reached;
    };
    const std::string claim = R"(,"usePoint":99999,"rewardDatas":[{"usePoint":1}])";
    for (const Case& c : {Case{"a failed play earns 10", "stage_902_03", 500, 10, {}},
                          Case{"a clear passes 1,000 and 2,000",
                               "stage_902_03",
                               5000,
                               2520,
                               {"1000 heart x3", "2000 new stage"}},
                          Case{"the next clear 3,000 only",
                               "stage_902_03",
                               5000,
                               5030,
                               {"3000 chara_card_voice x1"}},
                          Case{"an ordinary clear passes none", "stage_902_01", 5000, 5060, {}}}) {
        SCOPED_TRACE(c.name);
        const Reply finish = Play(c.stage, c.score, claim);
        ASSERT_EQ(ObjectAt(finish.Common(), "error"), nullptr);
        const auto answer = Read(finish);
        ASSERT_TRUE(answer && answer->charaCardUsePointUpData);
        const auto& usePoint = *answer->charaCardUsePointUpData;
        EXPECT_EQ(usePoint.toUsePoint, c.toUsePoint);
        std::vector<std::string> reached;
        using Reward =
            Zavel::Common::Network::Http::Protocol::Data::CharaCardUsePointUpData::RewardData;
        for (const Reward& reward : usePoint.rewardDatas.value_or(std::vector<Reward>{})) {
            const auto& item = reward.itemData;
            reached.push_back(
                std::to_string(reward.usePoint) +
                (item ? " " + std::string(*Zavel::Common::Json::EnumToName(item->itemType)) + " x" +
                            std::to_string(item->qty)
                      : std::string(reward.isNewOpenCharaStage ? " new stage" : " nothing")));
        }
        EXPECT_EQ(reached, c.reached);
    }
}

}  // namespace
}  // namespace localserver::testing
