#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/PuzzleType.h"
#include "Common/Network/Http/Protocol/Data/SizeData.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct HighScorePlayData {
    struct EraseFuboData {
        std::string charaCardId;
        std::int64_t score = 0;
        std::int32_t eraseSize = 0;
        std::int32_t eraseQty = 0;
        std::int32_t maxSize = 0;
        float averageSize = 0;

        static constexpr auto Fields() {
            return std::tuple{Json::Field("charaCardId", &EraseFuboData::charaCardId),
                              Json::Field("score", &EraseFuboData::score),
                              Json::Field("eraseSize", &EraseFuboData::eraseSize),
                              Json::Field("eraseQty", &EraseFuboData::eraseQty),
                              Json::Field("maxSize", &EraseFuboData::maxSize),
                              Json::Field("averageSize", &EraseFuboData::averageSize)};
        }
    };

    std::int32_t playerLevel = 0;
    std::int64_t score = 0;
    std::int64_t scoreBase = 0;
    std::int64_t scorePlayerLevel = 0;
    std::int32_t scorePlayerLevelRate = 0;
    std::int64_t scoreItem = 0;
    std::int32_t scoreItemRate = 0;
    std::int64_t scoreStagemap = 0;
    std::int32_t scoreStagemapRate = 0;
    PuzzleType puzzleType{};
    std::string stagemapNameMsgId;
    std::string stageNameMsgId;
    std::int32_t maxCombo = 0;
    std::int64_t exp = 0;
    std::int32_t coin = 0;
    std::int32_t fever = 0;
    std::int32_t skill = 0;
    std::optional<std::vector<SizeData>> chainList;
    std::optional<std::vector<SizeData>> eraseSizeList;
    std::optional<std::vector<EraseFuboData>> eraseFuboList;
    std::optional<Utility::DateTime> playDt;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("playerLevel", &HighScorePlayData::playerLevel),
            Json::Field("score", &HighScorePlayData::score),
            Json::Field("scoreBase", &HighScorePlayData::scoreBase),
            Json::Field("scorePlayerLevel", &HighScorePlayData::scorePlayerLevel),
            Json::Field("scorePlayerLevelRate", &HighScorePlayData::scorePlayerLevelRate),
            Json::Field("scoreItem", &HighScorePlayData::scoreItem),
            Json::Field("scoreItemRate", &HighScorePlayData::scoreItemRate),
            Json::Field("scoreStagemap", &HighScorePlayData::scoreStagemap),
            Json::Field("scoreStagemapRate", &HighScorePlayData::scoreStagemapRate),
            Json::Field("puzzleType", &HighScorePlayData::puzzleType),
            Json::Field("stagemapNameMsgId", &HighScorePlayData::stagemapNameMsgId),
            Json::Field("stageNameMsgId", &HighScorePlayData::stageNameMsgId),
            Json::Field("maxCombo", &HighScorePlayData::maxCombo),
            Json::Field("exp", &HighScorePlayData::exp),
            Json::Field("coin", &HighScorePlayData::coin),
            Json::Field("fever", &HighScorePlayData::fever),
            Json::Field("skill", &HighScorePlayData::skill),
            Json::Field("chainList", &HighScorePlayData::chainList),
            Json::Field("eraseSizeList", &HighScorePlayData::eraseSizeList),
            Json::Field("eraseFuboList", &HighScorePlayData::eraseFuboList),
            Json::Field("playDt", &HighScorePlayData::playDt)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
