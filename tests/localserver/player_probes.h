#pragma once

#include <cstdint>
#include <string>

#include "tests/localserver/test_server.h"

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

}  // namespace localserver::testing
