#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/HighScorePlayData.h"
#include "Common/Network/Http/Protocol/Data/PlayDataDeck.h"

namespace Zavel::Common::Network::Http::Protocol {

struct ProfileHighScoreInfoResponse {
    std::optional<Data::PlayDataDeck> highScoreDeckData;
    std::optional<Data::HighScorePlayData> highScorePlayData;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("highScoreDeckData", &ProfileHighScoreInfoResponse::highScoreDeckData),
            Json::Field("highScorePlayData", &ProfileHighScoreInfoResponse::highScorePlayData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
