#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct CharaCardSkillParam {
    std::string charaCardId;
    std::int32_t cardRank = 0;
    std::int32_t cost = 0;
    std::string selectType;
    std::string selectParamJson;
    std::string actionType;
    std::string actionParamJson;

    template <class Self = CharaCardSkillParam>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("charaCardId", &Self::charaCardId),
                          Json::Field("cardRank", &Self::cardRank),
                          Json::Field("cost", &Self::cost),
                          Json::Field("selectType", &Self::selectType),
                          Json::Field("selectParamJson", &Self::selectParamJson),
                          Json::Field("actionType", &Self::actionType),
                          Json::Field("actionParamJson", &Self::actionParamJson)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
