// Rankings from the finishes the server accepted: every player's best per period beside the
// fixture's rivals, players who left ranked nowhere, kept across a restart, worked out at
// most once per 30 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "src/Common/Json/JsonConverter.h"
#include "src/Common/Network/Http/Protocol/ProfileHighScoreInfoResponse.h"
#include "src/Common/Network/Http/Protocol/RankingCharaHistoryResponse.h"
#include "src/Common/Network/Http/Protocol/RankingDetailResponse.h"
#include "src/Common/Network/Http/Protocol/RankingHistoryResponse.h"
#include "src/Common/Network/Http/Protocol/RankingListAllResponse.h"
#include "src/Common/Network/Http/Protocol/RankingRewardListResponse.h"
#include "src/Common/Utility/DateTime.h"
#include "tests/localserver/player_probes.h"
#include "tests/localserver/temp_folder.h"
#include "tests/localserver/test_server.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"

namespace localserver::testing {
namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;

// The stage counts for the normal ranking ranking_902 and for both event rankings, so one play
// enters all three. No items and no support are taken, so a start needs nothing but a heart.
constexpr const char* kRankingStageStart =
    R"({"stagemapId":"stagemap_902","stageId":"stage_902_02","deckNo":1,)"
    R"("puzzleItemList":[],"supportUserNo":0})";

// A failed read is recorded and a default record returned, since ASSERT cannot be used in a
// function with a result. The caller then goes on with empty fields, so look at the first failure
// reported, not at the ones that follow from it.
template <class Record>
Record Read(const Reply& reply) {
    EXPECT_EQ(ObjectAt(reply.Common(), "error"), nullptr);
    const auto record =
        Zavel::Common::Json::JsonConverter::FromJson<Record>(ToJsonText(Object(reply.Response())));
    EXPECT_TRUE(record);
    return record.value_or(Record{});
}

// One line of a standings list, cut down to what the tests compare. The fixture's rivals have
// userNo 0, so only their scores tell them apart. The defaulted equality lets whole lists be
// compared at once.
struct Standing {
    std::int32_t userNo;
    std::int64_t score;
    std::int32_t rank;
    bool operator==(const Standing&) const = default;
};

// Drives one server as several players and moves its clock along with their plays. It holds the
// server and the clock by reference, so both must outlive it; the restart tests build a second one
// for their second server.
class Rankings {
public:
    Rankings(Server& server, TestClock& clock) : server(server), clock(clock), client(server) {}

    // The number is read from the server's own player record through a callback and copied out
    // before the callback ends. It stays 0, the number the rivals have, if the callback is not
    // run.
    std::int32_t UserNo(const Device& device) {
        std::int32_t userNo = 0;
        server.Api().WithPlayer(device.deviceId, [&](const Player& p) { userNo = p.userNo; });
        return userNo;
    }

    // A play is a start, 5 seconds on the clock and a finish, each expected to succeed. Tests that
    // measure time have to count those 5 seconds.
    void Play(Device& device, std::int64_t score) {
        EXPECT_EQ(
            ObjectAt(client.Call(device, "puzzle/startGame", kRankingStageStart).Common(), "error"),
            nullptr);
        clock.Advance(5);
        EXPECT_EQ(
            ObjectAt(client.Call(device, "puzzle/finishGame", StageFinishBody(score)).Common(),
                     "error"),
            nullptr);
    }

    // Tests also call this for its effect: after a period has closed, its presents are looked for
    // once the player has listed the rankings.
    Protocol::RankingListAllResponse List(Device& device) {
        return Read<Protocol::RankingListAllResponse>(client.Call(device, "ranking/listAll"));
    }

    // The player's row of the one normal ranking.
    Protocol::Data::RankingNormalCharaData Row(Device& device) {
        const auto list = List(device);
        EXPECT_EQ(list.resultCode, Protocol::Data::RankingResultCode::Success);
        // The checks run from left to right, so the size is read only when both records are there.
        // Anything but exactly one row is a failure and gives a default row, whose rankData the
        // caller may find empty.
        if (!list.rankingNormalData || !list.rankingNormalData->normalCharaDataList ||
            list.rankingNormalData->normalCharaDataList->size() != 1u) {
            ADD_FAILURE() << "no normal ranking row";
            return {};
        }
        return list.rankingNormalData->normalCharaDataList->front();
    }

