/*
 * Holds the record of a puzzle play: the score with its parts, the counters of the play and
 * optional breakdown lists. The struct does no arithmetic; Fields ties each member to a JSON key,
 * and the EraseFuboData rows describe themselves the same way through their own Fields. Members
 * and Fields are two separate lists, so a new member stays out of the JSON until it is added to
 * both.
 */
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
    // A row of eraseFuboList. Its score belongs to the row and must not be mixed up with the score
    // of the whole play below.
    struct EraseFuboData {
        std::string charaCardId;
        std::int64_t score = 0;
        std::int32_t eraseSize = 0;
        std::int32_t eraseQty = 0;
        std::int32_t maxSize = 0;
        // A float, because an average of whole sizes need not be whole: 3 and 4 give 3.5. It is a
        // field of its own and is not computed here from eraseSize and eraseQty.
        float averageSize = 0;

        template <class Self = EraseFuboData>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("charaCardId", &Self::charaCardId),
                              Json::Field("score", &Self::score),
                              Json::Field("eraseSize", &Self::eraseSize),
                              Json::Field("eraseQty", &Self::eraseQty),
                              Json::Field("maxSize", &Self::maxSize),
                              Json::Field("averageSize", &Self::averageSize)};
        }
    };

    std::int32_t playerLevel = 0;
    std::int64_t score = 0;
    // Nothing in this struct adds up the parts or checks them against score, so changing one value
    // leaves the others as they were.
    std::int64_t scoreBase = 0;
    std::int64_t scorePlayerLevel = 0;
    // Rates are 32-bit and amounts 64-bit. Keep an amount in 64 bits when combining the two, since
    // above 2,147,483,647 it no longer fits the type of the rate.
    std::int32_t scorePlayerLevelRate = 0;
    std::int64_t scoreItem = 0;
    std::int32_t scoreItemRate = 0;
    std::int64_t scoreStagemap = 0;
    std::int32_t scoreStagemapRate = 0;
    // The braces give the enum its zero value, so a new object never holds an indeterminate type.
    PuzzleType puzzleType{};
    std::string stagemapNameMsgId;
    std::string stageNameMsgId;
    std::int32_t maxCombo = 0;
    std::int64_t exp = 0;
    std::int32_t coin = 0;
    std::int32_t fever = 0;
    std::int32_t skill = 0;
    // For this list and the two after it, null and empty are different states. Test the optional
    // before looping, as dereferencing a null one is undefined behaviour.
    std::optional<std::vector<SizeData>> chainList;
    std::optional<std::vector<SizeData>> eraseSizeList;
    std::optional<std::vector<EraseFuboData>> eraseFuboList;
    std::optional<Utility::DateTime> playDt;

    template <class Self = HighScorePlayData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("playerLevel", &Self::playerLevel),
                          Json::Field("score", &Self::score),
                          Json::Field("scoreBase", &Self::scoreBase),
                          Json::Field("scorePlayerLevel", &Self::scorePlayerLevel),
                          Json::Field("scorePlayerLevelRate", &Self::scorePlayerLevelRate),
                          Json::Field("scoreItem", &Self::scoreItem),
                          Json::Field("scoreItemRate", &Self::scoreItemRate),
                          Json::Field("scoreStagemap", &Self::scoreStagemap),
                          Json::Field("scoreStagemapRate", &Self::scoreStagemapRate),
                          Json::Field("puzzleType", &Self::puzzleType),
                          Json::Field("stagemapNameMsgId", &Self::stagemapNameMsgId),
                          Json::Field("stageNameMsgId", &Self::stageNameMsgId),
                          Json::Field("maxCombo", &Self::maxCombo),
                          Json::Field("exp", &Self::exp),
                          Json::Field("coin", &Self::coin),
                          Json::Field("fever", &Self::fever),
                          Json::Field("skill", &Self::skill),
                          Json::Field("chainList", &Self::chainList),
                          Json::Field("eraseSizeList", &Self::eraseSizeList),
                          Json::Field("eraseFuboList", &Self::eraseFuboList),
                          Json::Field("playDt", &Self::playDt)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
