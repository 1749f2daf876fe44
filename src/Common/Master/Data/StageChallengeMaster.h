/*
 * Describes a stage challenge as data, with two enums that travel in JSON as names instead of
 * numbers. Each enum has an EnumNames overload that pairs its values with their text, and Fields()
 * lists the members for the JSON code. When a record is written, ValueToString reaches the enum
 * members through Fields() and looks their names up in these tables.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/EnumNames.h"
#include "Common/Json/Field.h"

namespace Zavel::Common::Master::Data {

// One challenge of a stage. The condition names are matched exactly ("skil_sum").
struct StageChallengeMaster {
    enum class ChallengeType { clear = 0, star = 1 };
    // Being a friend defined inside the struct, this is found by argument-dependent lookup from
    // the enum's type. The parameter has no name because only its type matters: it selects the
    // right table.
    friend constexpr auto EnumNames(ChallengeType) {
        return std::array{Json::EnumName{ChallengeType::clear, "clear"},
                          Json::EnumName{ChallengeType::star, "star"}};
    }

    // A new condition needs a row in EnumNames below as well. Without one the code still compiles,
    // but ValueToString writes the number in quotes, so an unlisted 21 would become "21".
    enum class ConditionType {
        score = 0,
        erase_total_size = 1,
        erase_total_size_sum = 2,
        erase_size = 3,
        erase_size_sum = 4,
        erase_count_sum = 5,
        skill = 6,
        // Spelled with one l, unlike skill above. The string in the table has the same spelling,
        // and changing that string changes the JSON text.
        skil_sum = 7,
        fever = 8,
        fever_sum = 9,
        coin = 10,
        exp_sum = 11,
        skill_dont_use = 12,
        erase_size_exactly = 13,
        chain_count = 14,
        chain_count_exactly = 15,
        erase_size_total_exactly = 16,
        coin_total_exactly = 17,
        combo = 18,
        mid_boss = 19,
        boss = 20
    };
    friend constexpr auto EnumNames(ConditionType) {
        // std::array deduces its length from the rows, so adding one needs no count to be updated.
        return std::array{
            Json::EnumName{ConditionType::score, "score"},
            Json::EnumName{ConditionType::erase_total_size, "erase_total_size"},
            Json::EnumName{ConditionType::erase_total_size_sum, "erase_total_size_sum"},
            Json::EnumName{ConditionType::erase_size, "erase_size"},
            Json::EnumName{ConditionType::erase_size_sum, "erase_size_sum"},
            Json::EnumName{ConditionType::erase_count_sum, "erase_count_sum"},
            Json::EnumName{ConditionType::skill, "skill"},
            Json::EnumName{ConditionType::skil_sum, "skil_sum"},
            Json::EnumName{ConditionType::fever, "fever"},
            Json::EnumName{ConditionType::fever_sum, "fever_sum"},
            Json::EnumName{ConditionType::coin, "coin"},
            Json::EnumName{ConditionType::exp_sum, "exp_sum"},
            Json::EnumName{ConditionType::skill_dont_use, "skill_dont_use"},
            Json::EnumName{ConditionType::erase_size_exactly, "erase_size_exactly"},
            Json::EnumName{ConditionType::chain_count, "chain_count"},
            Json::EnumName{ConditionType::chain_count_exactly, "chain_count_exactly"},
            Json::EnumName{ConditionType::erase_size_total_exactly, "erase_size_total_exactly"},
            Json::EnumName{ConditionType::coin_total_exactly, "coin_total_exactly"},
            Json::EnumName{ConditionType::combo, "combo"},
            Json::EnumName{ConditionType::mid_boss, "mid_boss"},
            Json::EnumName{ConditionType::boss, "boss"}};
    }

    std::string stagemapId;
    std::string stageId;
    // Both enum members start at their value 0, here clear and below score.
    ChallengeType challengeType = ChallengeType::clear;
    std::int32_t challengeNo = 0;
    std::string challengeName;
    ConditionType conditionType = ConditionType::score;
    // A string whatever conditionType says, so the type and its data have to be read together.
    std::string conditionData;

    template <class Self = StageChallengeMaster>
    static constexpr auto Fields() {
        // The order here is the order of the keys in the written text; the enum members need no
        // special entry.
        return std::tuple{Json::Field("stagemapId", &Self::stagemapId),
                          Json::Field("stageId", &Self::stageId),
                          Json::Field("challengeType", &Self::challengeType),
                          Json::Field("challengeNo", &Self::challengeNo),
                          Json::Field("challengeName", &Self::challengeName),
                          Json::Field("conditionType", &Self::conditionType),
                          Json::Field("conditionData", &Self::conditionData)};
    }
};

}  // namespace Zavel::Common::Master::Data
