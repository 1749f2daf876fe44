#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct PuzzleStartGameRequest : IRequestData {
    PuzzleStartGameRequest() = default;
    PuzzleStartGameRequest(std::string stagemapId, std::string stageId, std::int32_t deckNo,
                           std::optional<std::vector<std::string>> puzzleItemList,
                           std::int32_t supportUserNo)
        : stagemapId(std::move(stagemapId)),
          stageId(std::move(stageId)),
          deckNo(deckNo),
          puzzleItemList(std::move(puzzleItemList)),
          supportUserNo(supportUserNo) {}

    std::string GetUrl() const override { return "puzzle/startGame"; }

    std::string stagemapId;
    std::string stageId;
    std::int32_t deckNo = 0;
    std::optional<std::vector<std::string>> puzzleItemList;
    std::int32_t supportUserNo = 0;

    template <class Self = PuzzleStartGameRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("stagemapId", &Self::stagemapId),
                          Json::Field("stageId", &Self::stageId),
                          Json::Field("deckNo", &Self::deckNo),
                          Json::Field("puzzleItemList", &Self::puzzleItemList),
                          Json::Field("supportUserNo", &Self::supportUserNo)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
