/*
 * Groups the deck and the play details of a high score under two JSON keys.
 */
#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/HighScorePlayData.h"
#include "Common/Network/Http/Protocol/Data/PlayDataDeck.h"

namespace Zavel::Common::Network::Http::Protocol {

struct ProfileHighScoreInfoResponse {
    // Set independently of highScorePlayData, so finding one doesn't prove that the other is
    // there. A default-built response holds neither.
    std::optional<Data::PlayDataDeck> highScoreDeckData;
    std::optional<Data::HighScorePlayData> highScorePlayData;

    template <class Self = ProfileHighScoreInfoResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("highScoreDeckData", &Self::highScoreDeckData),
                          Json::Field("highScorePlayData", &Self::highScorePlayData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
