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
    Data::IntroductionProgress currentProgress = Data::IntroductionProgress::initialized;
    std::string playerName;
    std::int64_t puzzleResultScore = 0;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("areaNameText", &IntroductionData::areaNameText),
                          Json::Field("tutorialDescText", &IntroductionData::tutorialDescText),
                          Json::Field("clearScore", &IntroductionData::clearScore),
                          Json::Field("deckName", &IntroductionData::deckName),
                          Json::Field("charaId", &IntroductionData::charaId),
                          Json::Field("charaCardId", &IntroductionData::charaCardId),
                          Json::Field("fuboScore", &IntroductionData::fuboScore),
                          Json::Field("currentProgress", &IntroductionData::currentProgress),
                          Json::Field("playerName", &IntroductionData::playerName),
                          Json::Field("puzzleResultScore", &IntroductionData::puzzleResultScore)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
