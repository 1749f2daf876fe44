#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct PropSkillData {
    std::string skillId;
    std::string nameMsgId;
    std::string descriptionText;
    std::string skillType;
    bool isAbility = false;
    std::string paramJson;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("skillId", &PropSkillData::skillId),
                          Json::Field("nameMsgId", &PropSkillData::nameMsgId),
                          Json::Field("descriptionText", &PropSkillData::descriptionText),
                          Json::Field("skillType", &PropSkillData::skillType),
                          Json::Field("isAbility", &PropSkillData::isAbility),
                          Json::Field("paramJson", &PropSkillData::paramJson)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
