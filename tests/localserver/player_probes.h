#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/localserver/test_server.h"
#include "tools/localserver/json_fields.h"

namespace localserver::testing {

// A finish of stage_902_02 the result bounds accept, scoring `score` (a clear from 1000).
inline std::string StageFinishBody(std::int64_t score) {
    return R"({"stagemapId":"stagemap_902","stageId":"stage_902_02","score":)" +
           std::to_string(score) +
           R"(,"bossPoint":0,"coin":0,"combo":1,"skill":0,"supportSkill":0,)"
           R"("sceneCardSkill1":0,"sceneCardSkill2":0,"fever":0,)"
           R"("fuboList":[{"fuboId":"chara_card_001_01","score":1,"eraseList":[{"size":4,"qty":10}]}],)"
           R"("chainList":[],"chestList":[]})";
}

// The coins the server holds for the player, free and paid.
inline std::int64_t HeldCoins(Server& server, const Device& device) {
    std::int64_t coins = 0;
    server.Api().WithPlayer(device.deviceId,
                            [&](const Player& p) { coins = p.freeFuboCoin + p.paidFuboCoin; });
    return coins;
}

// The introduction walked by the server's calls up to the end of its download, where the home
// screen opens.
inline void ToDownloadFinished(RawClient& client, Device& device) {
    const auto expectAnswered = [&](const char* path, const std::string& body) {
        EXPECT_EQ(ObjectAt(client.Call(device, path, body).Common(), "error"), nullptr)
            << path << " " << body;
    };
    const auto save = [&](const char* progress, int score = 0) {
        expectAnswered("introduction/save", std::string(R"({"saveProgress":")") + progress +
                                                R"(","playerName":"ザベル","puzzleResultScore":)" +
                                                std::to_string(score) + "}");
    };
    save("name_inputed");
    expectAnswered("puzzle/introduction/startGame", "{}");
    save("puzzle_cleared");  // a score takes play time, which these walks do not spend
    save("download_started");
    save("download_finished");
}

// Clears every stage of stagemap_001, the key map of building_002, through real plays.
inline void ClearFirstMap(RawClient& client, Device& device, TestClock& clock) {
    for (const char* stage : {"stage_001_01", "stage_001_02"}) {
        const std::string id = std::string(R"("stagemapId":"stagemap_001","stageId":")") + stage;
        ASSERT_EQ(ObjectAt(client
                               .Call(device, "puzzle/startGame",
                                     "{" + id +
                                         R"(","deckNo":1,"puzzleItemList":[],)"
                                         R"("supportUserNo":0})")
                               .Common(),
                           "error"),
                  nullptr);
        clock.Advance(60);
        const Reply finish = client.Call(
            device, "puzzle/finishGame",
            "{" + id +
                R"(","score":20000,"bossPoint":0,"coin":0,"combo":1,"skill":0,)"
                R"("supportSkill":0,"sceneCardSkill1":0,"sceneCardSkill2":0,"fever":0,)"
                R"("fuboList":[{"fuboId":"chara_card_001_01","score":20000,)"
                R"("eraseList":[{"size":5,"qty":20}]}],"chainList":[],"chestList":[]})");
        ASSERT_EQ(ObjectAt(finish.Common(), "error"), nullptr) << stage;
    }
}

}  // namespace localserver::testing
