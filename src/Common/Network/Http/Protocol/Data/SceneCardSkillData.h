#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct SceneCardSkillData {
    std::string skillDescMsgId;
    std::string displaySkillDescText;
    std::int32_t cost = 0;
    std::string selectType;
    std::string selectParamJson;
    std::string actionType;
    std::string actionParamJson;

    template <class Self = SceneCardSkillData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("skillDescMsgId", &Self::skillDescMsgId),
                          Json::Field("displaySkillDescText", &Self::displaySkillDescText),
                          Json::Field("cost", &Self::cost),
                          Json::Field("selectType", &Self::selectType),
                          Json::Field("selectParamJson", &Self::selectParamJson),
                          Json::Field("actionType", &Self::actionType),
                          Json::Field("actionParamJson", &Self::actionParamJson)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
