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
    save("puzzle_cleared", 500);
    save("download_started");
    save("download_finished");
}

}  // namespace localserver::testing