    // The group is fixed to ranking_902, so the period must be one of that ranking's, normally
    // taken from Row. Event periods need an empty group and are called for directly in the event
    // test.
    Protocol::RankingDetailResponse Detail(Device& device, const std::string& periodId) {
        return Read<Protocol::RankingDetailResponse>(client.Call(
            device, "ranking/rankingDetail",
            R"({"rankingPeriodId":")" + periodId + R"(","rankingCharaGroupId":"ranking_902"})"));
    }

    void Join(Device& device, bool isJoin) {
        const Reply reply = client.Call(device, "ranking/rankingJoin",
                                        isJoin ? R"({"isJoin":true})" : R"({"isJoin":false})");
        EXPECT_EQ(ObjectAt(reply.Common(), "error"), nullptr);
    }

    // A list missing from the answer comes out as an empty one, so a check for emptiness holds in
    // both cases.
    static std::vector<Standing> Of(
        const std::optional<std::vector<Protocol::Data::RankingPlayerData>>& rows) {
        std::vector<Standing> standings;
        for (const auto& row : rows.value_or(std::vector<Protocol::Data::RankingPlayerData>{})) {
            standings.push_back({row.userNo, row.score, row.rank});
        }
        return standings;
    }

    Server& server;
    TestClock& clock;
    // Tests sign their players up through this client, and one client serves them all, since each
    // call names its device.
    RawClient client;
};

class RankingTest : public ::testing::Test {
protected:
    // The clock comes first because the server is started with its reader, and the helper last
    // because it refers to both.
    TestClock clock;
    std::unique_ptr<Server> server = StartServer({}, clock.Reader());
    Rankings rankings{*server, clock};
};

TEST_F(RankingTest, PlayersStandByTheirBestScoresAmongTheRivals) {
    Device a = rankings.client.SignUp();
    Device b = rankings.client.SignUp();
    Device c = rankings.client.SignUp();
    const std::int32_t aNo = rankings.UserNo(a), bNo = rankings.UserNo(b), cNo = rankings.UserNo(c);
    rankings.Play(a, 12000);
    rankings.Play(a, 9000);  // below the best: the best stays
    rankings.Play(b, 25000);
    rankings.Play(c, 12000);  // equal to a's best: the same rank

    // Above a's 12,000 stand 500,000, b's 25,000 and 20,000, which makes rank 4. The later 9,000
    // must change neither the score nor the rank.
    const auto row = rankings.Row(a);
    ASSERT_TRUE(row.rankData);
    EXPECT_EQ(row.rankData->score, 12000);
    EXPECT_EQ(row.rankData->rank, 4);
    EXPECT_EQ(rankings.List(a).bestRecord.value_or(Protocol::Data::RankingBestRecord{}).score,
              12000);

    const auto detail = rankings.Detail(a, row.rankingPeriodId);
    // Equal scores share a rank and the next one counts everyone above it: a and c are both 4th,
    // so 8,000 is 6th and not 5th. Among equals, a is expected before c.
    EXPECT_EQ(Rankings::Of(detail.topPlayerDataList), (std::vector<Standing>{{0, 500000, 1},
                                                                             {bNo, 25000, 2},
                                                                             {0, 20000, 3},
                                                                             {aNo, 12000, 4},
                                                                             {cNo, 12000, 4},
                                                                             {0, 8000, 6},
                                                                             {0, 3000, 7}}));
    // The caller's surroundings are two rows on each side, counted in rows and not in ranks.
    // Around a these are b and the 20,000 rival above, c and the 8,000 rival below.
    EXPECT_EQ(Rankings::Of(detail.surroundingPlayerDataList),
              (std::vector<Standing>{
                  {bNo, 25000, 2}, {0, 20000, 3}, {aNo, 12000, 4}, {cNo, 12000, 4}, {0, 8000, 6}}));
    // One who never played stands nowhere and is shown no one around them.
    Device d = rankings.client.SignUp();
    // In the normal ranking a player without a result still gets a rankData, with rank 0. The
    // event rankings leave the record out instead.
    EXPECT_EQ(rankings.Row(d).rankData->rank, 0);
    EXPECT_TRUE(
        Rankings::Of(rankings.Detail(d, row.rankingPeriodId).surroundingPlayerDataList).empty());

    // Another ranking's period is not read through this one.
    const Reply other = rankings.client.Call(
        a, "ranking/rankingDetail",
        R"({"rankingPeriodId":"ranking_903_1","rankingCharaGroupId":"ranking_902"})");
    EXPECT_NE(ObjectAt(other.Common(), "error"), nullptr);

    // The next period starts empty; the past one keeps its standings.
    clock.Advance(8 * 24 * 3600);
    // Eight days is more than the week a period lasts, so the clock is in a later period wherever
    // in the week the test began.
    const auto next = rankings.Row(a);
    EXPECT_NE(next.rankingPeriodId, row.rankingPeriodId);
    EXPECT_EQ(next.rankData->score, 0);
    EXPECT_EQ(next.rankData->rank, 0);
    // The old period is asked for by the id kept from before the jump. Its 7 rows are the 4 rivals
    // and a, b and c; d never played and adds none.
    EXPECT_EQ(Rankings::Of(rankings.Detail(a, row.rankingPeriodId).topPlayerDataList).size(), 7u);
}

TEST_F(RankingTest, APlayerWhoLeftIsRankedNowhereUntilTheyReturn) {
    Device a = rankings.client.SignUp();
    Device b = rankings.client.SignUp();
    const std::int32_t aNo = rankings.UserNo(a);
    rankings.Play(a, 12000);
    rankings.Play(b, 25000);
    const std::string period = rankings.Row(a).rankingPeriodId;

    rankings.Join(b, false);
    // The row read just before had the standings worked out with b in them, and they may be reused
    // for 30 seconds. Without this step a could still be shown below b.
    clock.Advance(30);
    EXPECT_EQ(rankings.Row(a).rankData->rank, 3);
    EXPECT_EQ(Rankings::Of(rankings.Detail(a, period).topPlayerDataList),
              (std::vector<Standing>{
                  {0, 500000, 1}, {0, 20000, 2}, {aNo, 12000, 3}, {0, 8000, 4}, {0, 3000, 5}}));
    const auto left = rankings.List(b);
    EXPECT_FALSE(left.isJoinRanking);
    // A player who left keeps a row for the ranking, but with rank 0, the same as one who never
    // played.
    EXPECT_EQ(left.rankingNormalData->normalCharaDataList->front().rankData->rank, 0);

    // Leaving does not erase the stored best. The clock is not moved here, so b must be back at
    // once with the old 25,000, second behind 500,000.
    rankings.Join(b, true);
    EXPECT_TRUE(rankings.List(b).isJoinRanking);
    EXPECT_EQ(rankings.Row(b).rankData->rank, 2);
}

TEST_F(RankingTest, StandingsAreWorkedOutAtMostOncePer30Seconds) {
    Device a = rankings.client.SignUp();
    Device b = rankings.client.SignUp();
    rankings.Play(a, 12000);
    // This listing works the standings out and so starts the 30 seconds. Only 500,000 and 20,000
    // are above a's 12,000 at this point, hence rank 3.
    EXPECT_EQ(rankings.Row(a).rankData->rank, 3);
    rankings.Play(b, 25000);  // 5 s later
    // The play took 5 seconds, so this makes 29 since the listing. The old standings are still
    // served and b's 25,000 does not show yet.
    clock.Advance(24);
    EXPECT_EQ(rankings.Row(a).rankData->rank, 3);
    clock.Advance(1);  // 30 s after the listing
    // At 30 seconds exactly the standings are worked out again and b pushes a to rank 4, so the
    // limit itself counts as expired.
    EXPECT_EQ(rankings.Row(a).rankData->rank, 4);
}

TEST_F(RankingTest, ThePlayBehindTheCallersBestIsAnsweredForThatRankingOnly) {
    Device a = rankings.client.SignUp();
    Device b = rankings.client.SignUp();
    const std::string period = rankings.Row(a).rankingPeriodId;
    // Builds the request for any player and period but keeps the group, so that a period of
    // another ranking can be sent under ranking_902 to check the refusal.
    const auto playOf = [&](Device& device, const std::string& periodId) {
        return rankings.client.Call(
            device, "ranking/playResult",
            R"({"rankingPeriodId":")" + periodId + R"(","rankingCharaGroupId":"ranking_902"})");
    };
    // Before any play: empty records, no error.
    const auto none = Read<Protocol::ProfileHighScoreInfoResponse>(playOf(a, period));
    EXPECT_FALSE(none.highScorePlayData);
    EXPECT_FALSE(none.highScoreDeckData);

    rankings.Play(a, 12000);
    rankings.Play(a, 9000);  // below the best: the best's play stays
    rankings.Play(b, 25000);
    // The play returned must be the one that set the best and not the latest one, which scored
    // 9,000.
    const auto best = Read<Protocol::ProfileHighScoreInfoResponse>(playOf(a, period));
    ASSERT_TRUE(best.highScorePlayData);
    EXPECT_EQ(best.highScorePlayData->score, 12000);
    EXPECT_TRUE(best.highScoreDeckData);
    // The same period answers each caller with their own play. The default record stands in for a
    // missing one, so that a failure shows as a wrong score and not as a crash.
    EXPECT_EQ(Read<Protocol::ProfileHighScoreInfoResponse>(playOf(b, period))
                  .highScorePlayData.value_or(Protocol::Data::HighScorePlayData{})
                  .score,
              25000);

    // Another ranking's period is refused; a later period has no play yet.
    EXPECT_NE(ObjectAt(playOf(a, "ranking_903_1").Common(), "error"), nullptr);
    // The new period's id is read after the jump through Row. It is a valid period of this
    // ranking, so the answer is an empty record and not an error.
    clock.Advance(8 * 24 * 3600);
    EXPECT_FALSE(
        Read<Protocol::ProfileHighScoreInfoResponse>(playOf(a, rankings.Row(a).rankingPeriodId))
            .highScorePlayData);
}

TEST_F(RankingTest, ARankingsRewardsByRankAndScoreComeFromTheFixture) {
    Device a = rankings.client.SignUp();
    const std::string period = rankings.Row(a).rankingPeriodId;
    const auto list = rankings.List(a);
    ASSERT_TRUE(list.rankingNormalData && list.rankingNormalData->bestScoreRewardList);
    const auto& thresholds = *list.rankingNormalData->bestScoreRewardList;
    // The sizes are asserted before the entries are indexed, here and for the bands below.
    ASSERT_EQ(thresholds.size(), 2u);
    EXPECT_EQ(thresholds[1].score, 10000);
    EXPECT_EQ(thresholds[1].itemDataList->size(), 2u);
    const auto answer = Read<Protocol::RankingRewardListResponse>(rankings.client.Call(
        a, "ranking/rewardList",
        R"({"rankingPeriodId":")" + period + R"(","rankingCharaGroupId":"ranking_902"})"));
    ASSERT_TRUE(answer.rewardDatas);
    // The bands are grouped under the name of a ranking class, and this ranking's are found under
    // class_A.
    const auto* rewards = answer.rewardDatas->Find("class_A");
    ASSERT_NE(rewards, nullptr);
    ASSERT_EQ(rewards->size(), 2u);
    // The second band covers ranks 2 to 10 and gives 10 of its first item. That is the 10 which
    // RankingPeriodRewardTest expects in the present box of a player who came second.
    EXPECT_EQ((*rewards)[1].rankMin, 2);
    EXPECT_EQ((*rewards)[1].rankMax, 10);
    EXPECT_EQ((*rewards)[1].itemDataList->front().qty, 10);
    const Reply unknown = rankings.client.Call(
        a, "ranking/rewardList",
        R"({"rankingPeriodId":"ranking_999_1","rankingCharaGroupId":"ranking_999"})");
    EXPECT_NE(ObjectAt(unknown.Common(), "error"), nullptr);
}

// The fixture's event holds two character rankings counting the normal ranking's stage:
// event_903 (rivals 300,000 and 6,000; the starter card's character, drawn by a gacha on sale)
// and event_904 (rival 150,000; a character no card or gacha carries).
TEST_F(RankingTest, AnEventRanksTheStoredBestsOfItsStagesAndIsNamedByItsPeriodAlone) {
    Device a = rankings.client.SignUp();
    Device b = rankings.client.SignUp();
    const std::int32_t aNo = rankings.UserNo(a), bNo = rankings.UserNo(b);
    // The two rows come in the fixture's order, event_903 first. On failure two default rows are
    // returned, so that the callers' indexes 0 and 1 stay valid.
    const auto eventRows = [&](Device& device) {
        const auto list = rankings.List(device);
        if (!list.rankingEventData || !list.rankingEventData->eventCharaDataList ||
            list.rankingEventData->eventCharaDataList->size() != 2u) {
            ADD_FAILURE() << "not the event's two rankings";
            return std::vector<Protocol::Data::RankingEventCharaData>(2);
        }
        return *list.rankingEventData->eventCharaDataList;
    };
    const auto first = rankings.List(a);
    ASSERT_TRUE(first.rankingEventData);
    EXPECT_EQ(first.rankingEventData->rankingNameMsgId, "ranking_event_name_01");
    ASSERT_TRUE(first.rankingEventData->startTime && first.rankingEventData->limitTime);
    EXPECT_EQ(first.rankingEventData->limitTime->UnixMilliseconds() -
                  first.rankingEventData->startTime->UnixMilliseconds(),
              7 * 24 * 3600 * 1000LL);
    auto rows = eventRows(a);
    EXPECT_EQ(rows[0].rankingNameMsgId, "ranking_name_event_903");
    EXPECT_EQ(rows[0].charaNameMsgId, "chara_name_chara_001");
    EXPECT_TRUE(rows[0].isPossess);
    EXPECT_TRUE(rows[0].isIncludedInGacha);
    EXPECT_FALSE(rows[1].isPossess);
    EXPECT_FALSE(rows[1].isIncludedInGacha);
    // No result before a play.
    EXPECT_FALSE(rows[0].rankData);
    // This id is kept from before the plays, to ask for the period directly and to compare it with
    // the next one at the end.
    const std::string period = rows[0].rankingPeriodId;

    rankings.Play(a, 12000);
    rankings.Play(a, 9000);
    rankings.Play(b, 25000);
    // The listings above already had the standings worked out without these plays, so the 30
    // seconds have to pass before the ranks can include them.
    clock.Advance(30);
    rows = eventRows(a);
    ASSERT_TRUE(rows[0].rankData && rows[1].rankData);
    EXPECT_EQ(rows[0].rankData->score, 12000);
    // In event_903 a stands behind 300,000 and b's 25,000; in event_904 behind 150,000 and the
    // same 25,000. Each ranking counts its own rivals, and the same plays give rank 3 in both.
    EXPECT_EQ(rows[0].rankData->rank, 3);
    EXPECT_EQ(rows[1].rankData->rank, 3);

    // An event ranking is named by its period with an empty group, a normal one by its period and
    // its group together. The group is a parameter here so that both wrong pairings can be sent
    // too.
    const auto call = [&](Device& device, const char* path, const std::string& periodId,
                          const std::string& groupId) {
        return rankings.client.Call(device, path,
                                    R"({"rankingPeriodId":")" + periodId +
                                        R"(","rankingCharaGroupId":")" + groupId + R"("})");
    };
    const auto detail =
        Read<Protocol::RankingDetailResponse>(call(a, "ranking/rankingDetail", period, ""));
    // Only event_903's own rivals, 300,000 and 6,000, stand beside the players. The normal
    // ranking's rivals must not appear, although the plays are shared.
    EXPECT_EQ(
        Rankings::Of(detail.topPlayerDataList),
        (std::vector<Standing>{{0, 300000, 1}, {bNo, 25000, 2}, {aNo, 12000, 3}, {0, 6000, 4}}));
    const auto play =
        Read<Protocol::ProfileHighScoreInfoResponse>(call(a, "ranking/playResult", period, ""));
    ASSERT_TRUE(play.highScorePlayData);
    EXPECT_EQ(play.highScorePlayData->score, 12000);
    const auto rewards =
        Read<Protocol::RankingRewardListResponse>(call(a, "ranking/rewardList", period, ""));
    ASSERT_TRUE(rewards.rewardDatas);
    // This event ranking's bands are looked up under class_B, where the normal ranking's are under
    // class_A.
    EXPECT_NE(rewards.rewardDatas->Find("class_B"), nullptr);
    // An event period under a group id, and a normal period without one, name no ranking.
    EXPECT_NE(ObjectAt(call(a, "ranking/rankingDetail", period, "ranking_902").Common(), "error"),
              nullptr);
    EXPECT_NE(
        ObjectAt(call(a, "ranking/rankingDetail", rankings.Row(a).rankingPeriodId, "").Common(),
                 "error"),
        nullptr);

    // A player who left stands in no event ranking.
    rankings.Join(b, false);
    // The standings have to be worked out anew before b's leaving can move a from 3rd to 2nd.
    clock.Advance(30);
    EXPECT_EQ(eventRows(a)[0].rankData->rank, 2);
    // For a player who left, an event row has no rankData at all, where a normal row gives rank 0.
    EXPECT_FALSE(eventRows(b)[0].rankData);
    // The next period starts empty.
    clock.Advance(8 * 24 * 3600);
    // The rows are read again after the jump, since the ones held before carry the old period's id
    // and results.
    rows = eventRows(a);
    EXPECT_NE(rows[0].rankingPeriodId, period);
    EXPECT_FALSE(rows[0].rankData);
}

