/*
 * Carries what the client sends to start a puzzle: a card, a deck number, an optional item list
 * and a support user number. GetUrl() names the endpoint and Fields() gives the body's JSON keys,
 * so a sender can handle it through IRequestData.
 */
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

struct StagecharaPuzzleStartGameRequest : IRequestData {
    StagecharaPuzzleStartGameRequest() = default;
    // Inside the parentheses of each initialiser the name means the parameter, not the member. The
    // string and the list are taken by value and moved on, so a caller passing temporaries pays
    // for no deep copy.
    StagecharaPuzzleStartGameRequest(std::string charaCardId, std::int32_t deckNo,
                                     std::optional<std::vector<std::string>> puzzleItemList,
                                     std::int32_t supportUserNo)
        : charaCardId(std::move(charaCardId)),
          deckNo(deckNo),
          puzzleItemList(std::move(puzzleItemList)),
          supportUserNo(supportUserNo) {}

    std::string GetUrl() const override { return "stagechara/startGame"; }

    std::string charaCardId;
    std::int32_t deckNo = 0;
    std::optional<std::vector<std::string>> puzzleItemList;
    std::int32_t supportUserNo = 0;

    template <class Self = StagecharaPuzzleStartGameRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("charaCardId", &Self::charaCardId),
                          Json::Field("deckNo", &Self::deckNo),
                          Json::Field("puzzleItemList", &Self::puzzleItemList),
                          Json::Field("supportUserNo", &Self::supportUserNo)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
