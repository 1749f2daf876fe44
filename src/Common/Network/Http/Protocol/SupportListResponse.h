/*
 * Holds the list of supporters a player can choose from, with the time of the list. Each
 * SupportData entry describes one user and the card that user lends, and has its own Fields(), so
 * the outer Fields() only has to name the list and nested entries bring their own keys. Both outer
 * members are optional and start without a value.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/CharaCardFrameGrade.h"
#include "Common/Network/Http/Protocol/Data/CharaCardSkillDescription.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Network::Http::Protocol {

struct SupportListResponse {
    struct SupportData {
        // The user number is 32-bit, the same type as supportUserNo in
        // StagecharaPuzzleStartGameRequest, so it fits there without conversion.
        std::int32_t userNo = 0;
        std::string profileIconId;
        std::string nickName;
        bool isFriend = false;
        std::string charaCardId;
        // The braces value-initialise the grade, so a default-constructed entry doesn't hold an
        // indeterminate one.
        Data::CharaCardFrameGrade frameType{};
        // This score is 32-bit, unlike the 64-bit scores of the puzzle records, so a larger value
        // must not be stored here unchecked.
        std::int32_t score = 0;
        std::int32_t skillRank = 0;
        std::optional<Data::CharaCardSkillDescription> skillEffectText;
        std::int32_t coin = 0;
        bool isDisabled = false;

        template <class Self = SupportData>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("userNo", &Self::userNo),
                              Json::Field("profileIconId", &Self::profileIconId),
                              Json::Field("nickName", &Self::nickName),
                              Json::Field("isFriend", &Self::isFriend),
                              Json::Field("charaCardId", &Self::charaCardId),
                              Json::Field("frameType", &Self::frameType),
                              Json::Field("score", &Self::score),
                              Json::Field("skillRank", &Self::skillRank),
                              Json::Field("skillEffectText", &Self::skillEffectText),
                              Json::Field("coin", &Self::coin),
                              Json::Field("isDisabled", &Self::isDisabled)};
        }
    };

    std::optional<std::vector<SupportData>> supportList;
    std::optional<Utility::DateTime> listDt;

    template <class Self = SupportListResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("supportList", &Self::supportList),
                          Json::Field("listDt", &Self::listDt)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
