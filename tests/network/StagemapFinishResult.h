#pragma once

#include <cstdint>
#include <vector>

#include "Common/Network/Http/Protocol/PuzzleFinishGameRequest.h"

namespace Zavel::TestSupport {

// A stage-map play's reported result on "stage_001_01" of "stagemap_001": one character's
// erase list, one chain and one opened chest (out at 40 s, so the server takes it after a
// minute of play); `score` decides the clear.
inline Zavel::Common::Network::Http::Protocol::PuzzleFinishGameRequest StagemapFinishResult(
    std::int64_t score) {
    namespace Protocol = Zavel::Common::Network::Http::Protocol;
    Protocol::Data::PuzzleResultFuboData fubo;
    fubo.fuboId = "chara_card_001_01";
    fubo.score = score;
    fubo.eraseList = std::vector<Protocol::Data::SizeData>{{3, 10}};
    return {"stagemap_001", "stage_001_01", score,        0, 25, 8, 1, 0, 0, 0, 1,
            {fubo},         {{3, 4}},       {"chest_002"}};
}

}  // namespace Zavel::TestSupport
