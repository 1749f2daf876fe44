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

    template <class Self = StagecharaPuzzleFinishGameRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("charaCardId", &Self::charaCardId),
                          Json::Field("score", &Self::score),
                          Json::Field("coin", &Self::coin),
                          Json::Field("combo", &Self::combo),
                          Json::Field("skill", &Self::skill),
                          Json::Field("fever", &Self::fever),
                          Json::Field("fuboList", &Self::fuboList),
                          Json::Field("chainList", &Self::chainList),
                          Json::Field("chestList", &Self::chestList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