TEST_F(RankingTest, HistoriesHoldTheClosedPeriodsNewestFirst) {
    constexpr double kWeek = 7 * 24 * 3600;
    Device a = rankings.client.SignUp();
    Device b = rankings.client.SignUp();
    // An answer without a list is read as an empty history. Callers check the size before they
    // index wherever the number of entries matters.
    const auto history = [&](Device& device, const char* type) {
        return Read<Protocol::RankingHistoryResponse>(
                   rankings.client.Call(device, "ranking/rankingHistory",
                                        std::string(R"({"rankingType":")") + type + R"("})"))
            .historyDataList.value_or(std::vector<Protocol::Data::RankingHistoryData>{});
    };
    // This asks for one ranking's whole past, an entry for each closed period, where the call
    // above gives just the last closed period of each ranking of a type.
    const auto charaHistory = [&](Device& device) {
        return Read<Protocol::RankingCharaHistoryResponse>(
                   rankings.client.Call(device, "ranking/rankingCharaHistory",
                                        R"({"rankingCharaGroupId":"ranking_902"})"))
            .historyDataList.value_or(std::vector<Protocol::Data::RankingCharaHistoryData>{});
    };
    rankings.Play(a, 12000);
    rankings.Play(b, 25000);
    // The running period is in no history yet.
    EXPECT_TRUE(charaHistory(a).empty());
    // A full week carries the clock into the next period from any point of the current one, which
    // closes the period with the 12,000 and the 25,000.
    clock.Advance(kWeek);
    rankings.Play(a, 30000);
    clock.Advance(kWeek);
    rankings.Play(a, 1000);  // the running period again: not listed

    // The last closed period, where a stood second behind the top rival.
    const auto normal = history(a, "Normal");
    // Two periods have closed by now, but only the later one is listed here, so there is one entry
    // for the one normal ranking.
    ASSERT_EQ(normal.size(), 1u);
    EXPECT_EQ(normal[0].rankingCharaGroupData->rankingCharaGroupId, "ranking_902");
    ASSERT_TRUE(normal[0].rankData);
    EXPECT_EQ(normal[0].rankData->score, 30000);
    // Only the 500,000 rival is above 30,000, and b did not play in this period.
    EXPECT_EQ(normal[0].rankData->rank, 2);
    ASSERT_TRUE(normal[0].startTime && normal[0].endTime);
    EXPECT_EQ(normal[0].endTime->UnixMilliseconds() - normal[0].startTime->UnixMilliseconds(),
              static_cast<std::int64_t>(kWeek * 1000));
    // b played only in the period before: the last closed one has no result for b.
    EXPECT_FALSE(history(b, "Normal")[0].rankData);
    // The event's rankings alike, under their names, without a group or a class.
    const auto event = history(a, "Event");
    // There is one entry for each of the event's two rankings. In the first, 30,000 is second
    // behind that ranking's own 300,000 rival.
    ASSERT_EQ(event.size(), 2u);
    EXPECT_EQ(event[0].rankingCharaGroupData->rankingCharaGroupId, "");
    EXPECT_EQ(event[0].rankingCharaGroupData->rankingCharaGroupMsgId, "ranking_name_event_903");
    ASSERT_TRUE(event[0].rankData);
    EXPECT_EQ(event[0].rankData->score, 30000);
    EXPECT_EQ(event[0].rankData->rank, 2);
    EXPECT_FALSE(event[0].rankingClassData);

    const auto periods = charaHistory(a);
    // Both closed periods are here with the newest first, so 30,000 comes before 12,000. The 1,000
    // belongs to the running period and is left out.
    ASSERT_EQ(periods.size(), 2u);
    EXPECT_EQ(periods[0].rankData->score, 30000);
    EXPECT_EQ(periods[1].rankData->score, 12000);
    // The older period is ranked by its own plays: 500,000, b's 25,000 and 20,000 stand above
    // 12,000.
    EXPECT_EQ(periods[1].rankData->rank, 4);
    EXPECT_LT(periods[1].startTime->UnixMilliseconds(), periods[0].startTime->UnixMilliseconds());

    // A player who left is ranked in no past period either.
    rankings.Join(a, false);
    // The entries stay after a has left; only their rankData is gone. This applies to periods that
    // closed while a was still in the rankings.
    EXPECT_FALSE(history(a, "Normal")[0].rankData);
    EXPECT_FALSE(charaHistory(a)[0].rankData);

    // A ranking type that does not exist and a group that does not exist are answered with errors
    // and not with empty histories.
    for (const auto& [path, body] :
         {std::pair{"ranking/rankingHistory", R"({"rankingType":"Weekly"})"},
          std::pair{"ranking/rankingCharaHistory", R"({"rankingCharaGroupId":"ranking_999"})"}}) {
        EXPECT_NE(ObjectAt(rankings.client.Call(a, path, body).Common(), "error"), nullptr) << path;
    }
}

// The quantities of the ranking rewards in the player's present box.
std::vector<std::int64_t> RankingPresents(Server& server, const Device& device) {
    std::vector<std::int64_t> quantities;
    server.Api().WithPlayer(device.deviceId, [&](const Player& player) {
        for (const Json::JsonValue& value : ItemsOf(ArrayAt(player.belongings, "presentBox"))) {
            const Json::JsonObject* present = value.As<Json::JsonObject>();
            if (present != nullptr &&
                TextAt(*present, "reasonMsgId") == "G_present_reason_ranking") {
                const Json::JsonObject* item = ObjectAt(*present, "itemData");
                quantities.push_back(item != nullptr ? IntegerAt(*item, "qty").value_or(0) : 0);
            }
        }
    });
    return quantities;
}

TEST(RankingPeriodRewardTest, AClosedPeriodPaysItsBandOnceAcrossARestart) {
    TempFolder data;
    TestClock clock;
    // The devices are declared outside the block so that the same players can call the second
    // server after the first has gone.
    Device a;
    Device b;
    {
        // The block ends the first server before another opens the same folder. What the second
        // one knows must then come from storage and not from memory.
        auto server = StartServer(data.Path(), clock.Reader());
        Rankings rankings(*server, clock);
        a = rankings.client.SignUp();
        b = rankings.client.SignUp();
        rankings.Play(a, 30000);  // second, behind the top rival: class A's 2nd to 10th band
        rankings.Play(b, 25000);
        rankings.Join(b, false);  // left: stands in no place, paid nothing
        rankings.List(a);
        EXPECT_TRUE(RankingPresents(*server, a).empty()) << "the period still runs";
        clock.Advance(7 * 24 * 3600);
        rankings.List(a);
        // Second of the event's two rankings too, which pay the lowest class's bands.
        EXPECT_EQ(RankingPresents(*server, a), (std::vector<std::int64_t>{10, 30, 30}));
        // Another listing, with the standings worked out again, must not pay the closed period a
        // second time, so the list stays at three presents.
        clock.Advance(30);
        rankings.List(a);
        EXPECT_EQ(RankingPresents(*server, a), (std::vector<std::int64_t>{10, 30, 30}));
        // b lists once while out of the rankings and once after coming back. The 25,000 belonged
        // to the closed period, and returning later must not bring its reward.
        rankings.List(b);
        rankings.Join(b, true);
        rankings.List(b);
        EXPECT_TRUE(RankingPresents(*server, b).empty());
    }
    auto server = StartServer(data.Path(), clock.Reader());
    Rankings rankings(*server, clock);
    // The new server lists the same closed period again. That it was already paid has to be known
    // from the data folder, or the three presents would double.
    clock.Advance(30);
    rankings.List(a);
    EXPECT_EQ(RankingPresents(*server, a), (std::vector<std::int64_t>{10, 30, 30}));
}

TEST(RankingEventDatesTest, AnEventRunsBetweenItsDatesAndPaysItsClosedPeriodsOnce) {
    using Zavel::Common::Utility::DateTime;
    // The fixture's event dates.
    const std::int64_t start = DateTime::Parse("2023-11-03T00:00:00.000Z")->UnixMilliseconds();
    // This date cuts the event's last period short, and it is compared below as the end of that
    // period's history entry.
    const std::int64_t end = DateTime::Parse("2099-12-31T00:00:00.000Z")->UnixMilliseconds();
    TestClock clock;
    auto server = StartServer({}, clock.Reader());
    Rankings rankings(*server, clock);
    Device a = rankings.client.SignUp();
    const auto eventHistory = [&] {
        return Read<Protocol::RankingHistoryResponse>(
                   rankings.client.Call(a, "ranking/rankingHistory", R"({"rankingType":"Event"})"))
            .historyDataList.value_or(std::vector<Protocol::Data::RankingHistoryData>{});
    };
    // Only presents of 30 are counted, which are the event's. The normal ranking pays for the same
    // plays too, but its band for these places gives 10. Each closed event period with a play
    // therefore adds 2, one for each of the two rankings.
    const auto eventPays = [&] {
        const auto paid = RankingPresents(*server, a);
        return std::count(paid.begin(), paid.end(), 30);
    };
    // The week before this one began before the event: it ran from the start on.
    auto history = eventHistory();
    // The event's two rankings are listed although nobody has played yet, since the week before
    // this one is already a closed period.
    ASSERT_EQ(history.size(), 2u);
    ASSERT_TRUE(history[0].startTime && history[0].endTime);
    EXPECT_EQ(history[0].startTime->UnixMilliseconds(), start);

    // Second behind each event ranking's top rival: the 1st to 3rd band, paid once the week
    // has closed, and once only.
    rankings.Play(a, 7000);
    // With 7,000, a is behind 300,000 in one event ranking and behind 150,000 in the other, so
    // second in both. Listing now shows that a running period pays nothing.
    rankings.List(a);
    EXPECT_EQ(eventPays(), 0) << "the period still runs";
    clock.Advance(7 * 24 * 3600);
    rankings.List(a);
    EXPECT_EQ(eventPays(), 2);
    clock.Advance(30);
    rankings.List(a);
    EXPECT_EQ(eventPays(), 2);

    // The last day: a play counts in the period the end cuts short, paid when the event ends,
    // not when the week would.
    clock.Advance(static_cast<double>(end - 24 * 3600 * 1000 - clock.Reader()()) / 1000);
    // The clock has jumped to 24 hours before the end: the distance is reckoned in milliseconds
    // and handed over in seconds. The event must still be listed here, or the play below would not
    // count for it.
    ASSERT_TRUE(rankings.List(a).rankingEventData);
    rankings.Play(a, 8000);
    // Two days from the last day lands about a day after the end, so the shortened period is
    // closed by the event's end.
    clock.Advance(2 * 24 * 3600);
    const auto after = rankings.List(a);
    EXPECT_FALSE(after.rankingEventData) << "shown after its end";
    // The two presents of the first week and two for the last period make 4. The periods skipped
    // in between had no play by a and add nothing.
    EXPECT_EQ(eventPays(), 4);
    // A play after the end counts for no event ranking.
    rankings.Play(a, 50000);
    // The latest event period must keep the 8,000 from before the end. A score of 50,000 here
    // would mean that a play after the end had been counted.
    history = eventHistory();
    ASSERT_EQ(history.size(), 2u);
    ASSERT_TRUE(history[0].endTime && history[0].rankData);
    EXPECT_EQ(history[0].endTime->UnixMilliseconds(), end);
    EXPECT_EQ(history[0].rankData->score, 8000);
    clock.Advance(30);
    // The same 50,000 does count in the normal ranking, whose standings are read after the 30
    // seconds so that they include it.
    EXPECT_EQ(rankings.Row(a).rankData->score, 50000) << "the normal ranking runs on";
}

TEST(RankingPersistenceTest, StoredBestScoresLastAcrossARestart) {
    TempFolder data;
    TestClock clock;
    Device a;
    {
        // The first server is closed at the end of this block, before the second one opens the
        // folder. The clock lives outside it and is not set back, so both servers see the same
        // running period.
        auto server = StartServer(data.Path(), clock.Reader());
        Rankings rankings(*server, clock);
        a = rankings.client.SignUp();
        rankings.Play(a, 12000);
    }
    auto server = StartServer(data.Path(), clock.Reader());
    Rankings rankings(*server, clock);
    const auto row = rankings.Row(a);
    // The second server has worked out no standings yet and has to build them from the stored
    // best. The 12,000 must again be third behind 500,000 and 20,000.
    EXPECT_EQ(row.rankData->score, 12000);
    EXPECT_EQ(row.rankData->rank, 3);
}

}  // namespace
}  // namespace localserver::testing
