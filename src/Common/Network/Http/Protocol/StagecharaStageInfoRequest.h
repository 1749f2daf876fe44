/*
 * Asks for the puzzle setup of one character and card. The two ids form the JSON body through
 * Fields(), and GetUrl() supplies the path.
 */
#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct StagecharaStageInfoRequest : IRequestData {
    StagecharaStageInfoRequest() = default;
    // Both parameters are strings, so the compiler won't notice if they are swapped: the character
    // id comes first, then the card id.
    StagecharaStageInfoRequest(std::string charaId, std::string charaCardId)
        : charaId(std::move(charaId)), charaCardId(std::move(charaCardId)) {}

    std::string GetUrl() const override { return "/stagechara/puzzleSetup"; }

    std::string charaId;
    std::string charaCardId;

    template <class Self = StagecharaStageInfoRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("charaId", &Self::charaId),
                          Json::Field("charaCardId", &Self::charaCardId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
