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
        std::int32_t userNo = 0;
        std::string profileIconId;
        std::string nickName;
        bool isFriend = false;
        std::string charaCardId;
        Data::CharaCardFrameGrade frameType{};
        std::int32_t score = 0;
        std::int32_t skillRank = 0;
        std::optional<Data::CharaCardSkillDescription> skillEffectText;
        std::int32_t coin = 0;
        bool isDisabled = false;

        static constexpr auto Fields() {
            return std::tuple{Json::Field("userNo", &SupportData::userNo),
                              Json::Field("profileIconId", &SupportData::profileIconId),
                              Json::Field("nickName", &SupportData::nickName),
                              Json::Field("isFriend", &SupportData::isFriend),
                              Json::Field("charaCardId", &SupportData::charaCardId),
                              Json::Field("frameType", &SupportData::frameType),
                              Json::Field("score", &SupportData::score),
                              Json::Field("skillRank", &SupportData::skillRank),
                              Json::Field("skillEffectText", &SupportData::skillEffectText),
                              Json::Field("coin", &SupportData::coin),
                              Json::Field("isDisabled", &SupportData::isDisabled)};
        }
    };

    std::optional<std::vector<SupportData>> supportList;
    std::optional<Utility::DateTime> listDt;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("supportList", &SupportListResponse::supportList),
                          Json::Field("listDt", &SupportListResponse::listDt)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
