/*
 * Serves as the payload of both IntroductionResponse and IntroductionSaveResponse, so a change to
 * its members or JSON keys reaches both answers.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/IntroductionProgress.h"

namespace Zavel::Common::Network::Http::Protocol {

// The first-run introduction's texts, deck and saved progress.
struct IntroductionData {
    std::string areaNameText;
    std::string tutorialDescText;
    std::int64_t clearScore = 0;
    std::string deckName;
    std::string charaId;
    std::string charaCardId;
    std::int32_t fuboScore = 0;
    // Starts at initialized, the same value that saveProgress starts with in
    // IntroductionSaveRequest.
    Data::IntroductionProgress currentProgress = Data::IntroductionProgress::initialized;
    std::string playerName;
    // 64-bit like the field of the same name in IntroductionSaveRequest, so a saved score can come
    // back without narrowing.
    std::int64_t puzzleResultScore = 0;

    // Self defaults to this struct and makes the member pointers dependent, so they are resolved
    // when Fields is instantiated.
    template <class Self = IntroductionData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("areaNameText", &Self::areaNameText),
                          Json::Field("tutorialDescText", &Self::tutorialDescText),
                          Json::Field("clearScore", &Self::clearScore),
                          Json::Field("deckName", &Self::deckName),
                          Json::Field("charaId", &Self::charaId),
                          Json::Field("charaCardId", &Self::charaCardId),
                          Json::Field("fuboScore", &Self::fuboScore),
                          Json::Field("currentProgress", &Self::currentProgress),
                          Json::Field("playerName", &Self::playerName),
                          Json::Field("puzzleResultScore", &Self::puzzleResultScore)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
