#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"
#include "Common/Network/Http/Protocol/Data/PuzzleResultFuboData.h"
#include "Common/Network/Http/Protocol/Data/SizeData.h"

namespace Zavel::Common::Network::Http::Protocol {

// The result of a character-stage play.
struct StagecharaPuzzleFinishGameRequest : IRequestData {
    StagecharaPuzzleFinishGameRequest() = default;
    StagecharaPuzzleFinishGameRequest(std::string charaCardId, std::int64_t score,
                                      std::int32_t coin, std::int32_t combo, std::int32_t skill,
                                      std::int32_t fever,
                                      std::vector<Data::PuzzleResultFuboData> fuboList,
                                      std::vector<Data::SizeData> chainList,
                                      std::vector<std::string> chestList)
        : charaCardId(std::move(charaCardId)),
          score(score),
          coin(coin),
          combo(combo),
          skill(skill),
          fever(fever),
          fuboList(std::move(fuboList)),
          chainList(std::move(chainList)),
          chestList(std::move(chestList)) {}

    std::string GetUrl() const override { return "stagechara/finishGame"; }

    std::string charaCardId;
    std::int64_t score = 0;
    std::int32_t coin = 0;
    std::int32_t combo = 0;
    std::int32_t skill = 0;
    std::int32_t fever = 0;
    std::vector<Data::PuzzleResultFuboData> fuboList;
    std::vector<Data::SizeData> chainList;
    std::vector<std::string> chestList;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("charaCardId", &StagecharaPuzzleFinishGameRequest::charaCardId),
            Json::Field("score", &StagecharaPuzzleFinishGameRequest::score),
            Json::Field("coin", &StagecharaPuzzleFinishGameRequest::coin),
            Json::Field("combo", &StagecharaPuzzleFinishGameRequest::combo),
            Json::Field("skill", &StagecharaPuzzleFinishGameRequest::skill),
            Json::Field("fever", &StagecharaPuzzleFinishGameRequest::fever),
            Json::Field("fuboList", &StagecharaPuzzleFinishGameRequest::fuboList),
            Json::Field("chainList", &StagecharaPuzzleFinishGameRequest::chainList),
            Json::Field("chestList", &StagecharaPuzzleFinishGameRequest::chestList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
