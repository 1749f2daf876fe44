/*
 * Sends one step together with a player name and a puzzle score. Fields lists all three members
 * whatever the step, so those that do not apply are listed with the value they hold.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"
#include "Common/Network/Http/Protocol/Data/IntroductionProgress.h"

namespace Zavel::Common::Network::Http::Protocol {

// Saves a step of the first-run introduction; playerName goes with name_inputed, puzzleResultScore
// with puzzle_cleared.
struct IntroductionSaveRequest : IRequestData {
    IntroductionSaveRequest() = default;
    // To save puzzle_cleared with a score of 1200, pass an empty name: Fields then lists an empty
    // playerName beside a puzzleResultScore of 1200.
    IntroductionSaveRequest(Data::IntroductionProgress saveProgress, std::string playerName,
                            std::int64_t puzzleResultScore)
        : saveProgress(saveProgress),
          playerName(std::move(playerName)),
          puzzleResultScore(puzzleResultScore) {}

    std::string GetUrl() const override { return "introduction/save"; }

    Data::IntroductionProgress saveProgress = Data::IntroductionProgress::initialized;
    std::string playerName;
    std::int64_t puzzleResultScore = 0;

    template <class Self = IntroductionSaveRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("saveProgress", &Self::saveProgress),
                          Json::Field("playerName", &Self::playerName),
                          Json::Field("puzzleResultScore", &Self::puzzleResultScore)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
