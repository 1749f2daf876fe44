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

// The result of a stage play.
struct PuzzleFinishGameRequest : IRequestData {
    PuzzleFinishGameRequest() = default;
    PuzzleFinishGameRequest(std::string stagemapId, std::string stageId, std::int64_t score,
                            std::int64_t bossPoint, std::int32_t coin, std::int32_t combo,
                            std::int32_t skill, std::int32_t supportSkill,
                            std::int32_t sceneCardSkill1, std::int32_t sceneCardSkill2,
                            std::int32_t fever, std::vector<Data::PuzzleResultFuboData> fuboList,
                            std::vector<Data::SizeData> chainList,
                            std::vector<std::string> chestList)
        : stagemapId(std::move(stagemapId)),
          stageId(std::move(stageId)),
          score(score),
          bossPoint(bossPoint),
          coin(coin),
          combo(combo),
          skill(skill),
          supportSkill(supportSkill),
          sceneCardSkill1(sceneCardSkill1),
          sceneCardSkill2(sceneCardSkill2),
          fever(fever),
          fuboList(std::move(fuboList)),
          chainList(std::move(chainList)),
          chestList(std::move(chestList)) {}

    std::string GetUrl() const override { return "puzzle/finishGame"; }

    std::string stagemapId;
    std::string stageId;
    std::int64_t score = 0;
    std::int64_t bossPoint = 0;
    std::int32_t coin = 0;
    std::int32_t combo = 0;
    std::int32_t skill = 0;
    std::int32_t supportSkill = 0;
    std::int32_t sceneCardSkill1 = 0;
    std::int32_t sceneCardSkill2 = 0;
    std::int32_t fever = 0;
    std::vector<Data::PuzzleResultFuboData> fuboList;
    std::vector<Data::SizeData> chainList;
    std::vector<std::string> chestList;

    template <class Self = PuzzleFinishGameRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("stagemapId", &Self::stagemapId),
                          Json::Field("stageId", &Self::stageId),
                          Json::Field("score", &Self::score),
                          Json::Field("bossPoint", &Self::bossPoint),
                          Json::Field("coin", &Self::coin),
                          Json::Field("combo", &Self::combo),
                          Json::Field("skill", &Self::skill),
                          Json::Field("supportSkill", &Self::supportSkill),
                          Json::Field("sceneCardSkill1", &Self::sceneCardSkill1),
                          Json::Field("sceneCardSkill2", &Self::sceneCardSkill2),
                          Json::Field("fever", &Self::fever),
                          Json::Field("fuboList", &Self::fuboList),
                          Json::Field("chainList", &Self::chainList),
                          Json::Field("chestList", &Self::chestList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
