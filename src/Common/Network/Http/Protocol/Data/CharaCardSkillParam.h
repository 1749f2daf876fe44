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

    static constexpr auto Fields() {
        return std::tuple{Json::Field("charaCardId", &CharaCardSkillParam::charaCardId),
                          Json::Field("cardRank", &CharaCardSkillParam::cardRank),
                          Json::Field("cost", &CharaCardSkillParam::cost),
                          Json::Field("selectType", &CharaCardSkillParam::selectType),
                          Json::Field("selectParamJson", &CharaCardSkillParam::selectParamJson),
                          Json::Field("actionType", &CharaCardSkillParam::actionType),
                          Json::Field("actionParamJson", &CharaCardSkillParam::actionParamJson)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
