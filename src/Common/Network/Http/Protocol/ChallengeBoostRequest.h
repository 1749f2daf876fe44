#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct ChallengeBoostRequest : IRequestData {
    ChallengeBoostRequest() = default;
    ChallengeBoostRequest(std::string stagemapId, std::string stageId, std::int32_t boostRate,
                          std::int32_t gemQty)
        : stagemapId(std::move(stagemapId)),
          stageId(std::move(stageId)),
          boostRate(boostRate),
          gemQty(gemQty) {}

    std::string GetUrl() const override { return "stage/challenge/boost"; }

    std::string stagemapId;
    std::string stageId;
    std::int32_t boostRate = 0;
    std::int32_t gemQty = 0;

    template <class Self = ChallengeBoostRequest>
    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("stagemapId", &Self::stagemapId), Json::Field("stageId", &Self::stageId),
            Json::Field("boostRate", &Self::boostRate), Json::Field("gemQty", &Self::gemQty)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
