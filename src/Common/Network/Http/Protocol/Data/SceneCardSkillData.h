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

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("skillDescMsgId", &SceneCardSkillData::skillDescMsgId),
            Json::Field("displaySkillDescText", &SceneCardSkillData::displaySkillDescText),
            Json::Field("cost", &SceneCardSkillData::cost),
            Json::Field("selectType", &SceneCardSkillData::selectType),
            Json::Field("selectParamJson", &SceneCardSkillData::selectParamJson),
            Json::Field("actionType", &SceneCardSkillData::actionType),
            Json::Field("actionParamJson", &SceneCardSkillData::actionParamJson)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
